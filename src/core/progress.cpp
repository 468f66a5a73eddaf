/*
 * Keeps balances in Config and in the preferences together, and derives mission progress from the
 * best stars stored per mission. Wins pass through RecordWin, which pays out just the improvement
 * by way of GainStars.
 */
#include "core/progress.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/config.h"
#include "platform/storage.h"

namespace vandrel {
namespace {

std::string MissionKey(int id) { return fmt::format("mission_{}", id); }

/// A balance stops at the ends of its range rather than wrapping round to the other end.
void Gain(int& balance, const char* key, int amount) {
  // The sum is made in 64 bits, so it cannot overflow before it is clamped.
  balance = static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, INT_MIN, INT_MAX));
  Preferences::SetInt(key, balance);
  Preferences::Save();
}

}  // namespace

void GainCoins(int amount) { Gain(Config::COINS, "coins", amount); }
void GainStars(int amount) { Gain(Config::STARS, "stars", amount); }

int BestStars(int mission_id) { return Preferences::GetInt(MissionKey(mission_id)); }

void RecordWin(int mission_id, int stars) {
  // With a best of 2, a win with 3 stars adds 1 to the total; an equal or worse result changes
  // nothing.
  const int gain = stars - BestStars(mission_id);
  if (gain <= 0) return;
  // Written before GainStars, whose save then stores both figures.
  Preferences::SetInt(MissionKey(mission_id), stars);
  GainStars(gain);
}

int CountMissionsWon() {
  int won = 0;
  for (int id = 1; id <= Config::NbMission; ++id) won += BestStars(id) > 0;
  return won;
}

std::optional<int> FirstMissionNotWon() {
  for (int id = 1; id <= Config::NbMission; ++id) {
    if (BestStars(id) == 0) return id;
  }
  return std::nullopt;
}

}  // namespace vandrel
