#pragma once

#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace vandrel {

/// Rain and snow. The same few drops fill a box that repeats without end, and only the copy round
/// the camera is drawn, so they stay in the world and still keep up with a jet.
class Precipitation : public Drawable {
 public:
  float Rain = 0;  ///< 0 to 1
  float Snow = 0;

  Precipitation();

  void OnAfterFrame() override;
  void Submit(DrawQueue& queue) override;

 private:
  struct Fall;

  void SubmitFall(DrawQueue& queue, const Fall& fall, float strength) const;

  Material surface_;
  std::optional<Vec3> last_eye_;
  Vec3 eye_velocity_ = kZero;
};

}  // namespace vandrel
