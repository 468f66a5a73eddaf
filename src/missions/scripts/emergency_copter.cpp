/*
 * Runs a flight through rings that ends in an engine failure and a jump. OnLastRing schedules
 * ActiveWarning, which sets stepWarning to 1; that one value moves the instructions on and lets
 * ApplyRules accept a win. From then on the smoke is carried along with the helicopter until it
 * crashes, and OnFinished ends alarm and smoke whatever the result.
 */
#include "missions/scripts/emergency_copter.h"

#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "ui/hud/map_gui.h"
#include "ui/manage_dialog.h"
#include "vehicles/turbulence.h"

namespace vandrel {

using Status = Character::StatusEnum;

void EmergencyCopter::StartMission() {
  IsInEndTrigger = false;
  stepWarning = -1;
  CameraMove& camera = *Config::MyCamera;
  camera.SetAngleAndUp(camera.goalDistance, 8, camera.goalVectorUP);
  Heli().JumpDirection = DestinationPos;
  Heli().MissionReduceTurn = 0.63f;
}

Routine EmergencyCopter::MessageInstruction() {
  Say("Bring back the copter to <color=lime>Big City</color>.");
  co_await Seconds(6);
  Say("Pass through the <color=orange>Checkpoints</color>.", 6);
  co_await Until([this] { return stepWarning == 1; });
  Say("<color=red>Warning...</color> There is a problem with the <color=orange>engine</color>");
  co_await Seconds(6);
  Say("Try to <color=orange>turn on</color> the engine...");
  co_await Seconds(7);
  Say("<color=red>The copter is DEAD !!!</color> Find a <color=lime>solution</color> to "
      "survive...");
  co_await Until([] { return Character::CurrentStatus() == Status::Fall; });
  Say("<color=lime>Good choice ! </color>Land on the <color=orange>Pad</color>.", 8);
}

void EmergencyCopter::OnLastRing() {
  Map().SetDesitination(*DestinationPos);
  Invoke(&EmergencyCopter::ActiveWarning, 2);
  BlinkHelipad(true);
}

void EmergencyCopter::ActiveWarning() {
  // Pending delayed calls are dropped first: a second run would add another Turbulence to the
  // helicopter.
  CancelInvokes();
  stepWarning = 1;
  SmokeEffect->SetActive(true);
  audioWarning->PlayDelayed(0.8f);
  audioDetach->Play();

  HelicopterPhysics& heli = Heli();
  heli.StartEngine(false);
  heli.EngineFailure();
  heli.SetMaxSpeed(20);
  heli.Owner().Add<Turbulence>().turbulenceForce = 1.5f;

  ManageDialog& hub = *Config::MyManageDialog;
  hub.GetJumpOutCar->SetActive(true);
  hub.TimeClock->SetActive(false);

  CameraMove& camera = *Config::MyCamera;
  camera.isShaking = true;
  camera.speedShake = 2;
  camera.ampShake = 0.2f;
}

void EmergencyCopter::StopWarning() {
  // ApplyRules comes here on every pass after a crash, so stopping must be harmless when repeated.
  if (audioWarning->IsPlaying()) audioWarning->Stop();
  SmokeEffect->SetActive(false);
}

void EmergencyCopter::ApplyRules() {
  // Only a pilot who has bailed out of the dead helicopter, and stands on the pad, is saved.
  const bool on_foot = Config::PlayerControl == Config::PlayerControlEnum::Character;
  if (stepWarning == 1 && on_foot && IsInEndTrigger &&
      Character::CurrentStatus() == Status::Ground) {
    BlinkHelipad(false);
    // One star for surviving, one for having collected at least one star, and one for the
    // checklist. With NbStars at 2 and the checklist done, that is 1 + 1 + 1 = 3.
    MissionOK("<color=lime>Great</color>, your are <color=lime>alive</color> !",
              1 + (NbStars > 0) + IsChecklistDone(), 3);
    return;
  }
  if (stepWarning == 1) {
    if (Heli().IsCrashed) {
      StopWarning();
    } else {
      // The smoke is an object of its own, so its pose has to be copied from the helicopter on
      // each pass.
      SmokeEffect->SetPose(Heli().Owner().WorldPose());
    }
  }
  // The first pass only leaves the starting state; a 1 set by ActiveWarning is never put back
  // here.
  if (stepWarning == -1) stepWarning = 0;
}

void EmergencyCopter::OnFinished(bool won) {
  StopWarning();
  // Heli() dereferences MyHeli without a test, so the reference is checked before it is used.
  if (won && Controls().MyHeli) Heli().StopAll();
}

}  // namespace vandrel
