/*
 * Starts the real game from a case's settings and plays it by posting input and running frames.
 * Time passes through Frame, which moves the hands, runs the game, checks the hands and then looks
 * for faults, so a failure surfaces in the frame that caused it. Await repeats that frame until a
 * condition holds, and the steps above it are built from waits and presses: find a control by
 * name, bring it within reach or into focus, press it. Longer journeys such as boarding a vehicle
 * chain these and expect the screen that the previous one left.
 */
#include "playtest/playthrough.h"

#include "missions/spawn_one.h"
#include "platform/canvas.h"
#include "player/boarding/character_interaction.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "playtest/foot_pilot.h"
#include "playtest/pilot_hands.h"
#include "playtest/runner.h"
#include "playtest/save_shot.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/selection_ui.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

GameSettings SettingsFor(const PlaySettings& settings, const Opening& opening) {
  using namespace std::chrono;
  // With DaysLater at 2 the game's date is 3 June 2026.
  GameSettings game{
      .Engine = {settings.Seed, kFirstDay + days(opening.DaysLater)},
      .DataFolder = opening.DataFolder,
      .Developer = opening.Developer,
  };
  if (opening.Drawn) game.Display = WindowSettings{.Size = *opening.Drawn, .Offscreen = true};
  return game;
}

}  // namespace

Playthrough::Playthrough(const PlaySettings& settings, const Opening& opening)
    : frame_seconds_(1.0f / settings.Fps),
      hands_(opening.By),
      game_(SettingsFor(settings, opening)) {
  // The game object exists by now but has run no frame. The hands, the back ends and the save must
  // all be in place before Await runs the first one.
  PlayAtKeyboard(settings.Keys);
  if (opening.Install) opening.Install();
  if (opening.Save) opening.Save();
  Await("the main menu", 10, [] { return Shown("PLAY") != nullptr; });
}

void Playthrough::Frame() {
  // Input has to be posted before the game's frame to count in it, and WatchHands can judge the
  // events only once that frame has run.
  MoveHands();
  game_.Loop().Frame(frame_seconds_);
  WatchHands();
  if (const auto faults = Log::TakeFaults(); !faults.empty())
    throw CaseFailure("fault: " + faults.front());
  // The length turns a NaN or an infinity in any coordinate into one number to test. Before there
  // is a camera the check is skipped.
  if (Config::MyCamera && !std::isfinite(Length(Config::MyCamera->Owner().Position()))) {
    throw CaseFailure("the camera's position is not a number");
  }
}

void Playthrough::Wait(float seconds) {
  // Rounds up to whole frames: at 50 frames a second, 0.05 s takes three.
  for (float passed = 0; passed < seconds; passed += frame_seconds_) Frame();
}

void Playthrough::Await(const std::string& what, float seconds, const std::function<bool()>& done) {
  // The condition is tested before the first frame, so one that already holds costs no time. The
  // limit counts the frames run here, not real time, and leaves out those that `done` runs itself,
  // as MoveFocusTo does with its taps.
  for (float passed = 0; !done(); passed += frame_seconds_) {
    if (passed > seconds) throw CaseFailure("gave up waiting for " + what);
    Frame();
  }
}

void Playthrough::Tap(Key key) {
  // At the keyboard a press must last as long as a person's, or WatchHands fails the case, so it
  // goes through the hands. They use the board half of the pair; the same key fills both.
  if (PlaysAtKeyboard()) return vandrel::Tap({key, key}, [this] { Frame(); });
  for (const bool down : {true, false}) {
    Input::Post(KeyEvent{key, down});
    Frame();
  }
}

void Playthrough::Tap(const KeyPair& keys) {
  Tap(hands_ == Hands::Gamepad ? keys.Pad : keys.Board);
}

Object* Playthrough::Shown(std::string_view name) {
  const std::vector<Control*> controls = Object::FindAll<Control>();
  // Searched from the back, so that of several controls with one name the last in the list is
  // taken.
  const auto topmost = std::find_if(controls.rbegin(), controls.rend(), [&](const Control* each) {
    return each->Owner().Name() == name;
  });
  return topmost == controls.rend() ? nullptr : &(*topmost)->Owner();
}

void Playthrough::Click(std::string_view name) {
  Frame();  // the last press may have asked for another scene
  Await(fmt::format("the control {}", name), 15, [&] { return Shown(name) != nullptr; });
  // No frame runs between the condition holding and this lookup, so the control is still there.
  Click(*Shown(name));
}

void Playthrough::Click(const Object& control) {
  // Worked out anew at each call, because scrolling moves the control.
  const auto middle = [&] { return control.Get<Element>()->ScreenRect().Center(); };
  const auto in_reach = [&] {
    const Object* hit = Canvas::ObjectAt(middle());
    // The hit may be a part of the control, such as its caption.
    return hit && hit->IsWithin(control);
  };
  Frame();  // a screen that has only just opened is not laid out yet
  Await(fmt::format("{} to come within reach", control.Name()), 5, [&] {
    if (in_reach()) return true;
    if (const auto* list = control.GetAbove<ScrollView>()) {
      const Vec2 window = list->Owner().Get<Element>()->ScreenRect().Center();
      // The pointer goes over the list first so that the wheel acts on it. One notch is posted per
      // frame: a control at x 900 in a list centred on 640 gets -1, one at 300 gets +1.
      Input::Post(PointerEvent{PointerPhase::Move, window});
      Input::Post(WheelEvent{middle().x > window.x ? -1.0f : 1.0f});
    }
    return false;
  });

  // Fixed before the press, so both halves land on one point and the control is not consulted
  // again after it has reacted.
  const Vec2 pixel = middle();
  for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
    Input::Post(PointerEvent{phase, pixel});
    Frame();
  }
}

