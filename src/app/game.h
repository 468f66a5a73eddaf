#pragma once

#include <filesystem>
#include <optional>

#include "platform/scene.h"
#include "platform/storage.h"
#include "platform/window.h"

namespace vandrel {

/// Which back ends are real. What is left out gets its null twin.
struct GameSettings {
  RuntimeSettings Engine;
  std::optional<std::filesystem::path> DataFolder;
  std::optional<WindowSettings> Display;
  bool Sound = false;
  bool Developer = false;
  int Mission = 0;  ///< a developer's start in this mission; 0 for none
};

/// The whole game, ready to enter its first scene.
class Game {
 public:
  /// Throws for a broken table, a window that cannot be opened, or a data folder that another game
  /// holds.
  explicit Game(const GameSettings& settings);
  ~Game();

  /// Plays in the window, at the game's frame rate, until the player quits.
  void Run();

  Runtime& Loop() { return runtime_; }

 private:
  std::optional<Storage> storage_;  ///< outlives the objects, which may save as they go
  Runtime runtime_;
  Ref<Window> window_;
};

}  // namespace vandrel
