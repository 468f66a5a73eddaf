#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "app/game.h"
#include "content/player/controls/control_keys.h"
#include "platform/input.h"
#include "playtest/play_settings.h"

namespace vandrel {

class SpawnOne;

/// The date on which every playthrough begins.
inline constexpr std::chrono::sys_days kFirstDay{std::chrono::June / 1 / 2026};

/// What the player presses the screens' controls with. Vehicles and the character are always
/// played with the gamepad.
enum class Hands { MouseAndKeys, Gamepad };

/// How one case starts the game.
struct Opening {
  std::optional<Int2> Drawn;  ///< the size of its pictures; with none, nothing is drawn
  std::optional<std::filesystem::path> DataFolder;
  std::function<void()> Save;  ///< writes the preferences of a player who has played before
  bool Developer = false;
  int DaysLater = 0;  ///< after the date on which every playthrough begins
  Hands By = Hands::MouseAndKeys;
  /// Installs back ends of its own before the first frame, such as a network.
  std::function<void()> Install;
};

/// The real game, played as a person plays it: by keys, buttons and presses alone. Whatever goes
/// wrong (a fault, a NaN, a wait that does not end) throws a CaseFailure.
class Playthrough {
 public:
  /// Ends on the main menu.
  Playthrough(const PlaySettings& settings, const Opening& opening);

  void Frame();
  void Wait(float seconds);
  /// `what` completes "gave up waiting for".
  void Await(const std::string& what, float seconds, const std::function<bool()>& done);

  void Tap(Key key);
  /// The one of the pair that belongs to the hands in use.
  void Tap(const KeyPair& keys);

  /// With the mouse, scrolling to it if need be. It fails if something else is in the way.
  void Click(const Object& control);
  /// The shown control with that name: a button's is its first caption, or else its icon.
  void Click(std::string_view name);
  static Object* Shown(std::string_view name);

  /// With the hands in use: a click, or on the gamepad the control's own button, or else the
  /// d-pad to bring the focus to it and A.
  void Press(std::string_view name);
  void Press(const Object& control);

  /// From the main menu, by Play and GO.
  void EnterWorld();

  /// From where the character stands near the spawn: walks to its vehicle, opens the picker by the
  /// mission or the free-flight button, and waits there.
  void OpenPicker(const SpawnOne& spawn, bool for_mission);
  /// In the picker: presses the vehicle's tile.
  void Select(int vehicle_id);
  /// In the picker: selects the vehicle (0 keeps the spawn's own), presses GO and waits to be
  /// seated.
  void Board(int vehicle_id);

  /// Returns when the last pixel is done.
  void Draw();
  void Shoot(const std::filesystem::path& file);

 private:
  void MoveFocusTo(const Object& control);

  float frame_seconds_;
  Hands hands_;
  Game game_;
};

// Pieces of a save.
void SaveEveryVehicleOwned();
/// The next start is at the spawn nearest to this.
void SaveLastPosition(Vec3 position);
/// The game was first launched on the first day, so that the days later count from it.
void SaveFirstLaunchOnFirstDay();

}  // namespace vandrel
