#pragma once

#include <string>

#include "platform/canvas.h"

// Small behaviours for the elements of a screen.

namespace vandrel {

/// Shrinks its canvas if a reference element would take too much of the window's height.
class CanvasManagerSize : public Component {
 public:
  CanvasManagerSize() { SetOrder(-1); }  // before any CanvasSizeStretch

  float maxHeightPourcent = 1;  ///< 0 to 1
  Ref<Element> Etalon;          ///< the reference
  Ref<Image> LimitHeight;       ///< marks the limit, for developers

  float newScale = 1;  ///< by how much it was shrunk

  void OnStart() override;
};

/// Gives an element back the width that a CanvasManagerSize took.
class CanvasSizeStretch : public Component {
 public:
  bool StretchW = false;
  Ref<CanvasManagerSize> myCanvasSize;

  void OnStart() override;
};

class RotateLoading : public Component {
 public:
  float Speed = 0;  ///< degrees a second

  void OnFrame() override { Owner().Rotate({0, 0, Speed * Time::Delta()}); }
};

/// Rests its image at one colour for half the time, and swings it to the other in between.
class ColorLerpUI : public Component {
 public:
  Color col1, col2;
  float Hz = 1;  ///< rad/s

  void OnWake() override { image_ = Owner().Need<Image>(); }
  void OnFrame() override;

 private:
  float Count = 0;
  Ref<Image> image_;
};

/// Draws the eye by playing its object's animation now and then.
class BuyWarning : public Component {
 public:
  float Hz = 3;  ///< seconds between plays
  std::string animName;

  void OnEnable() override { InvokeRepeating(&BuyWarning::PlayAnim, Hz, Hz); }
  void OnDisable() override { CancelInvokes(); }

 private:
  void PlayAnim();
};

}  // namespace vandrel
