/*
 * Splits an animated PNG into standalone PNG files, one full canvas for each frame.
 * ProcessPNGChunks parses the file into meta_ and frames_; BeginNextFrame inflates one frame and
 * prepares the canvas by the previous frame's disposal, ComposeRows unfilters and blends the rows
 * onto it, and FrameFile packs the result. Frames must be composed in order, since each canvas
 * builds on earlier ones. The canvas has a filter byte, left at 0, before each row, so it can be
 * deflated as image data just as it stands.
 */
#include "services/crosspromo/apng_decoder.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/encoding.h"

namespace vandrel {
namespace {

constexpr size_t kChunkFrame = 12;  ///< length, type and CRC around a chunk's data
constexpr size_t kFrameControlBytes = 26;
// The longest chunk PNG permits, 2^31 - 1; widths and heights are clamped to it as well, which
// keeps them from turning negative in an int.
constexpr uint32_t kLongestChunk = 0x7fffffff;

// The caller makes sure that four bytes are there. The cast to uint8_t keeps a byte above 127 from
// spreading its sign into the higher ones.
uint32_t ReadUint(std::string_view data, size_t at) {
  const auto byte = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<uint8_t>(data[at + i]));
  };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

int ReadShort(std::string_view data, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(data[at]) << 8 |
                              static_cast<uint8_t>(data[at + 1]));
}

// Big-endian, the reverse of ReadUint: 258 becomes the bytes 0, 0, 1, 2.
std::string Uint(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The delay is a fraction of a second: 1 over 25 gives 0.04. A denominator of 0 counts as 100, so
// 5 over 0 gives 0.05. `control` must hold at least 24 bytes.
float FrameTime(std::string_view control) {
  const int numerator = ReadShort(control, 20);
  int denominator = ReadShort(control, 22);
  if (denominator <= 0) denominator = 100;
  return static_cast<float>(numerator) / static_cast<float>(denominator);
}

/// One chunk at a time, none of which reaches past the end.
class ChunkReader {
 public:
  explicit ChunkReader(std::string_view file) : file_(file) {}

  /// False at the end; a chunk that does not fit makes `damaged` true.
  bool Next(std::string_view& type, std::string_view& data) {
    // Fewer than eight bytes left is a quiet end; only a chunk whose length can be read and
    // reaches too far counts as damage.
    if (at_ + 8 > file_.size()) return false;
    const uint32_t length = ReadUint(file_, at_);
    if (length > kLongestChunk || at_ + kChunkFrame + length > file_.size()) {
      damaged_ = true;
      return false;
    }
    // Both are views into the file and copy nothing.
    type = file_.substr(at_ + 4, 4);
    data = file_.substr(at_ + 8, length);
    // Ten bytes of data move the position by 22, past the CRC as well.
    at_ += kChunkFrame + length;
    return true;
  }
  bool Damaged() const { return damaged_; }

 private:
  std::string_view file_;
  // Starts behind the eight-byte signature, which is the caller's to check.
  size_t at_ = 8;
  bool damaged_ = false;
};

const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> made{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      made[n] = c;
    }
    return made;
  }();
  return table;
}

}  // namespace

// Grey and palette indices take one byte, RGB three, grey with alpha two and RGBA four. This holds
// for 8-bit samples, the only depth that ProcessPNGChunks accepts.
int ApngDecoder::BytesPerPixel(int colorType) {
  switch (colorType) {
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 1;
  }
}

// Picks the neighbour nearest to a + b - c, with ties going to a and then b. For 10, 20 and 15 the
// estimate is 15 and the distances are 5, 5 and 0, so the answer is 15.
int ApngDecoder::PaethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

uint32_t ApngDecoder::CalculateCRC(std::string_view bytes) {
  uint32_t c = 0xffffffffu;
  for (const char byte : bytes) c = CrcTable()[(c ^ static_cast<uint8_t>(byte)) & 0xff] ^ (c >> 8);
  return ~c;
}

// The CRC covers the type and the data but not the length before them.
std::string ApngDecoder::CalculateChunkCRC(std::string_view type, std::string_view data) {
  std::string both(type);
  both += data;
  return Uint(CalculateCRC(both));
}

