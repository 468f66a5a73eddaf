/*
 * Leads the character from walking about to a seat in a vehicle and back. Boarding triggers fill a
 * list of points within reach, and OfferBestPoint picks one of them. StartGoToInteraction begins
 * the walk to its door, ReachInteraction the climb in, StartInteraction the ride and
 * InterruptInteraction the climb out, each checking the state it may start from or being called
 * where that holds. The ways back on foot meet in StandAt: a finished exit, a walk broken off and
 * a vehicle that vanished.
 */
#include "player/boarding/character_interaction.h"

#include "core/layers.h"
#include "platform/animation.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

bool StartsAMission(const InteractiveObject& point) {
  if (dynamic_cast<const InteractionBasejump*>(&point)) return true;
  return point.thisVehicle && point.thisVehicle->CurrentMission && !point.thisVehicle->isDetached;
}

}  // namespace

void CharacterInteraction::OnWake() { SetVehiclesSolidToCharacter(true); }

// Null both without a point and for a point that is no car. Callers use it to tell cars, whose
// boarding is spread over time, from vehicles that seat the character at once.
InteractionCar* CharacterInteraction::CarPoint() const {
  return dynamic_cast<InteractionCar*>(currentInteractiveObject.Get());
}

Object& CharacterInteraction::Model() const { return character->animator->Owner(); }

void CharacterInteraction::OnFrame() {
  // Outside Move a point is in use, so an empty reference means that it has been destroyed. In
  // Move an empty one is normal.
  if (state != State::Move && !currentInteractiveObject) LoseVehicle();
  DropDeadPoints();

  InteractCarStatus offer = InteractCarStatus::None;
  if (state == State::Move && !availableInteractiveObjects.empty()) {
    if (!currentInteractiveObject) OfferBestPoint();
    offer = InteractCarStatus::GetIn;
  }
  if (state == State::WalkToInteraction) offer = InteractCarStatus::GetOut;
  Config::MyManageDialog->GetInOutCarUI(offer);
}

// A spawn may clear its vehicle away at any moment of getting in or out.
void CharacterInteraction::LoseVehicle() {
  // During the walk the character has not begun to climb in, so there is no seat to get out of.
  if (state != State::WalkToInteraction) character->animator->SetTrigger("GetOutSeat");
  isSmallTriggerReached = false;
  StandAt(Owner().WorldPose());
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, false);
  Config::MyControl->ActiveControl();
}

void CharacterInteraction::OnTriggerEnter(Collider& other) {
  if (other.Tag() != kBoardingTag) return;
  const Object& zone = other.Owner();

  auto* point = zone.Get<InteractiveObject>();
  // A point already listed is not added again, however often its zone reports an entry.
  if (point && std::ranges::count(availableInteractiveObjects, Ref(point)) == 0) {
    availableInteractiveObjects.emplace_back(point);
    OfferBestPoint();
  }

  // The walk listens to its own vehicle alone: its door ends the walk, and its corners pass the
  // character on to the next goal. Triggers of a vehicle parked alongside cannot divert it.
  if (state == State::WalkToInteraction && currentInteractiveObject) {
    const auto* corner = zone.Get<InterractiveCheck>();
    if (currentInteractiveObject->interactionStartCollider == &other) {
      ReachInteraction();
    } else if (corner && zone.IsWithin(currentInteractiveObject->thisVehicle->Owner())) {
      character->moveTarget = corner->nextCheck->Owner().Position();
      haveToSmoothRotate = 4;
    }
  }
  if (zone.Get<InterractiveStart>()) isSmallTriggerReached = true;
}

void CharacterInteraction::OnTriggerExit(Collider& other) {
  if (other.Tag() != kBoardingTag) return;
  auto* point = other.Owner().Get<InteractiveObject>();
  if (point && std::erase(availableInteractiveObjects, point) > 0) OfferBestPoint();
  if (other.Owner().Get<InterractiveStart>()) isSmallTriggerReached = false;
}

void CharacterInteraction::DropDeadPoints() {
  std::erase_if(availableInteractiveObjects, [](const auto& point) { return !point; });
}

