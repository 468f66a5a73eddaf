#pragma once

#include <optional>
#include <vector>

#include "content/vehicles/airframe_parts.h"
#include "content/vehicles/catalogue_row.h"
#include "vehicles/boat/boat_tuning.h"

// A row of assets/vehicles/boats.json. Metres, from the centre of mass, which floats on the
// waterline. Whatever stands to the right of the middle has a twin on the left.

namespace vandrel {

enum class DriveKind {
  Outboard,  ///< hung on the transom, and turned with the rudder
  Inboard,   ///< out of sight, with a shaft and a rudder under the stern
  Jet,       ///< a nozzle at the stern
  Fan,       ///< a caged air propeller behind the seat
};

struct DriveDesign {
  DriveKind Kind = DriveKind::Outboard;
  Vec3 At{0};        ///< of the transom mount, the nozzle or the fan's hub
  float Size = 1;    ///< the height of an outboard, or the fan's radius
  float Hertz = 40;  ///< the engine's firing beat at full throttle
  Color Paint;
};

struct BoatDesign {
  CatalogueRow Listing;
  BoatTuning Tuning;
  float Mass = 500;
  float TurnRate = 40;  ///< degrees a second at full rudder, under way
  DriveDesign Drive;

  BodyShape Hull;
  std::vector<BodyShape> Bodies;  ///< decks, consoles, cabins, tubes and seats
  std::vector<BodyShape> Glass;   ///< screens and cabin windows that can be seen through
  std::vector<AirframeStrut> Rails;
  std::optional<Vec3> Scanner;  ///< a radar's pedestal, whose bar turns
  Vec3 Mast{0};                 ///< the white light at the top
  Vec3 Seat{0};                 ///< the pilot's feet
  Vec3 Eye{0};                  ///< the forward view

  float BowZ() const { return Hull.Stations.front().Z; }
  float SternZ() const { return Hull.Stations.back().Z; }
  float HalfBeam() const;
  float Draught() const;    ///< below the waterline
  float Freeboard() const;  ///< the deck's height at its highest
  float Length() const { return BowZ() - SternZ(); }
};

inline constexpr int kFirstBoat = static_cast<int>(Config::BoatEnum::JetskiSeadoo);

/// `table` is the whole file. Its rows must hold the ids from the first boat's, in order.
std::vector<BoatDesign> ReadBoats(const Table& table);

}  // namespace vandrel
