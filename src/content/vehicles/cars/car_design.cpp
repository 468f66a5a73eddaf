/*
 * Turns rows of the car table into designs and answers questions about their size. ReadCar reads
 * one row, checks the rules that later code leans on, and derives what the table does not state,
 * such as the road's height and the solid pieces. The measuring methods work mostly on the
 * collider's stations, which run from nose to tail; SideAt alone measures the drawn body.
 */
#include "content/vehicles/cars/car_design.h"

#include "content/vehicles/fleet.h"

namespace vandrel {
namespace {

constexpr float kArchClearance = 0.07f;  ///< metres between a tyre and its arch

CarHandling ReadHandling(const Table& entry) {
  // The drive names stand in the order of DrivenWheels' values, so a change to one list needs the
  // same change in the other.
  return {.Mass = entry["mass"].Float(500, 4000),
          .DriveForce = entry["drive_force"].Float(3000, 30000),
          .Restrictor = entry["top_speed"].Float(80, 320),
          .Grip = entry["grip"].Float(0.6f, 2),
          .SteerAngle = entry["steer"].Float(15, 45),
          .SpringHertz = entry["spring_hertz"].Float(0.8f, 3.5f),
          .Travel = entry["travel"].Float(0.08f, 0.5f),
          .Drive = entry["drive"].Choice<DrivenWheels>({"front", "rear", "all"})};
}

CarWheels ReadWheels(const Table& entry, const PaintScheme& palette) {
  return {.Front = entry["front"].Float(0.5f, 4),
          .Rear = entry["rear"].Float(-4, -0.5f),
          .Track = entry["track"].Float(0.5f, 1.3f),
          .Radius = entry["radius"].Float(0.25f, 0.6f),
          .Width = entry["width"].Float(0.12f, 0.5f),
          .Rim = palette.Of(entry)};
}

CarDoorShape ReadDoor(const Table& entry) {
  const Vec2 along = entry["z"].As<Vec2>(), up = entry["y"].As<Vec2>();
  // Equal ends are refused as well, so a door has some length and height: z of 0.6 and -0.5 with y
  // of 0.1 and 1.2 passes.
  if (along.x <= along.y || up.x >= up.y) entry.Refuse("\"z\" from front to back, \"y\" upwards");
  return {along.x, along.y, up.x, up.y, entry["window"].Float(up.x, up.y)};
}

/// The stations of a body marked solid, moved into the car's space.
std::vector<BodyStation> SolidOf(const Table& entry, const BodyShape& body) {
  // The stations take on only the body's z and y below, so a sideways offset would be lost.
  if (body.At.x != 0) entry["at"].Refuse("a solid body on the middle, with an x of 0");
  std::vector<BodyStation> stations = body.Stations;
  for (BodyStation& station : stations) {
    station.Z += body.At.z;
    station.Bottom += body.At.y;
    station.Top += body.At.y;
  }
  return stations;
}

CarDesign ReadCar(const Table& row, int id) {
  const PaintScheme palette(row["paints"]);
  const auto body = [&](const Table& entry) { return ReadBodyShape(entry, palette); };
  const auto strut = [&](const Table& entry) { return ReadStrut(entry, palette); };
  const Table sound = row["sound"];
  BodyShape drawn = body(row["body"]);
  // Without a hull of its own, a car collides as its drawn body does. The stations are copied
  // here, before the body is moved into the design and has its arches cut.
  std::vector<BodyStation> hull =
      row.Has("hull") ? ReadEach(row, "hull", ReadBodyStation) : drawn.Stations;
  // Stations at the same z may follow one another. NoseZ and TailZ take the first and the last
  // station on trust of this order.
  if (hull.size() < 2 || !std::ranges::is_sorted(hull, std::greater(), &BodyStation::Z))
    row["hull"].Refuse("two or more stations, from the nose to the tail");
  CarDesign design{.Listing = ReadCatalogueRow(row, id, id),
                   .Handling = ReadHandling(row["handling"]),
                   .EngineHertz = sound["hertz"].Float(20, 120),
                   .Growl = sound["growl"].Float(0, 1),
                   .Body = std::move(drawn),
                   .Hull = std::move(hull),
                   .Bodies = ReadEach(row, "bodies", body),
                   .Struts = ReadEach(row, "struts", strut),
                   .Wheels = ReadWheels(row["wheels"], palette),
                   .Door = ReadDoor(row["door"]),
                   .Ground = -row["wheels"]["radius"].Float(),
                   .Seat = row["seat"].As<Vec3>(),
                   .Exhaust = row["exhaust"].As<Vec3>(),
                   .HeadLamp = row["head_lamp"].As<Vec3>(),
                   .TailLamp = row["tail_lamp"].As<Vec3>()};
  if (design.Seat.x >= 0) row["seat"].Refuse("a seat on the left, with an x below 0");
  if (row.Has("bodies")) {
    const std::vector<Table> entries = row["bodies"].Rows();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].Or("solid", false)) {
        // Both lists come from the same rows in the same order, so one index serves for both.
        design.Solids.push_back(SolidOf(entries[i], design.Bodies[i]));
      }
    }
  }
  // With a radius of 0.33, a track of 0.8 and a width of 0.22, the arch's radius is 0.40 and its
  // inner edge lies at x 0.69, the tyre's inner face.
  const float arch = design.Wheels.Radius + kArchClearance;
  const std::vector<float> axles{design.Wheels.Front, design.Wheels.Rear};
  const float inner = design.Wheels.Track - design.Wheels.Width / 2;
  CutArches(design.Body, axles, 0, arch, inner);
  for (BodyShape& body : design.Bodies) CutArches(body, axles, 0, arch, inner);
  return design;
}

}  // namespace

float CarDesign::HalfWidth() const {
  return std::ranges::max(Hull, {}, &BodyStation::Width).Width / 2;
}

Rect CarDesign::Footprint() const {
  Rect area{{-HalfWidth(), TailZ()}, {HalfWidth(), NoseZ()}};
  // Starts from the main hull and only ever grows: a bed 1.9 wide on a hull 1.6 wide moves the
  // sides from 0.8 out to 0.95.
  for (const std::vector<BodyStation>& piece : Solids) {
    const float half = std::ranges::max(piece, {}, &BodyStation::Width).Width / 2;
    area.Min = glm::min(area.Min, Vec2(-half, piece.back().Z));
    area.Max = glm::max(area.Max, Vec2(half, piece.front().Z));
  }
  return area;
}

float CarDesign::SideAt(float z) const {
  const auto& stations = Body.Stations;
  for (size_t i = 1; i < stations.size(); ++i) {
    // The first station at or behind z closes the span that holds it. Between widths of 1.6 at z 1
    // and 1.8 at z -1, z 0 gives a width of 1.7, so 0.85 to the side.
    if (stations[i].Z <= z) {
      const float t = InverseLerp(stations[i - 1].Z, stations[i].Z, z);
      return Body.At.x + Lerp(stations[i - 1].Width, stations[i].Width, t) / 2;
    }
  }
  return stations.back().Width / 2;
}

float CarDesign::RoofY() const { return std::ranges::max(Hull, {}, &BodyStation::Top).Top; }

std::vector<CarDesign> ReadCars(const Table& table) { return ReadRows(table, kFirstCar, ReadCar); }

}  // namespace vandrel
