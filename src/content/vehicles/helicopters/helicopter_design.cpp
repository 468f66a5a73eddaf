/*
 * Turns the rows of the helicopter table into designs and derives from these the measures that the
 * rig and the shapes need. Each row is read with its own palette, gets the twin of an off-centre
 * rotor, and is refused when its gear or rotors do not fit together. The measuring methods work on
 * each call from the lists that reading has filled, and rely on at least one rotor being there.
 */
#include "content/vehicles/helicopters/helicopter_design.h"

#include "content/vehicles/fleet.h"

namespace vandrel {
namespace {

RotorDesign ReadRotor(const Table& row, const PaintScheme& palette) {
  return {.At = row["at"].As<Vec3>(),
          .Radius = row["radius"].Float(0.2f, 12),
          .Blades = row["blades"].Int(2, 10),
          .Chord = row["chord"].Float(0.05f, 1.5f),
          .Mast = row.Or("mast", 0.0f),
          .Shroud = row.Has("shroud") ? std::optional(palette.Of(row["shroud"])) : std::nullopt};
}

/// Turns what a designer asks for (speeds, degrees, seconds) into the flight model's pushes.
HelicopterTuning ReadHandling(const Table& entry) {
  // Scales the wanted climb speed into a push: a climb_speed of 10 gives an ALTITUDE_ACC of 12.
  constexpr float kHoverDrag = 1.2f;
  // The rates below divide by this, so a longer response means a gentler helicopter: 0.5 gives a
  // TURN_TILT_ACCSPEED of 2.4 and a FORWARD_INERTIE_ACC of 2. The lower bound keeps the divisor
  // well off zero.
  const float response = entry["response_seconds"].Float(0.3f, 2);
  const float slide = entry["slide_speed"].Float(5, 20);
  return {.ALTITUDE_ACC = kHoverDrag * entry["climb_speed"].Float(5, 11),
          .STRAFE_ACC = 1.5f * slide,
          .FORWARD_TILT_ACC = entry["pitch"].Float(8, 22),
          .TURN_TILT_ACC = entry["bank"].Float(10, 35),
          .TURN_TILT_ACCSPEED = 1.2f / response,
          .FORWARD_MAXSPEED = entry["top_speed"].Float(30, 100),
          .STRAFE_MAXSPEED = slide,
          .BACKWARD_MAXSPEED = slide,
          .TURN_MAXSPEED = Radians(entry["turn_rate"].Float(20, 90)),
          .FORWARD_INERTIE_ACC = 1 / response,
          .STRAFE_INERTIE_ACC = 1.5f / response,
          // Any less, and the lift that speed gives would keep a climb going with the lever let go.
          .SimuleDragY = 2.2f,
          .forceUp_turbulance = 0.25f,
          .maxParticleSmoke = 24};
}

HelicopterDesign ReadHelicopter(const Table& row, int id) {
  const PaintScheme palette(row["paints"]);
  const auto body = [&](const Table& entry) { return ReadBodyShape(entry, palette); };
  const auto surface = [&](const Table& entry) { return ReadLiftingSurface(entry, palette); };
  const auto strut = [&](const Table& entry) { return ReadStrut(entry, palette); };
  const auto rotor = [&](const Table& entry) { return ReadRotor(entry, palette); };
  const auto leg = [&](const Table& entry) { return ReadGearLeg(entry, palette); };
  const Table gear = row["gear"];

  // The id is both the first and the last that is allowed, so a row must carry exactly the one its
  // position calls for. Fleet relies on this when it turns an id into an index.
  HelicopterDesign design{.Listing = ReadCatalogueRow(row, id, id),
                          .Tuning = ReadHandling(row["handling"]),
                          .Sounds = ReadRotorSounds(row["sound"]),
                          .Fuselage = body(row["fuselage"]),
                          .Bodies = ReadEach(row, "bodies", body),
                          .Surfaces = ReadEach(row, "surfaces", surface),
                          .Struts = ReadEach(row, "struts", strut),
                          .Rotors = ReadEach(row, "rotors", rotor),
                          // From any higher, the flight model would not take it for a landing.
                          .Ground = gear["ground"].Float(-2.8f, 0),
                          .Legs = ReadEach(gear, "legs", leg),
                          .Exhaust = row["exhaust"].As<Vec3>(),
                          .Seat = row["seat"].As<Vec3>(),
                          .Eye = row["eye"].As<Vec3>()};
  if (row.Has("canopy")) design.Canopy = body(row["canopy"]);
  if (row.Has("tail_rotor")) design.TailRotor = rotor(row["tail_rotor"]);
  if (gear.Has("skids")) {
    const Table skids = gear["skids"];
    design.Skids = {skids["x"].Float(0.5f, 3), skids["ends"].As<Vec2>(), skids["top"].Float(),
                    palette.Of(skids)};
  }
  // This counts rows, before any mirroring: a nose wheel and one main leg on the right are enough,
  // and make three legs in the model.
  if (!design.Skids && design.Legs.size() < 2) gear.Refuse("skids, or at least two legs");

  // A lone rotor right of the middle becomes a side-by-side pair. One on the middle line stays
  // single, so tandem rotors need two entries.
  if (design.Rotors.size() == 1 && design.Rotors[0].At.x > 0) {
    RotorDesign twin = design.Rotors[0];
    twin.At = Mirrored(twin.At);
    design.Rotors.push_back(twin);
  }
  if (design.Rotors.size() != (design.TailRotor ? 1 : 2)) {
    row.Refuse("a rotor and a tail rotor, or else two rotors");
  }
  return design;
}

}  // namespace

// Relies on the stations running from nose to tail. The glass may reach further forward than the
// fuselage.
float HelicopterDesign::NoseZ() const {
  const float nose = Fuselage.Stations.front().Z;
  return Canopy ? std::max(nose, Canopy->Stations.front().Z) : nose;
}

// The tail rotor's disc stands upright along z, so its radius counts too: a hub at z -6 with
// radius 1 reaches back to -7.
float HelicopterDesign::TailZ() const {
  const float tail = Fuselage.Stations.back().Z;
  return TailRotor ? std::min(tail, TailRotor->At.z - TailRotor->Radius) : tail;
}

float HelicopterDesign::HalfWidth() const {
  return std::ranges::max(Fuselage.Stations, {}, &BodyStation::Width).Width / 2;
}

// The first rotor's farthest reach from the centre of mass, doubled: a hub 3 out with radius 5
// gives 16.
float HelicopterDesign::Size() const {
  return std::max(2 * (Length(Vec2(Rotors[0].At.x, Rotors[0].At.z)) + Rotors[0].Radius),
                  NoseZ() - TailZ());
}

// In this Rect, y holds z: Min.y is the back and Max.y the front, which is why Ends.y goes into
// Min.
Rect HelicopterDesign::Footprint() const {
  if (Skids) return {{-Skids->X, Skids->Ends.y}, {Skids->X, Skids->Ends.x}};
  Rect area;
  // A foot counts with its mirror image: one at x 1.2 stretches the area to -1.2 as well.
  for (const GearLeg& leg : Legs) {
    area.Min = glm::min(area.Min, Vec2(-leg.Foot.x, leg.Foot.y));
    area.Max = glm::max(area.Max, leg.Foot);
  }
  return area;
}

std::vector<HelicopterDesign> ReadHelicopters(const Table& table) {
  return ReadRows(table, kFirstHelicopter, ReadHelicopter);
}

}  // namespace vandrel
