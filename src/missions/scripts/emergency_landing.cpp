#include "missions/scripts/emergency_landing.h"

#include "core/layers.h"
#include "core/utils.h"
#include "missions/blocks/checklist.h"
#include "platform/animation.h"
#include "vehicles/effects/explode_all.h"

namespace vandrel {

void EmergencyLanding::StartMission() {
  MarkPlannedRoute();
  stepWarning = -1;
  Aircraft().SetHasWaterLanding();
  // Its gear can no longer be raised, so the checklist starts again without that line.
  if (myCheckList) {
    myCheckList->StopRoutines();
    myCheckList->StartChecklist();
  }
}

Routine EmergencyLanding::MessageInstruction() {
  Say(msgGoal);
  co_await Until(IsFlying);
  Say(msgGoodFlight, 8);
  co_await Until([this] { return stepWarning == 1; });
  Say(msgWarning);
  co_await Seconds(8);
  Say(msgWarning2);
  co_await Until(IsOnWater);
  co_await Seconds(1);
  Say(msgBrake);
}

void EmergencyLanding::ApplyRules() {
  if (IsOnWater() && Aircraft().Speed < 4) {
    World().MissionMustRepawn = true;
    return MissionOK(msgOK, 1 + (NbStars > 0) + IsChecklistDone(), 3);
  }
  WatchForFailure();
}

void EmergencyLanding::Fail() {
  audioWarning->Play();
  MarkEmergencyRoute();
  if (Aircraft().AnimGear) Aircraft().AnimGear->Remove();
  Start(DetachGear());
}

Routine EmergencyLanding::DetachGear() {
  const AircraftPhysics& plane = Aircraft();
  const Object& body = plane.Owner();
  std::vector<Ref<Collider>> falling;
  for (int k = 0; k < std::ssize(plane.allDestructibleGears); ++k) {
    Object& part = *plane.allDestructibleGears[k];
    part.SetParent(body.Parent());
    RigidBody& debris = MakeDebris(part);
    // Not the player's vehicle any more: it must not pass rings or fill zones. It falls through
    // the aeroplane that it has just left, and lands once it is clear of it.
    part.SetLayer(DefaultLayer);
    auto& box = part.Need<BoxCollider>();
    box.SetTrigger(true);
    falling.push_back(box);
    part.DestroyAfter(30);

    debris.AddForce(body.Forward() * (40 * plane.Speed01) +
                        body.Right() * (10.0f * Utils::nbRandomSens()) + kUp * 6.0f,
                    ForceMode::Impulse);
    debris.AddTorque({Utils::nbRandomSens(), Utils::nbRandomSens(), Utils::nbRandomSens()},
                     ForceMode::Impulse);
    audioDetach->Play();
    if (const float wait = 0.7f - 0.2f * k; wait > 0) {
      co_await Seconds(wait);
    } else {
      co_await NextFrame();
    }
  }
  co_await Seconds(1.5f);
  for (const Ref<Collider>& box : falling) {
    if (box) box->SetTrigger(false);
  }
}

}  // namespace vandrel