// Adler-32: the running sum goes in the low half and the sum of those sums in the high half. For
// the single byte 97 both are 98, which gives 0x00620062.
std::string ApngDecoder::CalculatezlibChecksum(std::string_view data) {
  constexpr uint32_t kModulus = 65521;
  uint32_t a = 1, b = 0;
  for (const char byte : data) {
    a = (a + static_cast<uint8_t>(byte)) % kModulus;
    b = (b + a) % kModulus;
  }
  return Uint(b << 16 | a);
}

std::string ApngDecoder::Chunk(std::string_view type, std::string_view data) {
  return Uint(static_cast<uint32_t>(data.size())) + std::string(type) + std::string(data) +
         CalculateChunkCRC(type, data);
}

// Changes no state and inflates nothing, so it can run before ProcessPNGChunks or without it.
std::optional<ApngDecoder::Timing> ApngDecoder::GetBasicPNGInfo(std::string_view file) const {
  Timing timing;
  ChunkReader chunks(file);
  std::string_view type, data;
  while (chunks.Next(type, data)) {
    if (type == "IHDR" && data.size() >= 8) {
      timing.width = static_cast<int>(std::min(ReadUint(data, 0), kLongestChunk));
      timing.height = static_cast<int>(std::min(ReadUint(data, 4), kLongestChunk));
    }
    if (type != "fcTL") continue;
    if (data.size() < kFrameControlBytes || ++timing.totalFrames > limits_.MostFrames)
      return std::nullopt;
    timing.frameTimes.push_back(FrameTime(data));
  }
  if (chunks.Damaged()) return std::nullopt;
  return timing;
}

