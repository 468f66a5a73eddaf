/*
 * Flattens tagged text into letters that each carry their own face, size and ink. The parser eats
 * the text from the front, trying a tag at each '<' and otherwise decoding one UTF-8 character.
 * Open tags sit on three stacks, whose tops style the next letter. Icon names are views into the
 * given text, so it must outlive the letters.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace vandrel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::string_view kTagOpenings[] = {"<color=",  "<size=",  "<icon=", "<b>",
                                             "</color>", "</size>", "</b>"};

/// Softer than the pure hues, which glare on a dark panel.
constexpr std::pair<std::string_view, std::uint32_t> kNamedInks[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"grey", 0xA9B4C2},   {"red", 0xFF5F57},
    {"orange", 0xFFB02E}, {"yellow", 0xFFE14D}, {"lime", 0x8CF05A},   {"green", 0x3DCB6C},
    {"cyan", 0x52D9FF},   {"blue", 0x4D9BFF},   {"purple", 0xC08CFF},
};

// Accepts a whole number from 0 to 65535 and nothing around it: "24" gives 24, while "24px", "-3"
// and an empty text give none.
std::optional<float> ParseSize(std::string_view text) {
  std::uint16_t size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return size;
}

std::optional<Color> ParseInk(std::string_view text) {
  for (const auto& [name, rgb] : kNamedInks) {
    if (name == text) return Color::Hex(rgb);
  }
  return Color::Parse(text);
}

/// Removes one UTF-8 sequence from the front. Empty when the end of the text cuts it off.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  // Needs a text that is not empty, which the loop in Parse ensures.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0) return kReplacement;

  // The lead byte tells how many bytes follow and how many of its own bits count. E2 82 AC has two
  // to follow: the lead leaves 2, the next byte makes it 0x82 and the last 0x20AC.
  int remaining = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t code = lead & (0x3F >> remaining);
  for (; remaining > 0; --remaining) {
    if (text.empty()) return std::nullopt;
    // The byte that does not fit is left in place, to be read as the start of the next character.
    if ((text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

bool IsCutOffTag(std::string_view rest) {
  // Both ways round are needed: "<col" is the start of an opening, while "<color=re" has gone past
  // one.
  return rest.find('>') == std::string_view::npos &&
         std::ranges::any_of(kTagOpenings, [rest](std::string_view opening) {
           return opening.starts_with(rest) || rest.starts_with(opening);
         });
}

class Parser {
 public:
  explicit Parser(const TextStyle& style)
      : faces_{style.Face}, sizes_{style.Size}, inks_{style.Ink} {}

  std::vector<Letter> Parse(std::string_view text) && {
    while (!text.empty()) {
      if (text.front() == '<') {
        if (IsCutOffTag(text)) break;
        const std::size_t close = text.find('>');
        // A '<' that opens no known tag falls through and is taken as a plain character.
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
          text.remove_prefix(close + 1);
          continue;
        }
      }
      if (const auto code = TakeCharacter(text)) {
        letters_.push_back({*code, {}, faces_.back(), sizes_.back(), inks_.back()});
      }
    }
    return std::move(letters_);
  }

 private:
  /// False for anything that is no tag of ours, which is then shown as it is written.
  bool ApplyTag(std::string_view tag) {
    if (tag == "/color") return Close(inks_);
    if (tag == "/size") return Close(sizes_);
    if (tag == "/b") return Close(faces_);
    if (tag == "b") {
      faces_.push_back(Typeface::Bold);
      return true;
    }

    // Without an '=' the npos wraps round to 0 and the value is the whole tag. The checks on how
    // the tag starts then turn it away.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("icon=")) {
      letters_.push_back({kReplacement, value, Typeface::Icons, sizes_.back(), inks_.back()});
      return true;
    }
    if (auto ink = ParseInk(value); ink && tag.starts_with("color=")) {
      // Fading the style fades coloured parts with it. The front is the style's own ink, so nested
      // tags do not multiply: at alpha 0.5, an opaque colour inside another still gets 0.5.
      ink->A *= inks_.front().A;
      inks_.push_back(*ink);
      return true;
    }
    if (const auto size = ParseSize(value); size && tag.starts_with("size=")) {
      sizes_.push_back(*size);
      return true;
    }
    return false;
  }

  template <typename T>
  static bool Close(std::vector<T>& nested) {
    // The lowest entry is the style's own and must stay, since the stacks are read without a
    // check. A closing tag too many is swallowed.
    if (nested.size() > 1) nested.pop_back();
    return true;
  }

  std::vector<Typeface> faces_;
  std::vector<float> sizes_;
  std::vector<Color> inks_;
  std::vector<Letter> letters_;
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, const TextStyle& style) {
  return Parser(style).Parse(text);
}

}  // namespace vandrel
