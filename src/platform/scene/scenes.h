#pragma once

#include <functional>
#include <string>

#include "platform/scene/event.h"

namespace vandrel {

class Object;

struct SceneRecipe {
  /// Adds the scene's roots as children of `scene`. They wake together afterwards.
  std::function<void(Object& scene)> Build;

  /// Optional heavy work on plain data, done on another thread before each Build. It must not
  /// touch objects, Refs or the log.
  std::function<void()> Prepare;
};

/// Scenes by name. One is current at a time; a switch happens between two frames and destroys
/// every object that is not kept across scenes.
class Scenes {
 public:
  static void Add(const std::string& name, SceneRecipe recipe);

  /// Switches before the next frame. Throws for an unknown name.
  static void Load(const std::string& name);

  /// Prepares the scene while frames go on, and holds the switch back until Release.
  static void LoadInBackground(const std::string& name);

  /// Whether the scene being loaded has only the switch left to do.
  static bool IsPrepared();

  /// Lets the held scene in, as soon as it is prepared.
  static void Release();

  /// Empty before the first load.
  static const std::string& Current();

  /// After the new scene's objects have woken, before they start.
  static Event<>& Loaded();
};

}  // namespace vandrel
