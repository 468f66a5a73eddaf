#pragma once

#include "platform/scene.h"

namespace vandrel {

class CarUIPatron;
class CtrlButton;
class CtrlButtonCamera;
class CtrlCenterPad;
class CtrlPadCarX;
class CtrlPadCarY;
class CtrlPadXY;
class CtrlThrottle;
class CtrlThrottleXY;
class Image;
class ToolDoors;
class ToolEngine;
class ToolLights;
class ToolRadio;
class ToolSeatbelt;
class ToolSpeed;

/// The on-screen controls, as content has laid them out. "Gaz" is the throttle.
struct ControlPanels {
  Ref<Object> CanvasAllControl;      ///< holds all the rest
  Ref<CtrlCenterPad> ctrlCenterPad;  ///< the unseen surface that orbits the camera
  Ref<ToolLights> myLightsTool;

  Ref<Object> CanvasAirplaneControl;
  Ref<CtrlThrottle> ctrlThrottle;
  Ref<CtrlPadXY> ctrlPitchRoll;
  Ref<CtrlButton> ctrlGears;
  Ref<CtrlButtonCamera> myCtrlCamera;
  Ref<ToolEngine> myEngineTool;
  Ref<ToolRadio> myRadio;
  Ref<ToolDoors> myDoor;
  Ref<ToolSeatbelt> mySeatbelt;
  Ref<ToolSpeed> myToolspeed;
  Ref<Object> goActionAircraft;
  Ref<CtrlButton> goActionAircraftBT;

  Ref<Object> CanvasHeliControl;
  Ref<CtrlThrottleXY> ctrlThrottleHeli;  ///< up and down, and sideways
  Ref<CtrlPadXY> ctrlTurnHeli;
  Ref<CtrlButton> ctrlEngineHeli;
  Ref<CtrlButtonCamera> myCtrlCameraHeli;
  Ref<ToolRadio> myRadioHeli;
  Ref<ToolSpeed> myToolspeedHeli;
  Ref<Object> goCameraBTHeli;
  Ref<Object> goActionHeli;  ///< holds the water and the magnet buttons
  Ref<Object> goActionHeliFire;
  Ref<CtrlButton> goActionHeliWaterBT, goActionHeliDockerBT, goActionHeliFireBT;

  Ref<Object> CanvasCharacterControl;
  Ref<CtrlPadXY> ctrlJoystickChar;
  Ref<Object> goParagliderBTChar, goJumpBTChar;

  Ref<Object> CanvasCarControl;
  Ref<CtrlPadCarX> ctrlTurnCar;
  Ref<CtrlPadCarY> ctrlGazCar;
  Ref<CarUIPatron> patronCar;
  Ref<Object> goNosButton;  ///< the boost
  Ref<Image> imgNosCar;
  Ref<CtrlButtonCamera> myCtrlCameraCar;

  Ref<Object> CanvasBoatControl;
  Ref<CtrlPadCarX> ctrlTurnBoat;
  Ref<CtrlPadCarY> ctrlGazBoat;
  Ref<CarUIPatron> patronBoat;
  Ref<CtrlButtonCamera> myCtrlCameraBoat;
};

/// Hints that vehicles and missions show over the control that they explain.
struct TutorialHints {
  Ref<Object> TutoStart, TutoGaz, TutoGazLand, TutoPad, TutoBrake, TutoGPS, TutoGears;
  Ref<Object> TutoStartHeli, TutoActionHeli, TutoActionHeliFire, TutoGazHeli, TutoPadHeli;
  Ref<Object> TutoParaglider, TutoAboveFire, TutoFillWater, TutoDropWaterAircraft;

  void HideTuto() const {
    for (const Ref<Object>& hint :
         {TutoStart, TutoGaz, TutoGazLand, TutoPad, TutoBrake, TutoGPS, TutoGears, TutoStartHeli,
          TutoActionHeli, TutoActionHeliFire, TutoGazHeli, TutoPadHeli, TutoParaglider,
          TutoAboveFire, TutoFillWater, TutoDropWaterAircraft}) {
      hint->SetActive(false);
    }
  }
};

}  // namespace vandrel
