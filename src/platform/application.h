#pragma once

#include "platform/math.h"
#include "platform/scene.h"

namespace vandrel {

/// The game as the operating system sees it: its screen, its pace and its comings and goings.
/// The window keeps this in step with the real thing; with no window it is just values.
class Application : public System {
 public:
  static Application& Get() { return Runtime::Get<Application>(); }

  /// Ends the game after this frame.
  void Quit() { quit_requested_ = true; }
  bool IsQuitRequested() const { return quit_requested_; }

  bool HasFocus() const { return has_focus_; }

  /// Losing the focus is a pause, and getting it back is a resume.
  void SetFocus(bool has_focus) {
    if (std::exchange(has_focus_, has_focus) != has_focus) Paused.Raise(!has_focus);
  }

  Int2 ScreenSize{1280, 720};  ///< pixels
  float ScreenDensity = 96;    ///< pixels to the inch
  int TargetFrameRate = 60;
  bool KeepScreenAwake = false;

  Event<bool> Paused;  ///< true on leaving the game, false on coming back
  Event<> LowMemory;
  Event<> Quitting;  ///< while every object is still there

 private:
  bool quit_requested_ = false;
  bool has_focus_ = true;
};

}  // namespace vandrel
