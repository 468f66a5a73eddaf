/*
 * Translate takes one SDL event at a time, turns its codes into the game's own through the tables
 * below and posts the result to Input; a code without an entry is dropped. Mouse and finger
 * positions both go through ToPixels, so they share one scale and origin. Between events the class
 * keeps the gamepads it has opened and the numbers it has given to fingers. FollowTextEntry works
 * the other way round: it asks Input what the game wants and switches SDL's text input to match.
 */
#include "platform/window/input_devices.h"

#include <optional>
#include <utility>

#include "platform/input.h"

namespace vandrel {
namespace {

// The constructor starts and the destructor stops from this one list, which keeps the two matched.
constexpr Uint32 kSubsystems[] = {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR};

constexpr std::pair<int, Key> kKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_SELECT, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

constexpr std::pair<int, Key> kPadKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadSelect},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightBumper},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadLeftStickClick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::PadRightStickClick},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
};

constexpr std::pair<int, PadAxis> kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
};

constexpr std::pair<int, PointerButton> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, PointerButton::Primary},
    {SDL_BUTTON_RIGHT, PointerButton::Secondary},
    {SDL_BUTTON_MIDDLE, PointerButton::Middle},
};

// Searches from the front, so the first entry with the code wins. An unknown code gives nullopt,
// which callers take as a sign to post nothing.
template <typename Ours, std::size_t N>
std::optional<Ours> LookUp(const std::pair<int, Ours> (&table)[N], int code) {
  for (const auto& [theirs, ours] : table) {
    if (theirs == code) return ours;
  }
  return std::nullopt;
}

// Scancodes name places on the keyboard, not the letters printed there, so a key keeps its meaning
// under any layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
  // Adds the distance from the first code: SDL_SCANCODE_C lies two past A and gives the value two
  // past Key::A. A new Key put inside such a run would shift those after it.
  const auto counted = [code](SDL_Scancode first, Key ours) {
    return static_cast<Key>(static_cast<int>(ours) + (code - first));
  };
  // The letters and the digits after them stand in the same order in both lists.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return counted(SDL_SCANCODE_A, Key::A);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return counted(SDL_SCANCODE_F1, Key::F1);
  return LookUp(kKeys, code);
}

void TranslatePadAxis(const SDL_ControllerAxisEvent& event) {
  const auto axis = LookUp(kPadAxes, event.axis);
  if (!axis) return;
  // SDL counts a stick's Y downwards, the game upwards. The float sign also keeps the division
  // below from being one of integers. A stick pushed fully up reads -32768 and gives 32768 /
  // 32767, a hair over 1.
  const float sign = axis == PadAxis::LeftY || axis == PadAxis::RightY ? -1 : 1;
  Input::Post(PadAxisEvent{*axis, sign * event.value / SDL_JOYSTICK_AXIS_MAX, event.which});
}

/// From shares of the window, counted from its top left.
Vec2 ToPixels(SDL_Window* window, Vec2 share) {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  // Shares count down from the top, pixels up from the bottom: a share of 0.25 in a height of 1000
  // gives 750.
  return {share.x * width, (1 - share.y) * height};
}

}  // namespace

InputDevices::InputDevices(SDL_Window* window) : window_(window) {
  // With these two off, SDL does not make up mouse events from touches or touches from the mouse,
  // which would post one press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Lets the click that brings the window to the front reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  for (const Uint32 subsystem : kSubsystems) SDL_InitSubSystem(subsystem);

  // Stops at the first accelerometer that opens; one that fails leaves the pointer null, and the
  // search goes on.
  for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
  }
}

InputDevices::~InputDevices() {
  // Devices are closed while their subsystems still run, since quitting those would invalidate the
  // handles.
  for (const auto& [id, gamepad] : gamepads_) SDL_GameControllerClose(gamepad);
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  for (const Uint32 subsystem : kSubsystems) SDL_QuitSubSystem(subsystem);
}

