/*
 * Checks the decoder of animated PNG files against stored pictures from another encoder and
 * against files built here chunk by chunk. ProcessPNGChunks reads a whole file first, then each
 * ComposeNextFrame builds the next frame, which FrameFile hands out as a PNG of its own. Both
 * calls return an empty string on success and the reason on failure, so the tests compare against
 * the empty string or look for words of the reason. Frames must be composed in order, because one
 * may be drawn over what the last left on the canvas.
 */
#include "services/crosspromo/apng_decoder.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/picture.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;

// Opens in binary mode so that no byte is changed on the way. A file that cannot be opened gives
// an empty string, so a missing fixture shows up only in the checks that follow.
std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(VANDREL_PICTURE_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// PNG stores its numbers with the highest byte first: 0x11e60398 becomes the bytes 11 e6 03 98.
std::string Uint(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Short(int value) { return {static_cast<char>(value >> 8), static_cast<char>(value)}; }

/// An animation written by hand, chunk by chunk, for what no encoder would write.
struct Apng {
  // The header is 13 bytes: width, height, 8 bits a sample, the colour type, and three zeros for
  // compression, filter and no interlacing. Colour type 6 is red, green, blue and alpha.
  explicit Apng(int width, int height, int colour = 6) {
    std::string header = Uint(width) + Uint(height) + std::string{8, static_cast<char>(colour)};
    header += std::string(3, '\0');
    bytes = std::string(ApngDecoder::kPngHeader) + ApngDecoder::Chunk("IHDR", header);
  }

  // Describes the frame whose data comes next. The delay is numerator over denominator, 0.1 s by
  // default, and the sequence number is left at 0 in every chunk. Chunks end up in the file in the
  // order of the calls, as each call appends and returns the same object.
  Apng& Control(int width, int height, int x = 0, int y = 0, int dispose = 0, int blend = 0,
                int numerator = 1, int denominator = 10) {
    bytes += ApngDecoder::Chunk(
        "fcTL", Uint(0) + Uint(width) + Uint(height) + Uint(x) + Uint(y) + Short(numerator) +
                    Short(denominator) +
                    std::string{static_cast<char>(dispose), static_cast<char>(blend)});
    return *this;
  }
  /// Rows of filter 0 and the given samples, as one image-data chunk.
  Apng& Data(const std::string& rows, const char* type = "fdAT") {
    // A zlib stream is a two-byte header, the deflated data and a checksum of the data before it
    // was deflated. An fdAT chunk has a sequence number in front of the stream, while IDAT has
    // none.
    const std::string stream =
        std::string("\x78\x9c") + DeflateRaw(rows) + ApngDecoder::CalculatezlibChecksum(rows);
    bytes += ApngDecoder::Chunk(type, std::string(type) == "fdAT" ? Uint(0) + stream : stream);
    return *this;
  }
  // Appends the bytes as they are, which lets a test put in a chunk with a false length or damaged
  // contents.
  Apng& Raw(const std::string& chunk) {
    bytes += chunk;
    return *this;
  }
  // Returns a finished copy and leaves the object open, so it can be called more than once or
  // followed by more chunks.
  std::string End() const { return bytes + ApngDecoder::Chunk("IEND", ""); }

  std::string bytes;
};

// Each row starts with its filter byte, 0 for unfiltered samples: 2 by 2 pixels of 4 bytes give 2
// * (1 + 8) = 18 bytes.
std::string Rows(int width, int height, const std::string& pixel) {
  std::string row(1, '\0');
  for (int x = 0; x < width; ++x) row += pixel;
  std::string rows;
  for (int y = 0; y < height; ++y) rows += row;
  return rows;
}

/// Every frame file, decoded by the engine's own PNG reader.
std::vector<Picture> DecodeAll(const std::string& file, ApngDecoder& decoder) {
  std::vector<Picture> frames;
  EXPECT_EQ(decoder.ProcessPNGChunks(file), "");
  for (size_t i = 0; i < decoder.Frames().size(); ++i) {
    EXPECT_EQ(decoder.ComposeNextFrame(), "");
    std::optional<Picture> frame = Picture::Decode(decoder.FrameFile());
    EXPECT_TRUE(frame) << "frame " << i + 1;
    // A frame that does not decode is left out, so the result can be shorter than the decoder's
    // list.
    if (frame) frames.push_back(std::move(*frame));
  }
  return frames;
}

TEST(ApngDecoderTest, AgreesWithAnotherEncoderForEveryColourTypeFilterAndOperation) {
  for (const char* name : {"colour_l", "colour_rgb", "colour_p", "colour_la", "colour_rgba",
                           "every_filter", "over_previous", "background"}) {
    SCOPED_TRACE(name);
    const std::optional<Picture> strip =
        Picture::Decode(Fixture(std::string(name) + "_expected.png"));
    ASSERT_TRUE(strip);
    ApngDecoder decoder;
    const std::vector<Picture> frames = DecodeAll(Fixture(std::string(name) + ".png"), decoder);
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(static_cast<int>(frames.size()) * frames[0].Height(), strip->Height());
    int wrong = 0;
    // The strip holds the frames one below the other. With three frames of height 8 it is 24 high,
    // and the first frame starts at row 24 - 8 = 16, the last at 0.
    for (size_t i = 0; i < frames.size(); ++i) {
      const Picture& frame = frames[i];
      // Row 0 is the bottom one: the strip's first frame is its top.
      const int below = strip->Height() - static_cast<int>(i + 1) * frame.Height();
      for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
          const PackedColor ours = frame.At(x, y), theirs = strip->At(x, below + y);
          // A clear pixel's colour is not seen.
          const bool same = ours.A == 0 && theirs.A == 0 ? true : ours == theirs;
          // Counted rather than checked one by one, so that a bad frame gives one failure and not
          // one for each pixel.
          wrong += !same;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(ApngDecoderTest, CountsFramesAndTheirTimesWithoutDecoding) {
  const ApngDecoder decoder;
  const auto timing = decoder.GetBasicPNGInfo(Fixture("colour_rgb.png"));
  ASSERT_TRUE(timing);
  EXPECT_THAT(timing->frameTimes, ElementsAre(FloatEq(0.1f), FloatEq(0.05f), FloatEq(0.5f)));

  // These frames have no image data, as only their delays are read. A denominator of 0 stands for
  // 100, so 5 over 0 is 0.05 s, and a numerator of 0 gives no delay at all.
  const std::string made = Apng(2, 2)
                               .Control(2, 2, 0, 0, 0, 0, 1, 10)
                               .Control(2, 2, 0, 0, 0, 0, 5, 0)
                               .Control(2, 2, 0, 0, 0, 0, 0, 10)
                               .End();
  EXPECT_THAT(decoder.GetBasicPNGInfo(made)->frameTimes,
              ElementsAre(FloatEq(0.1f), FloatEq(0.05f), FloatEq(0)));
}

TEST(ApngDecoderTest, ADefaultImageOutsideTheAnimationGivesNoFrames) {
  ApngDecoder decoder;
  EXPECT_THAT(decoder.ProcessPNGChunks(Fixture("default_image.png")),
              HasSubstr("fcTL information missing"));
  EXPECT_TRUE(decoder.GaveNoFrames());
  EXPECT_TRUE(decoder.Frames().empty());

  // The same decoder takes a second file, which fails at its first bytes and must again leave no
  // frames.
  EXPECT_THAT(decoder.ProcessPNGChunks("GIF89a and the rest"), HasSubstr("not a valid PNG"));
  EXPECT_TRUE(decoder.GaveNoFrames());
}

TEST(ApngDecoderTest, PaethPrefersLeftThenAbove) {
  // The arguments are left, above and above left. The estimate is 5 + 0 - 5 = 0, which is nearest
  // to above. In the next line it is 1 + 2 - 3 = 0, and left, at distance 1, is nearest.
  EXPECT_EQ(ApngDecoder::PaethPredictor(5, 0, 5), 0);
  EXPECT_EQ(ApngDecoder::PaethPredictor(1, 2, 3), 1);
  // The checksum of a chunk covers its type and data; IEND has no data, so its name alone gives
  // this value.
  EXPECT_EQ(ApngDecoder::CalculateCRC("IEND"), 0xae426082u);
  EXPECT_EQ(ApngDecoder::CalculatezlibChecksum("Wikipedia"), Uint(0x11e60398));
}

TEST(ApngDecoderTest, BlendsOverByTruncatedWeightsAndKeepsPaletteIndices) {
  ApngDecoder::ImageMetaData meta{.width = 1, .height = 1, .colorType = 6};
  const ApngDecoder::FrameData over{.width = 1, .height = 1, .blendOperation = 1};
  // Blends one pixel over a canvas of one pixel. Both get a filter byte in front, as the decoder
  // works on whole rows, and it is taken off the result.
  const auto blend = [&](const std::string& pixel, std::string canvas) {
    std::string rows = '\0' + pixel;
    canvas.insert(0, 1, '\0');
    ApngDecoder::ApplyFilteringAndBlending(meta, over, rows, canvas, false);
    return canvas.substr(1);
  };
  // The weight of the new pixel is 128/255. Colour: 100 * 128/255 + 200 * 127/255 = 149.8, cut to
  // 149 or 0x95. Alpha goes by the same weights: 64.3 + 127 = 191.3, cut to 191 or 0xbf.
  EXPECT_EQ(blend("\x64\x64\x64\x80", "\xc8\xc8\xc8\xff"), "\x95\x95\x95\xbf");
  // The length is given because the string would otherwise end before the zero alpha.
  EXPECT_EQ(blend(std::string("\x64\x64\x64\x00", 4), "\xc8\xc8\xc8\xff"), "\xc8\xc8\xc8\xff");
  EXPECT_EQ(blend("\x64\x64\x64\xff", "\xc8\xc8\xc8\xff"), "\x64\x64\x64\xff");

  // The lambda holds meta by reference, so this switch to palette colour reaches it. The list
  // gives the alpha of indices 0, 1 and 2; index 2 is wholly clear and leaves the canvas as it
  // was.
  meta.colorType = 3;
  meta.chromaKeyValues = std::vector<int>{255, 128, 0};
  EXPECT_EQ(blend("\x01", std::string(1, '\0')), "\x01");  // half transparent: the index itself
  EXPECT_EQ(blend("\x02", std::string(1, '\0')), std::string(1, '\0'));
}

TEST(ApngDecoderTest, DisposingToTheBackgroundClearsTheWholeCanvas) {
  // Red all over; then a blue corner disposed to the background; then a green corner.
  const std::string one = std::string("\x00", 1);
  const std::string file = Apng(2, 2)
                               .Control(2, 2)
                               .Data(Rows(2, 2, "\xff" + one + one + "\xff"), "IDAT")
                               .Control(1, 1, 0, 0, 1)
                               .Data(Rows(1, 1, one + one + "\xff\xff"))
                               .Control(1, 1, 1, 1)
                               .Data(Rows(1, 1, one + "\xff" + one + "\xff"))
                               .End();
  ApngDecoder decoder;
  const std::vector<Picture> frames = DecodeAll(file, decoder);
  ASSERT_EQ(frames.size(), 3u);
  // The blue frame is disposed of only after it has been shown, so red is still there around it.
  EXPECT_EQ(frames[1].At(1, 1), PackedColor(Color{1, 0, 0, 1}));
  // Row 0 is the bottom one. Red is gone from the corner that no frame since has covered.
  EXPECT_EQ(frames[2].At(1, 1), PackedColor(kClear));
  EXPECT_EQ(frames[2].At(1, 0), PackedColor(Color{0, 1, 0, 1}));
}

TEST(ApngDecoderTest, ATallFramePausesAfterEveryHundredthRow) {
  ApngDecoder decoder;
  ASSERT_EQ(decoder.ProcessPNGChunks(
                Apng(1, 250).Control(1, 250).Data(Rows(1, 250, "\x10\x20\x30\xff"), "IDAT").End()),
            "");
  // Starts the frame that ComposeRows then works through, returning false at each pause and true
  // when the frame is done.
  ASSERT_EQ(decoder.BeginNextFrame(), "");
  int pauses = 0;
  while (!decoder.ComposeRows()) ++pauses;
  EXPECT_EQ(pauses, 3);  // after rows 0, 100 and 200
}

// Each frame becomes a whole canvas once decoded, however small its region: 300 frames of one pixel
// on a 2048-pixel canvas would take 4.7 GiB.
TEST(ApngDecoderTest, RefusesFramesThatWouldCostMoreThanTheBudgetOnceDecoded) {
  const auto canvas = [](int frames) {
    Apng file(2048, 2048);
    for (int i = 0; i < frames; ++i) file.Control(1, 1).Data(Rows(1, 1, "\x10\x20\x30\xff"));
    return file.End();
  };
  ApngDecoder decoder;
  // A canvas of 2048 by 2048 pixels at 4 bytes is 16 MiB, so 300 frames need 4800 MiB although the
  // file stays under 40,000 bytes. The refusal has to come from the sizes alone, before anything
  // is inflated.
  const std::string pixels = canvas(300);
  EXPECT_LT(pixels.size(), 40'000u);
  EXPECT_THAT(decoder.ProcessPNGChunks(pixels), HasSubstr("4800 MiB once decoded"));
  const auto timing = decoder.GetBasicPNGInfo(pixels);
  ASSERT_TRUE(timing);
  EXPECT_THAT(decoder.Refusal(timing->width, timing->height, 300), HasSubstr("beyond the 64 MiB"));

  EXPECT_EQ(decoder.ProcessPNGChunks(canvas(4)), "");  // 64 MiB: just within
  // A fifth canvas makes 80 MiB.
  EXPECT_NE(decoder.ProcessPNGChunks(canvas(5)), "");
}

TEST(ApngDecoderTest, RefusesDamagedAndOversizedFilesCleanly) {
  const std::string pixel = "\x10\x20\x30\xff";
  const std::string frame = Rows(4, 4, pixel);
  // The IEND chunk is 12 bytes long, so cutting 20 bytes off also takes the last 8 of the
  // image-data chunk, whose stated length then runs beyond the file.
  const std::string good = Apng(4, 4).Control(4, 4).Data(frame, "IDAT").End();
  // 16 MiB of zeros, which deflate to a small chunk.
  const std::string bomb_rows(16 << 20, '\0');
  // Each file has one thing wrong. The length 0xfffffff0 is so near the top of 32 bits that adding
  // an offset to it could wrap round to a small number. A region of width 2 at x = 3 ends at 5 in
  // an image 4 wide.
  const struct {
    std::string file;
    const char* why;
  } refusals[] = {
      {good.substr(0, good.size() - 20), "past the end"},
      {Apng(4, 4).Raw(Uint(0xfffffff0) + "tEXt").End(), "past the end"},
      {Apng(4, 4).Control(4, 4, 1, 0).End(), "outside the image"},
      {Apng(4, 4).Control(0, 4).End(), "outside the image"},
      {Apng(4, 4).Control(2, 2, 3, 3).End(), "outside the image"},
      {Apng(9000, 4).End(), "too large"},
      {Apng(4, 4, 7).End(), "8-bit"},
      {Apng(4, 4).Raw(ApngDecoder::Chunk("fcTL", "short")).End(), "too short"},
      {Apng(4, 4).Control(4, 4).Raw(ApngDecoder::Chunk("IDAT", "xx")).End(), "too short"},
  };
  for (const auto& [file, why] : refusals) {
    ApngDecoder decoder;
    EXPECT_THAT(decoder.ProcessPNGChunks(file), HasSubstr(why)) << why;
  }

  ApngDecoder few({.MostFrames = 2});
  Apng many(4, 4);
  // Three frames against a limit of two; the quick count of times must refuse them as well as the
  // full read.
  for (int i = 0; i < 3; ++i) many.Control(4, 4).Data(frame);
  EXPECT_THAT(few.ProcessPNGChunks(many.End()), HasSubstr("Too many frames"));
  EXPECT_FALSE(few.GetBasicPNGInfo(many.End()));

  // A frame that inflates far beyond its size stops at its size.
  ApngDecoder decoder({.MostBytes = 1000});
  // The frame needs 4 rows of 1 + 16 bytes, 68 in all, which fits the limit of 1000; the rest of
  // the 16 MiB is not inflated.
  ASSERT_EQ(decoder.ProcessPNGChunks(Apng(4, 4).Control(4, 4).Data(bomb_rows, "IDAT").End()), "");
  EXPECT_EQ(decoder.ComposeNextFrame(), "");
  // Garbage in place of the stream.
  ASSERT_EQ(
      decoder.ProcessPNGChunks(
          Apng(4, 4).Control(4, 4).Raw(ApngDecoder::Chunk("IDAT", std::string(40, 'x'))).End()),
      "");
  // Reading the chunks succeeds, since 40 bytes are long enough for a stream; the damage shows
  // only when the frame is composed.
  EXPECT_THAT(decoder.ComposeNextFrame(), HasSubstr("does not inflate"));
  // More frames than the bytes allowed over all of them.
  ApngDecoder thrifty({.MostBytes = 100});
  Apng two(4, 4);
  two.Control(4, 4).Data(frame, "IDAT").Control(4, 4).Data(frame);
  ASSERT_EQ(thrifty.ProcessPNGChunks(two.End()), "");
  // One frame of 68 bytes fits into 100, but two make 136. The limit counts over all frames, so
  // the second is refused when its turn comes.
  EXPECT_EQ(thrifty.ComposeNextFrame(), "");
  EXPECT_THAT(thrifty.ComposeNextFrame(), HasSubstr("too large"));
}

}  // namespace
}  // namespace vandrel
