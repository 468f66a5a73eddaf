#pragma once

#include <optional>
#include <vector>

#include "content/vehicles/vehicle_model.h"
#include "player/boarding/interactive_object.h"
#include "vehicles/flying_vehicle.h"

// The fittings that several kinds of vehicle share. Places are in the body's own space.

namespace vandrel {

/// The root's first child, with a rigid body as hard to turn as a solid box of that size.
Object& AddVehicleBody(Object& root, float kilograms, Vec3 size);

/// A trigger that boarding reacts to.
Collider& AddBoardingTrigger(Object& holder, std::string name, Vec3 position, float radius);

struct BoardingLayout {
  Vec3 Door{0};         ///< on the ground: where the character walks to, and gets out
  Vec3 Center{0};       ///< of the zone in which the vehicle is offered
  float Reach = 6;      ///< its radius
  bool Afloat = false;  ///< boarding needs no walk from anywhere in the zone
  /// The stretch of x and z that the walk to the door goes round, by its corners.
  std::optional<Rect> Around;
  bool RoundTheNose = false;  ///< from behind too, when a wing stands between the tail and the door
};

/// Gives `vehicle` its boarding triggers, and returns the object for its kind of boarding point.
Object& AddBoardingZone(VehiclePhysics& vehicle, const BoardingLayout& layout);
/// Wires a point on that object. `seat` is at the seated character's feet.
void FitBoardingPoint(InteractiveObject& point, VehiclePhysics& vehicle,
                      const BoardingLayout& layout, Object& seat);

template <class Point>
Point& AddBoardingPoint(VehiclePhysics& vehicle, const BoardingLayout& layout, Object& seat) {
  auto& point = AddBoardingZone(vehicle, layout).Add<Point>();
  FitBoardingPoint(point, vehicle, layout, seat);
  return point;
}

/// The Ombre, with a shadow of the model's outline. `downwash` is how thick the dust and spray
/// that it raises are, from 0 to 1.
void AddGroundProbe(Object& body, const VehicleModel& model, float size, float downwash);

struct LightsLayout {
  Vec3 RightTip{0};  ///< the green light; the red one mirrors it
  std::vector<Vec3> Strobes;
  std::vector<Vec3> Landing;
  float Size = 10;  ///< of the vehicle, in metres
};

void AddLights(FlyingVehicle& vehicle, Object& frame, const LightsLayout& layout);

/// The explosions and the splash. The caller lists the parts that come off.
ExplodeAll& AddCrashEffects(FlyingVehicle& vehicle, float size);

}  // namespace vandrel
