#pragma once

#include <vector>

#include "platform/scene.h"

namespace vandrel {

/// Marks an object that is switched off beyond Config::RunwayDistance.
class DistanceRunway : public Component {};

// Marks of objects that matter only from near by.
class DistanceObject : public Component {};
class DistanceObjectMini : public Component {};
class DistanceObjectMission : public Component {};
class DistanceObjectTrack : public Component {
 public:
  float DistanceMax = 800;  ///< metres
};

/// Raises Config::refreshObjectQuality for one frame every few seconds, and on that pulse switches
/// the runway objects by their distance from the camera.
class ManageObject : public Component {
 public:
  float refreshObjectQualityHZ = 2;  ///< seconds between pulses

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Object> player;  ///< the camera rig
  std::vector<Ref<DistanceRunway>> allRunway;
};

/// A mesh, and a flat picture to stand in for it from afar.
class BillboardOne : public Component {
 public:
  Ref<Object> theMesh;
  Ref<Object> theBB;

  void SetMESH() { Show(State::Mesh); }
  void SetBB() { Show(State::Billboard); }
  void SetNO() { Show(State::Neither); }

 private:
  enum class State { Unset, Mesh, Billboard, Neither };

  void Show(State state);

  State currentState = State::Unset;
};

}  // namespace vandrel
