/*
 * Tries the screens around the missions: pause, map, shop, briefing, lost dialog, the way home and
 * the pay for free flight. Each trial starts a fresh game, works it through buttons and keys as a
 * player would, and then compares the game's shared state with what should have happened; the
 * first mismatch throws and ends the case. Several go on to begin or win a mission afterwards, to
 * show that the screen left the game playable. ScreenTrials at the end names the variants and
 * passes their flags.
 */
#include "playtest/missions/screen_trials.h"

#include "content/island/island.h"
#include "content/missions/mission_list.h"
#include "core/progress.h"
#include "missions/mission_script.h"
#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "platform/audio.h"
#include "platform/storage.h"
#include "player/control_manager.h"
#include "playtest/aeroplane_pilot.h"
#include "playtest/aeroplane_stick.h"
#include "playtest/missions/mission_trials.h"
#include "ui/dialogs/lost_gui.h"
#include "ui/dialogs/pause_gui.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/next_mission.h"
#include "ui/manage_dialog.h"
#include "ui/menu/shop_ui.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

/// Quick to win, and boarded at an apron of its own.
constexpr int kShortMission = 5;

ManageDialog& Hub() { return *Config::MyManageDialog; }

// The text is the complaint to report when the condition is false, not a description of what is
// expected.
void Expect(bool holds, const std::string& otherwise) {
  if (!holds) throw CaseFailure(otherwise);
}

void ExpectOnFoot(const std::string& after) {
  Expect(Config::PlayerControl == Config::PlayerControlEnum::Character &&
             Config::Step == StepReady && Config::MissionStep == MissionFree,
         "the player is not back on foot in free roam after " + after);
}

// ByKey uses Escape both to pause and to resume, in place of the two buttons. Without InMission
// the run is not begun, so the pause comes in free roam.
struct PauseWay {
  std::string Name;
  bool ByKey;
  bool InMission;
};

/// Pauses and resumes; in a mission, it goes on to win it, which shows that the pause took
/// nothing away.
void PauseAndResume(const PlaySettings& settings, const PauseWay& way, Figures& figures) {
  MissionRun run(settings, kShortMission);
  if (way.InMission) run.Begin(0);
  const GameStep before = Config::Step;
  const auto press = [&](const char* button) {
    way.ByKey ? run.Play.Tap(Key::Escape) : run.Play.Click(button);
  };

  press("pause");
  // Read once the pause has been pressed, so that the comparison below can be exact: Wait passes
  // its two seconds while the game's clock stands still.
  const double paused_at = Time::Now();
  run.Play.Wait(2);
  figures["retry"] = Hub().pauseMenu->txtRetry->Text;
  Expect(Config::Step == StepPaused && Hub().PauseUI->IsActive(), "the game did not pause");
  Expect(Time::Now() == paused_at && AudioListener::IsPaused(), "the game went on in the pause");
  Expect(figures["retry"] == (way.InMission ? "RETRY MISSION" : "RESPAWN"),
         "the retry button is misnamed");
  run.Play.Tap(Key::U);  // the key that buys in the picker, and there opens the shop
  Expect(!Hub().CanvasShop->IsActive() && Config::Step == StepPaused, "the pause let a shop open");

  press("RESUME");
  run.Play.Wait(1);
  Expect(Config::Step == before && !Hub().PauseUI->IsActive(), "the game did not resume");
  Expect(Time::Now() > paused_at && !AudioListener::IsPaused(), "the game stayed still");
  // The comma plays the plan before the stars are awaited. There is no second Begin, because the
  // plan carries on from the GO that came before the pause.
  if (way.InMission) figures["stars"] = (PlansFor(run.Row).Win(run), run.AwaitStars());
}

/// Opens the full map and closes it. The pointer to the next mission is hidden while the full map
/// shows the missions, and also after it when there is none left to win.
void OpenTheMap(const PlaySettings& settings, bool all_won, Figures& figures) {
  const int missions = static_cast<int>(MissionTables().size());
  Playthrough play(settings, {.Save = [=] {
                     // Without all_won just mission 1 is recorded, which leaves a next one to
                     // point to. With it, each mission gets three stars and none is left.
                     for (int id = 1; id <= (all_won ? missions : 1); ++id) {
                       RecordWin(id, 3);
                     }
                   }});
  play.EnterWorld();
  const MapGui& map = *Hub().myMap;
  const Object& pointer = Hub().Nextmission->Owner();
  // Holds when the pointer is shown and a mission is left, or hidden and none is. The same test
  // after the map closes shows that the pointer comes back in the first case and stays away in the
  // second.
  Expect(pointer.IsActive() != all_won, "the next mission's pointer is wrongly shown");

  play.Click("Map");
  Expect(map.isMaxMap && Config::MyVandrel->AllMissionMapUI->IsActive(),
         "the full map did not open");
  Expect(!pointer.IsActive(), "the pointer shows over the full map");
  play.Click("Map");
  Expect(!map.isMaxMap && !Config::MyVandrel->AllMissionMapUI->IsActive(),
         "the full map did not close");
  figures["pointer"] = pointer.IsActive();
  Expect(pointer.IsActive() != all_won, "the next mission's pointer is wrongly shown");
}

