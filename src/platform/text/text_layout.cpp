/*
 * Lays rich text out as glyphs placed from the lower left of a box. The parsed letters are
 * measured once at full size, then broken into lines again for each smaller scale until they fit
 * or the least scale is reached. Line breaking works in unshrunk lengths throughout, and the scale
 * is applied only as glyphs are placed. ForEachStroke later repeats the finished glyphs for shadow
 * and outline, so neither affects the layout.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/text/font.h"
#include "platform/text/rich_text.h"

namespace vandrel {
namespace {

/// In font sizes. Lines are centred on their capitals, which is what the eye takes for the middle.
constexpr float kCapitalHeight = 0.711f;
/// Icons have a margin of their own, so they are set a little larger than the letters beside them.
constexpr float kIconScale = 1.2f;
constexpr float kShrinkStep = 0.95f;
/// Lets a text fit a box that was sized from its own extent.
constexpr float kSlack = 0.01f;

struct Measured {
  Letter Source;
  std::uint32_t Glyph;
  float Advance;

  // Control characters such as the line break count as blank. Icons do not, as the parser gives
  // them a code above the space.
  bool IsBlank() const { return Source.Code <= ' '; }
};

struct Line {
  std::span<const Measured> Letters;
  float Width = 0;
  float Size = 0;  ///< of its largest letter
};

std::vector<Measured> Measure(const std::vector<Letter>& letters, float tracking) {
  std::vector<Measured> measured;
  measured.reserve(letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    Font& font = Font::Of(letter.Face);
    if (letter.Face == Typeface::Icons) {
      measured.push_back({letter, font.GlyphNamed(letter.Icon), letter.Size * kIconScale});
      continue;
    }
    // Control characters are measured as a space.
    const std::uint32_t glyph = font.GlyphOf(std::max<char32_t>(letter.Code, ' '));
    float advance = font.Advance(glyph);
    // Kerning and tracking apply only between letters of one face. The last letter gets neither,
    // so tracking does not widen the end of the text.
    if (i + 1 < letters.size() && letters[i + 1].Face == letter.Face) {
      advance += tracking + font.Kerning(letter.Code, letters[i + 1].Code);
    }
    measured.push_back({letter, glyph, advance * letter.Size});
  }
  return measured;
}

/// How many letters go on the next line, counting the blanks that end it.
std::size_t NextLineLength(std::span<const Measured> rest, float width, bool& split_word) {
  // With a width of 10 and letters of 3, "ab cd" reaches 9 after the blank and 12 at the c, so the
  // line takes 3 letters.
  std::size_t after_last_blank = 0;
  float pen = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // A line break belongs to the line that it ends, so two in a row make an empty line.
    if (rest[i].Source.Code == '\n') return i + 1;
    pen += rest[i].Advance;
    if (rest[i].IsBlank()) {
      after_last_blank = i + 1;
    } else if (pen > width && i > 0) {
      // With no blank to break at, the word itself is split. At least one letter is always taken,
      // even if it is wider than the line, or BreakLines would never end.
      split_word |= after_last_blank == 0;
      return after_last_blank > 0 ? after_last_blank : i;
    }
  }
  return rest.size();
}

struct Block {
  std::vector<Line> Lines;
  Vec2 Extent{0, 0};
  bool SplitWord = false;
};

Block BreakLines(std::span<const Measured> rest, float width, float line_height) {
  Block block;
  while (!rest.empty()) {
    Line line{rest.first(NextLineLength(rest, width, block.SplitWord))};
    rest = rest.subspan(line.Letters.size());
    float pen = 0;
    for (const Measured& letter : line.Letters) {
      pen += letter.Advance;
      // The width stops at the last visible letter, so blanks at the end do not push the line off
      // its alignment. They do count for the size below, which gives an empty line its height.
      if (!letter.IsBlank()) line.Width = pen;
      line.Size = std::max(line.Size, letter.Source.Size);
    }
    block.Extent = {std::max(block.Extent.x, line.Width), block.Extent.y + line.Size * line_height};
    block.Lines.push_back(line);
  }
  return block;
}

PlacedGlyph Place(const Measured& letter, Vec2 pen, float scale) {
  float size = letter.Source.Size * scale;
  if (letter.Source.Face == Typeface::Icons) {
    // Lowers the icon until its middle meets that of the capitals: at size 100 it drops 24.45 and
    // spans up to 95.55, with its middle at 35.55, half of 71.1.
    pen.y -= size * (kIconScale - kCapitalHeight) / 2;
    size *= kIconScale;
  }
  return {letter.Source.Face, letter.Glyph, pen, size, letter.Source.Ink};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  const Vec2 limit{box.x > 0 ? box.x + kSlack : kUnlimited,
                   box.y > 0 ? box.y + kSlack : kUnlimited};
  const std::vector<Measured> letters = Measure(ParseRichText(text, style), style.Tracking);

  float scale = 1;
  Block block;
  for (;; scale = std::max(scale * kShrinkStep, style.MinScale)) {
    // The limit grows instead of the letters shrinking: a box 190 wide at scale 0.95 breaks lines
    // at 200.
    block = BreakLines(letters, style.Wrap ? limit.x / scale : kUnlimited, style.LineHeight);
    const Vec2 extent = block.Extent * scale;
    // A split word counts as not fitting, so the text shrinks first and splits words only at the
    // least scale.
    const bool fits = !block.SplitWord && extent.x <= limit.x && extent.y <= limit.y;
    if (fits || scale <= style.MinScale) break;
  }

  TextLayout layout{{}, block.Extent * scale, static_cast<int>(block.Lines.size()), scale};
  // The upper edge of the block: a block 40 high, centred in a box of 100, starts at 30 + 40 = 70.
  // In a box of height 0 it starts at 20, centred about the edge.
  float top = (box.y - layout.Extent.y) * style.Align.y + layout.Extent.y;
  for (const Line& line : block.Lines) {
    const float size = line.Size * scale;
    // The baseline that centres capitals in the line: at size 20 and line height 1.25 it lies
    // 19.61 below the top, and capitals 14.22 high then have their middle at 12.5.
    Vec2 pen{(box.x - line.Width * scale) * style.Align.x,
             top - size * (style.LineHeight + kCapitalHeight) / 2};
    for (const Measured& letter : line.Letters) {
      if (!letter.IsBlank()) layout.Glyphs.push_back(Place(letter, pen, scale));
      pen.x += letter.Advance * scale;
    }
    top -= size * style.LineHeight;
  }
  return layout;
}

const TextLayout& CachedTextLayout::Of(const std::string& text, const TextStyle& style, Vec2 box) {
  if (text != text_ || style != style_ || box != box_) {
    // Laid out before the keys are stored, so if this throws, the old keys still match the old
    // layout. The returned reference shows the new content after a later call with other inputs.
    layout_ = LayOutText(text, style, box);
    text_ = text;
    style_ = style;
    box_ = box;
  }
  return layout_;
}

void ForEachStroke(const TextLayout& layout, const TextStyle& style,
                   const std::function<void(const PlacedGlyph& glyph, float grow)>& draw) {
  const auto draw_behind = [&](Vec2 offset, Color ink) {
    for (PlacedGlyph glyph : layout.Glyphs) {
      glyph.Pen += offset * layout.Scale;
      // The alphas multiply, so a faded letter has an equally faded shadow and outline.
      glyph.Ink = ink.WithAlpha(ink.A * glyph.Ink.A);
      // The shadow is widened too, as it is cast by the outlined letter.
      draw(glyph, style.OutlineWidth * layout.Scale);
    }
  };
  if (style.ShadowInk.A > 0) draw_behind(style.ShadowOffset, style.ShadowInk);
  if (style.OutlineWidth > 0) draw_behind({0, 0}, style.OutlineInk);
  for (const PlacedGlyph& glyph : layout.Glyphs) draw(glyph, 0);
}

TextLayout LayOutIcon(std::string_view name, float side, Color ink) {
  const std::uint32_t glyph = Font::Of(Typeface::Icons).GlyphNamed(name);
  return {{{Typeface::Icons, glyph, {0, 0}, side, ink}}, Vec2(side), 1};
}

bool HasIcon(std::string_view name) { return Font::Of(Typeface::Icons).GlyphNamed(name) != 0; }

}  // namespace vandrel
