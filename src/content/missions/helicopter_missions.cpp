#include "content/missions/mission_effects.h"
#include "content/missions/props.h"
#include "content/missions/stages.h"
#include "content/screens/cues.h"
#include "missions/blocks/checklist.h"
#include "missions/scripts/emergency_copter.h"
#include "missions/scripts/tutorial_heli.h"
#include "world/blinkers.h"

namespace vandrel {
namespace {

/// The end zone on a helipad, with its blinking ring.
template <class Script>
Script& AddHelicopterScript(Object& root, const Table& mission) {
  auto& script = AddScript<Script>(root, mission);
  if (!script.DestinationPos) mission.Refuse("an entry \"finish\"");
  const auto size = mission["finish"]["size"].As<Vec2>();
  script.myHelipadWarn = AddPadMarker(*script.DestinationPos, std::min(size.x, size.y) / 2 - 1);
  if (mission.Or("checklist", false)) script.myCheckList = root.Add<ChecklistInstructionHeli>();
  return script;
}

void BuildRotorSchool(Object& root, const Table& mission) {
  auto& script = AddHelicopterScript<TutorialHeli>(root, mission);
  if (!script.FirstCheck) mission.Refuse("an entry \"rings\"");
  if (!script.Star1Pos) mission.Refuse("an entry \"stars\"");
}

void BuildCliffRescue(Object& root, const Table& mission) {
  auto& script = AddHelicopterScript<EmergencyCopter>(root, mission);
  if (!script.FirstCheck) mission.Refuse("an entry \"rings\"");
  script.audioWarning = AddCue(root, AlarmSound(), 0.5f);
  script.audioWarning->Loop = true;
  script.audioDetach = AddCue(root, EngineSeizing(), 0.9f);
  script.SmokeEffect = root.AddChild("Smoke trail");
  script.SmokeEffect->Add<ParticleSystem>(TrailSmoke(2.5f));
}

}  // namespace

StageBuilders HelicopterStages() {
  return {
      {"TutorialHeli", BuildRotorSchool},
      {"EmergencyCopter", BuildCliffRescue},
  };
}

}  // namespace vandrel
