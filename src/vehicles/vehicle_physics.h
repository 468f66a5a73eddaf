#pragma once

#include <string>
#include <vector>

#include "core/config.h"
#include "platform/physics.h"

namespace vandrel {

class InteractiveObject;
class MissionOne;
class SpawnOne;

/// What every vehicle has in common. It sits on the vehicle's body, the first child of its root.
///
/// A vehicle is parked (kinematic, its components off) from when it wakes until it is boarded.
class VehiclePhysics : public Component {
 public:
  std::string Name;
  int Id = 0;
  Ref<SpawnOne> CurrentSpawn;
  Ref<MissionOne> CurrentMission;  ///< empty for a free-flight vehicle
  bool isDetached = false;         ///< it has been boarded, and no longer belongs to its spawn

  float Speed = 0;    ///< m/s
  float Speed01 = 0;  ///< as a share of the top speed
  bool IsCrashed = false;
  Config::GroundEnum GroundType = Config::GroundEnum::None;
  RayHit GroundHit;  ///< straight down; all zeros when nothing is there

  float SpawnYOffset = 0;     ///< metres above its spawn point
  float SpawnXOffset = 0;     ///< metres ahead of it
  float coefRealVitesse = 4;  ///< from Speed to the number that the player is shown

  Ref<Object> goCharacterInterractiveCar;  ///< holds the boarding point and its triggers
  std::vector<Ref<Collider>> colCharacterInterractiveCar;  ///< its triggers

  float CAMERA_DistanceDefault = 11;
  float CAMERA_AngleDefault = 13;
  float CAMERA_VectorUP = -0.8f;
  Vec2 CAMERA_maxAngleCamFollowPitch{0};  ///< degrees: x the most nose down, y the most nose up
  float CAMERA_NEARCLIP = 3;
  std::vector<Ref<Object>> CameraPostions;  ///< the chase camera's target, then the fixed views

  Ref<RigidBody> thisRigidbody;

  void SetSpawn(SpawnOne* spawn);
  void SetMission(MissionOne* mission);

  virtual bool GetEngineOn() const { return true; }

  /// Lifts any cap that a mission has set.
  virtual void SetMaxSpeedInit() = 0;
  /// In m/s; for a car in km/h.
  virtual void SetMaxSpeed(float speed) = 0;
  /// A mission's cap, where 0 stands for none.
  void SetMissionMaxSpeed(float speed) {
    if (speed != 0) SetMaxSpeed(speed);
  }

  /// Cuts the engine, its sounds and its effects.
  virtual void StopAll() = 0;

  /// The player takes the vehicle, or leaves it.
  virtual void InputChangeControl(bool isActive) = 0;
  /// A briefing, a win or a loss takes the controls from the player.
  virtual void InputReset() { StopAll(); }
  virtual void StartAfterLoadingMission() {}

  /// Where the driver's hands are, from -1 (left) to 1.
  virtual float HandsSteering() const = 0;

  void ActiveGetInCarCollider(bool yes);

  /// Whether the player is in it now.
  bool IsDriven() const;

  /// Infinite when the ground probe finds nothing.
  float HeightAboveGround() const;

  InteractiveObject& BoardingPoint() const;

  void OnDestroy() override { RestoreWater(); }

 protected:
  /// On the first boarding: leaves its spawn, and starts its mission or a free flight.
  void DetachFromSpawn();
  void TellSpawnItWasLeft();

  /// Offers the get-out button when slow and withdraws it when fast, with a gap between the two so
  /// that it does not flicker.
  void OfferGetOutBySpeed() const;

  /// Lets the wreck sink, until RestoreWater.
  void SinkThrough(Collider& water);
  void RestoreWater();

  /// Kills the player and loses the flight, if the player is on board.
  void KillOccupant(float force, std::string explanation) const;

 private:
  Ref<Collider> opened_water_;
};

}  // namespace vandrel