std::string ApngDecoder::ProcessPNGChunks(std::string_view file) {
  // One decoder can read several files in turn; rows_ and row_ are not reset here because
  // BeginNextFrame sets them.
  meta_ = {};
  frames_.clear();
  no_frames_ = false;
  next_ = 0;
  inflated_ = 0;
  canvas_.clear();
  kept_.reset();
  if (!file.starts_with(kPngHeader)) {
    no_frames_ = true;
    return "Invalid PNG! The loaded image was not a valid PNG/APNG format.";
  }

  // Points into frames_, whose elements may move as it grows, so each fcTL sets it again right
  // after adding a frame.
  FrameData* current = nullptr;
  std::string idat, fdat;
  bool idat_open = false, fdat_open = false;
  // Ends a run of data chunks and gives it to the current frame as one zlib stream. Two header
  // bytes and four of checksum make 6 the least it can hold. A run that is not open counts as
  // closed.
  const auto close = [&](std::string& run, bool& open) {
    if (!open) return true;
    open = false;
    if (run.size() < 6) return false;
    current->zlibHeaderData = run.substr(0, 2);
    // The Adler-32 trailer is dropped unread.
    current->compressed = run.substr(2, run.size() - 6);
    run.clear();
    return true;
  };

  ChunkReader chunks(file);
  std::string_view type, data;
  bool has_header = false;
  while (chunks.Next(type, data)) {
    if (!current && (type == "IDAT" || type == "fdAT")) {
      no_frames_ = true;
      frames_.clear();
      return "Invalid PNG! fcTL information missing before image data chunk!";
    }
    // A chunk of another type ends a run. This has to come before the fcTL branch moves `current`,
    // or the data would go to the following frame.
    if ((type != "IDAT" && !close(idat, idat_open)) || (type != "fdAT" && !close(fdat, fdat_open)))
      return "Invalid PNG! Image data too short";

    if (type == "IHDR") {
      if (data.size() < 13 || has_header) return "Invalid PNG! Bad header";
      has_header = true;
      meta_.width = static_cast<int>(std::min(ReadUint(data, 0), kLongestChunk));
      meta_.height = static_cast<int>(std::min(ReadUint(data, 4), kLongestChunk));
      meta_.bitDepth = static_cast<uint8_t>(data[8]);
      meta_.colorType = static_cast<uint8_t>(data[9]);
      meta_.compressionMethod = static_cast<uint8_t>(data[10]);
      meta_.filterMethod = static_cast<uint8_t>(data[11]);
      meta_.interlaceMethod = static_cast<uint8_t>(data[12]);
      // Leaves 0, 2, 3, 4 and 6, the colour types that PNG defines.
      const bool known_colour =
          meta_.colorType <= 6 && meta_.colorType != 1 && meta_.colorType != 5;
      if (meta_.bitDepth != 8 || meta_.interlaceMethod != 0 || !known_colour)
        return "Only 8-bit, non-interlaced images are read";
      if (meta_.width < 1 || meta_.height < 1 || meta_.width > limits_.MostSide ||
          meta_.height > limits_.MostSide)
        return fmt::format("Image of {} by {} is too large", meta_.width, meta_.height);
    } else if (type == "PLTE") {
      meta_.colorPaletteBytes = data;
    } else if (type == "tRNS") {
      meta_.transparencyInfoBytes = data;
      // With a palette, entry i is the alpha of index i; with RGB or grey, the entries are the
      // sample values that stand for transparent.
      std::vector<int> keys;
      if (meta_.colorType == 3) {
        for (const char alpha : data) keys.push_back(static_cast<uint8_t>(alpha));
      } else if (meta_.colorType == 2 && data.size() >= 6) {
        keys = {ReadShort(data, 0), ReadShort(data, 2), ReadShort(data, 4)};
      } else if (meta_.colorType == 0 && data.size() >= 2) {
        keys = {ReadShort(data, 0)};
      }
      meta_.chromaKeyValues.reset();
      // An empty list is stored as no list, so blending can read the first grey key without a size
      // test.
      if (!keys.empty()) meta_.chromaKeyValues = std::move(keys);
    } else if (type == "fcTL") {
      if (data.size() < kFrameControlBytes) return "Invalid PNG! Frame control too short";
      if (!has_header) return "Invalid PNG! Frame control before the header";
      if (static_cast<int>(frames_.size()) >= limits_.MostFrames) return "Too many frames";
      FrameData& frame = frames_.emplace_back();
      const uint32_t width = ReadUint(data, 4), height = ReadUint(data, 8);
      const uint32_t x = ReadUint(data, 12), y = ReadUint(data, 16);
      const auto w = static_cast<uint32_t>(meta_.width), h = static_cast<uint32_t>(meta_.height);
      // Subtracting avoids a sum that could overflow, and x < w is tested first so that w - x
      // cannot wrap. With w at 100 and x at 90, a width of 11 exceeds the 10 left.
      if (width < 1 || height < 1 || x >= w || y >= h || width > w - x || height > h - y)
        return fmt::format("Frame {} lies outside the image", frames_.size());
      frame.width = static_cast<int>(width);
      frame.height = static_cast<int>(height);
      frame.x = static_cast<int>(x);
      frame.y = static_cast<int>(y);
      frame.frameTime = FrameTime(data);
      frame.clearFlag = static_cast<uint8_t>(data[24]);
      frame.blendOperation = static_cast<uint8_t>(data[25]);
      current = &frame;
    } else if (type == "IDAT") {
      if (!idat_open) {
        idat_open = true;
        // The default image covers the whole canvas, so its first chunk overrides the region from
        // the frame control.
        current->width = meta_.width;
        current->height = meta_.height;
        current->x = current->y = 0;
      }
      idat += data;
    } else if (type == "fdAT") {
      fdat_open = true;
      // The first four bytes are a sequence number, not part of the zlib stream.
      if (data.size() > 4) fdat += data.substr(4);
    }
  }
  if (chunks.Damaged()) return "Invalid PNG! A chunk runs past the end of the file";
  // A file cut off before its end chunk still closes its last frame.
  if (!close(idat, idat_open) || !close(fdat, fdat_open))
    return "Invalid PNG! Image data too short";
  if (!has_header) return "Invalid PNG! No header";
  // Asked last, because the number of frames is known only now.
  return Refusal(meta_.width, meta_.height, frames_.size());
}

std::string ApngDecoder::Refusal(int width, int height, size_t frames) const {
  constexpr size_t kColourBytes = 4;
  constexpr double kMiB = 1 << 20;
  const size_t canvas = static_cast<size_t>(width) * static_cast<size_t>(height) * kColourBytes;
  // A canvas of 1024 by 1024 takes 4 MiB, so the default budget admits 16 frames and refuses 17.
  // Dividing the limit avoids overflow in a product, and an empty canvas returns before the
  // division.
  if (canvas == 0 || frames <= limits_.MostFrameBytes / canvas) return {};
  return fmt::format(
      "{} frames of {} by {} would take {:.0f} MiB once decoded, beyond the {:.0f} MiB allowed",
      frames, width, height, static_cast<double>(canvas) * static_cast<double>(frames) / kMiB,
      static_cast<double>(limits_.MostFrameBytes) / kMiB);
}

