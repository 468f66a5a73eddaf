#include "platform/encoding.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace vandrel {

using Json = nlohmann::json;

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string JsonQuoted(std::string_view text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> JsonTextAt(std::string_view document, const std::string& path) {
  const Json root = Json::parse(document, nullptr, false);
  const Json::json_pointer pointer(path);
  if (!root.contains(pointer)) return std::nullopt;
  const Json& value = root[pointer];
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? std::optional(value.dump()) : std::nullopt;
}

}  // namespace vandrel
