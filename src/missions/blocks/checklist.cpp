/*
 * Runs a list of cockpit tasks as a coroutine that shows one line, polls its condition, ticks it
 * and moves on. The subclasses supply the lines and the last pause, while the base keeps the order
 * and sets ChecklistOK at the end. The conditions read the controls afresh at each poll, so a task
 * already done is ticked at once.
 */
#include "missions/blocks/checklist.h"

#include "player/control_manager.h"
#include "ui/hud/mission_gui.h"
#include "ui/manage_dialog.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/cockpit/cockpit_switch.h"
#include "vehicles/cockpit/tool_radio.h"
#include "vehicles/effects/lights_manager.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

const ControlManager& Controls() { return *Config::MyControl; }

// The kept aircraft, not the driven one: a pilot who has stepped out still has the lights on.
bool AreLightsOn(const FlyingVehicle* aircraft) {
  // No aircraft counts as lights off, so the checklist waits. Both the collision and the position
  // lights must be on.
  return aircraft && aircraft->thisLights->blightCollision && aircraft->thisLights->blightPosition;
}

bool HasCalledTower(const ToolRadio& radio) { return radio.isAskedLand || radio.isAskedTakeOff; }

// MyAircraft must be set before this is asked, which happens both when the lines are built and for
// the last pause.
bool GearRetracts() {
  return Controls().MyAircraft->hasAnimGear && !Controls().MyAircraft->hasWaterLanding;
}

}  // namespace

void Checklist::StartChecklist() {
  ChecklistOK = false;
  Start(ChecklistInstructionFct());
}

Routine Checklist::ChecklistInstructionFct() {
  const Ref<MissionGui> hud = Config::MyManageDialog->myMissionGui;
  // Held by the coroutine for its whole run, so the reference to the current line stays valid
  // across the waits.
  const std::vector<Line> lines = Lines();
  for (CurrentCheck = 0; CurrentCheck < std::ssize(lines); ++CurrentCheck) {
    const Line& line = lines[CurrentCheck];
    hud->SetNewCheck(line.Text);
    while (!line.IsDone()) co_await Seconds(Config::ActiveWaitCoroutineHz);
    hud->SetCheckOK();
    // A task undone during this pause is not asked for again, as each line is polled only until it
    // first holds.
    co_await Seconds(&line == &lines.back() ? LastPause() : kPause);
  }
  hud->SetCheckAllOK();
  ChecklistOK = true;
}

std::vector<Checklist::Line> ChecklistInstruction::Lines() const {
  const auto& texts = Config::AllChecklist;
  std::vector<Line> lines{
      {texts[0], [] { return Controls().myDoor->onOff; }},
      {texts[1], [] { return Controls().mySeatbelt->onOff; }},
      {texts[2], [] { return AreLightsOn(Controls().MyAircraft.Get()); }},
      {texts[3], [] { return HasCalledTower(*Controls().myRadio); }},
  };
  // The gear line is met when the gear is no longer on, so it comes last, after the tower call.
  if (GearRetracts()) lines.push_back({texts[4], [] { return !Controls().MyAircraft->GearON; }});
  return lines;
}

// Without a gear line the tower call is last, and the list completes with no added pause.
float ChecklistInstruction::LastPause() const { return GearRetracts() ? kPause : 0; }

std::vector<Checklist::Line> ChecklistInstructionHeli::Lines() const {
  const auto& texts = Config::AllChecklistHeli;
  return {{texts[0], [] { return AreLightsOn(Controls().MyHeli.Get()); }},
          {texts[1], [] { return HasCalledTower(*Controls().myRadioHeli); }}};
}

}  // namespace vandrel
