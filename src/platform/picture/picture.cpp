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

void Append(void* file, void* bytes, int count) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view file) {
  const bool known = file.starts_with("\x89PNG") || file.starts_with("\xff\xd8");
  if (!known || file.size() > INT_MAX) return std::nullopt;

  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  const int count = static_cast<int>(file.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes, count, &width, &height, &channels)) return std::nullopt;
  if (std::max(width, height) > kLongestDecodedSide) return std::nullopt;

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
  out.close();
  return !out.fail();
}

Picture Picture::Halved() const {
  Picture half(std::max(size_.x / 2, 1), std::max(size_.y / 2, 1));
  // A side of one pixel stays one; of an odd number, it loses its last row or column.
  const int right = size_.x > 1 ? 1 : 0, up = size_.y > 1 ? 1 : 0;
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      const PackedColor covered[] = {At(2 * x, 2 * y), At(2 * x + right, 2 * y),
                                     At(2 * x, 2 * y + up), At(2 * x + right, 2 * y + up)};
      const auto mean = [&](uint8_t PackedColor::*channel) {
        int sum = 2;  // rounds to the nearest
        for (const PackedColor& pixel : covered) sum += pixel.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      PackedColor& pixel = half.At(x, y);
      pixel.R = mean(&PackedColor::R);
      pixel.G = mean(&PackedColor::G);
      pixel.B = mean(&PackedColor::B);
      pixel.A = mean(&PackedColor::A);
    }
  }
  return half;
}

// Files begin with the top row.
Picture Picture::UpsideDown() const {
  Picture flipped(size_.x, size_.y);
  const auto row_length = static_cast<size_t>(size_.x);
  for (int y = 0; y < size_.y; ++y) {
    std::ranges::copy(Pixels().subspan(y * row_length, row_length),
                      flipped.Pixels().subspan((size_.y - 1 - y) * row_length).begin());
  }
  return flipped;
}

}  // namespace vandrel
