#pragma once

#include <vector>

#include "content/vehicles/airframe_parts.h"
#include "content/vehicles/catalogue_row.h"

// A row of assets/vehicles/cars.json. Metres, from the centre of the car at the height of its
// hubs' middle; whatever stands to the right of the middle has a twin on the left.

namespace vandrel {

enum class DrivenWheels { Front, Rear, All };

struct CarHandling {
  float Mass = 1300;         ///< kilograms
  float DriveForce = 9000;   ///< newtons in first gear
  float Restrictor = 220;    ///< km/h: the most that it may go, boost aside
  float Grip = 1.2f;         ///< of the load on a tyre
  float SteerAngle = 34;     ///< degrees
  float SpringHertz = 1.8f;  ///< bounces a second
  float Travel = 0.22f;      ///< metres of suspension travel
  DrivenWheels Drive = DrivenWheels::Rear;
};

struct CarWheels {
  float Front = 1.3f, Rear = -1.3f;  ///< z of the axles
  float Track = 0.8f;                ///< x of the right hubs
  float Radius = 0.33f, Width = 0.22f;
  Color Rim;
};

/// The driver's door, on the left, hinged at its front edge.
struct CarDoorShape {
  float Front = 0.6f, Back = -0.5f;  ///< z
  float Bottom = 0.1f, Top = 1.2f;   ///< y of its frame, glass included
  float Window = 0.8f;               ///< y of its sill, where the body's glass begins
};

struct CarDesign {
  CatalogueRow Listing;
  CarHandling Handling;
  float EngineHertz = 45;  ///< the firing beat at the loop's own pitch
  float Growl = 0.5f;      ///< 0 a smooth hum, 1 a rough rumble

  BodyShape Body;
  /// The collider's cross-sections, to which the handling and the views are fitted.
  /// The body is drawn over them; its own sections may round them off or carry a spoiler above.
  std::vector<BodyStation> Hull;
  std::vector<BodyShape> Bodies;  ///< bumpers, arches, beds and spoilers
  /// More of the collider, in the car's space: the bodies marked solid, such as a pickup's bed.
  std::vector<std::vector<BodyStation>> Solids;
  std::vector<AirframeStrut> Struts;
  CarWheels Wheels;
  CarDoorShape Door;
  float Ground = -0.3f;       ///< the height of the road below the body's origin
  Vec3 Seat{-0.4f, 0.1f, 0};  ///< the seated driver's feet
  Vec3 Exhaust{0.4f, -0.1f, -2};
  Vec3 HeadLamp{0.6f, 0.4f, 2};  ///< the right one
  Vec3 TailLamp{0.6f, 0.5f, -2};

  // Of the collider.
  float NoseZ() const { return Hull.front().Z; }
  float TailZ() const { return Hull.back().Z; }
  float HalfWidth() const;
  float RoofY() const;
  /// What the whole collider, its solid bodies too, covers seen from above, as (x, z).
  Rect Footprint() const;

  /// The drawn body's half width at a z, where it is widest.
  float SideAt(float z) const;
};

inline constexpr int kFirstCar = static_cast<int>(Config::CarEnum::Zubra);

/// `table` is the whole file. Its rows must hold the ids from the first car's, in order.
std::vector<CarDesign> ReadCars(const Table& table);

}  // namespace vandrel