void InputDevices::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Only erasing repeats: a held Enter must not press one dialog after another.
      if (auto key = KeyOf(event.key.keysym.scancode);
          key && (!event.key.repeat || key == Key::Backspace)) {
        Input::Post(KeyEvent{*key, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_TEXTINPUT:
      Input::Post(TextEvent{event.text.text});
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateMouse(event);
      break;
    case SDL_MOUSEWHEEL:
      Input::Post(WheelEvent{event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OpenGamepad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseGamepad(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto key = LookUp(kPadKeys, event.cbutton.button)) {
        Input::Post(KeyEvent{*key, event.type == SDL_CONTROLLERBUTTONDOWN, event.cbutton.which});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      TranslatePadAxis(event.caxis);
      break;
    case SDL_SENSORUPDATE: {
      // SDL reports the force that holds the device up; the game wants the pull of gravity.
      const float* force = event.sensor.data;
      // Dividing by minus one g flips the direction and sets the unit: a reading of (0, 9.80665,
      // 0) at rest becomes (0, -1, 0).
      Input::Post(TiltEvent{Vec3(force[0], force[1], force[2]) / -SDL_STANDARD_GRAVITY});
      break;
    }
    case SDL_WINDOWEVENT:
      // A key let go while another window has the focus may go unreported here, and would
      // otherwise stay held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post(ReleaseAllEvent{});
      break;
    default:
      break;
  }
}

void InputDevices::FollowTextEntry() {
  // Compared with SDL's own state, so that calling this every frame starts or stops text input
  // just when the two differ.
  const bool wanted = Input::CurrentTextEntry() != nullptr;
  if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void InputDevices::TranslateMouse(const SDL_Event& event) const {
  // The mouse moves in the desktop's points, which are larger than pixels on a dense screen.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // The half aims at the middle of a point: x = 0 in a window 800 points wide and 1600 pixels
  // across gives 0.5 / 800 * 1600 = 1, midway over the two pixels it covers.
  const auto pixels = [&](int x, int y) {
    return ToPixels(window_, (Vec2(x, y) + 0.5f) / Vec2(width, height));
  };

  if (event.type == SDL_MOUSEMOTION) {
    Input::Post(PointerEvent{PointerPhase::Move, pixels(event.motion.x, event.motion.y)});
  } else if (const auto button = LookUp(kMouseButtons, event.button.button)) {
    const auto phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
    Input::Post(
        PointerEvent{phase, pixels(event.button.x, event.button.y), kMousePointer, *button});
  }
}

void InputDevices::TranslateFinger(const SDL_TouchFingerEvent& event) {
  // Lets touchscreens through and leaves out trackpads, whose fingers do not point at a place in
  // the window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  if (event.type == SDL_FINGERDOWN) {
    // Small numbers stand in for SDL's ids and start over once no finger is down. With 0 and 1
    // down, lifting 0 and pressing again gives 2, so no number is reused during one gesture.
    if (fingers_.empty()) next_finger_ = 0;
    fingers_[event.fingerId] = next_finger_++;
  }
  const auto finger = fingers_.find(event.fingerId);
  // A finger whose press was not recorded has no number, so its moves and its lift are dropped.
  if (finger == fingers_.end()) return;

  const auto phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                     : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                  : PointerPhase::Move;
  Input::Post(PointerEvent{phase, ToPixels(window_, {event.x, event.y}), finger->second});
  // Erased after the post, which still needs the number.
  if (phase == PointerPhase::Up) fingers_.erase(finger);
}

void InputDevices::OpenGamepad(int device_index) {
  // SDL announces a new pad by its device index but names it by instance id in later events,
  // removal included, so the map is keyed by the id.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  // Opening a pad a second time would raise SDL's count of its users, and the single close would
  // no longer free it.
  if (gamepads_.contains(id)) return;
  if (SDL_GameController* gamepad = SDL_GameControllerOpen(device_index)) {
    gamepads_[id] = gamepad;
    Input::Post(PadConnectionEvent{id, true});
  }
}

void InputDevices::CloseGamepad(SDL_JoystickID id) {
  // Takes the entry out of the map and hands it over in one step. A pad that was never opened
  // gives an empty node, and then nothing is closed or posted.
  if (const auto gamepad = gamepads_.extract(id)) {
    SDL_GameControllerClose(gamepad.mapped());
    Input::Post(PadConnectionEvent{id, false});
  }
}

}  // namespace vandrel
