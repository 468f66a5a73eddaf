/*
 * Plays through the menu and into a first mission, taking a picture at each screen. TourMenu and
 * TourWorld share one Playthrough and must run in that order, since each step starts from the
 * screen that the one before has left open. What to click is found by its label, so a renamed
 * button breaks the tour.
 */
#include "playtest/screen_shots.h"

#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "player/character/character.h"
#include "playtest/playthrough.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/selection_ui.h"

namespace vandrel {
namespace {

using Shoot = std::function<void(const char* name)>;

void TourMenu(Playthrough& play, const Shoot& shoot) {
  shoot("menu");
  // What to click, then the name for the picture. Escape closes each page again, so that the next
  // button can be reached.
  const std::pair<const char*, const char*> pages[] = {{"settings", "options"},
                                                       {"info", "about"},
                                                       {"FREE COINS", "shop"},
                                                       {"power_settings_new", "quit"}};
  for (const auto& [button, name] : pages) {
    play.Click(button);
    shoot(name);
    play.Tap(Key::Escape);
  }
  play.Click("CHARACTERS");
  shoot("characters");
  play.Tap(Key::Escape);
  play.Click("PLAY");
  // With the second that `shoot` waits itself, the picture is taken 5 seconds after the click.
  play.Wait(4);
  shoot("loading");
  play.Tap(Key::Escape);
}

void TourWorld(Playthrough& play, const Shoot& shoot) {
  play.EnterWorld();
  shoot("on-foot");
  play.Tap(Key::M);
  shoot("map");
  play.Tap(Key::M);
  play.Tap(Key::Escape);
  shoot("pause");
  play.Click("RESPAWN");
  shoot("lost");
  play.Click("NEXT MISSION");
  play.Wait(1);

  // The vehicle parked nearest the start that has no mission: its prompt offers a free flight.
  const Vec3 start = Config::MyCharacter->Owner().Position();
  // Spawns with a mission or without a parked vehicle are passed over; of two at the same distance
  // the first stays.
  const SpawnOne* free = nullptr;
  for (const Ref<SpawnOne>& spawn : Config::MyVandrel->AllSpawn) {
    if (spawn->myMission || !spawn->ParkedVehicle()) continue;
    if (!free ||
        Distance(spawn->Owner().Position(), start) < Distance(free->Owner().Position(), start)) {
      free = spawn.Get();
    }
  }
  if (!free) throw CaseFailure("no vehicle parked without a mission");
  // Opening the picker and leaving it again brings the player to the vehicle with its prompt
  // showing.
  play.OpenPicker(*free, false);
  play.Tap(Key::Escape);
  shoot("get-in-free");

  play.OpenPicker(*Config::MyVandrel->AllMissions.front()->mySpawn, true);
  play.Tap(Key::Escape);
  shoot("get-in");
  play.Tap(Key::E);
  shoot("picker");
  const auto& tiles = Config::MyManageDialog->mySelection->Tiles;
  // Relies on a player who has not unlocked everything yet; with no locked tile the case fails
  // rather than skip the picture.
  const auto locked =
      std::ranges::find_if(tiles, [](const auto& tile) { return !tile->Rule().IsUnlocked(); });
  if (locked == tiles.end()) throw CaseFailure("no locked vehicle on offer");
  play.Click((*locked)->Owner().GetBelow<Button>()->Owner());
  shoot("picker-locked");
  play.Board(0);
  play.Wait(5);
  shoot("briefing");
  play.Click("GO");
  play.Wait(3);
  shoot("mission");
}

}  // namespace

Case ScreenShots(const std::filesystem::path& folder, const PlaySettings& settings, Int2 size) {
  return {fmt::format("screens at {}x{}", size.x, size.y), [=](Figures&) {
            Playthrough play(settings, {.Drawn = size, .Save = [] {
                                          Preferences::SetInt("quality", QualityHigh);
                                        }});
            // Waits a second first, so that a screen just opened has time to appear. It holds
            // `play` by reference and must not outlive this call.
            const Shoot shoot = [&](const char* name) {
              play.Wait(1);
              // Only the width goes into the name: 1280x720 and 1280x800 would write to the same
              // files, so sizes that share a folder need different widths.
              play.Shoot(folder / fmt::format("screen-{}-{}.png", size.x, name));
            };
            TourMenu(play, shoot);
            TourWorld(play, shoot);
          }};
}

}  // namespace vandrel
