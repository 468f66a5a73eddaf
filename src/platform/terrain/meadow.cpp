/*
 * Scatters tufts over the square plots around the eye and queues each as an upright sprite. Submit
 * finds the plots within reach, SubmitPlot seeds a generator from a plot's coordinates and places
 * its tufts, and GroundColorAt gives the ground's colour, whose alpha decides where they may
 * stand.
 */
#include "platform/terrain/meadow.h"

#include "platform/render/draw_queue.h"

namespace vandrel {
namespace {

constexpr float kPlotSize = 8;  ///< metres
constexpr float kTuftsToAPlot = 56;
constexpr float kTuftHeight = 0.36f;

/// The share of the grass distance within which every tuft stands.
constexpr float kFullWithin = 0.15f;

/// The tufts to a plot at that distance.
float Thickness(float distance, const TerrainDetail& detail) {
  const float far = std::max(distance / detail.GrassDistance, kFullWithin);
  // With a reach of 100 m and a density of 1 this is 47.6 up to 15 m, about 2.5 at 50 m and 0 at
  // 100 m. Beyond that it is negative, and the loop over tufts does not run.
  return kTuftsToAPlot * detail.GrassDensity * (1 - far) * kFullWithin * kFullWithin / (far * far);
}

}  // namespace

void Meadow::Submit(DrawQueue& queue, Vec3 origin, const TerrainDetail& detail) const {
  const float reach = detail.GrassDistance;
  const Vec3 eye = queue.Sight().Eye - origin;
  // Thickness divides by the reach, so a reach of 0 must stop here.
  if (!land_.GrassTuft || reach <= 0 || detail.GrassDensity <= 0 ||
      eye.y > land_.Heights->HeightAt(eye.x, eye.z) + reach) {
    return;
  }

  queue.BeginQuads(surface_, {queue.Sight().Eye - reach, queue.Sight().Eye + reach});
  const int last_plot = static_cast<int>(land_.Heights->Size() / kPlotSize) - 1;
  const Int2 from = glm::max(Int2((Vec2(eye.x, eye.z) - reach) / kPlotSize), 0);
  const Int2 to = glm::min(Int2((Vec2(eye.x, eye.z) + reach) / kPlotSize), last_plot);
  const DeflatedPicture& colors = *land_.Colors->Deflated();
  for (int z = from.y; z <= to.y; ++z) {
    for (int x = from.x; x <= to.x; ++x) SubmitPlot(queue, {x, z}, origin, detail, colors);
  }
}

void Meadow::SubmitPlot(DrawQueue& queue, Int2 plot, Vec3 origin, const TerrainDetail& detail,
                        const DeflatedPicture& colors) const {
  const View& view = queue.Sight();
  const auto on_ground = [&](Vec2 place) {
    return origin + Vec3(place.x, land_.Heights->HeightAt(place.x, place.y), place.y);
  };
  const Vec3 middle = on_ground((Vec2(plot) + 0.5f) * kPlotSize);
  const Bounds bounds{middle - kPlotSize * 0.6f, middle + kPlotSize * 0.6f};
  if (!view.Sees(bounds)) return;

  Random random(static_cast<uint64_t>(plot.y) << 32 | static_cast<uint32_t>(plot.x));
  const float most = Thickness(view.DistanceTo(bounds), detail);
  for (int index = 0; static_cast<float>(index) < most; ++index) {
    const Vec2 place = (Vec2(plot) + Vec2{random.Value(), random.Value()}) * kPlotSize;
    // All four values are drawn before a tuft can be skipped, so one that drops out does not move
    // those after it.
    const float luck = random.Value(), vigour = random.Value();
    const Color ground = GroundColorAt(place, colors);
    if (luck >= ground.A * ground.A) continue;

    const Vec3 foot = on_ground(place);
    // Tufts of a higher index shrink first as distance thins the grass, which spares them from
    // vanishing at full size. For index 10, a thickness of 12 gives 2 / 4 = 0.5.
    const float growth = Clamp01((Thickness(Distance(foot, view.Eye), detail) - index) /
                                 (1 + 0.3f * static_cast<float>(index)));
    if (growth < 0.2f) continue;
    const float half = kTuftHeight / 2 * growth * Lerp(0.7f, 1.5f, vigour);
    const Vec3 right = Normalized(Cross(kUp, foot - view.Eye)) * (half * 1.5f);
    queue.AddSprite(
        foot + kUp * (half * 0.9f), right, kUp * half, kUp,
        Lerp(ground.Shaded(Lerp(1.05f, 1.3f, luck)), kWhite, queue.Lighting().Frost * 0.6f)
            .WithAlpha(1));
  }
}

Color Meadow::GroundColorAt(Vec2 place, const DeflatedPicture& colors) const {
  // Texel centres lie at halves: 4 m into a field of 1024 m with 512 texels gives 1.5, midway
  // between texels 1 and 2.
  const Vec2 texel = glm::clamp(place / land_.Heights->Size() * Vec2(colors.Size()) - 0.5f, Vec2(0),
                                Vec2(colors.Size() - 1));
  const Int2 low(texel), high = glm::min(low + 1, colors.Size() - 1);
  const auto along_row = [&](int y) {
    return Lerp(colors.At(low.x, y).Unpacked(), colors.At(high.x, y).Unpacked(), texel.x - low.x);
  };
  return Lerp(along_row(low.y), along_row(high.y), texel.y - low.y);
}

}  // namespace vandrel
