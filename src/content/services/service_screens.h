#pragma once

#include "platform/scene.h"

namespace vandrel {

// Each is a canvas of its own above all the game's, runs on real time, and keeps pointer, keys and
// gamepad from the screens beneath it.

void AddInterstitialWaitScreen(Object& parent);
void AddRewardPanel(Object& parent);
void AddClickLock(Object& parent);

/// A row for a column of options. It only shows where the consent service requires one.
void AddPrivacyButton(Object& column);

}  // namespace vandrel
