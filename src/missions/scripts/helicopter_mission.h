#pragma once

#include "missions/mission_script.h"
#include "player/control_manager.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

class ClignoteMesh;

/// What the missions flown in a helicopter share: the helicopter, and the blinking marker on the
/// helipad where most of them end.
class HelicopterMission : public MissionScript {
 public:
  Ref<ClignoteMesh> myHelipadWarn;

 protected:
  static HelicopterPhysics& Heli() { return *Controls().MyHeli; }
  /// Resting on its skids inside the end zone.
  bool HasLanded() const { return IsInEndTrigger && Heli().IsOnGround; }
  void BlinkHelipad(bool on) const;
};

/// A helicopter mission with a tool slung under it: the camera stands back and looks down, and the
/// speed cap eases towards a goal that slow zones lower.
class SlungToolMission : public HelicopterMission {
 public:
  float Camera_Distance_Coef = 1.2f;
  float Camera_Angle_Slow = 22;  ///< degrees, inside a slow zone
  float Camera_Up = -4;          ///< metres, once high above the ground

  /// Where the tool is used first and next, and the helipad; each shown while it is the place to
  /// go.
  Ref<Object> DestinationPos1, DestinationPos2, DestinationPos3;

  float CurrentCameraAngle = 0;  ///< degrees
  float CurrentSpeed = 0;        ///< m/s, the cap applied now
  float GoalSpeed = 0;           ///< m/s

  void EventSlowIn(float SlowSpeed);
  virtual void EventSlowOut() = 0;

 protected:
  void Ease() override;
  /// The mission's own cap; without one, the helicopter's top speed.
  float MissionSpeed() const;
  /// Shows where the tool is used next, and hides the marker before it.
  static void PointAt(const Ref<Object>& marker, const Ref<Object>& before = {});
  static void HideMarkers(std::initializer_list<Ref<Object>> markers);
  /// Hooks the action button to OnActionBT, and offers that set of buttons.
  void TakeActionButton(ControlManager::HeliButtons buttons);
  void OnDisable() override;

  virtual void OnActionBT(bool /*on*/) {}

 private:
  Ref<HelicopterPhysics> hooked_;
};

class Aimant;

/// A slung-magnet mission: take a load, set it down on the platform, land on the helipad.
class MagnetMission : public SlungToolMission {
 public:
  float Camera_Angle_Fast = 15;  ///< degrees, once out of a slow zone
  int Step = 0;                  ///< 1 once the magnet has first taken something
  Ref<Aimant> MyAimant;

  virtual void EventGetAttach();
  void EventGetOneMoreTrash(bool ok);
  void EventSlowOut() override;

 protected:
  /// Sets the magnet's button going, and hides the markers and the helipad's blinking.
  void TakeMagnet();
  /// Lit, and on the map, once the load is down.
  void PointAtHelipad();
  void OnActionBT(bool on) override;
};

}  // namespace vandrel
