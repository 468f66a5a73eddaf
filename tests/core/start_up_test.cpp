#include <gtest/gtest.h>

#include "app/game.h"
#include "core/config.h"

namespace vandrel {
namespace {

// Each game does its start-up work again: the click of the last one went with its objects.
TEST(StartUpTest, AGameStartedAfterAnotherHasItsOwnClick) {
  for (int run = 0; run < 2; ++run) {
    Game game({});
    for (int frame = 0; frame < 10; ++frame) game.Loop().Frame();
    EXPECT_TRUE(Config::MyAudioClic) << "in run " << run;
  }
}

}  // namespace
}  // namespace vandrel
