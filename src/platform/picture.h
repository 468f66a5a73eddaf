#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace vandrel {

/// Pixels as plain data, so any thread may paint them. Row 0 is the bottom one.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Color fill = kClear)
      : size_(width, height), pixels_(static_cast<size_t>(width) * height, fill) {}

  /// From the bytes of a PNG or JPEG file; nothing if they are damaged or unreasonably large.
  static std::optional<Picture> Decode(std::string_view file);

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  Int2 Size() const { return size_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }

  PackedColor& At(int x, int y) { return pixels_[static_cast<size_t>(y) * size_.x + x]; }
  PackedColor At(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_.x + x]; }
  std::span<PackedColor> Pixels() { return pixels_; }
  std::span<const PackedColor> Pixels() const { return pixels_; }

  /// Half as wide and as high, down to a pixel; each pixel the mean of the ones that it covers.
  Picture Halved() const;

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality) const;  ///< quality is 1 to 100
  [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

  bool operator==(const Picture&) const = default;

 private:
  Picture UpsideDown() const;

  Int2 size_{0};
  std::vector<PackedColor> pixels_;
};

}  // namespace vandrel
