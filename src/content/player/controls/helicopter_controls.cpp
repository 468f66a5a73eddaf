/*
 * Fills the helicopter's group with its instruments, switches, stick, collective and action
 * buttons, and the hints that go with them. The parts are stored in the ControlManager or the
 * ToolLights, and the clicks subscribed here go to the InputClavier, the ToolLights or a
 * HeliEngine added to the group. The ToolLights must already be in the ControlManager, since it is
 * used here and not made.
 */
#include "content/kit/painter.h"
#include "content/player/controls/cockpit_parts.h"
#include "content/player/controls/gauges.h"
#include "content/player/controls/hints.h"
#include "player/control_manager.h"
#include "player/input/input_clavier.h"
#include "player/input/key_axes.h"
#include "player/widgets/throttles.h"
#include "vehicles/cockpit/instruments.h"
#include "vehicles/cockpit/tool_engine.h"
#include "vehicles/cockpit/tool_lights.h"
#include "vehicles/cockpit/tool_radio.h"

namespace vandrel {

using namespace theme;

namespace {

/// The theme's glass in a shape that no plate has. `outline` is centred in a box of that size.
SharedTexture GlassShape(Outline outline, Vec2 size) {
  constexpr float kDensity = 2;  // texels to a design unit
  // Moves the origin from the middle to the corner and turns units into texels. The 0.98 leaves
  // room for the edge line: in a height of 256 the top point, 128, lands at 506.88 of 512.
  for (Vec2& point : outline) point = (point * 0.98f + size / 2.0f) * kDensity;
  // Holds copies, so the painting doesn't depend on this function's arguments still being there.
  const auto paint = [outline, size] {
    Painter glass(static_cast<int>(size.x * kDensity), static_cast<int>(size.y * kDensity));
    glass.Polygon(outline, Brush::Linear({0, 0}, {0, size.y * kDensity},
                                         {{0, *kGlass.FillBelow}, {1, kGlass.Fill}}));
    Outline closed = outline;
    closed.push_back(outline.front());
    return glass.Line(closed, kGlass.EdgeWidth * kDensity, kGlass.Edge).Finish();
  };
  return MakeTexture(paint, TextureWrap::Clamp);
}

void AddCollective(Object& group, ControlManager& panels) {
  constexpr float kArm = 68;
  const Anchoring where = Anchoring::At(anchor::kBottomLeft, {kMargin, 44}, {176, 256});
  Object& gate = AddArea(group, "Collective", where);
  const Vec2 size = where.Size;
  // Only the right half is listed, from the top centre down to the bottom centre; Symmetric adds
  // the other. Both ends have x = 0, so the halves meet on the axis.
  const Outline cross = Symmetric({{0, size.y / 2},
                                   {kArm / 2, size.y / 2},
                                   {kArm / 2, kArm / 2},
                                   {size.x / 2, kArm / 2},
                                   {size.x / 2, -kArm / 2},
                                   {kArm / 2, -kArm / 2},
                                   {kArm / 2, -size.y / 2},
                                   {0, -size.y / 2}});
  gate.Add<Image>().Source = {.Picture = GlassShape(Rounded(cross, 18, 5), size)};

  auto& lever = gate.Add<CtrlThrottleXY>();
  // An inset of half an arm leaves a travel of 108 by 188, so its ends are 34 short of the gate's.
  Object& travel = AddLeverTravel(lever, Insets::All(kArm / 2), anchor::kCentre);
  AddImage(travel, "Slot", {.Back = kGroove},
           {anchor::kBottom, anchor::kTop, anchor::kCentre, {0, 0}, {12, 12}});
  AddImage(travel, "Slot", {.Back = kGroove},
           {anchor::kLeft, anchor::kRight, anchor::kCentre, {0, 0}, {12, 12}});
  // The reach of the keys, {54, 94}, is half the travel, so full keys bring the face exactly to
  // its end. Change it together with the margin above.
  lever.Pad = AddKnob(travel, Vec2(56), IconFace("unfold_more", ButtonKind::Primary), LeverKeyAxes,
                      (size - kArm) / 2.0f);

  AddKeyCap(gate, keys::kMore.Both(), anchor::kTop);
  AddKeyCap(gate, keys::kLess.Both());
  AddKeyCap(gate, {Key::A}, anchor::kLeft);
  AddKeyCap(gate, {Key::D}, anchor::kRight);
  const std::string caption = "CLIMB / SLIDE";
  AddCaption(gate, caption)
      .Owner()
      .Add<DeviceText>(DeviceWording{caption, caption, "CLIMB / SLIDE: RIGHT STICK"});
  panels.ctrlThrottleHeli = lever;
  // Points at the upper arm rather than the whole gate: a place as wide as the arm, centred at
  // 112, starts the bubble at 112 + 34 + 16 = 162.
  panels.TutoGazHeli = AddHintBeside(group, Spot(anchor::kBottomLeft, {112, 268}, kArm),
                                     Prompt("Push up to climb", keys::kMore));
}

void AddActions(Object& group, const ControlWiring& wiring) {
  ControlManager& panels = wiring.Panels;
  // All three actions use this place, one key and one handler. The load's two are under one area
  // and the rockets' under another, so they can be switched by area or singly.
  const Anchoring spot = Spot(anchor::kBottomRight, {282, 86}, kLargeButton - 8);
  const auto action = [&](Object& parent, std::string caption, std::string icon, ButtonKind off,
                          ButtonKind on) -> CtrlButton& {
    auto& button = AddToggleButton(
        parent, {std::move(caption), std::move(icon), keys::kHelicopterAction, spot, off, on});
    button.OnClick.Subscribe(wiring.Buttons, &InputClavier::OnClickActionHeli);
    return button;
  };

  using enum ButtonKind;
  panels.goActionHeli = AddArea(group, "Slung load");
  panels.goActionHeliWaterBT =
      action(*panels.goActionHeli, "DROP", "water_drop", Secondary, Primary);
  panels.goActionHeliDockerBT = action(*panels.goActionHeli, "RELEASE", "link_off", Glass, Primary);
  panels.goActionHeliFire = AddArea(group, "Rockets");
  panels.goActionHeliFireBT =
      action(*panels.goActionHeliFire, "FIRE", "rocket_launch", Glass, Negative);
  // These two are armed by the game, and spent by the player.
  panels.goActionHeliDockerBT->CannotSwitchOn = panels.goActionHeliFireBT->CannotSwitchOn = true;

  const Anchoring above = Anchoring::At(anchor::kBottomRight, {-222, 146}, {186, 60});
  // Puts the tail over the button: the bubble runs from 408 to 222 in from the right edge, and
  // 0.68 of the way along is about 282, the button's centre.
  const Vec2 tail{0.68f, 0};
  panels.TutoActionHeli =
      AddHint(group, above, tail, Prompt("Drop the load", keys::kHelicopterAction));
  panels.TutoActionHeliFire =
      AddHint(group, above, tail, Prompt("Fire a rocket", keys::kHelicopterAction));
}

}  // namespace

void AddHelicopterControls(Object& group, const ControlWiring& wiring) {
  ControlManager& panels = wiring.Panels;
  panels.myToolspeedHeli = AddFlightGauges(group);
  panels.goCameraBTHeli = AddArea(group, "Camera");
  panels.myCtrlCameraHeli = AddCameraButton(*panels.goCameraBTHeli, wiring.Camera);
  panels.ctrlTurnHeli = AddFlightStick(group, "FLY / TURN");
  panels.myRadioHeli = AddRadio(group, LeftSwitch(0));

  ToolLights& lights = *panels.myLightsTool;
  lights.ctrlButtonLightPositionHeli = AddPositionLights(group, 2);
  lights.ctrlButtonLightPositionHeli->OnClick.Subscribe(lights,
                                                        &ToolLights::OnClickLightPositionHeli);
  lights.ctrlButtonLightLandingHeli = AddLandingLights(group, 1);
  lights.ctrlButtonLightLandingHeli->OnClick.Subscribe(lights,
                                                       &ToolLights::OnClickLightLandingHeli);

  panels.ctrlEngineHeli = AddToggleButton(
      group, {"ENGINE", "power_settings_new", keys::kEngine,
              Spot(anchor::kBottomLeft, {250, 77}, kMediumButton), ButtonKind::Primary});
  panels.ctrlEngineHeli->OnClick.Subscribe(group.Add<HeliEngine>(),
                                           &HeliEngine::OnClickStartEngine);
  // The tail, at 0.19 of 190, is 36 along from 214, so it points at the engine button centred at
  // 250.
  panels.TutoStartHeli = AddHint(group, Anchoring::At(anchor::kBottomLeft, {214, 128}, {190, 60}),
                                 {0.19f, 0}, Prompt("Start the engine", keys::kEngine));
  AddCollective(group, panels);
  AddActions(group, wiring);
  panels.TutoPadHeli = AddHintBeside(group, FlightStickSpot(), StickPrompt("Fly and turn"), 186);
}

}  // namespace vandrel
