/*
 * Draws the map by turning world positions into picture offsets with one ratio, which OnWake works
 * out from the screen. Each frame moves the picture first, then places the markers relative to it,
 * then stretches the line and turns the arrow towards the destination. Opening, closing and
 * mission changes go through SetFull, which picks the frame's size.
 */
#include "ui/hud/map_gui.h"

#include "core/utils.h"
#include "missions/vandrel.h"
#include "platform/application.h"
#include "player/camera/camera_move.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

constexpr float kLargestToSmall = 3.888f;  ///< the full map's greatest size, to the small one's

const Object& Player() { return *Config::MyCamera->target; }
Object& Icons() { return *Config::MyVandrel->AllMissionMapUI; }

}  // namespace

void MapGui::OnWake() {
  // With minMapSize 180 the limit is about 700 units, and a lower screen gives less. The ratio is
  // then 700 * 0.5 / 5250, or about 0.067 units to a metre.
  const float largest = minMapSize * kLargestToSmall;
  const float scale = myRoot->Owner().NeedAbove<Canvas>().ScaleFactor();
  maxMapSize = std::min(Application::Get().ScreenSize.y * 0.97f / scale, largest);
  ratioMap2D3D = maxMapSize * 0.5f / kWorldReach;
  myMap->SetSize(Vec2(maxMapSize));
  carSizeInit = car->Size();
}

// The missions' icons are the open world's, which has woken by now.
void MapGui::OnStart() {
  for (Object* icon : Icons().Children()) {
    // Keeps the icons in proportion when the screen forced a map below the greatest size.
    icon->SetLocalScale(icon->LocalScale() * (maxMapSize / (minMapSize * kLargestToSmall)));
  }
  ActiveMission(false);
}

void MapGui::ActiveMission(bool yes) {
  // Set before SetFull, which chooses the small frame's size by it.
  isMission = yes;
  SetFull(false);
  if (yes) return;
  Star1 = Star2 = nullptr;
  HideDesitination();
}

void MapGui::OnClick() {
  Config::MyCamera->PlayChangeSound();
  SetFull(!isMaxMap);
  if (isMaxMap) Config::MyControl->TutoGPS->SetActive(false);
}

void MapGui::SetFull(bool full) {
  isMaxMap = full;
  myRoot->SetSize(full ? Vec2(maxMapSize) : isMission ? minMissionMapSize : Vec2(minMapSize));
  Icons().SetActive(full && Config::MissionStep == MissionFree);
  car->SetSize(carSizeInit * (full ? 10.0f : 1.0f));  // it shrinks back, which shows where it is
}

void MapGui::SetDesitination(Object& t) {
  Destination = t;
  ShowDestination(true);
  // Measured at once, so that DestinationDist is right before the next frame.
  Measure();
}

void MapGui::HideDesitination() {
  Destination = nullptr;
  ShowDestination(false);
}

void MapGui::ShowDestination(bool shown) {
  textDistance->Owner().Parent()->SetActive(shown);
  myDestUI->SetActive(shown);
  myLineDestUI->Owner().SetActive(shown);
  myFlecheUI->SetActive(shown);
}

// Needs a destination; both callers make sure of one.
void MapGui::Measure() {
  DestinationDist = Length(Utils::V3ToV2(Destination->Position() - Player().Position()));
}

// Adding the picture's own offset keeps the marker on its spot as the picture scrolls. For the
// player on the small map the two cancel out, leaving the marker in the middle.
void MapGui::Mark(Object& marker, const Ref<Object>& place) const {
  marker.SetActive(static_cast<bool>(place));
  if (!place) return;
  const Vec2 on_picture = Utils::V3ToV2(place->Position()) * ratioMap2D3D;
  marker.SetLocalPosition(myMap->Owner().LocalPosition() + Vec3(on_picture, 0));
}

void MapGui::OnFrame() {
  const Vec3 here = Player().Position();
  const Vec2 scroll = isMaxMap ? Vec2(0) : -Utils::V3ToV2(here) * ratioMap2D3D;
  myMap->Owner().SetLocalPosition(Vec3(scroll, 0));
  Mark(car->Owner(), Config::MyCamera->target);
  car->Owner().SetLocalEuler({0, 0, -Heading(Player().Forward())});
  if (isMaxMap) car->SetSize(Lerp(car->Size(), carSizeInit, 7 * Time::Delta()));
  Mark(*Star1UI, Star1);
  Mark(*Star2UI, Star2);

  ShowDestination(static_cast<bool>(Destination));
  if (!Destination) return;
  Measure();
  Mark(*myDestUI, Destination);
  const Vec3 there = Destination->Position();
  textDistance->Text = fmt::format("{}m", std::lround(DestinationDist));
  myLineDestUI->SetSize({DestinationDist * ratioMap2D3D, 7});
  // The line starts at the player's marker. Unturned it points right, which is a heading of 90,
  // hence 90 minus the heading.
  myLineDestUI->Owner().SetLocalPose(
      {car->Owner().LocalPosition(), FromEuler({0, 0, 90 - Heading(there - here)})});
  myFlecheUI->SetLocalEuler({0, 0, ArrowAngle(here, there)});
}

// The map must have woken first: until then its ratio is 0 and the icon would land in the middle.
void MissionMapUI::SetPosAndId(Vec3 pos, int id) {
  Id->Text = std::to_string(id);
  const float ratio = Config::MyManageDialog->myMap->ratioMap2D3D;
  Owner().Need<Element>().SetOffset(Utils::V3ToV2(pos) * ratio);
}

}  // namespace vandrel
