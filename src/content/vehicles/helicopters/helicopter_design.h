#pragma once

#include <optional>
#include <vector>

#include "content/vehicles/airframe_parts.h"
#include "content/vehicles/catalogue_row.h"
#include "content/vehicles/helicopters/rotor_sounds.h"
#include "content/vehicles/lifting_surface.h"
#include "vehicles/helicopter/helicopter_tuning.h"

// A row of assets/vehicles/helicopters.json. Metres, from the centre of mass. Whatever stands to
// the right of the middle has a twin on the left, a tail rotor excepted.

namespace vandrel {

struct RotorDesign {
  Vec3 At{0};  ///< its hub
  float Radius = 5;
  int Blades = 2;
  float Chord = 0.3f;
  float Mast = 0;               ///< the length of its shaft
  std::optional<Color> Shroud;  ///< the paint of a tail rotor's duct
};

/// A pair of skids on two arched cross tubes.
struct SkidDesign {
  float X = 1;
  Vec2 Ends{1.5f, -1};  ///< z of the front and the back
  float Top = 0;        ///< the height at which the cross tubes meet the belly
  Color Paint;
};

struct HelicopterDesign {
  CatalogueRow Listing;
  HelicopterTuning Tuning;
  RotorSounds Sounds;

  BodyShape Fuselage;  ///< with its tail boom
  std::optional<BodyShape> Canopy;
  std::vector<BodyShape> Bodies;         ///< cowlings, sponsons, pods
  std::vector<LiftingSurface> Surfaces;  ///< fins, stabilisers and stub wings
  std::vector<AirframeStrut> Struts;
  std::vector<RotorDesign> Rotors;  ///< one or two, twins included; the second turns the other way
  std::optional<RotorDesign> TailRotor;

  float Ground = -1;  ///< the height of the ground that it stands on
  std::optional<SkidDesign> Skids;
  std::vector<GearLeg> Legs;

  Vec3 Exhaust{0};
  Vec3 Seat{0};  ///< the pilot's feet
  Vec3 Eye{0};   ///< the forward view

  float NoseZ() const;
  float TailZ() const;
  float HalfWidth() const;
  /// Across its rotors, or from nose to tail.
  float Size() const;
  /// The stretch of x and z that its skids or wheels cover.
  Rect Footprint() const;
};

inline constexpr int kFirstHelicopter = static_cast<int>(Config::HeliEnum::Ecureuil);

/// `table` is the whole file. Its rows must hold the ids from the first helicopter's, in order.
std::vector<HelicopterDesign> ReadHelicopters(const Table& table);

}  // namespace vandrel
