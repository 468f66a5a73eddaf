#include <set>

#include "content/vehicles/cars/car.h"
#include "content/vehicles/cars/car_shapes.h"
#include "support/car_test.h"
#include "support/drawing_test.h"

namespace vandrel {
namespace {

std::vector<Config::CarEnum> EveryCar() {
  std::vector<Config::CarEnum> ids;
  for (int id = kFirstCar; id <= static_cast<int>(Config::CarEnum::L12); ++id) {
    ids.push_back(static_cast<Config::CarEnum>(id));
  }
  return ids;
}

TEST(CarTable, EachCarIsOfModestDetailAndOfItsOwnShape) {
  std::set<std::vector<float>> outlines;
  for (const Config::CarEnum id : EveryCar()) {
    const CarDesign& design = DesignOf(id);
    size_t triangles = 0;
    for (const ModelPart& part : PartsOf(design))
      triangles += part.Sculpt().Build().Indices.size() / 3;
    EXPECT_GE(triangles, 1500u) << design.Listing.Name;
    EXPECT_LE(triangles, 5000u) << design.Listing.Name;

    std::vector<float> outline;
    for (const BodyStation& station : design.Body.Stations) {
      outline.insert(outline.end(), {station.Z, station.Top, station.Width});
    }
    EXPECT_TRUE(outlines.insert(outline).second) << design.Listing.Name << " copies another";
  }
}

// The body is drawn round its collider, so that the car does not meet a wall, a bollard or another
// car short of where it is seen to: the collider reaches no more than a hand beyond it.
TEST(CarTable, EachBodyIsDrawnRoundItsCollider) {
  constexpr float kHand = 0.12f;  ///< metres
  for (const Config::CarEnum id : EveryCar()) {
    const CarDesign& design = DesignOf(id);
    std::vector<const BodyShape*> bodies{&design.Body};
    for (const BodyShape& body : design.Bodies) bodies.push_back(&body);
    Bounds drawn;
    for (const BodyShape* body : bodies) {
      for (const Path& ring : body->Rings()) {
        for (const Vec3 point : ring) drawn.Add(body->At + point);
      }
    }
    EXPECT_GE(drawn.Max.z, design.NoseZ() - kHand) << design.Listing.Name;
    EXPECT_LE(drawn.Min.z, design.TailZ() + kHand) << design.Listing.Name;
    EXPECT_GE(drawn.Max.x, design.HalfWidth() - kHand) << design.Listing.Name;
  }
}

/// How far along a ray from `from` in the direction `along` it meets the triangle, if it does.
std::optional<float> Meets(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, p = Cross(along, ac);
  const float det = Dot(ab, p);
  if (std::abs(det) < 1e-9f) return std::nullopt;
  const Vec3 t = from - a, q = Cross(t, ab);
  const float u = Dot(t, p) / det, v = Dot(along, q) / det, distance = Dot(ac, q) / det;
  if (u < 0 || v < 0 || u + v > 1 || distance < 0) return std::nullopt;
  return distance;
}

/// How far along a ray the nearest of the meshes' faces is, or very far.
float Nearest(const std::vector<Mesh>& meshes, Vec3 from, Vec3 along) {
  float nearest = 1e6f;
  for (const Mesh& mesh : meshes) {
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Indices[i + k]].Position; };
      if (const auto distance = Meets(from, along, corner(0), corner(1), corner(2))) {
        nearest = std::min(nearest, *distance);
      }
    }
  }
  return nearest;
}

/// The meshes of the parts whose names begin so, or of all the others.
std::vector<Mesh> Parts(const CarDesign& design, std::string_view prefix, bool named = true) {
  std::vector<Mesh> meshes;
  for (const ModelPart& part : PartsOf(design)) {
    if (part.Name.starts_with(prefix) == named && !part.Hidden) {
      meshes.push_back(part.Sculpt().Build());
    }
  }
  return meshes;
}

/// The shells of the body and of the pieces on it, without the lamps, bars and pipes.
std::vector<Mesh> Shells(const CarDesign& design) {
  MeshBuilder mesh = design.Body.Sculpt();
  for (const BodyShape& body : design.Bodies) {
    mesh.Append(body.Sculpt());
    if (body.At.x > 0) mesh.Append(Mirrored(body.Sculpt()));
  }
  return {mesh.Build()};
}

