#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/scenes.h"

namespace vandrel {

/// The state behind Scenes.
struct SceneLoader {
  struct Request {
    std::string Name;
    std::shared_future<void> Preparation;
    bool InBackground = false;
    bool Held = false;
  };

  void Begin(const std::string& name, bool in_background);
  bool IsPrepared() const;

  /// What the recipe throws comes out here: a scene that cannot be built ends the game.
  void SwitchIfDue();

  bool MayPrepareInBackground = false;
  std::map<std::string, SceneRecipe> Recipes;
  std::string Current;
  std::optional<Request> Next;
  Event<> Loaded;
};

}  // namespace vandrel
