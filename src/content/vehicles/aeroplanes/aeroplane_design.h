#pragma once

#include <optional>
#include <vector>

#include "content/vehicles/airframe_parts.h"
#include "content/vehicles/body_shape.h"
#include "content/vehicles/catalogue_row.h"
#include "content/vehicles/lifting_surface.h"
#include "content/vehicles/vehicle_sounds.h"
#include "vehicles/aircraft/aircraft_tuning.h"

// A row of assets/vehicles/aeroplanes.json. Metres, from the centre of mass. Whatever stands to the
// right of the middle has a twin on the left.

namespace vandrel {

struct Powerplant {
  enum class Kind { Propeller, Pusher, Fan, Nozzle };

  Kind Type = Kind::Propeller;
  Vec3 At{0};  ///< the middle of its hub, intake or nozzle
  float Radius = 1;
  Color Paint;  ///< of the spinner or the cowl
  int Blades = 2;
  float Length = 0;  ///< of a fan's cowl
  Vec3 Pylon{0};     ///< where the front of a fan's pylon meets the airframe
};

struct Undercarriage {
  enum class Kind { Fixed, Retracting, Tailwheel, Floats };

  Kind Type = Kind::Fixed;
  float Ground = -1;          ///< the height of the ground, or of the water, when it stands level
  std::vector<GearLeg> Legs;  ///< the nose or tail wheel first

  // The three points that carry it. They need not be where the wheels are seen.
  float NoseZ = 2;
  Vec2 Main{1, -0.4f};  ///< x and z

  Vec2 Spray{1, 0};  ///< x and z at which it throws up water
};

struct AeroplaneDesign {
  CatalogueRow Listing;
  AircraftTuning Tuning;
  EngineSounds Sounds;
  bool DisplaySmoke = false;  ///< it draws a thick white line, as at an air show

  BodyShape Fuselage;
  std::optional<BodyShape> Canopy;
  std::vector<BodyShape> Bodies;      ///< nacelles, floats, tanks, fairings
  std::vector<LiftingSurface> Wings;  ///< the main one first; up to two have ailerons
  LiftingSurface Tailplane;
  std::vector<LiftingSurface> Fins;     ///< the tallest first
  std::vector<LiftingSurface> Strakes;  ///< fixed: canards, pylons, finlets
  std::vector<AirframeStrut> Struts;
  std::vector<Powerplant> Engines;
  Undercarriage Gear;
  Vec3 Seat{0};  ///< the pilot's feet
  Vec3 Eye{0};   ///< the forward view

  float Span() const { return 2 * Wings.front().Tip().x; }
  float NoseZ() const { return Fuselage.Stations.front().Z; }
  float TailZ() const { return Fuselage.Stations.back().Z; }
  float Size() const { return std::max(Span(), NoseZ() - TailZ()); }
  float HalfWidth() const;
  bool IsSeaplane() const { return Gear.Type == Undercarriage::Kind::Floats; }
};

/// Radians a second that an aeroplane's spin loses for each one that it has.
inline constexpr float kAeroplaneAngularDrag = 3;

/// `table` is the whole file. Its rows must hold the ids from 1, in order.
std::vector<AeroplaneDesign> ReadAeroplanes(const Table& table);

}  // namespace vandrel
