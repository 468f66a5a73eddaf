#pragma once

#include "platform/scene.h"

namespace vandrel {

class DrawQueue;

/// A component that shows in the scene for as long as it runs. Disable it to hide it.
class Drawable : public Component {
 public:
  /// Adds what there is to see from the queue's view. It is never called with the null back end,
  /// and must change nothing that the game can read.
  virtual void Submit(DrawQueue& queue) = 0;

  // An override of either must call the one here.
  void OnEnable() override;
  void OnDisable() override;

 private:
  size_t slot_ = 0;  ///< its place in the list that Graphics keeps
};

}  // namespace vandrel