// In RGBA, 4 by 2 pixels take 2 × (1 + 16) = 34 bytes.
size_t ApngDecoder::CanvasBytes() const {
  return static_cast<size_t>(meta_.height) *
         (1 + static_cast<size_t>(meta_.width) * BytesPerPixel(meta_.colorType));
}

std::string ApngDecoder::ComposeNextFrame() {
  std::string problem = BeginNextFrame();
  if (problem.empty()) {
    while (!ComposeRows()) {
    }
  }
  return problem;
}

// Needs a BeginNextFrame that succeeded. That call has already moved next_ on, so the frame in
// work is next_ - 1, and next_ is 1 for the first.
bool ApngDecoder::ComposeRows() {
  const FrameData& frame = frames_[next_ - 1];
  row_ = ApplyFilteringAndBlending(meta_, frame, rows_, canvas_, next_ == 1, row_, true);
  if (row_ < frame.height) return false;
  rows_.clear();
  return true;
}

std::string ApngDecoder::BeginNextFrame() {
  if (next_ >= frames_.size()) return "No frame left";
  const FrameData& frame = frames_[next_];
  const int bpp = BytesPerPixel(meta_.colorType);
  const size_t size =
      static_cast<size_t>(frame.height) * (1 + static_cast<size_t>(frame.width) * bpp);
  // The budget is tested with the size that the region calls for, before anything is inflated.
  if (inflated_ + size > limits_.MostBytes) return "The frames are too large";
  std::optional<std::string> rows = InflateRaw(frame.compressed, size);
  if (!rows) return fmt::format("Frame {} does not inflate", next_ + 1);
  // A failure above returns with canvas_ and next_ untouched.
  inflated_ += rows->size();

  const std::string cleared(CanvasBytes(), '\0');
  if (next_ == 0) {
    canvas_ = cleared;
  } else {
    // The previous frame's disposal, not this one's, decides what this frame is drawn on.
    const uint8_t dispose = frames_[next_ - 1].clearFlag;
    std::optional<std::string> finished = std::move(canvas_);
    if (dispose == 1) {
      canvas_ = cleared;
    } else if (dispose == 2) {
      // If the first frame has disposal 2, nothing has been kept yet and the canvas starts blank.
      canvas_ = kept_.value_or(cleared);
    } else {
      canvas_ = *finished;
    }
    // If frame 1 has disposal 0 and frames 2 and 3 have 2, kept_ stays at the canvas after frame
    // 1, and frames 3 and 4 both start from it.
    if (dispose != 2) kept_ = std::move(finished);
  }
  rows_ = std::move(*rows);
  row_ = 0;
  ++next_;
  return {};
}

