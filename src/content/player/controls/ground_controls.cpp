/*
 * Fills the groups for walking and for driving a car or a boat. On foot there is a stick, with a
 * jump and a paraglider button that share one place. Car and boat both use AddDrivePads, which
 * makes a steering pad and a gas pad of two pedals each, and a CarUIPatron that holds two mirrored
 * layouts for them. The car then adds its boost.
 */
#include "content/player/controls/cockpit_parts.h"
#include "content/player/controls/control_canvas.h"
#include "content/player/controls/hints.h"
#include "player/control_manager.h"
#include "player/input/input_clavier.h"
#include "player/input/key_axes.h"
#include "player/widgets/drive_pads.h"

namespace vandrel {

using namespace theme;

namespace {

constexpr float kPedal = 100;
constexpr float kPedalGap = 16;
constexpr float kPedalPair = 2 * kPedal + kPedalGap;

/// One half of a two-way pad, lit by as much as `level` gives.
void AddPedal(Object& pad, Vec2 end, const std::string& icon, KeyPair keys,
              std::function<float()> level) {
  const auto face = [&](ButtonKind kind) {
    Sprite sprite = IconFace(icon, kind);
    sprite.Back->Radius = kPanelRadius;
    return sprite;
  };
  Object& pedal =
      AddImage(pad, "Pedal", face(ButtonKind::Glass), Anchoring::At(end, {0, 0}, Vec2(kPedal)))
          .Owner();
  AddImage(pedal, "Lit", face(ButtonKind::Secondary)).Owner().Add<LampEcho>(std::move(level));
  AddKeyCap(pedal, keys.Both());
}

// The brake goes beside the gas: the pedals span 32 to 132 from the side, and a button of 78
// centred at 206 begins at 167.
CarUIPatron::Layout DriveLayout(Vec2 steering_corner, Vec2 gas_corner) {
  const auto placed = [](Vec2 corner, Vec2 size) {
    // Spot makes squares only, so it is asked just for the place and the real size is set after.
    // Half the size plus the margin keeps the near edges 32 and 44 from the corner: the gas, 100
    // by 216, is centred at {82, 152}.
    Anchoring where = Spot(corner, size / 2.0f + Vec2(32, 44), 0);
    where.Size = size;
    return where;
  };
  return {.Gaz = placed(gas_corner, {kPedal, kPedalPair}),
          .Turn = placed(steering_corner, {kPedalPair, kPedal}),
          .Brake = Spot(gas_corner, {206, 94}, kLargeButton - 14)};
}

CarUIPatron& AddDrivePads(Object& group) {
  auto& patron = group.Add<CarUIPatron>();
  // Swapping the corners mirrors the whole layout. The objects below are first placed by Right.
  patron.Right = DriveLayout(anchor::kBottomLeft, anchor::kBottomRight);
  patron.Left = DriveLayout(anchor::kBottomRight, anchor::kBottomLeft);

  Object& wheel = AddArea(group, "Steering", patron.Right.Turn);
  auto& steering = wheel.Add<CtrlPadCarX>();
  steering.ZeroArea = wheel;
  // Sums the pad and the keys, so either can light the pedals. The left one takes the negative: at
  // -0.6 it gets 0.6 and the right one -0.6. The closure refers to the pad itself, which is on the
  // object that holds the pedals.
  const auto turn = [&steering] { return steering.position + GroundKeys().x; };
  AddPedal(wheel, anchor::kLeft, "chevron_left", {Key::A, Key::PadStickLeft},
           [=] { return -turn(); });
  AddPedal(wheel, anchor::kRight, "chevron_right", {Key::D, Key::PadStickRight}, turn);
  AddCaption(wheel, "STEER");

  Object& pedals = AddArea(group, "Gas", patron.Right.Gaz);
  auto& gas = pedals.Add<CtrlPadCarY>();
  gas.ZeroArea = pedals;
  const auto drive = [&gas] { return gas.position + GroundKeys().y; };
  AddPedal(pedals, anchor::kBottom, "expand_more", keys::kLess, [=] { return -drive(); });
  AddPedal(pedals, anchor::kTop, "keyboard_double_arrow_up", keys::kMore, drive);
  AddCaption(pedals, "GO / REVERSE");

  patron.Turn = ElementOf(wheel);
  patron.Gaz = ElementOf(pedals);
  patron.ctrlPadX = steering;
  patron.ctrlPadY = gas;
  return patron;
}

}  // namespace

void AddOnFootControls(Object& group, const ControlWiring& wiring) {
  ControlManager& panels = wiring.Panels;
  panels.ctrlJoystickChar =
      AddStick(group, "MOVE", Spot(anchor::kBottomLeft, {124, 124}, kStickSize),
               {Key::A, Key::D, Key::W, Key::S}, GroundKeys);
  panels.ctrlJoystickChar->AlwaysNormalize = true;

  const Anchoring thumb = Spot(anchor::kBottomRight, {110, 110}, kLargeButton);
  auto& jump = AddPushButton(group, {"JUMP", "keyboard_double_arrow_up", keys::kJump, thumb,
                                     ButtonKind::Glass, ButtonKind::Secondary});
  // Takes away the press click that AddPushButton set; audioOff keeps its own.
  jump.audioOn = {};
  jump.OnClick.Subscribe(wiring.Buttons, &InputClavier::OnClickJump);
  panels.goJumpBTChar = jump.Owner();

  // The canopy toggles on each event, so this must raise only one for a press.
  auto& glide = AddToggleButton(group, {"PARAGLIDER", "paragliding", keys::kJump, thumb,
                                        ButtonKind::Primary, ButtonKind::Primary});
  glide.OnClick.Subscribe(wiring.Buttons, &InputClavier::OnClickParaglider);
  panels.goParagliderBTChar = glide.Owner();
  // Has the place and the keys of the jump button, so only one of the two should be active at a
  // time.
  panels.goParagliderBTChar->SetActive(false);
  panels.TutoParaglider =
      AddHintBeside(group, thumb, Prompt("Open the paraglider", keys::kJump), 210);
}

void AddCarControls(Object& group, const ControlWiring& wiring) {
  ControlManager& panels = wiring.Panels;
  CarUIPatron& patron = AddDrivePads(group);
  panels.patronCar = patron;
  panels.ctrlTurnCar = patron.ctrlPadX;
  panels.ctrlGazCar = patron.ctrlPadY;

  auto& boost = AddPushButton(group, {"BOOST", "bolt", keys::kBrake, patron.Right.Brake,
                                      ButtonKind::Glass, ButtonKind::Primary});
  boost.OnClick.Subscribe(wiring.Buttons, &InputClavier::OnClickBrake);
  // Goes with the Brake place in the patron's layouts. It is set here because AddDrivePads makes
  // no such button.
  patron.Brake = ElementOf(boost);
  panels.goNosButton = boost.Owner();
  // Reaches 7 past the button on each side, 92 across round 78, so a ring of it stays in view from
  // behind.
  panels.imgNosCar = AddDial(boost.Owner(), Anchoring::Fill(Insets::All(-7)));
  panels.imgNosCar->Owner().Parent()->SetSiblingIndex(0);  // under the key
  panels.myCtrlCameraCar = AddCameraButton(group, wiring.Camera);
}

void AddBoatControls(Object& group, const ControlWiring& wiring) {
  CarUIPatron& patron = AddDrivePads(group);
  wiring.Panels.patronBoat = patron;
  wiring.Panels.ctrlTurnBoat = patron.ctrlPadX;
  wiring.Panels.ctrlGazBoat = patron.ctrlPadY;
  wiring.Panels.myCtrlCameraBoat = AddCameraButton(group, wiring.Camera);
}

}  // namespace vandrel
