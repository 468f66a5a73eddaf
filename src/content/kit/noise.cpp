/*
 * Makes repeatable random patterns by hashing whole-number cells together with a seed, so a noise
 * holds nothing but that seed and a period. The smooth two-dimensional kinds hash the four corners
 * round a point and blend what those hashes stand for. The layered kinds work on a copy of the
 * noise: after an octave is sampled, point, period and seed move on together, or the layers would
 * line up or stop tiling.
 */
#include "content/kit/noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vandrel {
namespace {

constexpr std::uint32_t kStepX = 0x9E3779B1, kStepY = 0x85EBCA77, kStepZ = 0xC2B2AE3D;
constexpr std::uint32_t kStepSeed = 0x27D4EB2F;

/// Unit vectors, none along an axis or a diagonal, where they would show the grid.
constexpr float kA = 0.98079f, kB = 0.83147f, kC = 0.55557f, kD = 0.19509f;
// clang-format off
constexpr std::array<std::array<float, 2>, 16> kSlopes = {{
    {kA, kD},   {kB, kC},   {kC, kB},   {kD, kA},   {-kD, kA}, {-kC, kB}, {-kB, kC}, {-kA, kD},
    {-kA, -kD}, {-kB, -kC}, {-kC, -kB}, {-kD, -kA}, {kD, -kA}, {kC, -kB}, {kB, -kC}, {kA, -kD}}};
// clang-format on

std::uint32_t Scramble(std::uint32_t bits) {
  // A product carries bits upwards only, so the shifts bring high bits down first. The last
  // product leaves the best mixing at the top, where Unit and Slope take their bits.
  bits = (bits ^ (bits >> 16)) * 0x7FEB352D;
  return (bits ^ (bits >> 15)) * 0x846CA68B;
}

std::uint32_t Hash(std::uint32_t seed, std::uint32_t x, std::uint32_t y, std::uint32_t z = 0) {
  return Scramble((seed * kStepSeed) ^ (x * kStepX + y * kStepY + z * kStepZ));
}

// Dropping 8 bits leaves 24, which a float holds exactly: the largest result is 16777215 /
// 16777216, still below 1.
float Unit(std::uint32_t hash) { return static_cast<float>(hash >> 8) / (1 << 24); }
float Signed(std::uint32_t hash) { return 2 * Unit(hash) - 1; }

/// std::floor is a library call on plain x86-64, and this is the hottest loop of the island.
int Cell(float x) {
  // The cast cuts towards zero, so -0.5 gives 0 and needs one less, while -2.0 stays -2. The value
  // must fit an int.
  const int whole = static_cast<int>(x);
  return whole - (x < static_cast<float>(whole));
}

/// Flat to the second derivative at both ends, so that lighting shows no cell borders.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Between(float a, float b, float t) { return a + (b - a) * t; }

float Slope(std::uint32_t hash, float x, float y) {
  const auto& slope = kSlopes[hash >> 28];
  return slope[0] * x + slope[1] * y;
}

}  // namespace

struct Noise::Corners {
  std::uint32_t LowLeft, LowRight, HighLeft, HighRight;
  float X, Y;  ///< 0..1 inside the cell

  float Blend(float low_left, float low_right, float high_left, float high_right) const {
    const float across = Fade(X);
    return Between(Between(low_left, low_right, across), Between(high_left, high_right, across),
                   Fade(Y));
  }
};

inline int Noise::Wrap(int cell) const {
  // The remainder of a negative cell is negative, so it is lifted: with period 4, cell -1 gives
  // -1, then 3. Period 0 must not reach the division.
  return period_ == 0 ? cell : (cell % period_ + period_) % period_;
}

inline Noise::Corners Noise::CornersAround(Vec2 point) const {
  const int x = Cell(point.x), y = Cell(point.y);
  const int left = Wrap(x), right = Wrap(x + 1), low = Wrap(y), high = Wrap(y + 1);
  return {Hash(seed_, left, low),          Hash(seed_, right, low),
          Hash(seed_, left, high),         Hash(seed_, right, high),
          point.x - static_cast<float>(x), point.y - static_cast<float>(y)};
}

