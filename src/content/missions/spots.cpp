/*
 * Resolves a spot from a table into a pose on the island. Plain text is looked up by name; an
 * object first gets a starting pose from StartOf, and then its offset, turn and height are applied
 * in that order. The two ends of "between" go through ReadSpot again, so they can be spots of any
 * form.
 */
#include "content/missions/spots.h"

#include "content/island/island.h"
#include "core/utils.h"

namespace vandrel {
namespace {

template <class Entry>
const Entry* Find(const std::vector<Entry>& list, const Table& name) {
  const auto found = std::ranges::find(list, name.As<std::string>(), &Entry::Name);
  return found == list.end() ? nullptr : &*found;
}

template <class Entry>
const Entry& Named(const std::vector<Entry>& list, const Table& spot, const char* kind) {
  const Entry* entry = Find(list, spot[kind]);
  // Refuse must not return, as the next line follows the pointer.
  if (!entry) spot[kind].Refuse(fmt::format("the name of a {}", kind));
  return *entry;
}

Pose NamedSpot(const Table& name) {
  const Atlas& island = Island();
  // The order matters if a name is in more than one list: places win over helipads, and helipads
  // over berths.
  if (const auto* place = Find(island.Places, name)) return place->At;
  if (const auto* pad = Find(island.Helipads, name)) return pad->At;
  if (const auto* berth = Find(island.Berths, name)) return berth->Boat;
  name.Refuse("the name of a place, helipad or berth");
}

Pose Between(Vec3 from, Vec3 to, float share) {
  // The facing ignores any slope, while the position follows it. A share below 0 or above 1 lands
  // beyond the ends.
  return {from + (to - from) * share, LookRotation(Utils::ProjectXZ(to - from))};
}

/// Beyond its ends, a line goes straight on.
Pose AlongLine(std::vector<Vec3> line, const Table& spot) {
  if (spot.Or("reversed", false)) std::ranges::reverse(line);
  float left = spot.Or("along", 0.0f);
  size_t leg = 0;
  // Stops at the last leg at the latest. With legs of 100 m and 50 m, 120 leaves 20 on the second,
  // a share of 0.4; 180 leaves 80, a share of 1.6, which is 30 m past the end.
  for (; leg + 2 < line.size() && left > Distance(line[leg], line[leg + 1]); ++leg) {
    left -= Distance(line[leg], line[leg + 1]);
  }
  return Between(line[leg], line[leg + 1], left / Distance(line[leg], line[leg + 1]));
}

std::vector<Vec3> Ends(const Runway& strip) { return {strip.Along(0), strip.Along(strip.Length)}; }

Pose StartOf(const Table& spot) {
  const Atlas& island = Island();
  if (spot.Has("runway")) return AlongLine(Ends(Named(island.Runways, spot, "runway")), spot);
  if (spot.Has("lane")) return AlongLine(Ends(Named(island.WaterLanes, spot, "lane")), spot);
  if (spot.Has("road")) return AlongLine(Named(island.Roads, spot, "road").Line, spot);
  if (spot.Has("route")) return AlongLine(Named(island.Routes, spot, "route").Points, spot);
  if (!spot.Has("between")) return NamedSpot(spot["place"]);

  const std::vector<Table> ends = spot["between"].Rows();
  if (ends.size() != 2) spot["between"].Refuse("two spots");
  return Between(ReadSpot(ends[0]).Position, ReadSpot(ends[1]).Position, spot["share"].Float());
}

}  // namespace

Pose ReadSpot(const Table& spot) {
  if (spot.IsText()) return NamedSpot(spot);
  const Pose start = StartOf(spot);
  // The offset uses the facing from before the turn, so turning a spot does not swing its
  // position.
  Pose pose{start.Point(spot.Or("offset", kZero)),
            start.Rotation * AngleAxis(spot.Or("turn", 0.0f), kUp)};
  if (spot.Has("height")) {
    const Vec2 point = Utils::V3ToV2(pose.Position);
    const float surface = std::max(Island().GroundHeight(point), Island().WaterLevel(point));
    // Replaces the height found so far, including the offset's "up". The surface is taken below
    // the final point, and is the higher of land and water.
    pose.Position.y = surface + spot["height"].Float();
  }
  return pose;
}

}  // namespace vandrel
