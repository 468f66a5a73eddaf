/*
 * Forwards the static Input calls to the one InputState that Runtime holds. Post only queues, and
 * InputState::Dispatch later folds the queue into the state that the queries here read, so their
 * answers change between frames rather than on posting.
 */
#include "platform/input.h"

#include <algorithm>
#include <utility>

#include "platform/input/input_state.h"

namespace vandrel {
namespace {

InputState& State() { return Runtime::Get<InputState>(); }

}  // namespace

void Input::Post(InputEvent event) { State().posted_.push_back(std::move(event)); }

void Input::Bind(InputBindings bindings) {
  // Axis and Advance pair a binding with its value by position, so both lists must change
  // together. Rebinding starts each axis again from 0.
  State().axes_.assign(bindings.Axes.size(), {});
  State().bindings_ = std::move(bindings);
}

// When two bindings share a name, the first one answers.
float Input::Axis(std::string_view name) {
  const auto& bound = State().bindings_.Axes;
  const auto found = std::ranges::find(bound, name, &AxisBinding::Name);
  return found == bound.end() ? 0 : State().axes_[found - bound.begin()].Value;
}

bool Input::Held(Key key) { return State().keys_.Held(key); }
bool Input::Pressed(Key key) { return State().keys_.Pressed(key); }
bool Input::Released(Key key) { return State().keys_.Released(key); }
bool Input::BackPressed() { return std::ranges::any_of(State().bindings_.Back, Pressed); }
bool Input::AnythingHeld() { return State().keys_.AnyHeld() || State().buttons_.AnyHeld(); }

bool Input::PointerHeld(PointerButton button) { return State().buttons_.Held(button); }
bool Input::PointerPressed(PointerButton button) { return State().buttons_.Pressed(button); }
bool Input::PointerReleased(PointerButton button) { return State().buttons_.Released(button); }
Vec2 Input::PointerPosition() { return State().pointer_; }

Vec3 Input::Acceleration() { return State().acceleration_.value_or(kZero); }
bool Input::HasAccelerometer() { return State().acceleration_.has_value(); }
bool Input::HasGamepad() { return !State().pads_.empty(); }
InputDevice Input::LastDevice() { return State().last_device_; }

// At most one entry is open: an earlier one is cancelled first. Only a weak reference is kept, so
// the caller must hold the returned pointer for as long as typing should go on.
std::shared_ptr<const TextEntry> Input::OpenTextEntry(TextEntry entry) {
  if (const auto earlier = State().OpenEntry()) earlier->Status = TextEntry::State::Cancelled;
  auto opened = std::make_shared<TextEntry>(std::move(entry));
  State().entry_ = opened;
  return opened;
}

std::shared_ptr<const TextEntry> Input::CurrentTextEntry() { return State().OpenEntry(); }

// The span views a vector that the next Dispatch clears, so it must not be kept beyond the frame.
std::span<const InputEvent> Input::Events() { return State().frame_events_; }
void Input::Consume(Key key) { State().keys_.Consume(key); }

}  // namespace vandrel
