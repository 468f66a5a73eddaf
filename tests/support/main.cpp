#include <tuple>

#include <gtest/gtest.h>

#include "core/config.h"
#include "platform/log.h"

namespace {

using vandrel::Config;

/// A test that expects a fault takes it from the log before it ends.
class FailOnFault : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : vandrel::Log::TakeFaults()) ADD_FAILURE() << "fault: " << fault;
  }
};

/// The options, balances and state of the game that outlive a scene.
auto GameSettings() {
  return std::tie(Config::DEBUG, Config::UNLOCKALL, Config::STARS, Config::COINS, Config::CHARACTER,
                  Config::StatDistance, Config::StatTimeflight, Config::Quality, Config::PadMode,
                  Config::leftHand, Config::greenBlood, Config::muteAll, Config::muteMusic,
                  Config::checkLowFps, Config::Step, Config::LastStep, Config::MissionStep,
                  Config::PlayerControl, Config::LostDirectShow, Config::isRestarting,
                  Config::isInitailzed, Config::ShowFirstInt, Config::AudioTime, Config::WidthRatio,
                  Config::ObjectDistance, Config::RunwayDistance, Config::refreshObjectQuality,
                  Config::refreshObjectQualityCount);
}

/// Their values as they are now.
auto CopyOfGameSettings() {
  return std::apply([](const auto&... value) { return std::tuple(value...); }, GameSettings());
}

/// Each test starts from the game's first settings, whatever a test before it in the same process
/// left there: a tilt test's pad mode once flew the next test's aeroplane.
class FreshSettings : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { GameSettings() = first_; }

  const decltype(CopyOfGameSettings()) first_ = CopyOfGameSettings();
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new FreshSettings);
  listeners.Append(new FailOnFault);
  return RUN_ALL_TESTS();
}
