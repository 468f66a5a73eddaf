/*
 * Turns light components into lamps, glows and flashes in the draw queue, afresh for each view.
 * Anything without strength is dropped early, and so is anything out of the view's reach, except
 * ambient light. Where day and night matter, the Night value of the queue's lighting moves a
 * daytime share towards full strength.
 */
#include "platform/render/lights.h"

#include "platform/render/draw_queue.h"

namespace vandrel {
namespace {

constexpr float kHaloRadiusPerRange = 0.07f;

}  // namespace

void Light::Submit(DrawQueue& queue) {
  if (Intensity <= 0) return;
  // Leaves before the reach test, so neither place nor layer limits a flash.
  if (Kind == LightKind::Ambient) return queue.AddFlash(Tint.Shaded(Intensity));

  const Vec3 position = Owner().Position();
  if (!queue.Sight().Reaches({position, position}, Owner().Layer())) return;
  if (Kind == LightKind::Halo) {
    // A range of 10 gives a radius of 0.7; DayShare has no effect on a halo.
    return queue.AddGlow(position, Range * kHaloRadiusPerRange, Tint.WithAlpha(Intensity));
  }
  // A DayShare of 0.2 with Night at 0.5 leaves 0.6 of the intensity.
  const float intensity = Intensity * Lerp(DayShare, 1, queue.Lighting().Night);
  if (intensity <= 0) return;
  queue.AddLamp({.Position = position,
                 .Direction = Owner().Forward(),
                 .Tint = Tint.Shaded(intensity),
                 .Range = Range,
                 .ConeAngle = Kind == LightKind::Spot ? SpotAngle : 360});
}

void LensFlare::Submit(DrawQueue& queue) {
  if (Brightness <= 0 || !queue.Sight().Optics.ShowsFlares) return;
  const Vec3 position = Owner().Position();
  if (!queue.Sight().Reaches({position, position}, Owner().Layer())) return;
  // The square root makes the glow's area grow in step with brightness: 4 doubles the radius.
  queue.AddGlow(position, Radius * std::sqrt(Brightness), Tint.WithAlpha(Brightness));
}

GlowPoints::GlowPoints(std::vector<GlowPoint> points) : points_(std::move(points)) {
  for (const GlowPoint& point : points_) {
    local_bounds_.Add({point.Position - point.Radius, point.Position + point.Radius});
  }
}

void GlowPoints::Submit(DrawQueue& queue) {
  const float brightness = Lerp(DayBrightness, 1, queue.Lighting().Night);
  if (brightness <= 0 || points_.empty()) return;
  const Mat4 to_world = Owner().Matrix();
  const Bounds bounds = Transformed(local_bounds_, to_world);
  // The points are kept or dropped together, by their common box.
  if (!queue.Sight().Reaches(bounds, Owner().Layer()) || !queue.Sight().Sees(bounds)) return;
  for (const GlowPoint& point : points_) {
    queue.AddGlow(to_world * Vec4(point.Position, 1), point.Radius,
                  point.Tint.WithAlpha(point.Tint.A * brightness));
  }
}

}  // namespace vandrel
