/*
 * Turns rows of the boat table into designs, with limits on most numbers. ReadBoat reads the mass
 * and the drive first, because the handling depends on both, and checks the finished hull last.
 * The hull's measures are worked out from its stations on each call, so they can't fall out of
 * step with its shape.
 */
#include "content/vehicles/boats/boat_design.h"

#include "content/vehicles/fleet.h"

namespace vandrel {
namespace {

/// Turns what a designer asks for (a speed, degrees) into the boat's rules' numbers. The rudder's
/// power waits for the body's inertia, in the rig.
BoatTuning ReadHandling(const Table& entry, float mass, DriveKind drive) {
  const float top = entry["top_speed"].Float(8, 40);
  const float bow_up = entry["bow_up"].Float(2, 14);
  BoatTuning tuning;
  tuning.maxVelocity = top;
  // The water's drag holds it at 2 × power / mass; a little more reaches the cap briskly.
  tuning.enginePower = 1.15f * top * mass / 2;
  tuning.waterLine = 0.25f;
  // Speed divided by this is the bow's angle: a top speed of 20 with 6 degrees of bow gives 2, so
  // 12 m/s raises it by the full 6.
  tuning.oscilationVelocityFactor.x = 0.6f * top / bow_up;  // bow fully up from 60% of its speed
  tuning.pitchOscilationMaxAngle = {bow_up, 2};
  tuning.rollOscilationMaxAngle = entry["heel"].Float(4, 30);
  tuning.oscilationForce = entry.Has("swell") ? entry["swell"].Float(1.2f, 3) : 2.0f;
  // An outboard is the one kind that swings to steer; the others stay put at 0.
  tuning.motorRotationLimite = drive == DriveKind::Outboard ? 35 : 0;
  tuning.motorSoundPitchLimit = {0.45f, 1};
  return tuning;
}

DriveDesign ReadDrive(const Table& entry, const PaintScheme& palette) {
  return {.Kind = entry["kind"].Choice<DriveKind>({"outboard", "inboard", "jet", "fan"}),
          .At = entry["at"].As<Vec3>(),
          .Size = entry["size"].Float(0.2f, 3),
          .Hertz = entry["hertz"].Float(15, 120),
          .Paint = palette.Of(entry)};
}

BoatDesign ReadBoat(const Table& row, int id) {
  const PaintScheme palette(row["paints"]);
  const auto body = [&](const Table& entry) { return ReadBodyShape(entry, palette); };
  const auto rail = [&](const Table& entry) { return ReadStrut(entry, palette); };
  const Table handling = row["handling"];
  const float mass = handling["mass"].Float(150, 30'000);
  const DriveDesign drive = ReadDrive(row["drive"], palette);

  BoatDesign design{.Listing = ReadCatalogueRow(row, id, id),
                    .Tuning = ReadHandling(handling, mass, drive.Kind),
                    .Mass = mass,
                    .TurnRate = handling["turn_rate"].Float(15, 80),
                    .Drive = drive,
                    .Hull = body(row["hull"]),
                    .Bodies = ReadEach(row, "bodies", body),
                    .Glass = ReadEach(row, "glass", body),
                    .Rails = ReadEach(row, "rails", rail),
                    .Mast = row["mast"].As<Vec3>(),
                    .Seat = row["seat"].As<Vec3>(),
                    .Eye = row["eye"].As<Vec3>()};
  if (row.Has("scanner")) design.Scanner = row["scanner"].As<Vec3>();
  // The draught is known only once the hull has been read, so this check can't be made with the
  // others.
  if (design.Draught() < 0.1f) row["hull"].Refuse("a hull that reaches below the waterline");
  return design;
}

}  // namespace

float BoatDesign::HalfBeam() const {
  // Like the two below, this needs a hull with at least one station, since there is no largest of
  // none.
  return Hull.At.x + std::ranges::max(Hull.Stations, {}, &BodyStation::Width).Width / 2;
}

float BoatDesign::Draught() const {
  // Heights are negative below the waterline, hence the signs. A hull placed at 0.1 whose lowest
  // station reaches -0.4 draws 0.3.
  return -Hull.At.y - std::ranges::min(Hull.Stations, {}, &BodyStation::Bottom).Bottom;
}

float BoatDesign::Freeboard() const {
  return Hull.At.y + std::ranges::max(Hull.Stations, {}, &BodyStation::Top).Top;
}

std::vector<BoatDesign> ReadBoats(const Table& table) {
  return ReadRows(table, kFirstBoat, ReadBoat);
}

}  // namespace vandrel