// The nearest, except that a mission wins over whatever was entered before it.
void CharacterInteraction::OfferBestPoint() {
  DropDeadPoints();
  if (state != State::Move || availableInteractiveObjects.empty()) return;

  const auto& points = availableInteractiveObjects;
  // The search skips the first point entered, so a mission there must win by distance. With a car
  // entered first and a mission boat second, the boat wins even if the car is nearer. The return
  // above for an empty list keeps begin() + 1 valid.
  auto best = std::find_if(points.begin() + 1, points.end(),
                           [](const auto& point) { return StartsAMission(*point); });
  if (best == points.end()) {
    best = std::ranges::min_element(points, {}, [this](const auto& point) {
      return Distance(Owner().Position(), point->Owner().Position());
    });
  }
  currentInteractiveObject = *best;
  Config::MyManageDialog->GetInCarRefreshUI();
}

void CharacterInteraction::StartGoToInteraction() {
  if (!currentInteractiveObject || state != State::Move) return;
  character->canControl = false;
  // Already at the door, so the walk is left out.
  if (isSmallTriggerReached) return ReachInteraction();

  state = State::WalkToInteraction;
  character->moveTarget = currentInteractiveObject->interactionStartCollider->Owner().Position();
  haveToSmoothRotate = 2;
  // Points without corner triggers keep the straight line to the door; for the others this
  // replaces both the goal and the turning speed set above.
  if (currentInteractiveObject->checkColliderFL) ApproachRound(*currentInteractiveObject);
  // Keeps the character from getting stuck on bodywork along the way; StandAt makes vehicles solid
  // again.
  SetVehiclesSolidToCharacter(false);
}

// Makes for the door if the vehicle is not in the way, and otherwise for a corner that is in
// sight. In the way is anything that a body 0.6 m wide would brush from its knees to the top of
// its head, a wing or a tail boom too.
void CharacterInteraction::ApproachRound(const InteractiveObject& point) {
  constexpr float kHalfWidth = 0.3f;
  Vec3 eye = Owner().Position();
  // The goal is still the door here, so the sweep towards it runs level, and the heights below
  // count from its level.
  eye.y = character->moveTarget.y;
  const auto in_sight = [&](Vec3 goal) {
    // Spheres of radius 0.3 at these four heights overlap and cover 0.2 m to 2.1 m without a gap:
    // 0.2 to 0.8, 0.7 to 1.3, 1.2 to 1.8 and 1.5 to 2.1.
    const Vec3 way = goal - eye;
    return std::ranges::none_of(std::array{0.5f, 1.0f, 1.5f, 1.8f}, [&](float height) {
      return Physics::SphereCast(eye + kUp * height, kHalfWidth, way, Length(way),
                                 MaskOf(PlayerVehicleLayer))
          .has_value();
    });
  };

  haveToSmoothRotate = 0;
  // The order is the preference: the door itself, then the left corners, then the right ones. The
  // first in sight is taken.
  for (const Ref<Collider>& goal :
       {point.interactionStartCollider, point.checkColliderFL, point.checkColliderBL,
        point.checkColliderFR, point.checkColliderBR}) {
    character->moveTarget = goal->Owner().Position();
    if (!in_sight(character->moveTarget)) continue;
    if (goal != point.interactionStartCollider) haveToSmoothRotate = 4;
    return;
  }
  // With nothing in sight the front left corner serves anyway; the caller then stops vehicles from
  // blocking the way.
  character->moveTarget = point.checkColliderFL->Owner().Position();
}

void CharacterInteraction::ForceCharPos(InteractiveObject& point) {
  currentInteractiveObject = point;
  // The glides start from where the model is, so for a car it must be at the door first. Other
  // vehicles have their pose set in ReachInteraction.
  if (CarPoint()) Model().SetPose(point.interactionStartCollider->Owner().WorldPose());
  ReachInteraction();
}

