/*
 * Parks a boat or a car that can be boarded but has no driving behaviour of its own. ParkBoat and
 * ParkCar each instantiate a template whose root AddInertVehicle fills with a kinematic body, a
 * vehicle with emptied overrides and a boarding point, and both hand back that point. The car then
 * adds its doors and corner triggers to what the shared builder made, so the shared part has to
 * come first.
 */
#pragma once

#include "core/layers.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "player/boarding/interactive_object.h"
#include "vehicles/boat/boat_physics.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {

/// A vehicle that can be boarded, and otherwise stands still.
template <class Kind>
class Inert : public Kind {
 public:
  bool Driven = false;

  void OnWake() override {}
  void OnStart() override {}
  void OnStep() override {}
  void OnFrame() override {}
  void SetMaxSpeedInit() override {}
  void SetMaxSpeed(float) override {}
  void StopAll() override {}
  // Nothing moves when control is handed over, so this flag is how a test can tell that it was.
  void InputChangeControl(bool isActive) override { Driven = isActive; }
  float HandsSteering() const override { return 0; }
};

inline SphereCollider& AddBoardingTrigger(Object& parent, Vec3 place, float radius) {
  Object& zone = parent.AddChild("Trigger", place);
  zone.SetLayer(DefaultLayer);
  zone.SetTag(kBoardingTag);
  auto& shape = zone.Add<SphereCollider>();
  shape.Radius = radius;
  shape.SetTrigger(true);
  return shape;
}

/// A 2 by 4 m box with its door on the left, which is offered within 8 m.
template <class Kind, class Point>
Point& AddInertVehicle(Object& root) {
  Object& body = root.AddChild("Body");
  body.SetLayer(PlayerVehicleLayer);
  body.Add<BoxCollider>().Size = {2, 3, 4};
  auto& vehicle = body.Add<Inert<Kind>>();
  vehicle.thisRigidbody = body.Add<RigidBody>();
  vehicle.thisRigidbody->SetKinematic(true);
  vehicle.CameraPostions = {body, body.AddChild("Cockpit", kUp * 2.0f)};

  // The wide trigger's own object carries the boarding point, while the small one by the door is
  // only referred to.
  auto& point = AddBoardingTrigger(body, kZero, 8).Owner().Add<Point>();
  point.thisVehicle = vehicle;
  // The box reaches 1 m to the left, so a 0.4 m sphere centred at 1.4 m just touches its side.
  point.interactionStartCollider = AddBoardingTrigger(body, {-1.4f, 0, 0}, 0.4f);
  point.FinalSitPos = body.AddChild("Seat", kUp);
  point.FinalOutPos = body.AddChild("Exit", {-3, 0.1f, 0});
  point.animatorTriggerStart = "GetInSeat";
  point.animatorTriggerInterrupt = "GetOutSeat";
  return point;
}

inline InteractiveObject& ParkBoat(Vec3 place) {
  const Template boat{"Boat", AddInertVehicle<BoatPhysics, InteractionBoat>};
  return *Instantiate(boat, Pose{place}).GetBelow<InteractiveObject>();
}

inline InteractiveObject& ParkCar(Vec3 place) {
  const auto build = [](Object& root) {
    auto& door = AddInertVehicle<CarPhysics, InteractionCar>(root);
    Object& body = door.thisVehicle->Owner();
    // A cast to a reference throws if the vehicle is of another kind, where one to a pointer would
    // give null.
    dynamic_cast<CarPhysics&>(*door.thisVehicle).CarController = body.Add<CarController>();
    // Replaces the triggers that the shared builder set, so it must follow that call.
    door.animatorTriggerStart = "GetInCar";
    door.animatorTriggerInterrupt = "GetOutCar";
    door.frontLeftDoor = body.Add<Animator>(AnimationGraph({.States = {{"DoorIn"}, {"DoorOut"}}}));
    const auto corner = [&](Vec3 at, const Ref<Collider>& next) -> Collider& {
      Collider& trigger = AddBoardingTrigger(body, at, 0.5f);
      trigger.Owner().Add<InterractiveCheck>().nextCheck = next;
      return trigger;
    };
    door.checkColliderFL = corner({-2, 0, 3}, door.interactionStartCollider);
    door.checkColliderBL = corner({-2, 0, -3}, door.interactionStartCollider);
    // Each right-hand corner links to the left-hand one at its own end, so those are made first.
    // From {2, 0, 3} the chain runs to {-2, 0, 3} and then to the start collider by the door.
    door.checkColliderFR = corner({2, 0, 3}, door.checkColliderFL);
    door.checkColliderBR = corner({2, 0, -3}, door.checkColliderBL);
  };
  return *Instantiate({"Car", build}, Pose{place}).GetBelow<InteractiveObject>();
}

}  // namespace vandrel
