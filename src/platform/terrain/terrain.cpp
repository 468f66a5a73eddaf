/*
 * Checks a landscape, starts measuring its ground on another thread, and draws it through a
 * ground, a forest and a meadow. Submit makes these when the terrain first comes within reach of a
 * view, waiting for the measurement if it is still running. The terrain passes itself to them as
 * the detail to draw with.
 */
#include "platform/terrain/terrain.h"

#include <bit>

#include "platform/render/draw_queue.h"
#include "platform/render/graphics.h"
#include "platform/terrain/forest.h"
#include "platform/terrain/ground.h"
#include "platform/terrain/meadow.h"

namespace vandrel {

Terrain::Terrain(std::shared_ptr<const Landscape> land) : land_(std::move(land)) {
  if (!land_ || !land_->Heights || !land_->Colors ||
      !std::has_single_bit(static_cast<unsigned>(land_->Heights->Samples() - 1))) {
    throw std::invalid_argument("a terrain needs colours, and 2^n + 1 heights to a side");
  }
  // Measuring the heights for its levels of detail takes a twentieth of a second.
  if (Graphics::Get().Draws()) {
    // The task holds its own share of the landscape, which therefore outlives it.
    measuring_ground_ =
        std::async(std::launch::async, [land = land_] { return Ground::Measure(*land); });
  }
}

// Defaulted here because destroying the unique_ptrs needs the full types, which the header only
// declares.
Terrain::~Terrain() = default;

float Terrain::HeightAt(Vec3 point) const {
  const Vec3 origin = Owner().Position();
  return origin.y + land_->Heights->HeightAt(point.x - origin.x, point.z - origin.z);
}

void Terrain::Submit(DrawQueue& queue) {
  const Vec3 origin = Owner().Position();
  const Bounds bounds{origin + kUp * land_->Heights->Lowest(),
                      origin + Vec3(Size(), land_->Heights->Highest(), Size())};
  if (!queue.Sight().Reaches(bounds, Owner().Layer())) return;

  if (!ground_) {
    // The future can be read only once, and ground_ being set keeps later frames from trying
    // again.
    ground_ = std::make_unique<Ground>(
        *land_, measuring_ground_.valid() ? measuring_ground_.get() : Ground::Measure(*land_));
    forest_ = std::make_unique<Forest>(*land_);
    meadow_ = std::make_unique<Meadow>(*land_);
  }
  ground_->Submit(queue, origin, *this);
  if (!DrawsFoliage) return;
  forest_->Submit(queue, origin, *this);
  meadow_->Submit(queue, origin, *this);
}

}  // namespace vandrel