/// From the main menu, twice, and closed by its button and by the back key.
void ShopFromMenu(const PlaySettings& settings, Figures& figures) {
  Playthrough play(settings, {});
  const auto shop_open = [] {
    const auto shops = Object::FindAll<ShopUI>();
    // Finding a ShopUI is not enough: PLAY must be gone too, so that the shop has taken the menu's
    // place.
    return !shops.empty() && Playthrough::Shown("PLAY") == nullptr;
  };
  // The second round also shows that the shop opens again after it has been closed.
  for (const bool by_key : {false, true}) {
    play.Press("FREE COINS");
    play.Await("the shop", 2, shop_open);
    by_key ? play.Tap(Key::Escape) : play.Press("CLOSE");
    play.Await("the main menu", 2, [] { return Playthrough::Shown("PLAY") != nullptr; });
  }
  play.EnterWorld();
  figures["scene"] = Scenes::Current();
}

/// Gives the mission up from the briefing, by its button once it shows or by the back key before;
/// the mission must not start behind the player's back, and can be started again.
void AbortBriefing(const PlaySettings& settings, bool early_by_key, Figures& figures) {
  MissionRun run(settings, kShortMission);
  run.Play.Wait(1);
  // The picker is worked step by step here because Begin would go on to the GO, past the moment to
  // abort.
  run.Play.OpenPicker(*run.Mission().mySpawn, true);
  run.Play.Board(0);
  if (early_by_key) {
    run.Play.Await("the briefing to load", 5, [] { return Config::Step == StepLoadingMission; });
    run.Play.Tap(Key::Escape);
  } else {
    run.Play.Await("the briefing", 10, [] { return Playthrough::Shown("ABORT") != nullptr; });
    run.Play.Click("ABORT");
  }
  // Gives a briefing that was still loading time to come up, in case the abort did not stop it.
  run.Play.Wait(6);
  ExpectOnFoot("the abort");
  Expect(!Hub().LoadingMission->IsActive() && !Config::MyVandrel->CurrentMissionTemplate,
         "the briefing or its mission came back after the abort");

  run.Begin(0);
  // Counted after the new start: one script belongs to the mission just begun, and a second would
  // be left from the aborted one.
  figures["scripts"] = Object::FindAll<MissionScript>().size();
  Expect(figures["scripts"] == 1, "the aborted mission was also laid out");
}

// Muted is both the option set before the game and the state that the sound must return to once
// the dialog is left.
struct LossWay {
  std::string Name;
  bool InMission;
  bool Muted;
};

/// Gives up from the pause dialog, silences the lost dialog with the back key, and leaves it by
/// retry, or by respawn in free roam, whose dialog has no retry.
void GiveUp(const PlaySettings& settings, const LossWay& way, Figures& figures) {
  MissionRun run(settings, kShortMission, {.Muted = way.Muted});
  if (way.InMission) run.Begin(0);
  run.Play.Click("pause");
  // The label reads RETRY MISSION or RESPAWN, depending on where the game was paused, so the
  // button is reached from its text object instead of by name.
  run.Play.Click(Hub().pauseMenu->txtRetry->Owner().GetAbove<Button>()->Owner());
  run.Play.Await("the lost dialog", 1, [] { return Hub().LostUI->IsActive(); });
  const LostGui& lost = *Hub().myLostGui;
  figures["explanation"] = lost.txtExplication->Text;
  Expect(lost.txtExplication->Text == "You have decided to respawn", "it gives another reason");
  Expect(lost.goLostMission->IsActive() == way.InMission, "it offers the wrong buttons");
  Expect((Playthrough::Shown("RETRY") != nullptr) == way.InMission,
         "retry is offered out of a mission, or not in one");

  // In this dialog the back key must stop the sound and leave the dialog open, unlike in the
  // pause, where it resumes the game.
  run.Play.Tap(Key::Escape);
  Expect(AudioListener::IsPaused() && Hub().LostUI->IsActive(), "the back key did not silence it");
  run.Play.Click(way.InMission ? "RETRY" : "RESPAWN");
  run.Play.Wait(1);
  ExpectOnFoot(way.InMission ? "retry" : "respawn");
  Expect(AudioListener::IsPaused() == way.Muted,
         way.Muted ? "the sound came on" : "it stayed mute");
  if (way.InMission) run.Begin(0);
}

