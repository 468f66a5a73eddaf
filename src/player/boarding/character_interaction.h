#pragma once

#include <vector>

#include "player/boarding/interactive_object.h"

namespace vandrel {

/// Gets the character into vehicles and out of them again.
class CharacterInteraction : public Component {
 public:
  enum class State {
    Move,                      ///< free, on foot
    WalkToInteraction,         ///< walking to the door by itself
    ReachInteraction,          ///< climbing in
    ContinuouslyInteract = 4,  ///< seated
    InterruptInteraction,      ///< climbing out
  };

  float characterLerpTime = 0.5f;  ///< seconds of each glide into and out of a car's seat

  Ref<Character> character;
  Ref<InteractiveObject> currentInteractiveObject;  ///< the one on offer, or in use
  float haveToSmoothRotate =
      0;  ///< share of a turn towards the door made in a second; 0 is at once

  State GetState() const { return state; }

  void StartGoToInteraction();
  /// Seats the character without the walk.
  void ForceCharPos(InteractiveObject& point);
  /// Leaves the vehicle, or breaks off the walk to it.
  void InterruptInteraction();
  /// Forgets the points within reach.
  void ResetInterraction() { availableInteractiveObjects.clear(); }

  // A car's clips call these; for other vehicles they follow at once.
  void StartInteraction();
  void RetrieveControlToCharacter();
  void PlayInteractionAudio();

  void OnWake() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  InteractionCar* CarPoint() const;
  Object& Model() const;
  void LoseVehicle();
  void DropDeadPoints();
  void OfferBestPoint();
  void ApproachRound(const InteractiveObject& point);
  void ReachInteraction();
  void SetOnFoot(bool on_foot);
  void StandAt(Pose pose);
  Routine Glide(Ref<Object> target, float delay, std::optional<float> altitude, bool turn);

  State state = State::Move;
  std::vector<Ref<InteractiveObject>> availableInteractiveObjects;  ///< in the order of entry
  bool isSmallTriggerReached = false;
};

}  // namespace vandrel
