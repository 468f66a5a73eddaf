#pragma once

#include <deque>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace vandrel {

/// A strip that turns to face the camera. Its pattern's u runs along it and v across it.
class Ribbon : public Drawable {
 public:
  SharedMaterial Surface = MakeMaterial({.Blending = Blend::Alpha, .TwoSided = true});
  float StartWidth = 0.1f;  ///< metres
  float EndWidth = 0.1f;
  Color StartTint = kWhite;
  Color EndTint = kWhite;

 protected:
  struct Knot {
    Vec3 Position;
    float Along;  ///< 0 at the start and 1 at the end
  };

  void SubmitStrip(DrawQueue& queue, const std::vector<Knot>& knots) const;
};

/// A ribbon through the places of other objects: a rope, a tow line.
class LineRenderer : public Ribbon {
 public:
  std::vector<Ref<Object>> Through;  ///< those that are gone are left out

  void Submit(DrawQueue& queue) override;
};

/// A ribbon that its object leaves behind, starting at the object. Disabling it wipes it.
class TrailRenderer : public Ribbon {
 public:
  float Lifetime = 1;  ///< seconds
  float Spacing = 2;   ///< metres between knots

  void OnAfterFrame() override;
  void OnDisable() override;
  void Submit(DrawQueue& queue) override;

 private:
  struct Mark {
    Vec3 Position;
    double Time;
  };

  std::deque<Mark> marks_;  ///< newest first
};

}  // namespace vandrel
