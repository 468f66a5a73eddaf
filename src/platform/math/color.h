#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/scalar.h"

namespace vandrel {

/// As it looks on screen (sRGB), each channel 0..1. Alpha is opacity and is not premultiplied.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }

  /// From "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  /// Darker below 1 and brighter above it; alpha stays.
  constexpr Color Shaded(float gain) const { return {R * gain, G * gain, B * gain, A}; }

  constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

/// A colour in four bytes, as pictures and meshes store it.
struct PackedColor {
  uint8_t R = 255, G = 255, B = 255, A = 255;

  constexpr PackedColor() = default;
  constexpr PackedColor(Color c) : R(Byte(c.R)), G(Byte(c.G)), B(Byte(c.B)), A(Byte(c.A)) {}

  constexpr Color Unpacked() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }
  bool operator==(const PackedColor&) const = default;

 private:
  static constexpr uint8_t Byte(float channel) {
    return static_cast<uint8_t>(static_cast<int>(Clamp01(channel) * 510 + 1) / 2);
  }
};

}  // namespace vandrel
