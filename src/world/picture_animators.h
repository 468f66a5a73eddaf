#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/render.h"

namespace vandrel {

/// Moves the pattern of its object's renderer. Only the x of `Speed` counts.
class PatternMover : public Component {
 public:
  Vec2 Speed{0};
  int frameSkip = 0;  ///< it acts on one frame in this many, and is slower by as much

  void OnWake() override { renderer_ = Owner().Need<MeshRenderer>(); }
  void OnStart() override { Renderer().Surface()->PatternOffset = Vec2(0); }
  void OnFrame() override;

 protected:
  MeshRenderer& Renderer() const { return *renderer_; }
  /// Moves on by a frame, and starts again from 0 once past `period`.
  float Advance(float period);

 private:
  virtual void Move() = 0;

  int frames_ = 0;
  float travelled_ = 0;
  Ref<MeshRenderer> renderer_;
};

/// Scrolls this object's pattern sideways.
class TextureAnimator : public PatternMover {
  void Move() override { Renderer().OwnSurface().PatternOffset = {Advance(1), 0}; }
};

/// Scrolls this object's pattern vertically, as a waterfall.
class TextureAnimatorCascade : public PatternMover {
  void Move() override { Renderer().OwnSurface().PatternOffset = {0, Advance(1)}; }
};

/// Drifts the pattern in a circle, as on a lake, on everything that shares the material.
class TextureAnimatorLac : public PatternMover {
 public:
  Vec2 Amplitude{0};  ///< only its x counts

 private:
  void Move() override;
};

/// Leafs through sprites, forth and back.
class SpriteAnimator : public Component {
 public:
  Ref<Image> myImage;
  std::vector<Sprite> allSprite;
  float TimeInterval = 0.1f;

  void OnEnable() override;
  void OnFrame() override;

 private:
  int direction_ = 1;
  int index_ = 0;
  float waited_ = 0;
};

/// Fades an image to black, holds it there for a moment and clears it again, once.
class FadeIn : public Component {
 public:
  Ref<Image> img;
  float speed = 2;  ///< whole fades a second

  void OnFrame() override;

 private:
  enum class Stage { Darkening, Black, Clearing, Done };

  Stage stage_ = Stage::Darkening;
  float count_ = 0;
};

}  // namespace vandrel
