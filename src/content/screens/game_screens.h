#pragma once

#include "platform/canvas.h"

namespace vandrel {

class ManageDialog;

/// What the rest of the open world's scene is wired to.
struct GameScreens {
  Label& Clock;
  Object& MapIcons;
};

/// The dialog hub with the heads-up display, the dialogs, the vehicle picker and the shop.
GameScreens AddGameScreens(Object& scene);

// Its parts. Each adds itself to one of the hub's canvases, and enters itself in the hub.
/// Gives the full map's holder of the missions' icons.
Object& AddMap(ManageDialog& hub);
void AddMissionDisplay(ManageDialog& hub);
void AddDialogs(ManageDialog& hub);

}  // namespace vandrel
