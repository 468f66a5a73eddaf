#pragma once

#include "platform/canvas.h"

// The gauges that follow the driven vehicle. "Aiguille" is a needle.

namespace vandrel {

class ToolSpeed : public Component {
 public:
  Ref<Object> rectAiguille;
  Ref<Label> textSpeed;

  float avgSpeed = 0;  ///< the number shown

  void OnEnable() override { avgSpeed = avgSpeed01 = 0; }
  void OnDisable() override { avgSpeed = avgSpeed01 = 0; }
  void OnFrame() override;

 private:
  float avgSpeed01 = 0;
};

/// Its needle goes round once in 100 m.
class ToolAltitude : public Component {
 public:
  bool isSeaLevel = true;  ///< otherwise it reads the height above the ground
  float seaLevel = 0;
  Ref<Object> rectAiguille;
  Ref<Label> textAltitude;

  void OnFrame() override;

 private:
  float currentAngle = 0;
};

/// The artificial horizon.
class ToolHorizontal : public Component {
 public:
  Ref<Object> rectCompass;  ///< the picture of sky and ground
  float pitchToYRatio = 1;  ///< design units to a degree

  void OnFrame() override;
};

}  // namespace vandrel
