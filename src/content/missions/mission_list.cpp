/*
 * Turns the mission tables into missions in the world. MissionTables reads the files in playing
 * order, and AddMissions gives each row a spawn, a MissionOne filled by Define, a stage template
 * and a sign. Each stage is also built once and destroyed at load, so parent must still be asleep
 * when AddMissions is called.
 */
#include "content/missions/mission_list.h"

#include "content/missions/mission_sign.h"
#include "content/missions/spawns.h"
#include "content/missions/stages.h"
#include "missions/spawn_one.h"
#include "player/boarding/interactive_object.h"

namespace vandrel {
namespace {

void Define(MissionOne& mission, const Table& row) {
  mission.Name = row["name"].As<std::string>();
  mission.Desc = row["description"].As<std::string>();
  mission.CashPrice = row["reward"].Int(0, 1'000'000);
  // The names carry no values, so their order has to follow the enum; the same goes for the zones
  // below.
  mission.Type = row["type"].Choice<Config::MissionTypeEnum>(
      {"Timeleft", "Stars", "ChecklistStar", "ChecklistSatisfaction", "BucketStar",
       "ChecklistFollow", "ChecklistRings", "RazmotteStar", "DockerStar", "TimeleftStar", "Race",
       "Rockets", "CheckpointCar", "Gangster"});
  mission.Airport = row["zone"].Choice<Config::AirportEnum>({"city", "nuclear", "campaign",
                                                             "desert", "port", "island", "church",
                                                             "lake", "japan", "middle", "track"});
  // A missing limit or star threshold is read as 0.
  mission.MaxSpeed = row.Or("max_speed", 0.0f, 0, 150);  // m/s
  mission.Palier3Stars = row.Or("three_stars", 0.0f, 0, 10'000);
  mission.Palier2Stars = row.Or("two_stars", 0.0f, 0, 10'000);
  mission.HideGrass = row.Or("hide_grass", false);
  mission.HideTraffic = row.Or("hide_traffic", false);
}

/// Builds it once and never wakes it, so that a broken table stops the load and not the mission.
void Rehearse(const Template& stage, Object& asleep) {
  Object& trial = asleep.AddChild(stage.Name);
  stage.Build(trial);
  trial.DestroyNow();
}

}  // namespace

std::vector<Table> MissionTables() {
  const Table order = Table::Load("missions/order.json");
  // More files than NbMission are allowed, as the surplus is handled in AddMissions; fewer are
  // not.
  if (order.Rows().size() < Config::NbMission) {
    order.Refuse(fmt::format("the files of at least {} missions", Config::NbMission));
  }
  std::vector<Table> tables;
  for (const std::string& file : order.ListOf<std::string>()) {
    tables.push_back(Table::Load("missions/" + file + ".json"));
  }
  return tables;
}

std::vector<MissionOne*> AddMissions(Object& parent, Object& map_icons) {
  std::vector<MissionOne*> missions;
  for (const Table& row : MissionTables()) {
    // Numbers follow the missions added so far, from 1. Skipped ones are not added to the list, so
    // once NbMission is reached every later row gets NbMission + 1 and is skipped as well. With
    // DEBUG on none are skipped, and the result can be longer than NbMission.
    const int id = static_cast<int>(missions.size()) + 1;
    if (id > Config::NbMission && !Config::DEBUG) {
      // Read all the same, so that a broken table of theirs stops every start.
      Object& unplayed = parent.AddChild("Unplayed");
      Define(AddSpawn(unplayed, row["spawn"]).Owner().Add<MissionOne>(), row);
      Rehearse(MissionStage(row), unplayed);
      // Takes the spawn, the mission and all else below this object with it, so nothing of the row
      // stays in the world.
      unplayed.DestroyNow();
      continue;
    }

    SpawnOne& spawn = AddSpawn(parent, row["spawn"]);
    auto& mission = spawn.Owner().Add<MissionOne>();
    mission.Id = id;
    Define(mission, row);
    // Few spawns need hold a jump, so finding none is no error.
    if (auto* jump = spawn.AllGO->GetBelow<InteractionBasejump>()) jump->thisMission = mission;
    mission.MissionTemplate = MissionStage(row);
    Rehearse(mission.MissionTemplate, parent);
    AddMissionSign(mission, *spawn.AllGO, map_icons);
    missions.push_back(&mission);
  }
  return missions;
}

}  // namespace vandrel
