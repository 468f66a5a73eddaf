/*
 * Supplies the parts from which a cockpit layout is put together: places for switches, the flight
 * stick, the camera and light buttons, the radio and the travel of a lever. Places are worked out
 * from an index, so switches line up without the layout knowing any coordinates. The functions
 * that add a widget return it for the caller to store. The camera button connects its own click,
 * whereas the light buttons leave that to the caller.
 */
#include "content/player/controls/cockpit_parts.h"

#include "content/player/player_sounds.h"
#include "content/player/voice.h"
#include "player/camera/camera_move.h"
#include "player/input/key_axes.h"
#include "player/widgets/throttles.h"
#include "vehicles/cockpit/tool_radio.h"

namespace vandrel {

namespace {

// The distance from one switch to the next in both rows: LeftSwitch(2) has an x of 50 + 62 * 2 =
// 174.
constexpr float kSwitchPitch = 62;

// Every line of a set is spoken at the same pitch, so the set sounds like one person.
ToolRadio::Phrases Calls(float hertz, std::initializer_list<const char*> lines) {
  ToolRadio::Phrases phrases;
  for (const char* line : lines) phrases.Clips.push_back(RadioCall(line, hertz));
  return phrases;
}

}  // namespace

Anchoring LeftSwitch(int index) {
  return Spot(anchor::kBottomLeft, {50 + kSwitchPitch * index, 372}, kSmallButton);
}
// Counts inwards from the right-hand corner, so a higher index lies further left.
Anchoring RightSwitch(int index) {
  return Spot(anchor::kBottomRight, {50 + kSwitchPitch * index, 284}, kSmallButton);
}
// One definition serves both the stick and its hint, which keeps them together.
Anchoring FlightStickSpot() { return Spot(anchor::kBottomRight, {124, 124}, kStickSize); }

CtrlPadXY& AddFlightStick(Object& group, std::string caption) {
  return AddStick(group, std::move(caption), FlightStickSpot(),
                  {Key::Left, Key::Right, Key::Up, Key::Down}, StickKeyAxes);
}

CtrlButtonCamera& AddCameraButton(Object& parent, CameraMove& camera) {
  constexpr int kMostViews = 8;
  const ButtonFace face{"VIEW",         "videocam",        keys::kCamera,
                        RightSwitch(0), ButtonKind::Glass, ButtonKind::Secondary};
  auto& button = AddButtonFace(parent, face).Add<CtrlButtonCamera>();
  // Entry 0 is the unlit face and entries 1 to 7 the lit one, so the button can show that the view
  // is not the first. A camera with more than eight views would need a higher kMostViews.
  for (int view = 0; view < kMostViews; ++view) button.textureState.push_back(face.Shown(view > 0));
  button.OnClick.Subscribe(camera, &CameraMove::ChangeCameraPosition);
  return button;
}

ToolRadio& AddRadio(Object& group, const Anchoring& where) {
  // Three pitches let the player tell the pilot, the tower and other traffic apart by ear.
  constexpr float kPilot = 118, kTower = 185, kTraffic = 98;
  const ButtonFace face{"TOWER", "headset_mic", keys::kRadio, where};
  Object& button = AddButtonFace(group, face);
  auto& radio = button.Add<ToolRadio>();
  radio.textureOn = face.Shown(true);
  radio.textureOff = face.Shown(false);
  radio.audioRadio = AddSpeaker(button.AddChild("Voice"), 0.5f);
  radio.askTakeoff =
      Calls(kPilot, {"tower, victor one, ready for departure", "victor one, request take off"});
  radio.askLand =
      Calls(kPilot, {"tower, victor one, inbound to land", "victor one, request landing"});
  radio.answerTakeoff =
      Calls(kTower, {"victor one, cleared for take off", "wind calm, runway is yours"});
  radio.answerLand =
      Calls(kTower, {"victor one, cleared to land", "number one, continue approach"});
  radio.uselessRadio = Calls(
      kTraffic, {"delta four, climb to level niner zero", "echo two, hold short, traffic on final",
                 "all stations, birds over the lake", "lima six, roger, good day"});
  return radio;
}

// Connects no click; the caller has to subscribe to the returned button.
CtrlButton& AddPositionLights(Object& group, int place) {
  return AddToggleButton(group, {"LIGHTS", "lightbulb", keys::kPositionLights, RightSwitch(place)});
}

CtrlButton& AddLandingLights(Object& group, int place) {
  return AddToggleButton(group, {"BEAM", "highlight", keys::kLandingLights, RightSwitch(place)});
}

// Gives the lever the area it slides in and the point where it rests, and returns the area so that
// bars and a knob can be added to it.
Object& AddLeverTravel(Lever& lever, Insets margin, Vec2 rest) {
  Object& travel = AddArea(lever.Owner(), "Travel", Anchoring::Fill(margin));
  lever.SliderArea = ElementOf(travel);
  // Both corners are anchored to the same point, so this area only marks a position. As a child of
  // the travel it keeps its share of it at any size: a rest of 0.2 stays a fifth of the way up.
  lever.ZeroArea = AddArea(travel, "Rest", {rest, rest});
  return travel;
}

}  // namespace vandrel
