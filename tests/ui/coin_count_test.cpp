#include "support/scene_test.h"
#include "ui/feedback.h"

namespace vandrel {
namespace {

class CoinCountTest : public SceneTest {
 protected:
  ~CoinCountTest() override { Time::SetScale(1); }

  /// Started in the middle of a frame, as a screen would start it.
  void Count(Clock clock) {
    RunFor(0.02f);
    counter_.Start(CountUp(
        0, 1000, [this](int coins) { shown_.push_back(coins); }, clock));
  }

  Component& counter_ = Make("Counter").Add<Component>();
  std::vector<int> shown_;
};

// A win's reward counts on the game's clock, one step before each showing: the first frame already
// shows a share of it, and the count ends on the reward after about 1.7 s.
TEST_F(CoinCountTest, TheGameClockStepsBeforeEachShowingAndStandsStillInAPause) {
  Count(Clock::Game);
  RunFor(1.62f);
  ASSERT_FALSE(shown_.empty());
  EXPECT_EQ(shown_.front(), 12);  // 1000 × 0.6 × 0.02 s
  EXPECT_LT(shown_.back(), 1000);
  RunFor(0.04f);
  EXPECT_EQ(shown_.back(), 1000);

  shown_.clear();
  Time::SetScale(0);
  Count(Clock::Game);
  RunFor(3);
  EXPECT_EQ(shown_.back(), 0);
}

TEST_F(CoinCountTest, TheRealClockRunsOnInAPause) {
  Time::SetScale(0);
  Count(Clock::Real);
  RunFor(1.7f);
  EXPECT_EQ(shown_.back(), 1000);
}

}  // namespace
}  // namespace vandrel
