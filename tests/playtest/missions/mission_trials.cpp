/*
 * Turns the mission tables into named cases for the runner. Building a list plays nothing: a case
 * made here is a closure that starts a game of its own, looks up the mission's plan by script
 * name, plays it and writes the outcome into its figures. PlayToWin is the shared path, taken
 * straight after the start, after a retry or after a deliberate loss. A case fails by throwing.
 */
#include "playtest/missions/mission_trials.h"

#include <unistd.h>

#include "content/missions/mission_list.h"
#include "content/vehicles/aeroplanes/aeroplane.h"
#include "missions/mission_one.h"
#include "missions/spawn_one.h"
#include "player/camera/camera_move.h"
#include "playtest/missions/screen_trials.h"
#include "playtest/missions/unlock_trials.h"
#include "playtest/pilot_hands.h"

namespace vandrel {
namespace {

/// The missions that teach each kind of vehicle.
constexpr std::array kLessons{1, 6, 7, 8};

// std::map::merge skips a key that is already present, so a script name found in two books keeps
// the plans of the book merged first.
PlanBook AllPlans() {
  PlanBook book;
  book.merge(PassengerFlightPlans());
  book.merge(AirMissionPlans());
  book.merge(GroundPlans());
  book.merge(HelicopterPlans());
  book.merge(DemolitionPlans());
  return book;
}

/// Calls `visit` with the id and the table of each mission asked for.
void ForEachMission(int only_id, const std::function<void(int, const Table&)>& visit) {
  int id = 0;
  for (const Table& mission : MissionTables()) {
    // The increment stands first so that it runs for each table. Ids start at 1, which leaves 0
    // free to mean no filter.
    if (++id == only_id || only_id == 0) visit(id, mission);
  }
}

std::string CaseName(int id, const Table& mission) {
  return fmt::format("mission-{}-{}", id, mission["script"].As<std::string>());
}

/// Of the time and the view, which any difference in the play would have moved.
std::string StateHash() {
  const Pose view = Config::MyCamera->Owner().WorldPose();
  const Vec3 at = view.Position, towards = view.Rotation * kForward;
  // Plain {} prints a floating-point number with enough digits to read it back exactly, so even a
  // change in the last bit changes the hash. std::hash may differ between standard libraries, so
  // compare hashes made with the same one.
  const std::string state = fmt::format("{} {} {} {} {} {} {}", Time::Now(), at.x, at.y, at.z,
                                        towards.x, towards.y, Config::COINS);
  return fmt::format("{:016x}", std::hash<std::string>()(state));
}

// The clock starts after Begin, so the briefing is not counted in the seconds, and the hash is
// taken once the stars are in. The star count is checked last, so that a case with too few still
// has its figures.
void PlayToWin(MissionRun& run, int vehicle_id, int least_stars, Figures& figures) {
  figures["id"] = run.Mission().Id;
  figures["vehicle"] = vehicle_id != 0 ? vehicle_id : run.Mission().mySpawn->GetVehicleID();
  run.Begin(vehicle_id);
  const double start = Time::Now();
  PlansFor(run.Row).Win(run);
  const int stars = run.AwaitStars();
  figures["stars"] = stars;
  figures["seconds"] = std::lround(Time::Now() - start);
  figures["hash"] = StateHash();
  if (PlaysAtKeyboard()) figures["key_presses"] = KeyPresses();
  if (stars < least_stars) throw CaseFailure("too few stars");
}

/// By the picker's rule; Board fails if it should differ.
std::vector<int> VehiclesOnOffer(const Table& spawn) {
  // Indexed by the hundreds of a vehicle id, whose numbers within a kind run from 1. A spawn with
  // vehicle 203 is of kind 2 and gets 201 to 215, less its blacklist; at() throws for a kind above
  // 3.
  constexpr std::array kCountOfKind{18, 9, 15, 10};
  if (!spawn.Has("vehicle")) return {};
  const int kind = spawn["vehicle"].As<int>() / 100;
  const auto withheld =
      spawn.Has("blacklist") ? spawn["blacklist"].ListOf<int>() : std::vector<int>();
  std::vector<int> ids;
  for (int id = 100 * kind + 1; id <= 100 * kind + kCountOfKind.at(kind); ++id) {
    // Kind 0 alone is split by water: a spawn without that entry gets no seaplanes. The kind is
    // tested first, so DesignOf is not asked about the ids of other kinds.
    const bool suits = kind != 0 || DesignOf(static_cast<Config::AircraftEnum>(id)).IsSeaplane() ==
                                        spawn.Or("water", false);
    if (suits && std::ranges::count(withheld, id) == 0) ids.push_back(id);
  }
  return ids;
}

void Retry(MissionRun& run) {
  run.Play.Wait(3);
  run.Play.Press("RETRY");
}

void WinTwice(const PlaySettings& settings, int id, Figures& figures) {
  MissionRun run(settings, id);
  PlayToWin(run, 0, 3, figures);
  Retry(run);
  PlayToWin(run, 0, 3, figures["retry"]);
}

void LoseThenWin(const PlaySettings& settings, int id, const Blunder& blunder, Figures& figures) {
  MissionRun run(settings, id);
  run.Begin(0);
  blunder.Commit(run);
  const std::string explanation = run.AwaitLoss();
  // Recorded before the comparison, so that an unexpected explanation can be read in the figures.
  figures["loss"] = explanation;
  if (explanation != blunder.Explanation) throw CaseFailure("lost in another way");
  Retry(run);
  PlayToWin(run, 0, 3, figures);
}

/// A new player's first game with a gamepad alone, from an empty save and the main menu to the
/// tutorial's win and back to free flight. Quitting keeps the stars and the coins.
void FirstWinByGamepad(const PlaySettings& settings, Figures& figures) {
  namespace fs = std::filesystem;
  const fs::path save = fs::temp_directory_path() / fmt::format("vandrel-first-win-{}", getpid());
  fs::remove_all(save);
  {
    // The block ends the game before the save is opened again, so the numbers below come from what
    // quitting left in the folder.
    MissionRun run(settings, 1, {.NewSave = save, .By = Hands::Gamepad});
    PlayToWin(run, 0, 3, figures);
    run.Play.Press("CONTINUE");
    run.Play.Await("free flight", 10, [] { return Config::MissionStep == MissionFree; });
  }
  const Storage reopened(save);
  const int stars = Preferences::GetInt("stars"), coins = Preferences::GetInt("coins");
  figures["kept_stars"] = stars;
  figures["kept_coins"] = coins;
  fs::remove_all(save);
  if (stars != 3 || coins <= 0 || Preferences::GetInt("mission_1") != 3) {
    throw CaseFailure("the win was not kept");
  }
}

}  // namespace

const MissionPlans& PlansFor(const Table& mission) {
  // Built on the first call and kept, so the returned reference stays valid. at() throws for a
  // script without plans, which in MissionTrials can happen while the list is still being made.
  static const PlanBook book = AllPlans();
  return book.at(mission["script"].As<std::string>());
}

std::vector<Case> MissionTrials(const PlaySettings& settings, int only_id) {
  std::vector<Case> cases;
  if (settings.Keys) {
    // At the keyboard a win is enough, with all three stars in the first lessons.
    ForEachMission(only_id, [&](int id, const Table& mission) {
      const int least_stars = std::ranges::count(kLessons, id) != 0 ? 3 : 1;
      cases.push_back({CaseName(id, mission), [=](Figures& line) {
                         MissionRun run(settings, id);
                         PlayToWin(run, 0, least_stars, line);
                       }});
    });
    return cases;
  }
  if (only_id == 0 || only_id == 1) {
    cases.push_back(
        {"first-win-gamepad", [=](Figures& line) { FirstWinByGamepad(settings, line); }});
  }
  if (only_id == 0) {
    std::ranges::move(ScreenTrials(settings), std::back_inserter(cases));
    std::ranges::move(UnlockTrials(settings), std::back_inserter(cases));
  }
  ForEachMission(only_id, [&](int id, const Table& mission) {
    const std::string name = CaseName(id, mission);
    cases.push_back({name, [=](Figures& line) { WinTwice(settings, id, line); }});
    // Numbered from 1 in the order of the plan book: for TimeleftMain, blunder 1 is Dawdle and 2
    // is RunDownSurvivor. Inserting a blunder renames the cases after it.
    int number = 0;
    for (const Blunder& blunder : PlansFor(mission).Blunders) {
      cases.push_back({fmt::format("{}-blunder-{}", name, ++number),
                       [=](Figures& line) { LoseThenWin(settings, id, blunder, line); }});
    }
  });
  return cases;
}

std::vector<Case> EveryVehicleTrials(const PlaySettings& settings, int only_id) {
  std::vector<Case> cases;
  ForEachMission(only_id, [&](int id, const Table& mission) {
    for (const int vehicle : VehiclesOnOffer(mission["spawn"])) {
      cases.push_back(
          {fmt::format("{}-vehicle-{}", CaseName(id, mission), vehicle), [=](Figures& line) {
             MissionRun run(settings, id);
             PlayToWin(run, vehicle, 1, line);
           }});
    }
  });
  return cases;
}

std::vector<Case> MissionShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  std::vector<Case> cases;
  ForEachMission(0, [&](int id, const Table& mission) {
    const std::string name = CaseName(id, mission);
    cases.push_back({name, [=](Figures& line) {
                       MissionRun run(settings, id, {.Picture = folder / (name + ".png")});
                       PlayToWin(run, 0, 1, line);
                       // The plan's own Photograph makes the mid-play picture at the path given
                       // above. This second one is shot four seconds after the stars have come.
                       run.Play.Wait(4);
                       run.Play.Shoot(folder / (name + "-won.png"));
                     }});
  });
  return cases;
}

}  // namespace vandrel
