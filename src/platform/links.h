#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace vandrel {

/// Whether it leads to the web or to a store. Any other scheme could open a file or run a program.
bool IsSafeLink(std::string_view link);

/// Leaves the game for the browser or the store. A link that is not safe is logged and refused.
void OpenLink(const std::string& link);

/// By itself it opens nothing.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

 private:
  friend void OpenLink(const std::string& link);
  virtual void Open(const std::string& /*link*/) {}
};

/// Gives the link to the desktop's own opener as one argument, with no shell between.
std::unique_ptr<LinkOpener> MakeDesktopLinkOpener();

}  // namespace vandrel
