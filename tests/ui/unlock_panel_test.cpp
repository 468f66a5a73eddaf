/*
 * Presents timed items on an unlock panel built from bare objects, then reads the countdown label
 * and the logged errors. The fixture puts the first launch one second in the past and wires the
 * labels, image and buttons into the picker before a test calls Present, whose result tells
 * whether the item is already open.
 */
#include <gmock/gmock.h>

#include "platform/log.h"
#include "platform/storage.h"
#include "support/scene_test.h"
#include "ui/pickers/picker.h"

namespace vandrel {
namespace {

using testing::StartsWith;
using Kind = Config::UnlockTypeEnum;

struct PanelOnly : Picker {
  using Picker::Present;
  void Reselect() override {}
  std::string UnlockedToast() const override { return {}; }
};

class UnlockPanelTest : public SceneTest {
 protected:
  UnlockPanelTest() {
    using namespace std::chrono;
    const double now = duration<double>(Time::Date() - sys_days(2015y / January / 1)).count();
    Preferences::SetString("secfirstlaunch", fmt::format("{}", now - 1));  // a second ago
    Object& panel = Make("Panel");
    picker_.UnlockPannel = panel;
    for (Ref<Label>* line : {&picker_.UnlockLineKey, &picker_.UnlockLineValue})
      *line = panel.AddChild("Line").Add<Label>();
    picker_.UnlockImg = panel.AddChild("Icon").Add<Image>();
    picker_.UnlockCashBT = panel.AddChild("Buy");
    picker_.UnlockAdsBT = panel.AddChild("Watch");
  }

  const std::string& Countdown() const { return picker_.UnlockLineValue->Text; }

  Storage storage_;
  PanelOnly& picker_ = Make("Picker").Add<PanelOnly>();
};

TEST_F(UnlockPanelTest, ATimedItemCountsDownAndOneOutOfRangeSaysSoonWithOneError) {
  EXPECT_FALSE(picker_.Present({.Key = "vehicle-7", .Type = Kind::Time, .Value = 1}));
  RunFrames(1);
  // Value counts days from the first launch: one day less the second already gone leaves 23h 59m
  // 59s. The prefix stops after the 5, so a slow run may lose a few seconds.
  EXPECT_THAT(Countdown(), StartsWith("<size=24>23h 59m 5"));
  EXPECT_TRUE(picker_.Present({.Key = "vehicle-8", .Type = Kind::Time, .Value = 0}));

  std::vector<std::string> errors;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_FALSE(picker_.Present({.Key = "vehicle-9", .Type = Kind::Time, .Value = 1e12f}));
  // Several frames run so that an error repeated on each update would show up as more than one
  // entry.
  RunFrames(5);
  EXPECT_EQ(Countdown(), "<size=24>Soon..</size>");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], StartsWith("The countdown of vehicle-9 is out of range"));
}

}  // namespace
}  // namespace vandrel
