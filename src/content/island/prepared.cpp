#include "content/island/prepared.h"

#include <deque>
#include <future>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "content/island/layout.h"
#include "content/island/road_shapes.h"
#include "content/island/scenery.h"
#include "content/nature/patterns.h"

namespace vandrel::landscaping {
namespace {

PreparedIsland::Looks DressForTheEye(const std::shared_ptr<Plan>& laid_out) {
  Plan& plan = *laid_out;
  PreparedIsland::Looks looks;
  auto land = std::make_shared<Landscape>(Landscape{.Heights = plan.Names.Heights, .SeaLevel = 0});
  auto sorting = std::async(std::launch::async, [&] { looks.Fixed = Statics(plan); });
  auto painting = std::async(std::launch::async, [&] {
    for (int finish = 0; finish < kFinishes; ++finish)
      looks.Finishes[finish] = MakeFinish(static_cast<Finish>(finish));
    land->Grain = GroundGrain();
    land->GrassTuft = GrassTuft();
    WaterRipples();
  });

  const Table countryside = Table::Load("island/countryside.json");
  const Cover cover(plan, countryside);
  land->Colors = MakeTexture(PaintGround(plan, cover), TextureWrap::Clamp);
  GrowTrees(*land, plan, cover, countryside);
  // Only the driver keeps the map and the ground's colours whole; the grass reads the colours
  // deflated. The map is painted from them beside the world's first frame, which keeps the main
  // thread busy for most of a second, rather than before it, and again for a new driver.
  const auto paint_map = [plan = std::shared_ptr<const Plan>(laid_out),
                          ground = land->Colors->Deflated()] {
    return PaintMap(*plan, ground->Whole());
  };
  const auto first =
      std::make_shared<std::future<Picture>>(std::async(std::launch::async, paint_map));
  looks.Map = std::make_shared<Texture>(
      kMapPixels, [paint_map, first] { return first->valid() ? first->get() : paint_map(); },
      TextureWrap::Clamp, TextureFilter::Mipmapped);
  land->Colors->ForgetsPixels = true;
  sorting.get();
  painting.get();
  looks.Land = std::move(land);
  return looks;
}

/// Enough for the terrain to answer for its heights.
PreparedIsland::Looks Undressed(const Plan& plan) {
  const SharedTexture sea = MakeTexture(Picture(1, 1, Color::Hex(0x1f66a8)));
  return {
      .Land = std::make_shared<Landscape>(Landscape{.Heights = plan.Names.Heights, .Colors = sea}),
      .Map = sea};
}

PreparedIsland Prepare(bool for_the_eye) {
  const std::shared_ptr<Plan> plan = LayOutIsland(for_the_eye);
  PreparedIsland island{plan, Share(RoadSurfaces(*plan)), for_the_eye,
                        for_the_eye ? DressForTheEye(plan) : Undressed(*plan)};
  plan->DropGrids();
#ifdef __GLIBC__
  malloc_trim(0);  // or the heap keeps the grids' pages
#endif
  return island;
}

}  // namespace

const PreparedIsland& Prepared(bool for_the_eye) {
  static std::mutex mutex;
  static std::deque<PreparedIsland> made;  // an earlier one stays, as its atlas may be in use
  const std::scoped_lock lock(mutex);
  if (made.empty() || (for_the_eye && !made.back().ForTheEye)) made.push_back(Prepare(for_the_eye));
  return made.back();
}

}  // namespace vandrel::landscaping
