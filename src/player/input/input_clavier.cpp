/*
 * Reads the controls once a frame and passes them to PlayerMove as axes for the current mode.
 * UpdateMe first polls the driving, flying or walking controls, then the centre pad that orbits
 * the camera, which works in each mode, None included. StartMe must run before either, since it
 * fetches the PlayerMove and InputGyro they use. The OnClick handlers carry button presses outside
 * that polling.
 */
#include "player/input/input_clavier.h"

#include "platform/input.h"
#include "player/control_manager.h"
#include "player/input/input_gyro.h"
#include "player/input/key_axes.h"
#include "player/input/player_move.h"
#include "player/widgets/drive_pads.h"
#include "player/widgets/pads.h"
#include "player/widgets/throttles.h"

namespace vandrel {

using Mode = Config::PlayerControlEnum;

namespace {

// Full key and half pad, 1 + 0.5, still give 1, and opposite inputs cancel out.
Vec2 Sum(Vec2 keys, Vec2 on_screen) { return glm::clamp(keys + on_screen, -1.0f, 1.0f); }

}  // namespace

void InputClavier::StartMe() {
  playerMove = Owner().Need<PlayerMove>();
  playerMove->StartMe();
  inGyro = Owner().Need<InputGyro>();
}

void InputClavier::UpdateMe() {
  PollControls();
  PollCenterPad();
}

Vec2 InputClavier::FlightStick(Vec2 on_screen) {
  // In tilt mode neither keys nor pad count towards the stick. The gyro's pitch goes to x and its
  // roll to y because it names them by the device's axes: turning it like a wheel banks the
  // aircraft.
  if (Config::PadMode != PadModeGyro) return Sum(StickKeyAxes(), on_screen);
  inGyro->UpdateMe();
  return {inGyro->pitch, inGyro->roll};
}

void InputClavier::PollControls() {
  const ControlPanels& panels = *Config::MyControl;
  PlayerMove& move = *playerMove;
  switch (Config::PlayerControl) {
    case Mode::Character: {
      const Vec2 stick = Sum(GroundKeys(), panels.ctrlJoystickChar->position);
      move.CHAR_Forward(stick.y);
      return move.CHAR_Turn(stick.x);
    }
    case Mode::Car: {
      const Vec2 stick =
          Sum(GroundKeys(), {panels.ctrlTurnCar->position, panels.ctrlGazCar->position});
      move.CAR_Forward(stick.y);
      return move.CAR_Turn(stick.x);
    }
    case Mode::Boat: {
      const Vec2 stick =
          Sum(GroundKeys(), {panels.ctrlTurnBoat->position, panels.ctrlGazBoat->position});
      move.BOAT_Forward(stick.y);
      return move.BOAT_Turn(stick.x);
    }
    case Mode::Airplane: {
      const Vec2 stick = FlightStick(panels.ctrlPitchRoll->position);
      move.AIRPLANE_Pitch(stick.y);
      move.AIRPLANE_Roll(stick.x);
      // The keys move the lever, so the throttle stays open when they are let go.
      panels.ctrlThrottle->Push(LeverKeyAxes().y);
      // Read after the push, so a key takes effect in the same frame.
      return move.AIRPLANE_Thrust(panels.ctrlThrottle->positionY);
    }
    case Mode::Helicopter: {
      const Vec2 stick = FlightStick(panels.ctrlTurnHeli->position);
      // The keys are added directly here rather than pushing a lever, so their share ends when
      // they are released.
      const Vec2 lever = Sum(LeverKeyAxes(), panels.ctrlThrottleHeli->position);
      move.HELICOPTER_Forward(stick.y);
      move.HELICOPTER_Turn(stick.x);
      move.HELICOPTER_Thrust(lever.y);
      return move.HELICOPTER_Strafe(lever.x);
    }
    case Mode::None:
      return;
  }
}

void InputClavier::PollCenterPad() {
  CtrlCenterPad& pad = *Config::MyControl->ctrlCenterPad;
  switch (pad.status) {
    case CtrlCenterPad::PadStatusDown:
    case CtrlCenterPad::PadStatusDrag:
      playerMove->ResetView(false);
      // A y of 0 stands for no earlier touch, which keeps the view from jumping when a drag
      // begins. Moving from (100, 200) to (110, 190) gives (2, -2) after scaling by 0.2, so
      // RotateView receives 2 and 2.
      if (previous_.y != 0) {
        const Vec2 turn = (pad.position - previous_) * TOUCH_SCALE_FACTOR;
        playerMove->RotateView(-turn.y, turn.x);
      }
      break;
    case CtrlCenterPad::PadStatusUp:
    case CtrlCenterPad::PadStatusIdle:  // a drag also ends when the controls are hidden
      playerMove->ResetView(true);
      pad.Reset();
      break;
  }
  // Stored in each state, after any Reset, so the next touch is not measured from the end of the
  // last drag.
  previous_ = pad.position;
}

void InputClavier::OnClickBrake(bool on) {
  // The same button serves two modes, and in the others a press does nothing.
  if (Config::PlayerControl == Mode::Airplane) playerMove->AIRPLANE_Breaks(on);
  if (Config::PlayerControl == Mode::Car) playerMove->CAR_Breaks(on);
}

void InputClavier::OnClickGears(bool on) {
  if (Config::PlayerControl == Mode::Airplane) playerMove->AIRPLANE_Gears(on);
}

void InputClavier::OnClickActionAircraft(bool on) { playerMove->AIRPLANE_Action(on); }
void InputClavier::OnClickActionHeli(bool on) { playerMove->HELICOPTER_Action(on); }
void InputClavier::OnClickParaglider(bool on) { playerMove->CHAR_Paraglider(on); }
void InputClavier::OnClickJump(bool on) { playerMove->CHAR_Jump(on); }

}  // namespace vandrel