void CharacterInteraction::ReachInteraction() {
  InteractiveObject& point = *currentInteractiveObject;
  state = State::ReachInteraction;
  character->SetStatus(Character::StatusEnum::Ground);
  SetOnFoot(false);
  character->animator->SetTrigger(point.animatorTriggerStart);

  if (const InteractionCar* car = CarPoint()) {
    Object& door = car->interactionStartCollider->Owner();
    Owner().SetPose(door.WorldPose());
    // Both glides start now, but the second waits. With the default half second each, the model
    // turns from 0 to 0.5 s and moves to the seat's height from 0.8 to 1.3 s.
    Start(Glide(door, 0, std::nullopt, true));
    Start(Glide(door, 0.8f, car->SteerAltitude, false));
  } else {
    Model().SetPose(point.FinalSitPos->WorldPose());
    Owner().SetPose(point.FinalSitPos->WorldPose());
    // Needs the state set above. For these vehicles the point's StartInteraction therefore runs
    // before its ReachInteraction below.
    StartInteraction();
  }
  point.ReachInteraction(*character);
}

void CharacterInteraction::StartInteraction() {
  // A clip's call that comes after boarding was broken off, or after the vehicle has gone, does
  // nothing.
  if (state != State::ReachInteraction || !currentInteractiveObject) return;
  state = State::ContinuouslyInteract;
  currentInteractiveObject->StartInteraction(*character);
}

void CharacterInteraction::PlayInteractionAudio() {
  if (currentInteractiveObject) currentInteractiveObject->PlayInteractionAudio(*character);
}

void CharacterInteraction::InterruptInteraction() {
  isSmallTriggerReached = false;
  if (state == State::WalkToInteraction) return StandAt(Model().WorldPose());
  if (state != State::ContinuouslyInteract) return;
  if (!currentInteractiveObject) return LoseVehicle();

  ResetInterraction();
  // Set before the branch below, because RetrieveControlToCharacter returns at once in any other
  // state.
  state = State::InterruptInteraction;
  currentInteractiveObject->InterruptInteraction(*character);
  if (const InteractionCar* car = CarPoint()) {
    Start(Glide(car->interactionStartCollider->Owner(), 0, 0, true));
  } else {
    RetrieveControlToCharacter();
  }
}

void CharacterInteraction::RetrieveControlToCharacter() {
  if (state != State::InterruptInteraction) return;
  // A car has the character stand where it is, facing as the model does; so does a point that has
  // vanished in the meantime.
  const bool has_exit = currentInteractiveObject && !CarPoint();
  StandAt(has_exit ? currentInteractiveObject->FinalOutPos->WorldPose()
                   : Pose{Owner().Position(), Model().Rotation()});
  Config::MyManageDialog->GetInCarRefreshUI();
}

// Off its feet the body is kinematic and its collider a mere trigger, so that it and the vehicle
// do not push each other.
void CharacterInteraction::SetOnFoot(bool on_foot) {
  character->StopCharacter();
  character->canControl = character->followPhysics = on_foot;
  character->body->SetKinematic(!on_foot);
  Owner().Need<Collider>().SetTrigger(!on_foot);
}

void CharacterInteraction::StandAt(Pose pose) {
  // A glide still running would pull the model away again after it is placed.
  StopRoutines();
  state = State::Move;
  // Let go of the vehicle and reset before the character is placed, since moving a parent later
  // would carry its children along.
  character->originalParent->SetParent(nullptr);
  character->originalParent->SetPose({});
  character->ForcePositionRotation(pose.Position, pose.Rotation * kForward);
  Model().SetPose(Owner().WorldPose());
  SetOnFoot(true);
  character->body->SetVelocity(kZero);
  SetVehiclesSolidToCharacter(true);
}

// Each frame blends on from where the model is, so the motion eases out.
Routine CharacterInteraction::Glide(Ref<Object> target, float delay, std::optional<float> altitude,
                                    bool turn) {
  co_await Seconds(delay);
  for (float done = 0; done < 1 && target;) {
    // With 0.5 s and frames of 0.02 s, done grows by 0.04 a frame. The first two frames leave 0.96
    // * 0.92, about 0.88, of the way. The loop also ends if the target is destroyed.
    done += Time::Delta() / characterLerpTime;
    Object& model = Model();
    if (altitude) {
      model.SetPosition(Lerp(model.Position(), target->Position() + kUp * *altitude, done));
    }
    if (turn) model.SetRotation(Slerp(model.Rotation(), target->Rotation(), done));
    co_await NextFrame();
  }
}

}  // namespace vandrel
