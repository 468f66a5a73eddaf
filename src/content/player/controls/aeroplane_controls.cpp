/*
 * Lays out the controls for flying an aeroplane and registers them with the ControlManager.
 * AddAeroplaneControls calls one helper for each group of controls; a helper creates the widgets
 * at anchored spots, stores them in the manager's fields and connects their clicks. Brake, gear
 * and drop report to InputClavier, while the engine and light buttons report to their own tools.
 * Hints are created along with the control they explain. The manager's myLightsTool must be set
 * beforehand, because AddSwitches dereferences it.
 */
#include "content/kit/painter.h"
#include "content/player/controls/cockpit_parts.h"
#include "content/player/controls/gauges.h"
#include "content/player/controls/hints.h"
#include "content/player/player_sounds.h"
#include "player/control_manager.h"
#include "player/input/input_clavier.h"
#include "player/widgets/throttles.h"
#include "vehicles/cockpit/cockpit_switch.h"
#include "vehicles/cockpit/instruments.h"
#include "vehicles/cockpit/tool_engine.h"
#include "vehicles/cockpit/tool_lights.h"
#include "vehicles/cockpit/tool_radio.h"

namespace vandrel {

using namespace theme;

namespace {

void AddThrottle(Object& group, ControlManager& panels) {
  // The lever's zero point, as a share of its travel from the bottom. Power takes the 0.8 above it
  // and reverse the 0.2 below, and the bars, the notches and the lever's rest all use this one
  // value.
  constexpr float kRest = 0.2f;
  const Anchoring where = Anchoring::At(anchor::kBottomLeft, {kMargin, 44}, {80, 256});
  Object& quadrant =
      AddImage(group, "Throttle", {.Back = Rounded(kGlass, kPanelRadius)}, where).Owner();
  auto& lever = quadrant.Add<CtrlThrottle>();
  Object& travel = AddLeverTravel(lever, Insets::Sides(0, 32), {0.5f, kRest});

  AddImage(travel, "Slot", {.Back = kGroove},
           {anchor::kBottom, anchor::kTop, anchor::kCentre, {0, 0}, {14, 14}});
  Image& power =
      AddImage(travel, "Power", {.Back = Plate{.Fill = kSun, .FillBelow = kLeaf, .Radius = 4}},
               {{0.5f, kRest}, anchor::kTop, anchor::kCentre, {0, 0}, {8, 0}});
  power.Fill = FillMethod::Upwards;
  // Reads the lever's position rather than the player's touch, so the bar also follows when
  // something else moves the lever.
  power.Owner().Add<FillEcho>([&lever] { return lever.positionY; });
  for (int notch = 0; notch <= 4; ++notch) {
    for (const float x : {0.25f, 0.75f}) {
      // Spreads five pairs of notches evenly over the power range, at 0.2, 0.4, 0.6, 0.8 and 1 of
      // the travel.
      const Vec2 point{x, Lerp(kRest, 1, notch / 4.0f)};
      AddImage(travel, "Notch", {.Back = Plate{.Fill = kMist, .Radius = 1}},
               {point, point, anchor::kCentre, {0, 0}, {12, 2}});
    }
  }
  // Fills the part below the rest point, from the bottom of the travel up to where the power bar
  // starts.
  AddImage(travel, "Reverse", {.Back = Plate{.Fill = kCoral, .Radius = 4}},
           {anchor::kBottom, {0.5f, kRest}, anchor::kCentre, {0, 0}, {8, 0}});
  lever.Pad = AddKnob(travel, {66, 36},
                      {.Back = Raised(kSun, kAmber, 10),
                       .Icon = "drag_handle",
                       .IconShare = 0.8f,
                       .IconInk = kNight});

  AddKeyCap(quadrant, keys::kMore.Both(), anchor::kTop);
  AddKeyCap(quadrant, keys::kLess.Both());
  AddCaption(quadrant, "THROTTLE");
  panels.ctrlThrottle = lever;

  // Both throttle hints use this spot, so only one of them can be shown at a time without
  // overlapping.
  const Anchoring top = Spot(anchor::kBottomLeft, {64, 272}, 80);
  panels.TutoGaz = AddHintBeside(group, top, Prompt("Push the throttle up", keys::kMore), 220);
  panels.TutoGazLand =
      AddHintBeside(group, top, Prompt("Ease the throttle back", keys::kLess), 220);
}

SharedTexture GearPicture() {
  Painter icon(128, 128);
  icon.Line({{40, 100}, {88, 100}}, 8, kWhite).Line({{64, 100}, {64, 54}}, 8, kWhite);
  // The brace runs from the bar to the leg. The ring and its hub share the centre (64, 54), where
  // the leg ends, and so form the wheel.
  icon.Line({{84, 100}, {64, 80}}, 5, kWhite)
      .Ring({64, 54}, 18, 10, kWhite)
      .Disc({64, 54}, 6, kWhite);
  return MakeTexture(icon.Finish(), TextureWrap::Clamp);
}

void AddBrakeAndGear(Object& group, const ControlWiring& wiring) {
  ControlManager& panels = wiring.Panels;
  const Anchoring lower = Spot(anchor::kBottomLeft, {160, 77}, kMediumButton);
  // The gear button and the drop button both sit here, so a plane that shows one should not show
  // the other.
  const Anchoring upper = Spot(anchor::kBottomLeft, {160, 185}, kMediumButton);

  AddPushButton(group, {"BRAKE", "do_not_disturb_on", keys::kBrake, lower, ButtonKind::Glass,
                        ButtonKind::Negative})
      .OnClick.Subscribe(wiring.Buttons, &InputClavier::OnClickBrake);
  panels.ctrlGears = AddToggleButton(
      group, {.Caption = "GEAR", .Keys = keys::kGear, .Where = upper, .Picture = GearPicture()});
  panels.ctrlGears->OnClick.Subscribe(wiring.Buttons, &InputClavier::OnClickGears);
  // A fixed gear's button fades away, key and all.
  panels.ctrlGears->Owner().Add<LampEcho>(
      [gear = panels.ctrlGears] { return gear->IsEnabled() ? 1 : 0.35f; });

  // The drop button gets an area of its own, so that it can be shown or hidden without touching
  // the gear button in the same spot.
  panels.goActionAircraft = AddArea(group, "Action");
  panels.goActionAircraftBT = AddToggleButton(*panels.goActionAircraft,
                                              {"DROP", "water_drop", keys::kAeroplaneAction, upper,
                                               ButtonKind::Secondary, ButtonKind::Primary});
  panels.goActionAircraftBT->OnClick.Subscribe(wiring.Buttons,
                                               &InputClavier::OnClickActionAircraft);

  // Above, and clear of the engine button beside the brake, which the player may still want.
  panels.TutoBrake = AddHint(group, Anchoring::At(anchor::kBottomLeft, {197, 124}, {200, 60}),
                             {0.02f, 0}, Prompt("Hold the brake", keys::kBrake));
  panels.TutoGears = AddHintBeside(group, upper, Prompt("Landing gear", keys::kGear));
  panels.TutoDropWaterAircraft =
      AddHintBeside(group, upper, Prompt("Drop the water", keys::kAeroplaneAction));
}

void AddEnginePanel(Object& group, ControlManager& panels) {
  Object& panel = AddArea(group, "Engine");
  auto& tool = panel.Add<ToolEngine>();
  panels.myEngineTool = tool;
  tool.rectAiguille = AddEngineGauge(panel, Spot(anchor::kBottomLeft, {340, 70}, 80));

  // START and STOP share this spot and the same key, so exactly one of them should be active.
  const Anchoring spot = Spot(anchor::kBottomLeft, {250, 77}, kMediumButton);
  auto& start = AddPushButton(
      panel, {"START", "power_settings_new", keys::kEngine, spot, ButtonKind::Primary});
  start.OnClick.Subscribe(tool, &ToolEngine::OnClickStartEngine);
  tool.goBTStart = start.Owner();
  auto& stop = AddPushButton(panel, {"STOP", "power_settings_new", keys::kEngine, spot,
                                     ButtonKind::Glass, ButtonKind::Negative});
  stop.OnClick.Subscribe(tool, &ToolEngine::OnClickStopEngine);
  tool.goBTStop = stop.Owner();
  // The engine is taken to be off at first, so only START shows.
  tool.goBTStop->SetActive(false);

  // Height of the strip kept free at the bottom of the engine hint. The prompt is placed again to
  // end above it, and the countdown text goes inside.
  constexpr float kCountdownHeight = 26;
  Object& hint = AddHint(group, Anchoring::At(anchor::kBottomLeft, {214, 128}, {190, 86}),
                         {0.19f, 0}, Prompt("Start the engine", keys::kEngine));
  Label& prompt = hint.NeedBelow<Label>();
  ElementOf(prompt).Place(Anchoring::Fill({.Bottom = kCountdownHeight}));
  tool.myEngineTuto = hint.Add<EngineTuto>();
  // Starts empty and borrows the prompt's style. It hangs from the prompt's own parent, so both
  // labels are measured in the same frame.
  tool.myEngineTuto->TutoHoldText =
      AddLabel(*prompt.Owner().Parent(), "", prompt.Style,
               Anchoring::AlongBottom(kCountdownHeight, {.Bottom = 7}));
  panels.TutoStart = hint;
}

// Makes a switch whose face and sound depend on its state. `Tool` can be any component with the
// fields textureOn, textureOff, clipOn, clipOff and audioClips. Both faces are prepared here, so
// the tool only has to swap them. The caller must store the returned tool.
template <class Tool>
Tool& AddChecklistSwitch(Object& group, const ButtonFace& face, const AudioClip& on,
                         const AudioClip& off) {
  Object& button = AddButtonFace(group, face);
  auto& tool = button.Add<Tool>();
  tool.textureOn = face.Shown(true);
  tool.textureOff = face.Shown(false);
  tool.clipOn = on;
  tool.clipOff = off;
  tool.audioClips = AddSpeaker(button.AddChild("Sound"), 0.6f);
  return tool;
}

void AddSwitches(Object& group, ControlManager& panels) {
  const PlayerSounds& sounds = PlayerSounds::Get();
  // On means doors shut, and likewise belt fastened below, so the closing sound is passed first
  // and the opening sound second.
  panels.myDoor =
      AddChecklistSwitch<ToolDoors>(group, {"DOORS", "sensor_door", keys::kDoors, LeftSwitch(0)},
                                    sounds.DoorShuts, sounds.DoorOpens);
  panels.mySeatbelt = AddChecklistSwitch<ToolSeatbelt>(
      group, {"BELT", "airline_seat_recline_normal", keys::kSeatbelt, LeftSwitch(1)},
      sounds.BeltFastens, sounds.BeltOpens);
  panels.myRadio = AddRadio(group, LeftSwitch(2));

  // The tool exists already; this only gives it buttons and connects their clicks. The strobe
  // takes place 1 in the right-hand row, the landing lights 2 and the position lights 3, because
  // the camera button holds place 0. Two controls with the same number would cover each other.
  ToolLights& lights = *panels.myLightsTool;
  lights.ctrlButtonLightPosition = AddPositionLights(group, 3);
  lights.ctrlButtonLightPosition->OnClick.Subscribe(lights, &ToolLights::OnClickLightPosition);
  lights.ctrlButtonLightLanding = AddLandingLights(group, 2);
  lights.ctrlButtonLightLanding->OnClick.Subscribe(lights, &ToolLights::OnClickLightLanding);
  lights.ctrlButtonLightCollision =
      AddToggleButton(group, {"STROBE", "flare", keys::kStrobe, RightSwitch(1)});
  lights.ctrlButtonLightCollision->OnClick.Subscribe(lights, &ToolLights::OnClickLightCollision);
}

}  // namespace

void AddAeroplaneControls(Object& group, const ControlWiring& wiring) {
  ControlManager& panels = wiring.Panels;
  panels.myToolspeed = AddFlightGauges(group);
  panels.myCtrlCamera = AddCameraButton(group, wiring.Camera);
  panels.ctrlPitchRoll = AddFlightStick(group, "DIVE / CLIMB / BANK");
  AddSwitches(group, panels);
  AddEnginePanel(group, panels);
  AddBrakeAndGear(group, wiring);
  AddThrottle(group, panels);
  // Takes its place from FlightStickSpot, as the stick does, so the hint stays beside the stick if
  // that spot moves. It names the Down key because pulling back is what climbs.
  panels.TutoPad =
      AddHintBeside(group, FlightStickSpot(),
                    StickPrompt("Pull back to climb", "Key " + KeyCaption(Key::Down)), 186);
}

}  // namespace vandrel
