/*
 * Lets a link out of the game only when it begins with one of the listed schemes, in any letter
 * case, and holds no space or control character.
 */
#include "platform/links.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/log.h"

namespace vandrel {

bool IsSafeLink(std::string_view link) {
  constexpr std::array<std::string_view, 7> kSchemes{
      "https://",     "http://",        "market://",     "amzn://",
      "itms-apps://", "macappstore://", "samsungapps://"};
  const auto starts_link = [link](std::string_view scheme) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return link.size() > scheme.size() &&
           std::ranges::equal(link.substr(0, scheme.size()), scheme, {}, lower);
  };
  return std::ranges::any_of(kSchemes, starts_link) &&
         std::ranges::none_of(link, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
}

void OpenLink(const std::string& link) {
  if (!IsSafeLink(link)) return Log::Error("refused a link to neither the web nor a store");
  Service<LinkOpener>().Open(link);
}

}  // namespace vandrel
