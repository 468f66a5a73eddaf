#pragma once

#include <string>

#include "core/config.h"

namespace vandrel {

/// What it takes to unlock one vehicle or character.
struct UnlockRule {
  std::string Key;  ///< in the preferences: "vehicle-7", "character-2"
  Config::UnlockTypeEnum Type = Config::UnlockTypeEnum::PreUnlocked;
  float Value = 0;  ///< stars, coins, days or videos

  /// Free, or kept for good.
  bool IsOwned() const;
  /// Owned, or its rule is met just now.
  bool IsUnlocked() const;

  int Price() const { return static_cast<int>(Value); }
  int VideosWatched() const;
  /// Until a timed unlock opens, which it does once they are past, not when they reach 0.
  double SecondsLeft() const;

  /// These two write the preferences, and leave the saving to the caller.
  void Keep() const;
  void CountVideo() const;
};

/// Starts the clock of the timed unlocks, if this is the first time that it is read.
double SecondsSinceFirstLaunch();

}  // namespace vandrel
