#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/math.h"
#include "platform/scene.h"

struct SDL_Window;
union SDL_Event;

namespace vandrel {

class InputDevices;

struct WindowSettings {
  std::string Title;
  Int2 Size{1280, 720};
  bool Fullscreen = false;
  bool Offscreen = false;  ///< draws with no display, and takes nothing from the devices
};

/// Its text is meant for the player.
class WindowError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The game's window with its OpenGL ES 3 context. Install it before the renderer.
class Window : public System {
 public:
  /// Throws a WindowError when there is no display or no OpenGL ES 3.
  explicit Window(const WindowSettings& settings);
  ~Window() override;

  void Poll() override;

  /// Shows what Runtime::Draw drew.
  void Present();

 private:
  void Open(const WindowSettings& settings);
  void Close();
  void Handle(const SDL_Event& event);
  void Measure();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<InputDevices> devices_;
  bool offscreen_;
  bool keeps_screen_awake_ = false;
};

}  // namespace vandrel
