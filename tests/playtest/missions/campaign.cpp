#include "playtest/missions/campaign.h"

#include <unistd.h>

#include "content/missions/mission_list.h"
#include "core/progress.h"
#include "missions/mission_one.h"
#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "platform/storage.h"
#include "player/character/character.h"
#include "playtest/missions/mission_trials.h"
#include "ui/dialogs/pause_gui.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/selection_ui.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {
namespace {

/// The game is quit and started again after this mission.
constexpr int kRestartAfter = 10;
/// Where the next-mission button leaves the character, at most this far from the spawn (m).
constexpr float kNearSpawn = 80;

/// What one win brought.
struct Leg {
  int Id = 0;
  int Vehicle = 0;  ///< 0 for a base jump
  int Stars = 0;
  int Paid = 0;
  long Seconds = 0;
};

ManageDialog& Hub() { return *Config::MyManageDialog; }

/// By the win dialog's rule: the base price times 1, 1.2 or 1.4 for one, two or three stars, in
/// single precision, rounded to the nearest with halves to even.
int RewardFor(int price, int stars) {
  const float factor = stars < 2 ? 1.0f : stars == 2 ? 1.2f : 1.4f;
  return static_cast<int>(std::lrint(static_cast<float>(price) * factor));
}

/// In the picker, as a new player would: the first tile that is unlocked, so the spawn's own, or
/// else the first unlocked of those it recommends. 0 keeps the spawn's own.
int ChooseVehicle(int& chosen) {
  const auto& tiles = Hub().mySelection->Tiles;
  const auto usable =
      std::ranges::find_if(tiles, [](const auto& tile) { return tile->Rule().IsUnlocked(); });
  if (usable == tiles.end()) throw CaseFailure("nothing in the picker is unlocked");
  chosen = (*usable)->CurrentVehicle->GetID();
  return usable == tiles.begin() ? 0 : chosen;
}

/// From free roam, by pause, RESPAWN and the lost dialog's NEXT MISSION, to the spawn of `id`.
void TravelTo(Playthrough& play, int id) {
  play.Press("pause");
  const Label& retry = *Hub().pauseMenu->txtRetry;
  if (retry.Text != "RESPAWN") throw CaseFailure("the pause dialog offers " + retry.Text);
  play.Press(retry.Owner().GetAbove<Button>()->Owner());
  play.Press("NEXT MISSION");
  play.Await("free roam on foot", 10, [] {
    return Config::MissionStep == MissionFree && !Hub().LostUI->IsActive() &&
           Character::CurrentStatus() == Character::StatusEnum::Ground;
  });
  const Vec3 spawn = Config::MyVandrel->AllMissions.at(id - 1)->mySpawn->Owner().Position();
  const float away = Distance(Config::MyCharacter->Owner().Position(), spawn);
  if (away > kNearSpawn) {
    throw CaseFailure(
        fmt::format("NEXT MISSION left the character {:.0f} m from mission {}", away, id));
  }
}

Leg WinOne(Playthrough& play, int id) {
  MissionRun run(play, id);
  Leg leg{.Id = id};
  const int coins = Config::COINS;
  run.Begin([&] { return ChooseVehicle(leg.Vehicle); });
  const double start = Time::Now();
  PlansFor(run.Row).Win(run);
  leg.Stars = run.AwaitStars();
  leg.Seconds = std::lround(Time::Now() - start);
  leg.Paid = Config::COINS - coins;
  if (leg.Stars < 1) throw CaseFailure(fmt::format("mission {} was won with no star", id));
  if (leg.Paid != RewardFor(run.Row["reward"].As<int>(), leg.Stars)) {
    throw CaseFailure(fmt::format("mission {} paid {} for {} stars", id, leg.Paid, leg.Stars));
  }
  run.Play.Wait(1);
  run.Play.Press("CONTINUE");
  run.Play.Await("free roam", 10, [] { return Config::MissionStep == MissionFree; });
  run.Play.Wait(2);  // the character gets out a second later
  return leg;
}

/// Wins missions `first` to `last` in one game, which begins on the main menu.
void PlaySession(Playthrough& play, int first, int last, std::vector<Leg>& legs) {
  play.EnterWorld();
  for (int id = first; id <= last; ++id) {
    if (id != 1) TravelTo(play, id);
    legs.push_back(WinOne(play, id));
  }
}

/// How many of the hidden stars the save says were taken, by their own keys.
int HiddenStarsTaken() {
  int taken = 0;
  for (int id = 1; id <= 1000; ++id) taken += Preferences::GetInt(fmt::format("star-{}", id)) != 0;
  return taken;
}

void PlayCampaign(const PlaySettings& settings, Figures& figures) {
  namespace fs = std::filesystem;
  const fs::path save = fs::temp_directory_path() / fmt::format("vandrel-campaign-{}", getpid());
  fs::remove_all(save);
  std::vector<Leg> legs;
  const auto report = [&] {
    for (const Leg& leg : legs) {
      figures["missions"].push_back({{"id", leg.Id},
                                     {"vehicle", leg.Vehicle},
                                     {"stars", leg.Stars},
                                     {"coins", leg.Paid},
                                     {"seconds", leg.Seconds}});
    }
  };
  int coins_before_quitting = 0, stars_before_quitting = 0;
  try {
    {
      Playthrough play(settings, {.DataFolder = save});
      PlaySession(play, 1, kRestartAfter, legs);
      coins_before_quitting = Config::COINS;
      stars_before_quitting = Config::STARS;
      play.Press("pause");
      play.Press("home");
      play.Await("the main menu", 10, [] { return Playthrough::Shown("PLAY") != nullptr; });
    }
    Playthrough play(settings, {.DataFolder = save});
    if (Config::COINS != coins_before_quitting || Config::STARS != stars_before_quitting) {
      throw CaseFailure("the restarted game did not keep the stars and coins");
    }
    PlaySession(play, kRestartAfter + 1, Config::NbMission, legs);
  } catch (const CaseFailure&) {
    report();
    fs::remove_all(save);
    throw;
  }
  report();

  const Storage reopened(save);
  const int hidden = HiddenStarsTaken();
  int stars = hidden, coins = 0;
  for (const Leg& leg : legs) {
    stars += leg.Stars;
    coins += RewardFor(MissionTables().at(leg.Id - 1)["reward"].As<int>(), leg.Stars);
  }
  figures["restarted_after"] = kRestartAfter;
  figures["hidden_stars"] = hidden;
  figures["stars"] = Preferences::GetInt("stars");
  figures["coins"] = Preferences::GetInt("coins");
  figures["expected_stars"] = stars;
  figures["expected_coins"] = coins;
  const bool every_win_kept =
      std::ranges::all_of(legs, [](const Leg& leg) { return BestStars(leg.Id) == leg.Stars; });
  const bool found_counted = Preferences::GetInt("findstars") == hidden;
  const bool totals_right =
      Preferences::GetInt("stars") == stars && Preferences::GetInt("coins") == coins;
  fs::remove_all(save);
  if (!every_win_kept) throw CaseFailure("a mission's stars were not kept");
  if (!found_counted) throw CaseFailure("the hidden stars found were miscounted");
  if (!totals_right) throw CaseFailure("the save's stars or coins are not what the wins paid");
}

}  // namespace

Case Campaign(const PlaySettings& settings) {
  return {"campaign", [=](Figures& figures) { PlayCampaign(settings, figures); }};
}

}  // namespace vandrel