void Playthrough::Press(std::string_view name) {
  if (hands_ == Hands::MouseAndKeys) return Click(name);
  Frame();  // the last press may have asked for another scene
  Await(fmt::format("the control {}", name), 15, [&] { return Shown(name) != nullptr; });
  Press(*Shown(name));
}

void Playthrough::Press(const Object& control) {
  if (hands_ == Hands::MouseAndKeys) return Click(control);
  Frame();  // a screen that has only just opened is not laid out yet
  if (const auto* shortcut = control.Get<Shortcut>()) {
    // A shortcut that has no gamepad key falls through to the focus and A.
    const auto pad = std::ranges::find_if(shortcut->Keys, IsPadKey);
    if (pad != shortcut->Keys.end()) return Tap(*pad);
  }
  MoveFocusTo(control);
  Tap(Key::PadA);
}

void Playthrough::MoveFocusTo(const Object& control) {
  const auto middle = [](const Object& each) { return each.Get<Element>()->ScreenRect().Center(); };
  // Along the longer way first; where that leads nowhere, along the other.
  const Object* stuck_at = nullptr;
  Await(fmt::format("the focus on {}", control.Name()), 5, [&] {
    const Object* focused = Canvas::Focused();
    if (focused == &control) return true;
    if (focused != nullptr) {
      const Vec2 way = middle(control) - middle(*focused);
      // For a way of (300, 50) the first try is across. If that tap leaves the focus where it was,
      // the comparison flips and the next try is up; once the focus moves, the longer way leads
      // again.
      const bool across = (std::abs(way.x) > std::abs(way.y)) != (focused == stuck_at);
      if (across) {
        Tap(way.x > 0 ? Key::PadRight : Key::PadLeft);
      } else {
        Tap(way.y > 0 ? Key::PadUp : Key::PadDown);
      }
      stuck_at = Canvas::Focused() == focused ? focused : nullptr;
    }
    return false;
  });
}

void Playthrough::EnterWorld() {
  Press("PLAY");
  Press("GO");
  Await("the world", 10, [] { return Scenes::Current() == "FreeFlight"; });
  Wait(0.5f);
}

void Playthrough::OpenPicker(const SpawnOne& spawn, bool for_mission) {
  const ManageDialog& hub = *Config::MyManageDialog;
  const InteractiveObject& door = spawn.ParkedVehicle()->BoardingPoint();
  FootPilot([this] {
    Frame();
  }).WalkTowards(door.interactionStartCollider->Owner().Position(), [&] {
    // Both are needed: the button alone could be offering some other vehicle's door.
    return hub.GetInCar->IsActive() &&
           Config::MyCharacter->interaction->currentInteractiveObject == &door;
  });
  Press(for_mission ? "MISSION" : "FREE\nFLIGHT");
  Await("the picker", 1, [] { return Config::Step == StepSelection; });
}

void Playthrough::Select(int vehicle_id) {
  const auto& tiles = Config::MyManageDialog->mySelection->Tiles;
  const auto tile = std::ranges::find(tiles, vehicle_id,
                                      [](auto& each) { return each->CurrentVehicle->GetID(); });
  // Thrown at once, since waiting would not add a tile to the list.
  if (tile == tiles.end()) throw CaseFailure(fmt::format("vehicle {} is not on offer", vehicle_id));
  Press((*tile)->Owner().GetBelow<Button>()->Owner());
}

void Playthrough::Board(int vehicle_id) {
  if (vehicle_id != 0) Select(vehicle_id);
  Press("GO");
  // A reference to the manager's own field, so the wait sees it change when the character is
  // seated. The player must be on foot beforehand, or the wait would end at once.
  const Ref<VehiclePhysics>& driven = Config::MyControl->MyVehicle;
  Await("the seat", 30, [&] { return static_cast<bool>(driven); });
  if (vehicle_id != 0 && driven->Id != vehicle_id) throw CaseFailure("another vehicle was boarded");
}

void Playthrough::Draw() {
  game_.Loop().Draw();
  Graphics::Get().WaitUntilDrawn();
}

void Playthrough::Shoot(const std::filesystem::path& file) {
  Draw();
  SaveShot(Graphics::Get().ReadScreen(), file);
}

void SaveEveryVehicleOwned() {
  // Marks ids 1 to 399, whether or not a vehicle has that number.
  for (int id = 1; id < 400; ++id) Preferences::SetInt(fmt::format("vehicle-{}", id), 1);
}

void SaveLastPosition(Vec3 position) {
  Preferences::SetFloat("lastposX", position.x);
  Preferences::SetFloat("lastposY", position.y);
  Preferences::SetFloat("lastposZ", position.z);
}

void SaveFirstLaunchOnFirstDay() {
  using namespace std::chrono;
  // Seconds from the start of 2015 to the first day: 4169 days, or 360201600, kept as text.
  const duration<double> since = kFirstDay - sys_days(2015y / January / 1);
  Preferences::SetString("secfirstlaunch", fmt::format("{}", since.count()));
}

}  // namespace vandrel
