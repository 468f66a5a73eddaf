#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

/// 32 upper-case hexadecimal digits. Throws if the system refuses the digest.
std::string Md5Hex(std::string_view bytes);

/// Standard alphabet, with padding.
std::string Base64Encode(std::string_view bytes);
/// Nothing unless the text is whole, padded Base64 of the standard alphabet.
std::optional<std::string> Base64Decode(std::string_view text);

/// A raw deflate stream: no header, no checksum.
std::string DeflateRaw(std::string_view bytes);
/// The bytes of a raw deflate stream, cut off after `most` of them, which ends the inflating.
/// Nothing when the stream is damaged or ends early.
std::optional<std::string> InflateRaw(std::string_view bytes, size_t most);

/// How much JSON text a reader takes. A parsed document costs many times its text, most of all
/// when deeply nested, so a file from outside is measured against these before it is parsed.
struct JsonBounds {
  size_t MostBytes = size_t{1} << 20;
  int MostDepth = 32;  ///< of lists and objects inside one another
};

/// Throws std::invalid_argument when `text` is longer or deeper than `bounds` allow. It looks
/// only at brackets and quotes, in one pass that allocates nothing: the parser finds the rest.
void CheckJsonBounds(std::string_view text, const JsonBounds& bounds);

/// A JSON string, with its quotes.
std::string JsonQuoted(std::string_view text);

/// The text or the number at a path such as "/results/0/name". Nothing when the document is not
/// JSON within the default bounds, or holds neither there.
std::optional<std::string> JsonTextAt(std::string_view document, const std::string& path);

/// A JSON document read once, whose values are then looked up by paths such as "/slots/0/adid".
/// A value of another type than asked for is as good as missing.
class JsonDocument {
 public:
  /// Throws std::invalid_argument with the reason when the text is not JSON within `bounds`.
  explicit JsonDocument(std::string_view text, const JsonBounds& bounds = {});
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;

  bool Has(const std::string& path) const;
  /// Of the array there; 0 for anything else.
  size_t Count(const std::string& path) const;
  std::optional<std::string> Text(const std::string& path) const;
  std::optional<int64_t> Integer(const std::string& path) const;
  std::optional<bool> Flag(const std::string& path) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace vandrel
