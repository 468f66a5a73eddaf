/*
 * Hands links to the system through SDL; a link that cannot be opened is logged, and the caller is
 * not told.
 */
#include <SDL.h>

#include "platform/links.h"
#include "platform/log.h"

namespace vandrel {
namespace {

class DesktopLinkOpener : public LinkOpener {
  void Open(const std::string& link) override {
    if (SDL_OpenURL(link.c_str()) != 0) Log::Error("cannot open {} ({})", link, SDL_GetError());
  }
};

}  // namespace

std::unique_ptr<LinkOpener> MakeDesktopLinkOpener() {
  return std::make_unique<DesktopLinkOpener>();
}

}  // namespace vandrel
