#pragma once

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// A new player's whole game: from an empty save and the main menu through every mission in
/// order, by the game's own buttons, quitting and starting again once on the way. The stars and
/// coins kept at the end must be what the wins pay by the rules.
Case Campaign(const PlaySettings& settings);

}  // namespace vandrel
