/*
 * Checks text layout through the list of placed glyphs, then the repainting of a glyph page and
 * text drawn in the world. A glyph's ink, size and pen position tell how tags, wrapping and
 * alignment were applied. Several boxes are sized from measured words, so that the expectations do
 * not hang on the font's exact widths.
 */
#include "platform/text.h"

#include "platform/input.h"
#include "platform/text/glyph_atlas.h"
#include "support/drawing_test.h"

namespace vandrel {
namespace {

TextLayout Unbounded(std::string_view text) { return LayOutText(text, {}, {0, 0}); }

TEST(TextTest, TagsNestAndOnlyOursAreHidden) {
  const auto glyphs =
      Unbounded("a<color=#ff0000>b<size=40><color=#00ff00>c</color>d</size></color>e").Glyphs;
  ASSERT_EQ(glyphs.size(), 5);
  EXPECT_EQ(glyphs[2].Ink, Color::Hex(0x00FF00));
  EXPECT_EQ(glyphs[3].Ink, Color::Hex(0xFF0000));
  EXPECT_EQ(glyphs[3].Size, 40);
  EXPECT_EQ(glyphs[4].Ink, kWhite);
  EXPECT_EQ(glyphs[4].Size, 20);

  // A stray closing tag is hidden, a tag with a value that makes no sense shows all its 10
  // characters, and each broken UTF-8 byte takes one glyph.
  for (const auto& [text, shown] :
       {std::pair{"1<2", 3}, {"<x>", 3}, {"a</color>b", 2}, {"<size=big>", 10}, {"\x80\xC3z", 3}}) {
    EXPECT_EQ(Unbounded(text).Glyphs.size(), shown) << text;
  }
}

TEST(TextTest, AMessageTypedByteByByteNeverShowsItsTags) {
  const std::string message = "Go<size=26>é<color=orange>up</color></size>!";
  size_t shown = 0;
  // Cutting by bytes also splits tags and the two-byte é. If half a tag were drawn, the count
  // would fall once the tag was complete.
  for (size_t length = 0; length <= message.size(); ++length) {
    const size_t now = Unbounded(message.substr(0, length)).Glyphs.size();
    EXPECT_GE(now, shown) << length;
    shown = now;
  }
  EXPECT_EQ(shown, 6);
}

TEST(TextTest, LinesBreakBetweenWordsAndAlign) {
  const float word = Unbounded("runway").Extent.x;
  const TextLayout layout =
      LayOutText("runway runway\nrunway", {.Align = {1, 1}}, {1.5f * word, 200});
  ASSERT_EQ(layout.Lines, 3);
  // Each word has 6 glyphs and the breaks have none, hence 0, 6 and 12. Aligned right in a box 1.5
  // words wide, a line starts half a word in.
  for (const int first : {0, 6, 12}) EXPECT_NEAR(layout.Glyphs[first].Pen.x, word / 2, 0.5f);
  EXPECT_THAT(layout.Glyphs[0].Pen.y, testing::AllOf(testing::Gt(175), testing::Lt(190)));

  EXPECT_EQ(LayOutText("runway", {}, {word, 0}).Lines, 1);
  EXPECT_EQ(LayOutText("runway", {}, {1, 0}).Lines, 6);
}

TEST(TextTest, ShrinksToFitRatherThanSplitAWord) {
  // One word has no place to break, so it shrinks to a little under 0.8 instead.
  const float width = Unbounded("Helicopter").Extent.x * 0.8f;
  const TextLayout layout = LayOutText("Helicopter", {.MinScale = 0.5f}, {width, 100});
  EXPECT_EQ(layout.Lines, 1);
  EXPECT_NEAR(layout.Scale, 0.78f, 0.02f);
  EXPECT_EQ(LayOutText("Helicopter", {.Wrap = false, .MinScale = 0.5f}, {5, 5}).Scale, 0.5f);
}

TEST(TextTest, PairsAreKernedAndIconsFoundByName) {
  EXPECT_LT(Unbounded("AV").Extent.x, Unbounded("A").Extent.x + Unbounded("V").Extent.x - 0.3f);
  EXPECT_TRUE(HasIcon("flight_takeoff"));
  EXPECT_FALSE(HasIcon("flight_sideways"));
  for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
    const std::string caption = KeyCaption(static_cast<Key>(key));
    // Index 0 is the font's sign for a missing character.
    for (const PlacedGlyph& glyph : Unbounded(caption).Glyphs) EXPECT_NE(glyph.Index, 0) << caption;
  }
}

// Only the driver keeps a full page, so a new one has it painted again glyph by glyph.
TEST(GlyphAtlasTest, AFullPageIsPaintedAgainAsItWas) {
  GlyphAtlas atlas(TextureFilter::Mipmapped);
  // New glyphs are added until a second page opens, which shows that the first one is full.
  for (uint32_t glyph = 1; atlas.Pages().size() < 2; ++glyph)
    atlas.Find({.Face = Typeface::Bold, .Index = glyph, .Size = 96, .Shift = 0.25f, .Grow = 1});
  Texture& full = *atlas.Pages().front();
  const Picture first = full.Pixels();
  EXPECT_TRUE(full.ForgetsPixels);
  EXPECT_FALSE(atlas.Pages().back()->ForgetsPixels);
  full.Forget();
  full.Recall();
  EXPECT_TRUE(full.Pixels() == first);
}

using WorldTextTest = DrawingTest;

TEST_F(WorldTextTest, ReadsFromTheLeftAndTheTopAndFollowsItsText) {
  camera_->Background = kBlack;
  Object& sign = Make("Sign");
  sign.SetPosition({0, 0, 4});
  WorldText& text = sign.Add<WorldText>();
  text.Text =
      "<color=#ff0000><icon=square></"
      "color><icon=square>\n<color=#0000ff><icon=square><icon=square>";
  // The first tag is closed before the second square, so that one is white; the last tag stays
  // open to the end and colours the lower row.
  EXPECT_THAT(ColorAt({-0.6f, 0.6f, 4}), LooksLike(Color::Hex(0xFF0000)));
  EXPECT_THAT(ColorAt({0.6f, 0.6f, 4}), LooksLike(kWhite));
  EXPECT_THAT(ColorAt({0.6f, -0.6f, 4}), LooksLike(Color::Hex(0x0000FF)));
  text.Text = "";
  EXPECT_THAT(ColorAt({0.6f, 0.6f, 4}), LooksLike(kBlack));
}

}  // namespace
}  // namespace vandrel
