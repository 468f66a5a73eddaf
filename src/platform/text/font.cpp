/*
 * Opens each typeface once with both FreeType and HarfBuzz, and gives widths as shares of the font
 * size, which callers multiply by the size they want. HarfBuzz finds the glyph numbers and widths,
 * and Rasterise loads those same numbers from the FreeType face, so both must read the same file.
 * Icon names and kerned pairs are shaped once and then remembered. Rasterise keeps no result and
 * sets the face's size on each call. The maps and that size change without a lock, so calls must
 * not overlap between threads.
 */
#include "platform/text/font.h"

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace vandrel {
namespace {

constexpr std::size_t kFaceCount = static_cast<std::size_t>(Typeface::Count);
constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
// Indexed by Typeface, so the order must follow the enum: the fourth file, for instance, is
// Display.
constexpr std::array<std::string_view, kFaceCount> kFontFiles = {
    "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf",
    "roboto/unhinted/RobotoCondensed-Bold.ttf",
    "material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
// The libraries' handle types are pointers already, so one level is stripped here for unique_ptr
// to add back.
template <typename Pointer, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<Release>>;
using Buffer = Owned<hb_buffer_t*, hb_buffer_destroy>;

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

void Shape(hb_font_t* font, hb_buffer_t* buffer, std::span<const hb_feature_t> features = {}) {
  // Shaping needs a direction and a script, and nothing here guesses them from the text. Left to
  // right also keeps the left glyph of a pair first, which Kerning relies on.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(font, buffer, features.data(), features.size());
}

}  // namespace

/// FreeType draws the glyphs; HarfBuzz reads the kerning and the ligatures that name the icons.
struct Font::Handles {
  // Members are destroyed in reverse order, so the face goes before the library that it belongs
  // to.
  Owned<FT_Library, FT_Done_FreeType> Library;
  Owned<FT_Face, FT_Done_Face> Face;
  Owned<hb_font_t*, hb_font_destroy> Shaper;
  // Font units in one font size. HarfBuzz measures in these units because the font is given no
  // scale of its own.
  float UnitsPerSize = 1;
  std::unordered_map<std::uint64_t, float> KernedPairs;
  std::unordered_map<std::string, std::uint32_t> NamedGlyphs;
};

Font& Font::Of(Typeface face) {
  static std::array<std::unique_ptr<Font>, kFaceCount> fonts;
  auto& font = fonts.at(static_cast<std::size_t>(face));
  // The slot is filled only once the constructor has succeeded, so a font that failed to open is
  // tried again at the next call.
  if (!font) font.reset(new Font(face));
  return *font;
}

Font::Font(Typeface face) : handles_(std::make_unique<Handles>()) {
  const auto path = fmt::format("{}{}", kFontFolder, kFontFiles.at(static_cast<std::size_t>(face)));
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  const bool failed =
      FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &outlines);
  // Both handles are handed over before the throw, so a library that started is released even when
  // the face did not open. The face stays null if the library itself failed.
  handles_->Library.reset(library);
  handles_->Face.reset(outlines);
  if (failed) throw std::runtime_error(fmt::format("cannot open the font {}", path));

  // HarfBuzz counts references: the font keeps the tables and the file alive after these two
  // owners let go.
  const Owned<hb_blob_t*, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
  const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(file.get(), 0));
  handles_->Shaper.reset(hb_font_create(tables.get()));
  handles_->UnitsPerSize = outlines->units_per_EM;
}

// Defined here because unique_ptr can destroy Handles only where the type is complete.
Font::~Font() = default;

std::uint32_t Font::GlyphOf(char32_t code) const {
  hb_codepoint_t glyph = 0;
  hb_font_get_nominal_glyph(handles_->Shaper.get(), code, &glyph);
  return glyph;
}

std::uint32_t Font::GlyphNamed(std::string_view name) {
  // A new entry starts at 0, so a name that the font lacks is remembered too and not shaped again.
  const auto [known, is_new] = handles_->NamedGlyphs.try_emplace(std::string(name));
  if (is_new) {
    const Buffer buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), name.data(), static_cast<int>(name.size()), 0, -1);
    Shape(handles_->Shaper.get(), buffer.get());
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // A known name folds into a single glyph: the six letters of "flight" come back as one. A name
    // of one byte would give one glyph without any ligature, so it does not count. After shaping,
    // codepoint holds a glyph number and no longer a character.
    if (count == 1 && name.size() > 1) known->second = glyphs->codepoint;
  }
  return known->second;
}

float Font::Advance(std::uint32_t glyph) const {
  return hb_font_get_glyph_h_advance(handles_->Shaper.get(), glyph) / handles_->UnitsPerSize;
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper 32 bits of the key and the right one the lower, so AV and
  // VA are kept apart.
  const auto [known, is_new] = handles_->KernedPairs.try_emplace(std::uint64_t{left} << 32 | right);
  if (is_new) {
    // With ligatures on, a pair such as f and i could merge into one glyph and leave no pair to
    // measure.
    static constexpr hb_feature_t kNoLigatures[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    const Buffer buffer(hb_buffer_create());
    const std::uint32_t pair[] = {left, right};
    hb_buffer_add_utf32(buffer.get(), pair, 2, 0, -1);
    Shape(handles_->Shaper.get(), buffer.get(), kNoLigatures);
    unsigned count = 0;
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // Kerning is what the pair does to the left advance: 1100 units in the pair against 1200
    // alone, at 2000 units per size, gives -0.05. Any other number of glyphs leaves it at 0.
    if (count == 2)
      known->second = placed->x_advance / handles_->UnitsPerSize - Advance(GlyphOf(left));
  }
  return known->second;
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, float pixel_size, float shift, float grow) {
  FT_Face face = handles_->Face.get();
  FT_Glyph shape = nullptr;
  // At 72 dots per inch a point is one pixel, so the size can be given in pixels. Any failure
  // returns an empty bitmap.
  if (FT_Set_Char_Size(face, 0, ToFixed(pixel_size), 72, 72) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(face->glyph, &shape)) {
    return {};
  }

  FT_Stroker stroker = nullptr;
  if (grow > 0 && !FT_Stroker_New(handles_->Library.get(), &stroker)) {
    FT_Stroker_Set(stroker, ToFixed(grow), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border replaces the outline, so what gets filled is the whole glyph grown by the
    // radius and not a hollow ring.
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }

  FT_Vector origin{ToFixed(shift), 0};
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true);
  // Taken only now, because a successful conversion frees the outline and puts a bitmap glyph in
  // its place. On failure this still releases the outline.
  const Owned<FT_Glyph, FT_Done_Glyph> owner(shape);
  if (failed) return {};

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
  GlyphBitmap bitmap{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows),
                     drawn.left, drawn.top};
  for (int y = 0; y < bitmap.Height; ++y) {
    // The pitch may be wider than the visible row. Copying row by row packs the coverage to
    // exactly Width bytes per row.
    const unsigned char* row = drawn.bitmap.buffer + std::ptrdiff_t{y} * drawn.bitmap.pitch;
    bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + bitmap.Width);
  }
  return bitmap;
}

}  // namespace vandrel
