#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

/// 32 upper-case hexadecimal digits. Throws if the system refuses the digest.
std::string Md5Hex(std::string_view bytes);

/// A JSON string, with its quotes.
std::string JsonQuoted(std::string_view text);

/// The text or the number at a path such as "/results/0/name". Nothing when the document is not
/// JSON, or holds neither there.
std::optional<std::string> JsonTextAt(std::string_view document, const std::string& path);

}  // namespace vandrel
