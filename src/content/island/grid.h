#pragma once

#include <vector>

#include "content/island/survey.h"

namespace vandrel::landscaping {

/// The width of the square that the terrain covers, centred on the origin.
inline constexpr float kLandSize = 10'496;

/// Values at even steps over the whole terrain, with the outermost on its edges.
template <class T>
class Grid {
 public:
  explicit Grid(int side, T fill = {})
      : side_(side),
        step_(kLandSize / static_cast<float>(side - 1)),
        values_(static_cast<size_t>(side) * side, fill) {}

  /// Sets each value from its point, on every core.
  template <class Function>
  static Grid From(int side, const Function& value_at) {
    Grid grid(side);
    InParallel(side, [&](int z) {
      for (int x = 0; x < side; ++x) grid.At({x, z}) = value_at(grid.PointOf({x, z}));
    });
    return grid;
  }

  int Side() const { return side_; }
  float Step() const { return step_; }
  const std::vector<T>& Values() const { return values_; }

  T& At(Int2 cell) { return values_[cell.y * side_ + cell.x]; }
  const T& At(Int2 cell) const { return values_[cell.y * side_ + cell.x]; }
  Vec2 PointOf(Int2 cell) const { return Vec2(cell) * step_ - kLandSize / 2; }
  Int2 CellOf(Vec2 point) const {
    return glm::clamp(Int2((point + kLandSize / 2) / step_ + 0.5f), 0, side_ - 1);
  }

  const T& Nearest(Vec2 point) const { return At(CellOf(point)); }

  /// Over the two triangles of each cell, as the terrain is.
  T Blended(Vec2 point) const {
    const Vec2 place = glm::clamp((point + kLandSize / 2) / step_, 0.0f, side_ - 1.001f);
    const Int2 cell(place);
    const Vec2 share = place - Vec2(cell);
    const T* low = &At(cell);
    const T& corner = low[share.x > share.y ? 1 : side_];
    return low[0] + (corner - low[0]) * std::max(share.x, share.y) +
           (low[side_ + 1] - corner) * std::min(share.x, share.y);
  }

  /// Calls `visit` with each cell in and just round an area, and its point.
  template <class Visit>
  void Within(Rect area, const Visit& visit) const {
    const Int2 first = CellOf(area.Min), last = CellOf(area.Max);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) visit(Int2(x, z), PointOf({x, z}));
    }
  }

  /// Calls `visit` once with each cell within `reach` of a line, its distance from the line, and
  /// the line's height at the nearest point.
  template <class Visit>
  void Along(const std::vector<Vec3>& line, float reach, const Visit& visit) const {
    Bounds bounds;
    for (const Vec3 point : line) bounds.Add(point);
    const Rect area{OnPlan(bounds.Min) - reach, OnPlan(bounds.Max) + reach};
    const Int2 first = CellOf(area.Min), size = CellOf(area.Max) - first + 1;

    struct Closest {
      float Distance, Height;
    };
    std::vector<Closest> closest(static_cast<size_t>(size.x) * size.y, {reach, 0});
    const auto closest_to = [&](Int2 cell) -> Closest& {
      return closest[(cell.y - first.y) * size.x + cell.x - first.x];
    };
    for (size_t i = 1; i < line.size(); ++i) {
      const Vec2 a = OnPlan(line[i - 1]), b = OnPlan(line[i]);
      Within({glm::min(a, b) - reach, glm::max(a, b) + reach}, [&](Int2 cell, Vec2 point) {
        const Vec3 on_line = Lerp(line[i - 1], line[i], NearestShare(a, b, point));
        const float distance = Distance(OnPlan(on_line), point);
        if (distance < closest_to(cell).Distance) closest_to(cell) = {distance, on_line.y};
      });
    }
    Within(area, [&](Int2 cell, Vec2) {
      const Closest found = closest_to(cell);
      if (found.Distance < reach) visit(cell, found.Distance, found.Height);
    });
  }

 private:
  int side_;
  float step_;
  std::vector<T> values_;
};

}  // namespace vandrel::landscaping
