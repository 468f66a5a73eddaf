/*
 * Reads PNG and JPEG files into pixels, writes them again through the stb libraries, and shrinks
 * pictures by half. Files start with the top row and a Picture with the bottom one, so decoding
 * and encoding both go through UpsideDown. On both ways a pixel is four bytes, which lets whole
 * blocks be copied or handed over as they are.
 */
#include "platform/picture.h"

#include <climits>
#include <cstring>
#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

namespace vandrel {
namespace {

constexpr int kChannels = 4;
constexpr int kLongestDecodedSide = 4096;

// The encoder delivers a file in pieces; its context pointer is the string that collects them.
void Append(void* file, void* bytes, int count) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view file) {
  // Checks the opening bytes first, as stb_image would accept further formats too.
  const bool known = file.starts_with("\x89PNG") || file.starts_with("\xff\xd8");
  if (!known || file.size() > INT_MAX) return std::nullopt;

  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  const int count = static_cast<int>(file.size());
  int width = 0, height = 0, channels = 0;
  // Reads only the header, so that an oversized picture is turned away before memory is taken for
  // its pixels.
  if (!stbi_info_from_memory(bytes, count, &width, &height, &channels)) return std::nullopt;
  if (std::max(width, height) > kLongestDecodedSide) return std::nullopt;

  // Asks for four channels whatever the file holds, so that the copy below fits. The pointer frees
  // the pixels on every way out.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(bytes, count, &width, &height, &channels, kChannels), stbi_image_free);
  if (!decoded) return std::nullopt;

  Picture picture(width, height);
  std::memcpy(static_cast<void*>(picture.pixels_.data()), decoded.get(),
              picture.Pixels().size_bytes());
  return picture.UpsideDown();
}

std::string Picture::EncodePng() const {
  std::string file;
  // The flipped copy is a temporary that lives until the call ends, long enough for the pointer
  // into it.
  stbi_write_png_to_func(Append, &file, size_.x, size_.y, kChannels, UpsideDown().pixels_.data(),
                         0);
  return file;
}

std::string Picture::EncodeJpeg(int quality) const {
  std::string file;
  stbi_write_jpg_to_func(Append, &file, size_.x, size_.y, kChannels, UpsideDown().pixels_.data(),
                         quality);
  return file;
}

bool Picture::SavePng(const std::filesystem::path& path) const {
  std::ofstream out(path, std::ios::binary);
  out << EncodePng();
  // Closing writes out what is still buffered, so a full disk may show only now; the check has to
  // come after it.
  out.close();
  return !out.fail();
}

Picture Picture::Halved() const {
  Picture half(std::max(size_.x / 2, 1), std::max(size_.y / 2, 1));
  // A side of one pixel stays one; of an odd number, it loses its last row or column.
  const size_t right = size_.x > 1 ? 1 : 0, up = size_.y > 1 ? size_.x : 0;
  const auto mean = [](int a, int b, int c, int d) {
    return static_cast<uint8_t>((a + b + c + d + 2) / 4);  // rounds to the nearest
  };
  const auto width = static_cast<size_t>(half.Width());
  for (size_t y = 0; y < static_cast<size_t>(half.Height()); ++y) {
    // With a height of one, up is 0 and both pointers name the same row, so the mean stays within
    // the picture. A picture 5 by 1 becomes 2 by 1 from columns 0 to 3.
    const PackedColor* lower = &pixels_[2 * y * size_.x];
    const PackedColor* upper = lower + up;
    PackedColor* row = &half.pixels_[y * width];
    for (size_t x = 0; x < width; ++x) {
      const size_t left = 2 * x;
      const PackedColor a = lower[left], b = lower[left + right], c = upper[left],
                        d = upper[left + right];
      row[x].R = mean(a.R, b.R, c.R, d.R);
      row[x].G = mean(a.G, b.G, c.G, d.G);
      row[x].B = mean(a.B, b.B, c.B, d.B);
      row[x].A = mean(a.A, b.A, c.A, d.A);
    }
  }
  return half;
}

// Files begin with the top row.
Picture Picture::UpsideDown() const {
  Picture flipped(size_.x, size_.y);
  const auto row_length = static_cast<size_t>(size_.x);
  for (int y = 0; y < size_.y; ++y) {
    // Of three rows, row 0 goes to row 2 and row 1 stays. Flipping twice restores the picture, so
    // the same method serves reading and writing.
    std::ranges::copy(Pixels().subspan(y * row_length, row_length),
                      flipped.Pixels().subspan((size_.y - 1 - y) * row_length).begin());
  }
  return flipped;
}

}  // namespace vandrel
