/*
 * Passes player input on to the car, boat, aircraft, helicopter, character and camera found
 * through Config. Most axis methods go through Acts, which moves the shared game step from ready
 * to playing on the first non-zero value and drops that value; later ones are shaped where needed
 * and written out. Ground steering asks IsPlaying instead, so turning the wheel does not start
 * play. The boost and the gas share isUsingNos, which ReleaseNos clears.
 */
#include "player/input/player_move.h"

#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "player/input/control_settings.h"
#include "player/widgets/throttles.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/boat/boat_physics.h"
#include "vehicles/car/car_physics.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

const ControlSettings& Curves() { return *Config::MyControlSetting; }
// The vehicle accessors dereference without a check, so a caller must know that its vehicle is
// set. StartMe and ReleaseNos test MyCar first for that reason.
AircraftPhysics& Aircraft() { return *Config::MyControl->MyAircraft; }
HelicopterPhysics& Heli() { return *Config::MyControl->MyHeli; }
BoatPhysics& Boat() { return *Config::MyControl->MyBoat; }
CarPhysics& Car() { return *Config::MyControl->MyCar; }

bool IsPlaying() { return Config::Step == StepPlaying; }
bool IsPlayingOrReady() { return IsPlaying() || Config::Step == StepReady; }

/// Whether an axis has its effect now. The one that starts play has none until the next frame.
bool Acts(float input) {
  if (IsPlaying()) return true;
  // An axis at exactly 0 leaves the step at ready, so calling the axis methods each frame with
  // idle controls does not start play.
  if (Config::Step == StepReady && input != 0) Config::Step = StepPlaying;
  return false;
}

float Steering(float input, float gain) {
  return Config::PadMode == PadModeGyro ? Shaped(Curves().TURN_CURVE_TILT, input) : gain * input;
}

}  // namespace

void PlayerMove::StartMe() {
  // CAR_Forward lifts this brake on the first gas input made in the ready step.
  if (Config::MyControl->MyCar) Car().InputBreak(1);
}

void PlayerMove::CAR_Forward(float x) {
  // Must come before Acts, which changes the step to playing and would make this test fail.
  if (Config::Step == StepReady && x != 0) Car().InputBreak(0);
  // Any real deflection is full gas: 0.4 gives 1 and -0.4 gives -1.
  if (Acts(x)) Car().InputMotor(Approximately(x, 0) && !isUsingNos ? 0 : Sign(x));
}

void PlayerMove::CAR_Turn(float x) {
  if (IsPlaying()) Car().InputSteer(Steering(x, 0.7f));
}

void PlayerMove::CAR_Breaks(bool on) {
  if (!on) return ReleaseNos();
  // Repeated calls while the boost is on stop here, so the car is told only once.
  if (isUsingNos || !IsPlayingOrReady()) return;
  Config::Step = StepPlaying;
  isUsingNos = true;
  Car().InputNos(true);
  Car().InputMotor(1);
}

void PlayerMove::ReleaseNos() {
  // The flag is cleared even when the car is gone, and a second call does nothing.
  if (std::exchange(isUsingNos, false) && Config::MyControl->MyCar) Car().InputNos(false);
}

void PlayerMove::BOAT_Forward(float x) {
  if (Acts(x)) Boat().InputMotor(x);
}

void PlayerMove::BOAT_Turn(float x) {
  if (IsPlaying()) Boat().InputSteer(Steering(x, 1));
}

void PlayerMove::AIRPLANE_Pitch(float x) {
  if (Acts(x)) Aircraft().Pitch = Shaped(Curves().AIRPLANE_PITCH_INPUT, x);
}

void PlayerMove::AIRPLANE_Roll(float x) {
  if (Acts(x)) Aircraft().Roll = Shaped(Curves().AIRPLANE_ROLL_INPUT, Clamp(x, -1, 1));
}

void PlayerMove::AIRPLANE_Thrust(float x) {
  if (!Acts(x)) return;
  // Only forward thrust goes through the curve; -0.5 is written as -0.5.
  Aircraft().Thrust = x >= 0 ? Curves().AIRPLANE_THRUST_INPUT.Evaluate(x) : x;
  if (std::abs(x) > 0.01f && Aircraft().GetEngineOn()) Aircraft().AutoHandBrake = false;
}

void PlayerMove::AIRPLANE_Gears(bool on) { Aircraft().GearOnOff(on); }

void PlayerMove::AIRPLANE_Breaks(bool on) {
  if (Aircraft().BreaksOnOff(on)) Config::MyControl->ctrlThrottle->Reset();
}

void PlayerMove::AIRPLANE_Action(bool on) { Aircraft().InputAction(on); }

void PlayerMove::HELICOPTER_Forward(float x) {
  if (Acts(x)) Heli().InputForward(Shaped(Curves().HELICOPTER_FORWARD, x));
}

void PlayerMove::HELICOPTER_Turn(float x) {
  if (Acts(x)) Heli().InputTurn(Shaped(Curves().HELICOPTER_TURN, x));
}

void PlayerMove::HELICOPTER_Strafe(float x) {
  if (Acts(x)) Heli().InputStrafe(Shaped(Curves().HELICOPTER_STRAFE, x));
}

void PlayerMove::HELICOPTER_Thrust(float x) {
  if (Acts(x)) Heli().InputThrust(Shaped(Curves().HELICOPTER_THRUST, x));
}

void PlayerMove::HELICOPTER_Action(bool on) { Heli().InputAction(on); }

void PlayerMove::CHAR_Forward(float x) {
  // Acts is asked first, so the input starts play even while there is no character.
  if (Acts(x) && Config::MyCharacter) Config::MyCharacter->InputPadY(x);
}

void PlayerMove::CHAR_Turn(float x) {
  if (Acts(x) && Config::MyCharacter) Config::MyCharacter->InputPadX(x);
}

void PlayerMove::CHAR_Paraglider(bool on) {
  if (Config::MyCharacter) Config::MyCharacter->InputParaglider(on);
}

void PlayerMove::CHAR_Jump(bool on) {
  if (on && Config::MyCharacter) Config::MyCharacter->InputJump();
}

void PlayerMove::ResetView(bool b) {
  // The camera can be moved before play starts, and moving it leaves the step alone.
  if (IsPlayingOrReady()) Config::MyCamera->setResetView(b);
}

void PlayerMove::RotateView(float x, float y) {
  if (IsPlayingOrReady()) Config::MyCamera->setRotate(x, y, 0);
}

}  // namespace vandrel
