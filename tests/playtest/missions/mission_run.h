#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "content/kit/table.h"
#include "missions/mission_script.h"
#include "playtest/missions/leftovers.h"
#include "playtest/playthrough.h"

namespace vandrel {

class MissionOne;

/// Who plays a mission run, and how.
struct Player {
  /// With one, the game is drawn, and Photograph writes to it.
  std::optional<std::filesystem::path> Picture;
  /// A new player's save, in this folder, instead of that of one who has won every earlier mission.
  std::optional<std::filesystem::path> NewSave;
  Hands By = Hands::MouseAndKeys;
  bool Muted = false;  ///< all sound off in the options, before this game
};

/// One mission in the real game. A plan finds it just after the briefing's GO, and may return as
/// soon as it has nothing more to do.
class MissionRun {
 private:
  std::unique_ptr<Playthrough> own_;  ///< when the run starts a game of its own

 public:
  /// In a game of its own, started for this mission and brought into the world.
  MissionRun(const PlaySettings& settings, int id, Player player = {});
  /// In a game that is already in the world, from wherever the character stands.
  MissionRun(Playthrough& play, int id);

  Playthrough& Play;
  const Table Row;  ///< the mission's table

  // For plans

  template <class Kind = MissionScript>
  Kind& Script() const {
    return dynamic_cast<Kind&>(*script_);
  }
  bool IsOver() const { return script_->isFinnished || Config::Step == StepLost; }

  /// A pilot whose manoeuvres end with the mission.
  template <class Pilot>
  Pilot Hire() {
    Pilot pilot([this] { Play.Frame(); });
    pilot.Interrupted = [this] { return IsOver(); };
    return pilot;
  }

  // What the screen shows, which plans go by rather than what the script keeps to itself

  /// The lit ring, the one to pass now; null once there is none.
  Object* LitRing() const;
  /// The place that the map's arrow leads to; null when it leads nowhere.
  static const Object* MapLeadsTo();
  /// Whether the banner shows these words, of what it has typed so far.
  static bool Says(std::string_view words);
  /// How full the display's bar is, 0..1.
  static float Bar();
  /// Whether the display's OK light is lit.
  static bool IsOkLit();
  /// Whether the countdown before a race has come to its "GO".
  static bool CountdownSaysGo();

  /// Does all of the checklist that can be done on the ground, if the display shows one.
  void WorkChecklist();
  /// Marks the moment that shows best what the mission is about.
  void Photograph();

  // For whoever runs the plans

  MissionOne& Mission() const;
  /// From the spawn to the GO of the briefing; 0 for the spawn's own vehicle.
  void Begin(int vehicle_id);
  /// The same, with the vehicle chosen once the picker is open (a base jump has none).
  void Begin(const std::function<int()>& choose);
  /// Each waits for its dialog, and fails the case on the other outcome.
  int AwaitStars();
  std::string AwaitLoss();

 private:
  int id_;
  std::optional<std::filesystem::path> picture_;
  Ref<MissionScript> script_;
  /// On foot at the spawn, and just after the GO: each retry must begin as the first try did.
  std::optional<std::pair<Leftovers, Leftovers>> first_try_;
};

}  // namespace vandrel
