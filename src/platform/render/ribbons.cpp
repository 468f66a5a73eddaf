/*
 * Turns a row of points into a strip of camera-facing quads for the draw queue. Both kinds of
 * ribbon gather their knots in Submit, give each a place along the strip and pass them to
 * SubmitStrip, which culls the strip as a whole before building it. A trail's knots come from
 * marks that OnAfterFrame lays and ages between draws.
 */
#include "platform/render/ribbons.h"

#include "platform/render/draw_queue.h"

namespace vandrel {

void Ribbon::SubmitStrip(DrawQueue& queue, const std::vector<Knot>& knots) const {
  if (knots.size() < 2) return;
  const View& view = queue.Sight();
  Bounds bounds;
  const float margin = std::max(StartWidth, EndWidth);
  for (const Knot& knot : knots) bounds.Add({knot.Position - margin, knot.Position + margin});
  if (!view.Reaches(bounds, Owner().Layer()) || !view.Sees(bounds)) return;

  const auto edges_at = [&](size_t index) {
    const Knot& knot = knots[index];
    // An end knot stands in for its missing neighbour: of three knots, the first takes 1 - 0, the
    // middle one 2 - 0 and the last 2 - 1.
    const Vec3 along =
        knots[std::min(index + 1, knots.size() - 1)].Position - knots[index - (index > 0)].Position;
    // Thinner than a pixel it would break up, so it turns fainter instead.
    const float width = Lerp(StartWidth, EndWidth, knot.Along);
    const float drawn = std::max(width, view.PixelSizeAt(Distance(knot.Position, view.Eye)));
    const Vec3 side = Normalized(Cross(knot.Position - view.Eye, along)) * (drawn / 2);
    Color tint = Lerp(StartTint, EndTint, knot.Along);
    // A width of 0.01 where a pixel covers 0.04 is drawn at 0.04 with a quarter of its alpha.
    tint.A *= width / drawn;
    return std::pair<Vertex, Vertex>{{knot.Position - side, kUp, {knot.Along, 0}, tint},
                                     {knot.Position + side, kUp, {knot.Along, 1}, tint}};
  };

  queue.BeginQuads(*Surface, bounds);
  auto from = edges_at(0);
  for (size_t index = 1; index < knots.size(); ++index) {
    const auto to = edges_at(index);
    queue.AddQuad({from.first, from.second, to.second, to.first});
    // Neighbouring quads share this edge, so bends leave no gap.
    from = to;
  }
}

void LineRenderer::Submit(DrawQueue& queue) {
  std::vector<Knot> knots;
  for (const Ref<Object>& object : Through) {
    if (object) knots.push_back({object->Position(), static_cast<float>(knots.size())});
  }
  // The last knot is divided last, so the divisor holds for the others: 0, 1, 2 become 0, 0.5, 1.
  // The floor of 1 spares a lone knot from 0 / 0.
  for (Knot& knot : knots) knot.Along /= std::max(knots.back().Along, 1.0f);
  SubmitStrip(queue, knots);
}

void TrailRenderer::OnAfterFrame() {
  const Vec3 position = Owner().Position();
  if (marks_.empty() || Distance(marks_.front().Position, position) >= Spacing) {
    marks_.push_front({position, Time::Now()});
  }
  while (!marks_.empty() && Time::Now() - marks_.back().Time > Lifetime) marks_.pop_back();
}

void TrailRenderer::OnDisable() {
  Ribbon::OnDisable();
  marks_.clear();
}

void TrailRenderer::Submit(DrawQueue& queue) {
  std::vector<Knot> knots{{Owner().Position(), 0}};
  for (const Mark& mark : marks_) {
    // A mark just laid lies where the object is, and two equal knots could give no direction.
    if (mark.Position == knots.back().Position) continue;
    knots.push_back({mark.Position, static_cast<float>(Time::Now() - mark.Time) / Lifetime});
  }
  SubmitStrip(queue, knots);
}

}  // namespace vandrel
