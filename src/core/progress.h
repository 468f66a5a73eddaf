#pragma once

#include <optional>

// The player's balances and wins, as they are kept in the preferences.

namespace vandrel {

/// Both save at once, along with whatever else has been written.
void GainCoins(int amount);
void GainStars(int amount);

/// 0 for a mission never won.
int BestStars(int mission_id);

/// Keeps the stars if they are the best so far, and adds the gain to the total.
void RecordWin(int mission_id, int stars);

int CountMissionsWon();
std::optional<int> FirstMissionNotWon();

}  // namespace vandrel
