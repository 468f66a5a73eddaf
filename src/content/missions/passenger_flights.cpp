/*
 * Builds the stages of the missions flown with aeroplanes that end in a landing.
 * PassengerFlightStages pairs each script's name with a builder, and every builder goes through
 * AddFlight, which adds the script and insists on a destination. The plain flights need no more
 * than that; the rescue, the escort and the busy airport then add their own props and wire them to
 * the script. That order matters, because these builders use or replace the destination AddFlight
 * has checked.
 */
#include "content/island/onlookers.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/theme.h"
#include "content/missions/actors.h"
#include "content/missions/props.h"
#include "content/missions/spots.h"
#include "content/missions/stages.h"
#include "content/player/characters.h"
#include "content/screens/cues.h"
#include "content/vehicles/aeroplanes/aeroplane.h"
#include "content/vehicles/vehicle_effects.h"
#include "missions/actors/aircraft_ai.h"
#include "missions/blocks/checklist.h"
#include "missions/scripts/check_main.h"
#include "missions/scripts/follow_me.h"
#include "missions/scripts/star_mission.h"
#include "missions/scripts/timeleft_main.h"
#include "missions/scripts/traffic.h"
#include "missions/scripts/transport_traffic.h"
#include "missions/scripts/tutorial.h"
#include "platform/animation.h"
#include "platform/render.h"

namespace vandrel {
namespace {

/// Every one of these ends with a landing.
template <class Script>
Script& AddFlight(Object& root, const Table& mission) {
  auto& script = AddScript<Script>(root, mission);
  // AddEndZone sets DestinationPos from the "finish" entry, so an unset one here means that the
  // table has none.
  if (!script.DestinationPos) mission.Refuse("an entry \"finish\"");
  if (mission.Or("checklist", false)) script.myCheckList = root.Add<ChecklistInstruction>();
  if (mission.Has("passengers")) AddPassengers(script, mission);
  return script;
}

// Drops the script that AddFlight returns, so that the function has the same signature as the
// other builders and fits in the table of stages.
template <class Script>
void BuildPlainFlight(Object& root, const Table& mission) {
  AddFlight<Script>(root, mission);
}

void AddWreck(Object& root, const Table& wreck) {
  const Pose at = ReadSpot(wreck["at"]);
  // The tilt is multiplied on the right, so it applies in the wreck's own frame, whichever way the
  // spot faces.
  Object& hulk = root.AddChild("Wreck", at.Position + kUp, at.Rotation * FromEuler({9, 0, 14}));
  // The range is checked before the cast, so a number outside 1 to 18 never becomes an aircraft.
  AddAeroplaneModel(hulk, static_cast<Config::AircraftEnum>(wreck["aeroplane"].Int(1, 18)));
  ParticleSettings smoke = ExhaustSmoke(Color::Hex(0x33302e, 0.7f), 4, 9);
  // Prewarm has the column already standing when the stage starts.
  smoke.EmissionEnabled = smoke.PlayOnEnable = smoke.Prewarm = true;
  smoke.EmissionRate = 6.0f;
  smoke.StartSpeed = 9.0f;
  // Hangs from the root and not from the hulk, whose tilt would lean the smoke over.
  root.AddChild("Smoke", at.Position + kUp, LookRotation(kUp)).Add<ParticleSystem>(smoke);
}

void BuildRescue(Object& root, const Table& mission) {
  auto& script = AddFlight<TimeleftMain>(root, mission);
  script.TimeLeft = mission["seconds"].Float(1, 600);
  script.audioEnd = AddCue(root, Cues().Fanfare, 0.4f);
  AddWreck(root, mission["wreck"]);

  int variety = 0;
  for (const Table& spot : mission["survivors"].Rows()) {
    const Pose at = ReadSpot(spot);
    Object& survivor = root.AddChild("Survivor", at.Position, at.Rotation);
    // Every survivor is wired to the same handler, so the event of any one of them is enough to
    // call it. The counter gives each a different variety.
    MakeOnlooker(survivor, variety++)
        .SetEvent.Subscribe(script, &TimeleftMain::MissionFAILEDmandead);
  }
}

void BuildEscort(Object& root, const Table& mission) {
  auto& script = AddFlight<FollowMe>(root, mission);
  const ComputerFlight leader = AddComputerFlight(root, mission["leader"]);
  script.MaxDistance = mission["lost_at"].Float(50, 2000);
  script.myAi1 = leader.Aircraft;
  script.AircraftAICheck1 = leader.Path;
  // Replaces the end zone as the destination, so it must come after AddFlight. The zone itself
  // stays in the stage, with its trigger still wired to the script.
  script.DestinationPos = leader.Aircraft.Owner();
  AddPin(leader.Aircraft.Owner(), theme::kAmber, 6);
  leader.Aircraft.SetStopFollowEvent.Subscribe(script, &FollowMe::SetEndFollow);
}

void BuildBusyAirport(Object& root, const Table& mission) {
  auto& script = AddFlight<Traffic>(root, mission);
  const std::vector<Table> flights = mission["others"].Rows();
  // Others has a fixed size, and the loop below fills it by index; a different number of flights
  // would overrun it or leave gaps.
  if (flights.size() != script.Others.size()) mission["others"].Refuse("three flights");
  for (size_t i = 0; i < flights.size(); ++i) {
    const ComputerFlight flight = AddComputerFlight(root, flights[i]);
    script.Others[i] = {flight.Aircraft, flight.Path};
  }

  MeshBuilder cross;
  // The turn comes before both boxes, so the bars cross as an X and not as a plus.
  cross.Turn({0, 0, 45}).Box(kZero, {70, 10, 2}).Box(kZero, {10, 70, 2});
  // A child of the end zone, which AddFlight has made certain exists, so the cross hangs over the
  // place to land.
  script.RunwayUnvailable = script.DestinationPos->AddChild("Runway closed", kUp * 34.0f);
  script.RunwayUnvailable->Add<MeshRenderer>(Share(cross.Build()),
                                             MakeMaterial({.Tint = theme::kBrick, .Lit = false}));
}

}  // namespace

StageBuilders PassengerFlightStages() {
  return {
      {"Tutorial", BuildPlainFlight<Tutorial>},
      {"CheckMain", BuildPlainFlight<CheckMain>},
      {"StarMission", BuildPlainFlight<StarMission>},
      {"TransportTraffic", BuildPlainFlight<TransportTraffic>},
      {"TimeleftMain", BuildRescue},
      {"FollowMe", BuildEscort},
      {"Traffic", BuildBusyAirport},
  };
}

}  // namespace vandrel
