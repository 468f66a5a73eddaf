#pragma once

#include "content/island/plan.h"
#include "content/kit/noise.h"

namespace vandrel::landscaping {

/// What grows where, from countryside.json. The ground's colours and the trees both follow it.
class Cover {
 public:
  /// Each 0 to 1.
  struct Mix {
    float Wood, Desert;
    float Farm;    ///< the share of fields that are sown, and not grazed; near 0 there are none
    float Mottle;  ///< varies the rest
  };

  struct Field {
    Color Crop;
    float Luck;       ///< 0 to 1, the same all over one field
    float ToEdge;     ///< metres
    float AlongRows;  ///< metres across its furrows
  };

  Cover(const Plan& plan, const Table& countryside);

  Mix At(Vec2 point) const;
  /// The field there, unless that ground is not farmed.
  std::optional<Field> FieldAt(Vec2 point) const;

  /// Rise over run.
  float Steepness(Vec2 point) const { return steepness_.Blended(point); }

 private:
  const Plan& plan_;
  Noise noise_;
  std::vector<Color> crops_, pastures_;
  Grid<float> steepness_;
  Grid<Vec4> mix_;
  Grid<Vec2> field_space_;  ///< the plan, turned and bent, on which fields are rectangles
};

}  // namespace vandrel::landscaping
