#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace vandrel {

class HeightField;

/// The map covers this many metres each way from the origin.
inline constexpr float kMapReach = 5250;

/// A spot on the ground, a deck or the water, facing the way that a vehicle parked there would.
struct NamedPlace {
  std::string Name;
  Pose At;
};

/// A dead level strip with a clear approach at both ends: a runway, or a seaplane's lane.
struct Runway {
  std::string Name;
  Pose Threshold;  ///< the middle of one end, on the surface, looking along it
  float Length = 0;
  float Width = 0;

  Vec3 Along(float metres) const { return Threshold.Point({0, 0, metres}); }
  /// The same strip, used from its other end.
  Runway Reversed() const {
    return {Name, {Along(Length), Threshold.Rotation * AngleAxis(180, kUp)}, Length, Width};
  }
};

struct Helipad {
  std::string Name;
  Pose At;
  float Radius = 0;
};

/// A mooring at a jetty. Those named ".head" lie off its end and have room for a seaplane's wings.
struct Berth {
  std::string Name;
  Pose Boat;  ///< on the water, facing away from the shore
  Pose Dry;   ///< on the jetty, facing the boat
};

/// Two lanes, one each way, unless it is a circuit.
struct Road {
  std::string Name;
  std::vector<Vec3> Line;  ///< the middle of its surface, a point about every 10 m
  float Width = 0;
  bool Closed = false;  ///< a circuit: its last point is followed by its first
};

/// Where roads end. They meet nowhere else, and one that ends alone has room to turn round.
struct Junction {
  struct Arm {
    size_t Road;  ///< in Atlas::Roads
    bool Starts;  ///< the road's first point is here; otherwise its last
  };

  std::string Name;
  Vec3 Position = kZero;
  std::vector<Arm> Arms;
};

/// Points to pass in order where there is no road: the water circuit, the canyon.
struct Route {
  std::string Name;
  std::vector<Vec3> Points;
};

/// Where everything on the island is. Names begin with their zone's: "middle.apron.1". A look-up
/// by a name that nothing has throws std::out_of_range.
class Atlas {
 public:
  std::vector<NamedPlace> Places;
  std::vector<Runway> Runways;
  std::vector<Runway> WaterLanes;
  std::vector<Helipad> Helipads;
  std::vector<Berth> Berths;
  std::vector<Road> Roads;
  std::vector<Junction> Junctions;
  std::vector<Route> Routes;

  struct Lake {
    Rect Area;  ///< in x and z; its edges lie under dry land
    float Level = 0;
  };
  std::vector<Lake> Lakes;

  /// Centred on the world's origin. The sea's surface is at height 0.
  std::shared_ptr<const HeightField> Heights;

  const Pose& Place(std::string_view name) const { return Named(Places, name).At; }
  const Runway& RunwayNamed(std::string_view name) const { return Named(Runways, name); }
  const Runway& WaterLaneNamed(std::string_view name) const { return Named(WaterLanes, name); }
  const Helipad& HelipadNamed(std::string_view name) const { return Named(Helipads, name); }
  const Berth& BerthNamed(std::string_view name) const { return Named(Berths, name); }
  const Road& RoadNamed(std::string_view name) const { return Named(Roads, name); }
  const Route& RouteNamed(std::string_view name) const { return Named(Routes, name); }

  /// Of the bare land or the sea bed at a world x and z, whatever is built on it.
  float GroundHeight(Vec2 point) const;
  /// Of the lake there, or else of the sea.
  float WaterLevel(Vec2 point) const;

 private:
  template <class T>
  static const T& Named(const std::vector<T>& list, std::string_view name) {
    for (const T& entry : list) {
      if (entry.Name == name) return entry;
    }
    throw std::out_of_range("the island has nothing of that kind named " + std::string(name));
  }
};

}  // namespace vandrel
