/*
 * Turns table rows into spawns, each with a vehicle's kind or a base jump, a place for the
 * character and an object for what is shown. AddSpawn reads the spot, lets AddKind choose the
 * script from the vehicle's id, and then sets what all kinds share. The character's place must be
 * set before the base jump's trigger, which is measured from it.
 */
#include "content/missions/spawns.h"

#include "content/island/island.h"
#include "content/missions/spots.h"
#include "content/vehicles/vehicle_rig.h"
#include "missions/spawn_one.h"
#include "player/boarding/interactive_object.h"

namespace vandrel {
namespace {

/// Where the character appears: on the jetty, or off the vehicle's nose and facing it.
Pose DefaultStand(const Table& at, const Pose& vehicle, Vec3 offset) {
  // A berth given by name has a dry place of its own. Spots given as objects skip this and use the
  // offset.
  for (const Berth& berth : Island().Berths) {
    if (at.IsText() && berth.Name == at.As<std::string>()) return berth.Dry;
  }
  // The offset is in the vehicle's space, and its reverse points back at the vehicle. With {-6, 0,
  // 10}, the character stands 6 m to the left and 10 m ahead, looking back.
  return {vehicle.Point(offset), LookRotation(vehicle.Rotation * -offset)};
}

/// The kind of spawn for a vehicle, and how far from it the character stands.
std::pair<VehicleSpawnOne&, Vec3> AddKind(Object& object, const Table& row) {
  // The hundreds give the kind: 1 to 99 are aeroplanes, 100 to 199 cars, 200 to 299 helicopters
  // and 300 to 399 boats.
  switch (row["vehicle"].Int(1, 399) / 100) {
    case 0: {
      auto& spawn = object.Add<AirplaneSpawnOne>();
      spawn.IsWaterMission = row.Or("water", false);
      return {spawn, {-9, 0, 15}};
    }
    case 1: {
      auto& spawn = object.Add<CarSpawnOne>();
      spawn.RandomCar = row.Or("random", false);
      return {spawn, {-5, 0, 6}};
    }
    case 2:
      return {object.Add<HelicopterSpawnOne>(), {-6, 0, 10}};
    default:
      return {object.Add<BoatSpawnOne>(), {-6, 0, 0}};
  }
}

std::vector<int> IdsOr(const Table& row, const char* key) {
  return row.Has(key) ? row[key].ListOf<int>() : std::vector<int>();
}

}  // namespace

SpawnOne& AddSpawn(Object& parent, const Table& row) {
  const Pose at = ReadSpot(row["at"]);
  Object& object = parent.AddChild("Spawn", at.Position, at.Rotation);

  Ref<SpawnOne> spawn;
  // For a base jump: 6 m behind the spot, facing it.
  Vec3 stand_off{0, 0, -6};
  if (row.Has("vehicle")) {
    const auto [kind, offset] = AddKind(object, row);
    kind.VehicleID = row["vehicle"].As<int>();
    kind.Recommended = IdsOr(row, "recommended");
    kind.BlackList = IdsOr(row, "blacklist");
    spawn = kind;
    stand_off = offset;
  } else {
    spawn = object.Add<BasejumpSpawnOne>();
  }

  spawn->DontCareRespawnChoice = !row.Or("respawn", true);
  spawn->AllGO = object.AddChild("Shown");
  spawn->SpawnCharacter = object.AddChild("Stand");
  spawn->SpawnCharacter->SetPose(row.Has("stand") ? ReadSpot(row["stand"])
                                                  : DefaultStand(row["at"], at, stand_off));
  // A base jump is offered a few steps ahead of where the player appears.
  if (!row.Has("vehicle")) {
    const Vec3 ahead = spawn->SpawnCharacter->WorldPose().Point({0, 1, 3});
    // The point is in world space, so it is brought into the spawn's own space. A "stand" may face
    // another way than the spawn does.
    AddBoardingTrigger(*spawn->AllGO, "Jump off", Inverse(at.Rotation) * (ahead - at.Position),
                       1.5f)
        .Owner()
        .Add<InteractionBasejump>();
  }
  return *spawn;
}

void AddFreeSpawns(Object& parent) {
  for (const Table& row : Table::Load("spawns.json").Rows()) AddSpawn(parent, row);
}

}  // namespace vandrel
