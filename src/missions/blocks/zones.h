#pragma once

#include "core/layers.h"
#include "platform/physics.h"

// Props that tell a mission where the player is. None knows which script listens.

namespace vandrel {

inline bool IsPlayerVehicle(const Collider& collider) {
  return collider.Layer() == PlayerVehicleLayer;
}

/// In a vehicle or on foot.
inline bool IsPlayer(const Collider& collider) {
  return IsPlayerVehicle(collider) || collider.Layer() == PlayerCharacterLayer;
}

/// Where a mission ends. It reports the player inside after a second's stay, and outside at once.
class EndMission : public Component {
 public:
  Event<bool> SetEvent;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SendEventNow() { SetEvent.Raise(true); }

  int nbEndTrigger = 0;  ///< the player's colliders inside
};

/// Reports the player's vehicle inside with each of its colliders, and outside with the last.
class FlyingZone : public Component {
 public:
  Event<bool> SetEvent;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  int nbEndTrigger = 0;
};

/// A speed limit.
class SlowTrigger : public Component {
 public:
  float SlowSpeed = 20;
  Event<float> SlownInEvent;
  Event<> SlowOutEvent;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  int NbPart = 0;
};

/// A bonus star.
class OneStar : public Component {
 public:
  Event<> SetEvent;

  void OnTriggerEnter(Collider& other) override;
};

/// A cone, which reports every touch of the player's vehicle during play.
class CheckTouched : public Component {
 public:
  Event<> TouchedConeEvent;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace vandrel
