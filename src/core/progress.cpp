#include "core/progress.h"

#include "core/config.h"
#include "platform/storage.h"

namespace vandrel {
namespace {

std::string MissionKey(int id) { return fmt::format("mission_{}", id); }

void Gain(int& balance, const char* key, int amount) {
  balance += amount;
  Preferences::SetInt(key, balance);
  Preferences::Save();
}

}  // namespace

void GainCoins(int amount) { Gain(Config::COINS, "coins", amount); }
void GainStars(int amount) { Gain(Config::STARS, "stars", amount); }

int BestStars(int mission_id) { return Preferences::GetInt(MissionKey(mission_id)); }

void RecordWin(int mission_id, int stars) {
  const int gain = stars - BestStars(mission_id);
  if (gain <= 0) return;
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
