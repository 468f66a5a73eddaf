#pragma once

#include <string>

#include "core/config.h"
#include "platform/physics.h"

namespace vandrel {

class Animator;
class MissionOne;
class VehiclePhysics;

/// The tag of every trigger that boarding reacts to.
inline constexpr const char* kBoardingTag = "Interractiv";

/// A boarding point. Its object's trigger is the zone in which it is offered.
class InteractiveObject : public Component {
 public:
  Ref<Collider>
      interactionStartCollider;          ///< the trigger at the door, which the character walks to
  std::string animatorTriggerStart;      ///< plays the character's get-in
  std::string animatorTriggerInterrupt;  ///< and its get-out
  Ref<VehiclePhysics> thisVehicle;
  Ref<Object> FinalSitPos;
  Ref<Object> FinalOutPos;
  /// Triggers off the corners of the vehicle, each with an InterractiveCheck, round which the
  /// walk to the door goes; none where nothing stands in the way.
  Ref<Collider> checkColliderFL, checkColliderFR, checkColliderBL, checkColliderBR;

  /// At the sound cue of the get-in animation.
  virtual void PlayInteractionAudio(Character&) {}
  /// The character has arrived, and the get-in begins.
  virtual void ReachInteraction(Character&) {}
  /// The character is seated.
  virtual void StartInteraction(Character&) {}
  /// The player leaves.
  virtual void InterruptInteraction(Character&) {}
};

/// A point that seats the character at once, and gives control of its vehicle in that mode.
class VehicleSeat : public InteractiveObject {
 public:
  explicit VehicleSeat(Config::PlayerControlEnum mode) : mode_(mode) {}

  void ReachInteraction(Character& character) override;
  void StartInteraction(Character& character) override;
  void InterruptInteraction(Character& character) override;

 private:
  Config::PlayerControlEnum mode_;
};

class InteractionAirplane : public VehicleSeat {
 public:
  InteractionAirplane() : VehicleSeat(Config::PlayerControlEnum::Airplane) {}
};

class InteractionHelicopter : public VehicleSeat {
 public:
  InteractionHelicopter() : VehicleSeat(Config::PlayerControlEnum::Helicopter) {}
};

class InteractionBoat : public VehicleSeat {
 public:
  InteractionBoat() : VehicleSeat(Config::PlayerControlEnum::Boat) {}
};

/// A car's door, which the character walks round to and climbs through.
class InteractionCar : public VehicleSeat {
 public:
  InteractionCar() : VehicleSeat(Config::PlayerControlEnum::Car) {}

  float SteerAltitude = 0;      ///< metres above the start collider at which the model ends up
  Ref<Animator> frontLeftDoor;  ///< has the states "DoorIn" and "DoorOut"

  void ReachInteraction(Character& character) override;
  void StartInteraction(Character& character) override;
  void InterruptInteraction(Character& character) override;

 private:
  void SwingDoor(std::string_view clip) const;
};

/// Starts a mission on foot, with nothing to board.
class InteractionBasejump : public InteractiveObject {
 public:
  Ref<MissionOne> thisMission;
};

/// On a corner trigger: where the walk to the door goes next.
class InterractiveCheck : public Component {
 public:
  Ref<Collider> nextCheck;
};

/// Marks a trigger inside which boarding needs no walk.
class InterractiveStart : public Component {};

}  // namespace vandrel
