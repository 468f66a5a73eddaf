/*
 * Sets up what the player sees and steers with, and registers the characters that can be loaded.
 * AddPlayerRig creates the chase camera first, then the control object with its curves and input
 * components, and passes both to the on-screen controls. ControlBindings describes the axes as
 * plain data and BindControls hands them to the input system. AddCharacterResources only stores
 * builder functions under their names, so no character is built there.
 */
#include "content/player/player_rig.h"

#include "content/kit/table.h"
#include "content/player/controls/control_canvas.h"
#include "content/player/controls/control_keys.h"
#include "content/player/paraglider.h"
#include "content/player/player_character.h"
#include "content/player/player_sounds.h"
#include "platform/input.h"
#include "platform/render.h"
#include "player/camera/camera_move.h"
#include "player/control_manager.h"
#include "player/input/control_settings.h"
#include "player/input/input_clavier.h"
#include "player/input/input_gyro.h"
#include "player/input/player_move.h"

namespace vandrel {

namespace {

// The camera carries one set of distances and angles for each way of travelling, on foot, by car
// and by aircraft; what is not set here keeps the default of CameraMove.
CameraMove& AddChaseCamera(Object& scene) {
  Object& camera = scene.AddChild("Main Camera");
  camera.Add<Camera>(Lens{.FarClip = 8000});
  camera.Add<AudioListener>();
  // The source is not kept in a variable, so it can be reached only as a component of the camera.
  AddSpeaker(camera, 0.2f, PlayerSounds::Get().CameraSwoosh);

  auto& chase = camera.Add<CameraMove>();
  chase.InitDistance = 6;
  chase.CHAR.DistanceDefault = 4.6f;
  chase.CHAR.minAngle = {-10, 60};
  // High enough to see the road over the roof of the tallest car, the van.
  chase.CAR.DistanceDefault = 7.2f;
  chase.CAR.AngleDefault = 13;
  chase.CAR.VectorUP = 1.7f;
  chase.CAR.minAngle = {-6, 60};
  chase.AIRPLANE.minAngle = {-25, 60};
  return chase;
}

// The keys are the names used in controls.json and do not always resemble the fields they fill:
// walk_pace_by_degrees_off goes to SPEED_ATTENUATION_TURN. Renaming one means changing the file as
// well.
void ReadCurves(ControlSettings& settings) {
  const Table table = Table::Load("controls.json");
  const auto curve = [&](std::string_view key) { return table[key].As<Curve>(); };
  settings.TURN_CURVE_TILT = curve("tilt_steering");
  settings.SPEED_ATTENUATION_TURN = curve("walk_pace_by_degrees_off");
  settings.TURN_ATTENUATION = curve("walk_turn");
  settings.AIRPLANE_PITCH_INPUT = curve("aeroplane_pitch");
  settings.AIRPLANE_ROLL_INPUT = curve("aeroplane_roll");
  settings.AIRPLANE_THRUST_INPUT = curve("aeroplane_thrust");
  settings.HELICOPTER_FORWARD = curve("helicopter_forward");
  settings.HELICOPTER_TURN = curve("helicopter_turn");
  settings.HELICOPTER_THRUST = curve("helicopter_thrust");
  settings.HELICOPTER_STRAFE = curve("helicopter_strafe");
  settings.HELICOPTER_TURNATMAXSPEED = curve("helicopter_turn_at_speed");
  settings.HELICOPTER_FORWARDSPEED = curve("helicopter_push_by_speed");
}

}  // namespace

void AddPlayerRig(Object& scene) {
  CameraMove& camera = AddChaseCamera(scene);
  Object& control = scene.AddChild("Control");
  ReadCurves(control.Add<ControlSettings>());
  control.Add<PlayerMove>();
  control.Add<InputGyro>();
  // Braces evaluate from left to right, so ControlManager is added before InputClavier. Both
  // follow the settings, which already hold their curves by then.
  AddControlCanvas(scene, {control.Add<ControlManager>(), control.Add<InputClavier>(), camera});
  AddParaglider(scene);
}

InputBindings ControlBindings() {
  using enum Key;
  // On Thrust the left trigger has a factor of -1, so the two triggers push one axis in opposite
  // directions. Its keys come from the shared key list, unlike the arrows and letters written out
  // here.
  InputBindings bindings{
      .Axes = {
          {.Name = "Horizontal",
           .Negative = {Left},
           .Positive = {Right},
           .Pad = {{PadAxis::LeftX}}},
          {.Name = "Vertical", .Negative = {Down}, .Positive = {Up}, .Pad = {{PadAxis::LeftY}}},
          {.Name = "Thrust",
           .Negative = {keys::kLess.Board},
           .Positive = {keys::kMore.Board},
           .KeyRise = 5,
           .KeyFall = 10,
           .Pad = {{PadAxis::RightTrigger}, {PadAxis::LeftTrigger, -1}}},
          {.Name = "Strafe", .Negative = {A}, .Positive = {D}, .Pad = {{PadAxis::RightX}}},
          {.Name = "Mouse X", .Motion = PointerMotion::X},
          {.Name = "Mouse Y", .Motion = PointerMotion::Y},
          {.Name = "Mouse ScrollWheel", .Motion = PointerMotion::Wheel}}};
  // Config::DEBUG is read at this moment, so changing it later has no effect on bindings already
  // made.
  if (!Config::DEBUG) bindings.Ignored = {I, O, P};
  return bindings;
}

void BindControls() { Input::Bind(ControlBindings()); }

void AddCharacterResources() {
  // The builders hold a reference to their row and run after this function has returned.
  // CharacterRows must therefore hand out rows that stay in place, not a temporary copy.
  for (const CharacterRow& row : CharacterRows()) {
    Resources::Add({fmt::format("character/Character{}", row.Id),
                    [&row](Object& root) { BuildPlayerCharacter(root, row); }});
    // The figure alone, without body, physics or sounds. A row with id 3 is registered as
    // "character/Character3" and "charmodel/Character3".
    Resources::Add({fmt::format("charmodel/Character{}", row.Id),
                    [&row](Object& root) { MakeCharacterFigure(root, row.Id); }});
  }
}

}  // namespace vandrel
