/*
 * Turns trigger and collision callbacks into mission events, after filtering out whatever is not
 * the player. A vehicle can have several colliders, so the zones count entries against exits and
 * report the player gone only when the count runs out. The listeners are bound to the events from
 * elsewhere.
 */
#include "missions/blocks/zones.h"

#include "core/config.h"

namespace vandrel {

void EndMission::OnTriggerEnter(Collider& other) {
  // Only the first collider starts the one-second wait; later ones just raise the count.
  if (IsPlayer(other) && nbEndTrigger++ == 0) Invoke(&EndMission::SendEventNow, 1);
}

void EndMission::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other) || --nbEndTrigger > 0) return;
  nbEndTrigger = 0;
  // Leaving within the second drops the pending report, so listeners get false without a true
  // before it.
  CancelInvokes();
  SetEvent.Raise(false);
}

void FlyingZone::OnTriggerEnter(Collider& other) {
  if (!IsPlayerVehicle(other)) return;
  ++nbEndTrigger;
  SetEvent.Raise(true);
}

void FlyingZone::OnTriggerExit(Collider& other) {
  if (!IsPlayerVehicle(other) || --nbEndTrigger > 0) return;
  nbEndTrigger = 0;
  SetEvent.Raise(false);
}

void SlowTrigger::OnTriggerEnter(Collider& other) {
  if (IsPlayerVehicle(other) && NbPart++ == 0) SlownInEvent.Raise(SlowSpeed);
}

void SlowTrigger::OnTriggerExit(Collider& other) {
  if (IsPlayerVehicle(other) && NbPart-- == 1) SlowOutEvent.Raise();
}

void OneStar::OnTriggerEnter(Collider& other) {
  // Switching the star off before raising the event makes this test reject the vehicle's other
  // colliders, so one star counts once.
  if (!IsPlayer(other) || !Owner().IsActiveSelf()) return;
  Owner().SetActive(false);
  SetEvent.Raise();
}

void CheckTouched::OnCollisionEnter(const Collision& collision) {
  if (IsPlayerVehicle(collision.Other) && Config::Step == StepPlaying) TouchedConeEvent.Raise();
}

}  // namespace vandrel
