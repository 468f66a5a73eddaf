#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace vandrel {

/// A picture kept deflated in square tiles: for a large one with smooth colours, a quarter of the
/// memory or less. It is read whole, or here and there, which keeps the last few tiles read.
class DeflatedPicture {
 public:
  explicit DeflatedPicture(const Picture& picture);

  Int2 Size() const { return size_; }
  Picture Whole() const;

  /// Only one thread at a time may read single pixels.
  PackedColor At(int x, int y) const;

 private:
  static constexpr int kTileSide = 64;

  struct Inflated {
    int Tile = -1;
    std::vector<PackedColor> Pixels;
  };

  Int2 TileSize(int tile) const;
  /// Only from At.
  const Inflated& Find(int tile) const;

  Int2 size_;
  int tiles_across_;
  std::vector<std::string> tiles_;  ///< row by row, from the lower left
  mutable std::array<Inflated, 8> kept_;
  mutable size_t last_ = 0;  ///< the one read last
  mutable size_t next_ = 0;  ///< the one to give up next
};

}  // namespace vandrel
