/*
 * Runs a banner flight whose clock moves only while the aeroplane flies inside the viewing zone,
 * followed by a landing on water. TimeLeft divides the two halves: above zero, ApplyRules spends
 * it and zone changes are announced; at zero, the instructions turn to the landing and a stop on
 * water wins.
 */
#include "missions/scripts/pub_main.h"

#include "player/camera/camera_move.h"
#include "ui/hud/map_gui.h"
#include "world/weather_change.h"

namespace vandrel {

void PubMain::StartMission() {
  DestinationPosTourist->SetActive(true);
  Map().SetDesitination(*DestinationPosTourist);
  DestinationPos->SetActive(false);
  Hud().CanvasLabel2->SetActive(true);
  ShowTime();

  // Far enough back to keep the banner in the picture.
  CameraMove& camera = *Config::MyCamera;
  camera.goalDistance = 44;
  camera.goalVectorUP = -8;
  camera.minAngle = {-6, 15};
  World().myWeather->SetSpecificTime(0.5f);
}

Routine PubMain::MessageInstruction() {
  Say(msgGoal);
  co_await Seconds(8);
  Say(msgGoodFlight);
  co_await Until([this] { return TimeLeft <= 0; });
  Say(msgOK2);
  co_await Until(IsOnWater);
  co_await Seconds(1);
  Say(msgBrake);
}

void PubMain::ApplyRules() {
  if (TimeLeft <= 0 && IsOnWater() && Aircraft().Speed < 4) {
    World().MissionMustRepawn = true;
    return MissionOK(msgOK, StarsForBoth(), 3);
  }
  if (TimeLeft > 0 && IsFlyingZone && IsFlying()) {
    TimeLeft -= Time::Delta();
    if (TimeLeft <= 0) {
      // An exact zero keeps a negative time off the label. The outer test needs time left, so
      // ActiveEnd runs once from here.
      TimeLeft = 0;
      ActiveEnd();
    }
    ShowTime();
  }
}

void PubMain::EventFlyingZone(bool yes) {
  // Once the banner has been shown for long enough, leaving the zone no longer matters.
  if (TimeLeft <= 0) return;
  if (!yes) {
    Say(msgTouristFar);
  } else if (!IsFlyingZone) {
    // Since IsFlyingZone starts true, a first entry says nothing; only a return after leaving
    // does.
    Say(msgTouristClose);
  }
  IsFlyingZone = yes;
}

void PubMain::ActiveEnd() {
  World().audioOK->Play();
  DestinationPos->SetActive(true);
  Map().SetDesitination(*DestinationPos);
}

void PubMain::ShowTime() const {
  Hud().SetScore2(fmt::format("Timeleft : <color=orange>{:.0f} sec</color>", TimeLeft));
}

}  // namespace vandrel
