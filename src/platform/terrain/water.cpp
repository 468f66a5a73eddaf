#include "platform/terrain/water.h"

#include "platform/render/draw_queue.h"
#include "platform/terrain/ground.h"

namespace vandrel {
namespace {

/// The chart's alpha runs from this far above the water to this far below it, in metres.
constexpr float kShoreBand = 4;

/// Seconds after which every wave is back where it began, so that the time can wrap unseen.
constexpr double kWavePeriod = 600;

// Textures: the chart, ripples. uValues[0]: offset and scale from the world to the chart.
// uValues[1]: the time in wave periods, choppiness, foam, kShoreBand.
constexpr char kWaterSource[] = R"(
vec4 Shade() {
  vec2 world = WorldPosition().xz;
  float time = uValues[1].x;
  vec4 chart = texture(uTexture0, (world - uValues[0].xy) * uValues[0].zw);
  vec3 swell = texture(uTexture1, world / 210.0 + time * vec2(4.0, 3.0)).rgb - 0.5;
  vec3 ripple =
      texture(uTexture1, mat2(0.8, 0.6, -0.6, 0.8) * world / 23.0 - time * vec2(9.0, 21.0)).rgb - 0.5;
  vec2 slope = (swell.rg * 0.3 + ripple.rg * 0.42) * uValues[1].y;
  vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

  vec3 light = uSkyLight.rgb + uSunlight.rgb * max(dot(normal, uToSun.xyz), 0.0);
  vec3 color = chart.rgb * light * (1.0 + (swell.b * 0.14 + ripple.b * 0.12) * uValues[1].y);

  vec3 mirrored = reflect(gSight, normal);
  mirrored.y = abs(mirrored.y);
  float grazing = 1.0 - abs(dot(gSight, normal));
  grazing *= grazing;
  color = mix(color, SkyColor(mirrored), 0.04 + 0.62 * grazing * grazing * grazing);
  float aim = dot(mirrored, uToSun.xyz);
  color += uSunlight.rgb * (Highlight(aim, 420.0) * 1.7 + Highlight(aim, 26.0) * 0.3);

  // A lace of foam on the waterline, and lines of surf that run in towards it.
  float depth = (chart.a * 2.0 - 1.0) * uValues[1].w + ripple.b * 0.5;
  float surf = fract(depth * 0.9 + swell.b * 1.6 + time * 100.0);
  surf = clamp(1.0 - surf * 3.5, 0.0, 1.0) * min(surf * 30.0, 1.0) * clamp(1.0 - depth * 0.5, 0.0, 1.0);
  float foam = max(clamp(1.5 - depth * 5.0, 0.0, 1.0), surf) * uValues[1].z;
  return vec4(Hazed(mix(color, light * 0.95, foam * 0.85)), 1.0);
})";

}  // namespace

void Water::ChartDepths() {
  Picture chart(1, 1, Deeps);
  Vec4 placing(0);
  if (Bed) {
    const HeightField& field = *Bed->Land().Heights;
    const Vec3 origin = Bed->Owner().Position();
    const Vec2 corner(origin.x, origin.z);
    const auto sample_near = [&](Vec2 world) {
      return glm::clamp(Int2((world - corner) / field.Spacing()), 0, field.Samples() - 1);
    };
    const Rect charted = Area.value_or(Rect{corner, corner + field.Size()});
    const Int2 first = sample_near(charted.Min);
    const Int2 size = sample_near(charted.Max + field.Spacing()) - first + 1;

    // The sea's rim stays deep, as that is what stretches on to the horizon.
    const int rim = Area ? 0 : 1;
    const float level = Owner().Position().y - origin.y;
    chart = Picture(size.x, size.y, Deeps);
    for (int z = rim; z < size.y - rim; ++z) {
      for (int x = rim; x < size.x - rim; ++x) {
        const float depth = level - field.Sample(first.x + x, first.y + z);
        if (depth >= std::max(DeepAt, kShoreBand)) continue;
        const float shallowness = 1 - Clamp01(depth / DeepAt);
        const Color open = Lerp(Deeps, Shallows, shallowness * shallowness);
        chart.At(x, z) = Lerp(Shore, open, SmoothStep(-0.5f, DeepAt / 10, depth))
                             .WithAlpha(InverseLerp(-kShoreBand, kShoreBand, depth));
      }
    }
    placing = {corner + (Vec2(first) - 0.5f) * field.Spacing(),
               1.0f / (Vec2(size) * field.Spacing())};
  }

  const Effect effect{
      .Source = kWaterSource,
      .Textures = {MakeTexture(std::move(chart), TextureWrap::Clamp, TextureFilter::Linear),
                   Ripples ? Ripples : MakeTexture(Picture(1, 1, {0.5f, 0.5f, 0.5f}))},
      .Values = {placing}};
  effect.Textures[0]->ForgetsPixels = true;
  // It works out its own light, which spares the whole sea the cost of shadows and lamps.
  surface_ = {.Lit = false,
              .TwoSided = true,
              .Order = kWaterOrder,
              .Custom = std::make_shared<Effect>(effect)};
}

void Water::Submit(DrawQueue& queue) {
  const View& view = queue.Sight();
  const Vec2 eye(view.Eye.x, view.Eye.z);
  const float reach = std::max(view.Optics.FarClip, view.PixelSizeAt(0) * Length(Vec2(view.Size)));
  const Rect area = Area.value_or(Rect{eye - reach, eye + reach});
  const float level = Owner().Position().y;
  const Bounds bounds{{area.Min.x, level, area.Min.y}, {area.Max.x, level, area.Max.y}};
  if (!view.Reaches(bounds, Owner().Layer()) || !view.Sees(bounds)) return;

  if (!surface_.Custom) ChartDepths();
  surface_.Custom->Values[1] = {std::fmod(Time::Now(), kWavePeriod) / kWavePeriod, Choppiness, Foam,
                                kShoreBand};
  // It gives way as far as the ground does, or it would creep up the beaches.
  surface_.DecalLevel = Bed ? GroundLevel(*Bed, view) : 0;
  queue.BeginQuads(surface_, bounds);
  queue.AddSprite(bounds.Center(), kRight * (area.Size().x / 2), kForward * (area.Size().y / 2),
                  kUp, {});
}

}  // namespace vandrel
