#pragma once

#include <map>

#include <SDL.h>

namespace vandrel {

/// Turns what SDL reports of keys, mouse, fingers, gamepads and tilt into input events.
class InputDevices {
 public:
  /// A machine that refuses access to gamepads or sensors plays on without them.
  explicit InputDevices(SDL_Window* window);
  ~InputDevices();
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;

  void Translate(const SDL_Event& event);
  /// Shows the system's on-screen keyboard, where there is one, while a text entry is open.
  void FollowTextEntry();

 private:
  void TranslateMouse(const SDL_Event& event) const;
  void TranslateFinger(const SDL_TouchFingerEvent& event);
  void OpenGamepad(int device_index);
  void CloseGamepad(SDL_JoystickID id);

  SDL_Window* window_;
  SDL_Sensor* accelerometer_ = nullptr;
  std::map<SDL_JoystickID, SDL_GameController*> gamepads_;
  std::map<SDL_FingerID, int> fingers_;
  int next_finger_ = 0;
};

}  // namespace vandrel
