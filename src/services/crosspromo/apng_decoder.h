#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// Turns an animated PNG into one plain PNG file per frame, each the whole canvas as it stands
/// after that frame. Where it differs from other decoders it does so on purpose, so that the
/// adverts look as their makers saw them:
/// - the first frame is placed as it is, whatever its blend operation;
/// - disposing to the background clears the whole canvas, not only the frame's region;
/// - a partly transparent palette pixel writes its index unchanged;
/// - blending truncates (1 - w) × canvas + w × frame, with w = alpha / 255 in single precision;
/// - a default image that is not part of the animation gives no frames at all.
/// Only 8-bit samples without interlacing are read; any other file is refused.
class ApngDecoder {
 public:
  struct Limits {
    int MostSide = 2048;  ///< pixels
    int MostFrames = 300;
    size_t MostBytes = size_t{256} << 20;  ///< of image data inflated over all frames
    /// What the frames cost once decoded: each becomes a whole canvas in 32-bit colour, whatever
    /// the size of its region. 64 MiB holds 64 frames of a 512-pixel square tile, more than an
    /// advert needs, and keeps one file from taking gigabytes of a phone's memory.
    size_t MostFrameBytes = size_t{64} << 20;
  };

  struct ImageMetaData {
    int width = 0, height = 0;
    uint8_t bitDepth = 0, colorType = 0, compressionMethod = 0, filterMethod = 0,
            interlaceMethod = 0;
    std::optional<std::vector<int>> chromaKeyValues;
    std::string colorPaletteBytes;
    std::string transparencyInfoBytes;
  };

  struct FrameData {
    int width = 0, height = 0, x = 0, y = 0;
    float frameTime = 0;         ///< seconds
    uint8_t clearFlag = 0;       ///< dispose: 0 none, 1 background, 2 previous
    uint8_t blendOperation = 0;  ///< 0 source, 1 over
    std::string zlibHeaderData;
    std::string compressed;  ///< the frame's deflate stream, without its header and trailer
  };

  static constexpr std::string_view kPngHeader{"\x89PNG\r\n\x1a\n", 8};

  explicit ApngDecoder(Limits limits) : limits_(limits) {}
  ApngDecoder() : ApngDecoder(Limits{}) {}

  /// The number of frames and their display times, from the frame controls alone. Nothing when the
  /// file is damaged or has too many frames.
  struct Timing {
    int width = 0, height = 0;  ///< of the canvas, 0 without a header
    int totalFrames = 0;
    std::vector<float> frameTimes;
  };
  std::optional<Timing> GetBasicPNGInfo(std::string_view file) const;
  /// Why frames of that canvas would cost more than the budget once decoded; empty when they fit.
  std::string Refusal(int width, int height, size_t frames) const;

  /// Reads the chunks. An empty answer is success; otherwise what was wrong. The file must outlive
  /// nothing: what is needed is copied.
  std::string ProcessPNGChunks(std::string_view file);
  /// Whether the signature was wrong or image data came before any frame control: such a file
  /// gives no frames, which is not a failure.
  bool GaveNoFrames() const { return no_frames_; }

  const std::vector<FrameData>& Frames() const { return frames_; }

  /// Composites frames in order, from 0: call it once for each, then FrameFile. Empty is success.
  std::string ComposeNextFrame();
  /// The same in steps: the frame's data is inflated, then its rows are placed a few at a time,
  /// each step ending after a canvas row whose number is a multiple of 100.
  std::string BeginNextFrame();
  /// True once the frame is whole.
  bool ComposeRows();
  /// The PNG file of the frame last composed.
  std::string FrameFile() const;

  static int BytesPerPixel(int colorType);
  static int PaethPredictor(int a, int b, int c);
  static uint32_t CalculateCRC(std::string_view bytes);
  static std::string CalculateChunkCRC(std::string_view type, std::string_view data);
  static std::string CalculatezlibChecksum(std::string_view data);
  static std::string Chunk(std::string_view type, std::string_view data);

  /// The frame placed on `canvas` (whole rows of filter byte and samples) by the rules above, from
  /// its row `row` on. `frame_data` is the frame's inflated, still filtered rows; it is unfiltered
  /// in place. Returns the row to go on from, or the frame's height once it is done.
  static int ApplyFilteringAndBlending(const ImageMetaData& meta, const FrameData& frame,
                                       std::string& frame_data, std::string& canvas, bool first,
                                       int row = 0, bool pausing = false);

 private:
  size_t CanvasBytes() const;

  Limits limits_;
  ImageMetaData meta_;
  std::vector<FrameData> frames_;
  bool no_frames_ = false;

  size_t next_ = 0;
  std::string rows_;  ///< of the frame being composed
  int row_ = 0;
  size_t inflated_ = 0;
  std::string canvas_;  ///< after the frame last composed
  /// After the latest frame, older than the one last composed, that was not disposed to the
  /// previous canvas.
  std::optional<std::string> kept_;
};

}  // namespace vandrel
