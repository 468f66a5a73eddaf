/*
 * Drives a mission's sign and map icon. Reset sets availability and stars and hides the sign;
 * ChangeDisplay then brings it back with the distance or the description, and OnFrame refreshes
 * the distance while the sign is Far.
 */
#include "missions/mission_one.h"

#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "player/camera/camera_move.h"
#include "ui/hud/map_gui.h"

namespace vandrel {

void MissionOneUI::OnStart() {
  NameUI->Text = fmt::format("MISSION\n<size=200>#{}</size>", Id);
  DescUI->Text = Desc;
  myMapMission->SetPosAndId(SpawnMapUI->Position(), Id);
}

void MissionOneUI::Reset(bool available, int nbstar) {
  isAvailable = available;
  AllUI->SetActive(false);
  nbStars = nbstar;
  if (available) RefreshStars();
  myMapMission->SetStars(nbstar);
}

void MissionOneUI::ChangeDisplay(DisplayLevel step) {
  // Stored even for an unavailable mission, so OnFrame keeps RealtimeDistance current behind a
  // hidden sign.
  ReplicStep = step;
  if (!isAvailable || step < DisplayLevel::Far) return;
  AllUI->SetActive(true);
  DistanceUI->Owner().SetActive(step == DisplayLevel::Far);
  DescUI->Owner().SetActive(step == DisplayLevel::Near);
}

void MissionOneUI::RefreshStars() {
  const Vandrel& world = *Config::MyVandrel;
  // With 2 stars, the surfaces at 0 and 1 light up and the one at 2 stays off.
  for (int i = 0; i < 3; ++i) StarsUI[i]->SetSurface(i < nbStars ? world.StarOn : world.StarOff);
}

void MissionOneUI::OnFrame() {
  if (ReplicStep != DisplayLevel::Far) return;
  RealtimeDistance = Distance(Config::MyCamera->target->Position(), Owner().Position());
  // Rounded to the nearest metre: 149.6 reads 150m.
  DistanceUI->Text = fmt::format("{}m", std::lrint(RealtimeDistance));
}

void MissionOne::OnWake() { mySpawn = Owner().Get<SpawnOne>(); }

}  // namespace vandrel
