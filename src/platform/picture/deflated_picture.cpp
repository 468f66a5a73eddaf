/*
 * Cuts a picture into square tiles and deflates each by itself, so that a single pixel can be read
 * without unpacking the rest. Whole inflates every tile into a new picture; At asks Find, which
 * keeps a few inflated tiles for reads close together. A tile's size is not stored but worked out
 * from its index, so packing and reading both rely on TileSize.
 */
#include "platform/picture/deflated_picture.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/encoding.h"
#include "platform/threads/in_parallel.h"

namespace vandrel {
namespace {

std::vector<PackedColor> Inflate(const std::string& packed, Int2 size) {
  const size_t bytes = static_cast<size_t>(size.x) * size.y * sizeof(PackedColor);
  const std::optional<std::string> inflated = InflateRaw(packed, bytes);
  // The copy below trusts this length, so a tile of another size must not get past here.
  if (!inflated || inflated->size() != bytes) throw std::logic_error("a picture's tile is damaged");
  std::vector<PackedColor> pixels(bytes / sizeof(PackedColor));
  std::memcpy(pixels.data(), inflated->data(), bytes);
  return pixels;
}

}  // namespace

DeflatedPicture::DeflatedPicture(const Picture& picture)
    : size_(picture.Size()), tiles_across_((size_.x + kTileSide - 1) / kTileSide) {
  // Rounds up, so that the last tiles may be partly filled: 130 pixels need three tiles, the last
  // of them 2 wide.
  const int tiles_up = (size_.y + kTileSide - 1) / kTileSide;
  // The list has its full length before the work is spread, so each task writes to its own string
  // and needs no lock.
  tiles_.resize(static_cast<size_t>(tiles_across_) * tiles_up);
  const auto deflate = [&](int tile) {
    const Int2 corner = Int2(tile % tiles_across_, tile / tiles_across_) * kTileSide;
    const Int2 size = TileSize(tile);
    std::vector<PackedColor> pixels;
    pixels.reserve(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) pixels.push_back(picture.At(corner.x + x, corner.y + y));
    }
    tiles_[tile] = DeflateRaw(
        {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(PackedColor)});
    tiles_[tile].shrink_to_fit();
  };
  // On every core: on one, the island's ground took a sixth of a second of its loading.
  InParallel(static_cast<int>(tiles_.size()), deflate);
}

Picture DeflatedPicture::Whole() const {
  Picture picture(size_.x, size_.y);
  for (int tile = 0; tile < std::ssize(tiles_); ++tile) {
    const Int2 corner = Int2(tile % tiles_across_, tile / tiles_across_) * kTileSide;
    const Int2 size = TileSize(tile);
    const std::vector<PackedColor> pixels = Inflate(tiles_[tile], size);
    for (int y = 0; y < size.y; ++y) {
      // Goes row by row, as a row of the picture is usually longer than one of the tile.
      std::memcpy(&picture.At(corner.x, corner.y + y), &pixels[static_cast<size_t>(y) * size.x],
                  size.x * sizeof(PackedColor));
    }
  }
  return picture;
}

PackedColor DeflatedPicture::At(int x, int y) const {
  const int tile = y / kTileSide * tiles_across_ + x / kTileSide;
  const Inflated& inflated = Find(tile);
  // Rows are as long as this tile is wide, which at the right edge may be less than a full side.
  // In a picture 130 wide, x = 129 and y = 70 fall in tile 5, at pixel 6 * 2 + 1 = 13.
  return inflated.Pixels[static_cast<size_t>(y % kTileSide) * TileSize(tile).x + x % kTileSide];
}

Int2 DeflatedPicture::TileSize(int tile) const {
  const Int2 corner = Int2(tile % tiles_across_, tile / tiles_across_) * kTileSide;
  return glm::min(size_ - corner, kTileSide);
}

// The reference holds only until a later call gives its place to another tile.
const DeflatedPicture::Inflated& DeflatedPicture::Find(int tile) const {
  if (kept_[last_].Tile == tile) return kept_[last_];
  for (size_t i = 0; i < kept_.size(); ++i) {
    if (kept_[i].Tile == tile) return kept_[last_ = i];
  }
  // Each new one takes the place of the one inflated longest ago.
  last_ = std::exchange(next_, (next_ + 1) % kept_.size());
  kept_[last_] = {tile, Inflate(tiles_.at(tile), TileSize(tile))};
  return kept_[last_];
}

}  // namespace vandrel
