#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/text_style.h"

namespace vandrel {

/// The coverage of one glyph, rows from the top.
struct GlyphBitmap {
  int Width = 0;
  int Height = 0;
  int Left = 0;  ///< pixels from the pen to the first column
  int Top = 0;   ///< pixels from the baseline up to the first row
  std::vector<std::uint8_t> Coverage;
};

/// A font file. Measures are unhinted and in font sizes. Glyph 0 stands for what the font lacks.
class Font {
 public:
  /// Opened on first use. Throws when the file is missing.
  static Font& Of(Typeface face);
  ~Font();

  std::uint32_t GlyphOf(char32_t code) const;
  std::uint32_t GlyphNamed(std::string_view name);
  float Advance(std::uint32_t glyph) const;
  float Kerning(char32_t left, char32_t right);

  /// `shift` moves the glyph right by part of a pixel; `grow` widens it all round, in pixels.
  GlyphBitmap Rasterise(std::uint32_t glyph, float pixel_size, float shift, float grow);

 private:
  struct Handles;
  explicit Font(Typeface face);

  std::unique_ptr<Handles> handles_;
};

}  // namespace vandrel
