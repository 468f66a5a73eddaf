/*
 * Turns bytes into hex, Base64 and quoted JSON text, and reads Base64 and JSON back. Malformed
 * input makes the free decoding functions answer nullopt, while building a JsonDocument from it
 * throws std::invalid_argument. Both ways of reading JSON run CheckJsonBounds before the parser
 * sees the text, then look a value up by JSON pointer only after checking that the path exists.
 */
#include "platform/encoding.h"

#include <array>
#include <cctype>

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
  // Two digits a byte, leading zero kept, so the 16 bytes give 32 upper-case characters.
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string Base64Encode(std::string_view bytes) {
  // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8.
  // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // The upper limit keeps the cast to int below in range.
  if (text.size() % 4 || text.size() > (1u << 30)) return std::nullopt;
  const size_t pads = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const auto valid = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/';
  };
  // Checked beforehand because EVP_DecodeBlock tolerates blanks around the text. An equals sign
  // outside the counted padding fails here too.
  if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(pads), valid))
    return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  const int count = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                    reinterpret_cast<const unsigned char*>(text.data()),
                                    static_cast<int>(text.size()));
  if (count < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives a count of 3, and taking off 2 pads
  // leaves the single byte "M".
  bytes.resize(static_cast<size_t>(count) - pads);
  return bytes;
}

std::string JsonQuoted(std::string_view text) {
  // Invalid UTF-8 becomes the replacement character; with the default handler dump would throw.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> JsonTextAt(std::string_view document, const std::string& path) {
  try {
    CheckJsonBounds(document, {});
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  // With exceptions off, malformed text parses to a discarded value, which ends as nullopt below.
  const Json root = Json::parse(document, nullptr, false);
  const Json::json_pointer pointer(path);
  if (!root.contains(pointer)) return std::nullopt;
  const Json& value = root[pointer];
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? std::optional(value.dump()) : std::nullopt;
}

struct JsonDocument::Tree {
  Json Root;

  // The pointer leads into Root, so it lasts no longer than the tree. The const operator[] does
  // not check for a missing key, hence contains first.
  const Json* At(const std::string& path) const {
    const Json::json_pointer pointer(path);
    return Root.contains(pointer) ? &Root[pointer] : nullptr;
  }
};

JsonDocument::JsonDocument(std::string_view text, const JsonBounds& bounds)
    : tree_(std::make_unique<Tree>()) {
  CheckJsonBounds(text, bounds);
  try {
    tree_->Root = Json::parse(text);
  } catch (const Json::exception& error) {
    // Turned into the type that CheckJsonBounds throws, so one catch covers both failures.
    throw std::invalid_argument(error.what());
  }
}

// Defaulted here because unique_ptr can delete a Tree only where the type is complete.
JsonDocument::~JsonDocument() = default;
// The source is left without a tree, so it must not be queried afterwards.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;

bool JsonDocument::Has(const std::string& path) const { return tree_->At(path); }

size_t JsonDocument::Count(const std::string& path) const {
  const Json* value = tree_->At(path);
  return value && value->is_array() ? value->size() : 0;
}

std::optional<std::string> JsonDocument::Text(const std::string& path) const {
  const Json* value = tree_->At(path);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

// A number written as 3.0 is held as floating point and gives nullopt.
std::optional<int64_t> JsonDocument::Integer(const std::string& path) const {
  const Json* value = tree_->At(path);
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<int64_t>();
}

std::optional<bool> JsonDocument::Flag(const std::string& path) const {
  const Json* value = tree_->At(path);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

}  // namespace vandrel
