/*
 * Makes saving fail and checks that the player gets one message about it, not one for each failed
 * save.
 */
#include "ui/toast.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/scene_test.h"

namespace vandrel {
namespace {

class SaveTroubleTest : public SceneTest {
 protected:
  SaveTroubleTest() {
    Make("Toasts").Add<ToastManager>().ToastPrefab = {"Toast", [this](Object& root) {
                                                        Toast& toast = root.Add<Toast>();
                                                        toast.toastText = root.Add<Label>();
                                                        // Each toast made adds its label here, so the size
                                                        // of the list counts the toasts.
                                                        shown_.push_back(toast.toastText);
                                                      }};
  }

  std::vector<Ref<Label>> shown_;
};

TEST_F(SaveTroubleTest, ThePlayerIsToldOnceThatProgressCannotBeSaved) {
  const auto file =
      std::filesystem::temp_directory_path() / ("vandrel-toast-" + std::to_string(getpid()));
  std::filesystem::remove_all(file);
  std::filesystem::create_directories(file.parent_path());
  { std::ofstream(file) << "a file, not a folder"; }
  {
    // A folder cannot be made beneath a plain file, so saving has to fail whatever rights the user
    // has.
    const Storage storage(file / "data");
    // The value differs each time, so the second save also has a change to write; its failure adds
    // no second toast.
    for (int coins : {100, 200}) {
      Preferences::SetInt("coins", coins);
      EXPECT_FALSE(Preferences::Save());
      RunFrames(1);
    }
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(
        shown_[0]->Text,
        "<color=orange>Progress cannot be saved:</color> the data folder cannot be written to");
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace vandrel
