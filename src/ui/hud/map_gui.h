#pragma once

#include "ui/feedback.h"

namespace vandrel {

/// The map. Small, it scrolls under the player's marker; full, it stands still and the marker
/// moves. The picture and the markers are placed about the middle of its frame.
class MapGui : public Component {
 public:
  static constexpr float kWorldReach = 5250;  ///< metres from the middle of the picture to its edge

  float minMapSize = 180;
  Vec2 minMissionMapSize{300, 120};

  Ref<Element> myRoot;  ///< the frame
  Ref<Element> myMap;   ///< the picture
  Ref<Element> car;     ///< the player's marker
  Ref<Object> myDestUI;
  Ref<Element> myLineDestUI;  ///< with its pivot at its left end
  Ref<Object> myFlecheUI;     ///< an arrow to the destination, drawn pointing up
  Ref<Label> textDistance;    ///< its parent comes and goes with the destination
  Ref<Object> Star1UI, Star2UI;

  bool isMaxMap = false;
  float ratioMap2D3D = 0;     ///< design units to a metre
  float DestinationDist = 0;  ///< metres over the ground
  Ref<Object> Destination, Star1, Star2;

  void SetDesitination(Object& t);
  void HideDesitination();

  /// Null takes the marker away.
  void SetStar1(Object* t) { Star1 = t; }
  void SetStar2(Object* t) { Star2 = t; }

  void ActiveMission(bool yes);

  /// Opens the full map, or closes it.
  void OnClick();

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetFull(bool full);
  void ShowDestination(bool shown);
  void Measure();
  void Mark(Object& marker, const Ref<Object>& place) const;

  bool isMission = false;
  float maxMapSize = 0;
  Vec2 carSizeInit{0};
};

/// A mission's icon on the full map.
class MissionMapUI : public Component {
 public:
  Ref<Label> Id;
  StarRow Best;

  void SetPosAndId(Vec3 pos, int id);
  void SetStars(int i) const { Best.Light(i <= 3 ? i : 0); }
};

}  // namespace vandrel
