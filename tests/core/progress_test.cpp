/*
 * Checks that GainCoins stops the coin total at the ends of the int range, and that Preferences
 * holds the same stopped total.
 */
#include "core/progress.h"

#include <climits>

#include <gtest/gtest.h>

#include "core/config.h"
#include "platform/storage.h"

namespace vandrel {
namespace {

TEST(ProgressTest, CoinsStopAtTheEndsOfTheirRange) {
  const Storage storage;
  // 2147483000 + 1000 would pass INT_MAX by 353, so it stops there. 5 + INT_MIN still fits and
  // must come out exact.
  const std::pair<int, int> cases[] = {{2147483000, 1000}, {INT_MIN + 5, -10}, {5, INT_MIN}};
  const int expected[] = {INT_MAX, INT_MIN, INT_MIN + 5};
  for (size_t i = 0; i < std::size(cases); ++i) {
    Config::COINS = cases[i].first;
    GainCoins(cases[i].second);
    EXPECT_EQ(Config::COINS, expected[i]);
    EXPECT_EQ(Preferences::GetInt("coins"), expected[i]);
  }
  Config::COINS = 0;
}

}  // namespace
}  // namespace vandrel