/// From the win dialog, or from the pause dialog of a game that may be muted, and back to play.
void GoHome(const PlaySettings& settings, bool from_win, bool muted, Figures& figures) {
  MissionRun run(settings, kShortMission, {.Muted = muted});
  if (from_win) {
    run.Begin(0);
    PlansFor(run.Row).Win(run);
    figures["stars"] = run.AwaitStars();
    run.Play.Wait(1);
  } else {
    run.Play.Click("pause");
  }
  run.Play.Click("home");
  run.Play.Await("the main menu", 10, [] { return Playthrough::Shown("PLAY") != nullptr; });
  // A pause stops the game's clock, and a time scale left over from it would carry on into the
  // menu. The sound is compared with the option, because a pause also pauses the listener and
  // going home must undo just that.
  Expect(Time::Scale() == 1, "the menu is frozen");
  Expect(AudioListener::IsPaused() == muted, muted ? "going home unmuted the game" : "it is mute");
  if (from_win) Expect(BestStars(kShortMission) == 3, "the win was not kept");
  // The world is entered once more because a leftover of the dialog could also show up there.
  run.Play.EnterWorld();
  Expect(AudioListener::IsPaused() == muted && Time::Scale() == 1, "the world came back wrong");
}

/// A free flight round the circuit, paid once when the player gets out, for the distance flown.
void PaidFreeFlight(const PlaySettings& settings, Figures& figures) {
  const Vec3 stand = Island().Place("middle.apron.1").Position;
  Playthrough play(settings, {.Save = [=] { SaveLastPosition(stand); }});
  play.EnterWorld();
  const auto distance = [&](SpawnOne* spawn) { return Distance(spawn->Owner().Position(), stand); };
  // The smallest distance picks the spawn nearest to the apron, where the saved position is meant
  // to put the player. The list of spawns must not be empty.
  play.OpenPicker(*std::ranges::min(Object::FindAll<SpawnOne>(), {}, distance), false);
  play.Board(0);

  const Runway& strip = Island().RunwayNamed("middle");
  AeroplanePilot pilot([&] { play.Frame(); });
  pilot.TakeOff(strip);
  const Pose climbing = FlownAeroplane().Owner().WorldPose();
  pilot.FlyTo(climbing.Point({0, 150, 900}));
  pilot.Land(strip);
  pilot.Stop();

  // The distance and the coins are both read before getting out, since that is when the flight is
  // paid.
  const float flown = Config::MyVandrel->FreeflightVehicleDistance;
  const int before = Config::COINS;
  play.Click(Hub().GetOutCar->GetBelow<Button>()->Owner());
  play.Wait(3);
  const int paid = Config::COINS - before;
  figures["flown"] = std::round(flown * 100.0) / 100;
  figures["paid"] = paid;
  // The pay is cut to whole coins: at a price of 0.5, a distance of 1001 would pay 500. At least 1
  // must be flown, because a distance of 0 would pay nothing and still match.
  Expect(flown >= 1 && paid == static_cast<int>(flown * Config::MyVandrel->FreeflightCashPrice),
         "the pay does not match the distance");
  // Waits longer so that a late second payment would show, and then asks that the stored coins
  // agree with those in play.
  play.Wait(5);
  Expect(Config::COINS == before + paid && Preferences::GetInt("coins") == Config::COINS,
         "the flight was paid again, or the pay was not kept");
}

}  // namespace

std::vector<Case> ScreenTrials(const PlaySettings& settings) {
  std::vector<Case> cases;
  // The capture copies the entry itself, although the loop variable is a reference, so a case
  // still has its own when the temporary list is gone.
  for (const PauseWay& way : std::vector<PauseWay>{{"button", false, false},
                                                   {"key", true, false},
                                                   {"mission", false, true},
                                                   {"mission-key", true, true}}) {
    cases.push_back(
        {"screens-pause-" + way.Name, [=](Figures& line) { PauseAndResume(settings, way, line); }});
  }
  for (const bool all_won : {false, true}) {
    cases.push_back({all_won ? "screens-map-all-won" : "screens-map",
                     [=](Figures& line) { OpenTheMap(settings, all_won, line); }});
  }
  cases.push_back({"screens-shop-menu", [=](Figures& line) { ShopFromMenu(settings, line); }});
  for (const bool by_key : {false, true}) {
    cases.push_back({by_key ? "screens-abort-early-key" : "screens-abort",
                     [=](Figures& line) { AbortBriefing(settings, by_key, line); }});
  }
  for (const LossWay& way : std::vector<LossWay>{
           {"mission", true, false}, {"mission-muted", true, true}, {"free-roam", false, false}}) {
    cases.push_back(
        {"screens-give-up-" + way.Name, [=](Figures& line) { GiveUp(settings, way, line); }});
  }
  cases.push_back(
      {"screens-free-flight-pay", [=](Figures& line) { PaidFreeFlight(settings, line); }});
  cases.push_back(
      {"screens-home-win", [=](Figures& line) { GoHome(settings, true, false, line); }});
  // Muting is tried from the pause dialog alone; the case that goes home from a win is played with
  // the sound on.
  for (const bool muted : {false, true}) {
    cases.push_back({muted ? "screens-home-pause-muted" : "screens-home-pause",
                     [=](Figures& line) { GoHome(settings, false, muted, line); }});
  }
  return cases;
}

}  // namespace vandrel
