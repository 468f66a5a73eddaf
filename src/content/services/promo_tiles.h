#pragma once

#include "platform/canvas.h"
#include "services/crosspromo/ias_data.h"

namespace vandrel {

/// Whether the game has a cross-promotion server to ask; without one no tile is added.
bool HasPromoServer();

/// A framed tile that shows one of the publisher's other games, with a "MORE GAMES" ribbon. It
/// shows nothing and takes no press until its picture has come; without a server it is not added.
void AddPromoTile(Object& parent, const Anchoring& where, IASAdSize size = IASAdSize::Square,
                  int offset = 0);

}  // namespace vandrel