inline void Noise::Refine(Vec2& point) {
  // Turning each octave hides the grid, but would break a tile's repeat.
  if (period_ == 0) point = {0.8f * point.x - 0.6f * point.y, 0.6f * point.x + 0.8f * point.y};
  // Gradient is 0 at whole coordinates; without the shift, the origin would be 0 in every octave.
  point = 2.0f * point + Vec2(0.37f, 0.61f);
  // What repeated after 4 units repeats after 8 once the point is doubled.
  period_ *= 2;
  seed_ += kStepZ;
}

float Noise::White(int x, int y) const { return Unit(Hash(seed_, Wrap(x), Wrap(y))); }

float Noise::Value(Vec2 point) const {
  const Corners c = CornersAround(point);
  return c.Blend(Signed(c.LowLeft), Signed(c.LowRight), Signed(c.HighLeft), Signed(c.HighRight));
}

float Noise::Gradient(Vec2 point) const {
  constexpr float kToFullRange = 1.41421f;
  const Corners c = CornersAround(point);
  return kToFullRange * c.Blend(Slope(c.LowLeft, c.X, c.Y), Slope(c.LowRight, c.X - 1, c.Y),
                                Slope(c.HighLeft, c.X, c.Y - 1),
                                Slope(c.HighRight, c.X - 1, c.Y - 1));
}

float Noise::Gradient(Vec3 point) const {
  const glm::ivec3 cell(Cell(point.x), Cell(point.y), Cell(point.z));
  const Vec3 inside = point - Vec3(cell);
  const auto corner = [&](int x, int y, int z) {
    const std::uint32_t hash = Hash(seed_, cell.x + x, cell.y + y, cell.z + z);
    // The shifts lead each axis with a different byte of the hash. These slopes are not unit
    // vectors: at a cell's centre the blend can reach 1.5, hence the clamp at the end.
    const Vec3 slope(Signed(hash), Signed(hash << 8), Signed(hash << 16));
    return Dot(slope, inside - Vec3(x, y, z));
  };
  const auto row = [&](int y, int z) {
    return Between(corner(0, y, z), corner(1, y, z), Fade(inside.x));
  };
  const auto face = [&](int z) { return Between(row(0, z), row(1, z), Fade(inside.y)); };
  return std::clamp(1.4f * Between(face(0), face(1), Fade(inside.z)), -1.0f, 1.0f);
}

float Noise::Fractal(Vec2 point, Octaves octaves) const {
  Noise layer = *this;
  float sum = 0, total = 0, strength = 1;
  for (int i = 0; i < octaves.Count; ++i) {
    sum += strength * layer.Gradient(point);
    total += strength;
    strength *= octaves.Gain;
    layer.Refine(point);
  }
  // Four octaves at a gain of 0.5 total 1.875, and dividing by that restores the range of one
  // layer. No octaves give 0.
  return total > 0 ? sum / total : 0;
}

float Noise::Ridged(Vec2 point, Octaves octaves) const {
  Noise layer = *this;
  float sum = 0, total = 0, strength = 1, exposure = 1;
  for (int i = 0; i < octaves.Count; ++i) {
    const float crest = 1 - std::abs(layer.Gradient(point));
    // A gradient of 0.2 gives a height of 0.64 and leaves the next octave fully exposed; 0.5 gives
    // 0.25 and halves it.
    const float height = crest * crest * exposure;
    // Detail gathers on the crests of the octave before, as if the valleys had silted up.
    exposure = std::min(1.0f, 2 * height);
    sum += strength * height;
    total += strength;
    strength *= octaves.Gain;
    layer.Refine(point);
  }
  return total > 0 ? sum / total : 0;
}

}  // namespace vandrel
