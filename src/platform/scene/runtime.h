#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/scene/ref.h"

namespace vandrel {

class World;

/// One kind of engine service (physics, drawing, sound), with its turns in the frame. Systems take
/// the same turn in the order in which they were created, and outlive every object.
class System : public Tracked {
 public:
  virtual ~System() = default;

  /// Takes in what happened outside: devices, other threads.
  virtual void Poll() {}
  /// Hands pointer and key events to components.
  virtual void Dispatch() {}
  /// Moves bodies and reports contacts, after the OnStep callbacks of each physics step.
  virtual void Step() {}
  /// After routines, before the OnAfterFrame callbacks.
  virtual void Animate() {}
  /// After destruction, when the frame's state is final: particles, sound, layout.
  virtual void EndFrame() {}

  // The turns of Runtime::Draw. They must change nothing that the game can read.
  virtual void DrawScene() {}
  virtual void DrawOverlay() {}
};

struct RuntimeSettings {
  uint64_t Seed = 1;

  /// The date at the first frame, from which it then follows the frames' real time. With none, it
  /// is the computer's.
  std::optional<std::chrono::system_clock::time_point> StartDate;

  /// Lets frames go on while a scene is prepared. The number of those frames is up to the machine,
  /// so a run that must repeat exactly leaves this off.
  bool PrepareInBackground = false;
};

/// The engine: the objects, the clocks and the systems. There is one at a time.
class Runtime {
 public:
  explicit Runtime(const RuntimeSettings& settings = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The system of that type, made with its default (null) back end if there is none yet.
  template <class T>
  static T& Get() {
    return slot_<T> ? *slot_<T>.Get() : Install<T>();
  }

  /// Makes the system with a back end of the caller's choice, before anything has asked for it.
  template <class T, class... Args>
  static T& Install(Args&&... args) {
    if (slot_<T>) throw std::logic_error("a system was installed after its first use");
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    slot_<T> = *system;
    Adopt(std::move(system));
    return *slot_<T>;
  }

  /// Advances the game by one frame that took `seconds` of real time.
  void Frame(float seconds = 0.02f);

  /// Draws the state that the last frame left.
  void Draw();

 private:
  static void Adopt(std::unique_ptr<System> system);
  void RunStep();
  void Tell(void (System::*turn)());

  template <class T>
  static inline Ref<T> slot_;

  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<World> world_;
};

/// The seeded stream that the game's rules draw from.
Random& GameRandom();

}  // namespace vandrel