// Backing into a wall or nosing into another car, the body stops where it is seen to touch: down
// its middle and halfway out, the collider reaches as far as the shell does at either end.
TEST_F(CarTest, EachColliderReachesBothEndsOfItsBody) {
  constexpr float kFew = 0.1f;  ///< metres that a lamp pod may stand proud of it
  constexpr float kBack = 8;    ///< metres from the middle that the rays start
  std::vector<std::pair<const CarDesign*, const Object*>> parked;
  for (const Config::CarEnum id : EveryCar()) {
    parked.emplace_back(&DesignOf(id), &Park(id, kLand + kRight * (20.0f * parked.size())).Owner());
  }
  RunFrames(1);
  for (const auto& [design, body] : parked) {
    const std::vector<Mesh> shells = Shells(*design);
    for (const float across : {0.0f, 0.5f}) {
      for (const Vec3 along : {kForward, -kForward}) {
        float drawn = 0, solid = 0;  // the farthest out from the middle, at any height
        for (float y = design->Ground + 0.3f; y < design->RoofY() + 0.3f; y += 0.1f) {
          const Vec3 from = Vec3(across * design->HalfWidth(), y, 0) - along * kBack;
          drawn = std::max(drawn, kBack - Nearest(shells, from, along));
          const auto hit = Physics::Raycast(body->PointToWorld(from), body->DirectionToWorld(along),
                                            kBack, MaskOf(PlayerVehicleLayer), Triggers::Skip);
          if (hit) solid = std::max(solid, kBack - hit->Distance);
        }
        EXPECT_GT(solid, drawn - kFew)
            << design->Listing.Name << (along.z > 0 ? " at its tail, " : " at its nose, ")
            << across * design->HalfWidth() << " m out";
      }
    }
  }
}

// Seen from the side, the middle of each wheel shows in its arch rather than under a skirt of body.
TEST(CarTable, EachWheelShowsInItsArch) {
  for (const Config::CarEnum id : EveryCar()) {
    const CarDesign& design = DesignOf(id);
    const std::vector<Mesh> body = Parts(design, "Wheel", false);
    const CarWheels& wheels = design.Wheels;
    for (const float axle : {wheels.Front, wheels.Rear}) {
      for (const Vec2 offset : {Vec2(0, 0), Vec2(0.5f, 0.3f), Vec2(-0.5f, 0.3f), Vec2(0, 0.6f)}) {
        const Vec3 from{5, wheels.Radius * offset.y, axle + wheels.Radius * offset.x};
        EXPECT_LE(from.x - Nearest(body, from, -kRight), wheels.Track + wheels.Width / 2)
            << design.Listing.Name << " covers its wheel at z " << from.z << ", y " << from.y;
      }
    }
  }
}

// Shut, the driver's door lies on the body as a piece of it, not standing off it as a slab.
TEST(CarTable, EachDoorShutsFlushWithTheBody) {
  for (const Config::CarEnum id : EveryCar()) {
    const CarDesign& design = DesignOf(id);
    const std::vector<Mesh> door = Parts(design, "DoorLeft");
    const std::vector<Mesh> body = Parts(design, "Body");
    const CarDoorShape& shape = design.Door;
    for (const float along : {0.25f, 0.5f, 0.75f}) {
      for (const float up : {0.3f, 0.7f}) {
        const Vec3 from{-5, Lerp(shape.Bottom, shape.Window, up),
                        Lerp(shape.Front, shape.Back, along)};
        const float to_door = Nearest(door, from, kRight);
        ASSERT_LT(to_door, 10) << design.Listing.Name << " has no door at z " << from.z;
        const float gap = Nearest(body, from, kRight) - to_door;
        EXPECT_LT(gap, 0.02f) << design.Listing.Name << " at z " << from.z << ", y " << from.y;
      }
    }
  }
}

TEST(CarTable, UsesEveryWayOfUnlockingAtPricesThatPlayReaches) {
  using enum Config::UnlockTypeEnum;
  std::set<Config::UnlockTypeEnum> kinds;
  for (const Config::CarEnum id : EveryCar()) {
    const CatalogueRow& row = DesignOf(id).Listing;
    kinds.insert(row.UnlockType);
    EXPECT_EQ(row.UnlockValue, std::floor(row.UnlockValue));
    if (row.UnlockType == Star) {
      EXPECT_LE(row.UnlockValue, Config::NbStars);
    }
  }
  EXPECT_EQ(kinds.size(), 5u);
  // A spawn that picks a car at random picks one of the first two, which anyone may drive.
  EXPECT_EQ(DesignOf(Config::CarEnum::Zubra).Listing.UnlockType, PreUnlocked);
  EXPECT_EQ(DesignOf(Config::CarEnum::Sky).Listing.UnlockType, PreUnlocked);
}

}  // namespace
}  // namespace vandrel