int ApngDecoder::ApplyFilteringAndBlending(const ImageMetaData& meta, const FrameData& frame,
                                           std::string& data, std::string& canvas, bool first,
                                           int from_row, bool pausing) {
  const size_t bpp = static_cast<size_t>(BytesPerPixel(meta.colorType));
  const size_t frame_stride = 1 + static_cast<size_t>(frame.width) * bpp;
  const size_t canvas_stride = 1 + static_cast<size_t>(meta.width) * bpp;
  const auto byte = [&](size_t at) { return static_cast<int>(static_cast<uint8_t>(data[at])); };
  const bool over = frame.blendOperation == 1 && !first;
  const std::optional<std::vector<int>>& keys = meta.chromaKeyValues;

  // Goes on where a paused call stopped. With frame.y at 30, the first pause comes after row 70
  // and returns 71; if the pause falls on the last row, the value returned equals the height and
  // the frame counts as done.
  for (auto row = static_cast<size_t>(from_row); row < static_cast<size_t>(frame.height); ++row) {
    const size_t start = row * frame_stride;
    // Data that ends early ends the frame, and the missing rows leave the canvas as it was.
    if (start + 1 >= data.size()) return frame.height;
    const size_t end = std::min(start + frame_stride, data.size());
    const int filter = byte(start);
    for (size_t at = start + 1; at < end; ++at) {
      const size_t column = at - start - 1;
      // Neighbours are bytes already unfiltered in place, so rows must run in order and none may
      // be done twice. `left` is a whole pixel back: in RGB, byte 3 is predicted from byte 0.
      // Neighbours outside the frame count as 0.
      const int left = column >= bpp ? byte(at - bpp) : 0;
      const int up = row > 0 ? byte(at - frame_stride) : 0;
      const int up_left = row > 0 && column >= bpp ? byte(at - frame_stride - bpp) : 0;
      int predicted = 0;
      switch (filter) {
        case 1:
          predicted = left;
          break;
        case 2:
          predicted = up;
          break;
        case 3:
          predicted = (left + up) / 2;
          break;
        case 4:
          predicted = PaethPredictor(left, up, up_left);
          break;
        default:
          break;
      }
      // The sum wraps at 256, as PNG filters require: 200 plus 100 is stored as 44.
      data[at] = static_cast<char>(byte(at) + predicted);
    }

    // Rounds down, so a pixel cut short by the end of the data is not placed.
    const size_t pixels = (end - start - 1) / bpp;
    for (size_t c = 0; c < pixels; ++c) {
      const size_t from = start + 1 + c * bpp;
      // In RGBA, with frame.x at 2 and c at 1, the pixel starts 1 + 3 × 4 = 13 bytes into the
      // canvas row.
      const size_t to = (frame.y + row) * canvas_stride + 1 + (frame.x + c) * bpp;
      // Stays 255 unless blending over, so a transparent pixel then replaces the canvas, its alpha
      // included.
      int alpha = 255;
      if (over) {
        switch (meta.colorType) {
          case 0:
            if (keys) alpha = byte(from) == (*keys)[0] ? 0 : 255;
            break;
          case 2:
            if (keys && keys->size() >= 3) {
              const bool keyed = byte(from) == (*keys)[0] && byte(from + 1) == (*keys)[1] &&
                                 byte(from + 2) == (*keys)[2];
              alpha = keyed ? 0 : 255;
            }
            break;
          case 3:
            // An index beyond the list is opaque.
            if (keys && static_cast<size_t>(byte(from)) < keys->size()) alpha = (*keys)[byte(from)];
            break;
          case 4:
            alpha = byte(from + 1);
            break;
          case 6:
            alpha = byte(from + 3);
            break;
          default:
            break;
        }
      }
      if (alpha == 0) continue;
      for (size_t k = 0; k < bpp; ++k) {
        // Palette samples are indices, and a mix of two indices would name an unrelated colour.
        if (alpha == 255 || meta.colorType == 3) {
          canvas[to + k] = data[from + k];
        } else {
          const float w = static_cast<float>(alpha) / 255.0f;
          // An alpha of 128 with 200 over 100 gives about 150.2, stored as 150. The alpha sample
          // itself is mixed in the same way.
          const float mixed = (1 - w) * static_cast<float>(static_cast<uint8_t>(canvas[to + k])) +
                              w * static_cast<float>(byte(from + k));
          canvas[to + k] = static_cast<char>(static_cast<int>(mixed));
        }
      }
    }
    // Large frames are spread over several frames of the game.
    if (pausing && (static_cast<size_t>(frame.y) + row) % 100 == 0)
      return static_cast<int>(row) + 1;
  }
  return frame.height;
}

std::string ApngDecoder::FrameFile() const {
  std::string header =
      Uint(static_cast<uint32_t>(meta_.width)) + Uint(static_cast<uint32_t>(meta_.height));
  // The source's colour type, palette and transparency are repeated because the canvas still holds
  // samples in that form.
  for (const uint8_t field : {meta_.bitDepth, meta_.colorType, meta_.compressionMethod,
                              meta_.filterMethod, meta_.interlaceMethod})
    header += static_cast<char>(field);
  // Before any frame has begun, next_ - 1 wraps to a huge index and `at` throws.
  const FrameData& frame = frames_.at(next_ - 1);
  std::string file(kPngHeader);
  file += Chunk("IHDR", header);
  if (!meta_.colorPaletteBytes.empty()) file += Chunk("PLTE", meta_.colorPaletteBytes);
  if (!meta_.transparencyInfoBytes.empty()) file += Chunk("tRNS", meta_.transparencyInfoBytes);
  // The frame's own two zlib header bytes are used again; the checksum is new, taken over the
  // canvas before it is deflated.
  file +=
      Chunk("IDAT", frame.zlibHeaderData + DeflateRaw(canvas_) + CalculatezlibChecksum(canvas_));
  file += Chunk("IEND", "");
  return file;
}

}  // namespace vandrel
