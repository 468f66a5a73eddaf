#include "platform/physics/contact_finder.h"

#include <algorithm>
#include <cmath>

namespace vandrel::simulation {
namespace {

constexpr double kParallel = 0.99999;  ///< cosine above which two normals are the same
constexpr double kSeamHeight = 0.03;   ///< metres; a lip lower than this is part of the floor
constexpr double kSeamBend = 0.7;      ///< cosine of the sharpest crease that is still a seam

/// The cosine between `direction` and the best face of a piece; -1 when it has none.
double Alignment(const Piece& piece, const btVector3& direction) {
  return piece.IsRound() ? -1 : piece.Normals()[piece.FaceToward(direction)].dot(direction);
}

}  // namespace

std::span<const ContactFinder::Contact> ContactFinder::Find(const Piece& mover,
                                                            std::span<const Piece> others) {
  touches_.clear();
  contacts_.clear();
  for (const Piece& other : others) {
    if (const auto nearest = Nearest(mover, other, kContactReach)) {
      touches_.push_back({*nearest, &other, Alignment(other, nearest->Normal) > kParallel});
    }
  }

  for (const Touch& touch : touches_) {
    const btVector3 normal = SmoothedNormal(mover, touch);
    const size_t first = contacts_.size();
    AddSharedArea(mover, *touch.Other, normal);

    // Crossing edges and round ends share no area; there the nearest point is the contact.
    const auto is_as_deep = [&](const Contact& contact) {
      return contact.Distance < touch.Distance + kContactReach / 8;
    };
    if (normal == touch.Normal &&
        std::ranges::none_of(std::span(contacts_).subspan(first), is_as_deep)) {
      contacts_.push_back({touch, touch.Other->Owner});
    }
  }
  return contacts_;
}

btVector3 ContactFinder::SmoothedNormal(const Piece& mover, const Touch& touch) const {
  const Piece& other = *touch.Other;
  if (other.IsRound()) return touch.Normal;
  if (other.IsGround() && (touch.Distance < -kSeamHeight || Alignment(other, touch.Normal) < 0)) {
    return other.Normals().front();
  }

  // An edge that is level with a surface on which the mover already rests is only a seam.
  for (const Touch& floor : touches_) {
    const bool bears = floor.IsOnFace || (mover.IsRound() && floor.Distance < touch.Distance);
    if (&floor == &touch || !bears) continue;
    const size_t face = other.FaceToward(floor.Normal);
    const btVector3& normal = other.Normals()[face];
    if (normal.dot(floor.Normal) > kSeamBend && normal.dot(touch.Normal) < kParallel &&
        std::abs((touch.Point - floor.Point).dot(floor.Normal)) < kSeamHeight &&
        std::abs(other.HeightAbove(face, touch.Point)) < kSeamHeight) {
      return normal;
    }
  }
  return touch.Normal;
}

void ContactFinder::AddSharedArea(const Piece& mover, const Piece& other, const btVector3& normal) {
  constexpr double kLeastAlignment = 0.5;
  const double other_alignment = Alignment(other, normal);
  const double mover_alignment = Alignment(mover, -normal);
  if (std::max(other_alignment, mover_alignment) < kLeastAlignment) return;

  // The flatter of the two facing sides is the base; the outline of the other is cut to fit it.
  const bool on_other = other_alignment >= mover_alignment * kParallel;
  const Piece& base = on_other ? other : mover;
  const Piece& top = on_other ? mover : other;
  const btVector3 up = on_other ? normal : -normal;

  outline_.clear();
  if (top.IsRound()) {
    outline_.assign(top.Points().begin(), top.Points().end());
  } else {
    for (const int i : top.Faces()[top.FaceToward(-up)]) outline_.push_back(top.Points()[i]);
  }

  const size_t face = base.FaceToward(up);
  const btVector3* previous = &base.Points()[base.Faces()[face].back()];
  for (const int i : base.Faces()[face]) {
    ClipOutline(*previous, up.cross(base.Points()[i] - *previous));
    previous = &base.Points()[i];
  }

  for (const btVector3& corner : outline_) {
    const btVector3 point = corner - up * top.Radius();
    const double distance = base.HeightAbove(face, point) / base.Normals()[face].dot(up);
    if (distance > kContactReach) continue;
    contacts_.push_back(
        {{on_other ? point - up * distance : point, normal, distance}, other.Owner});
  }
}

void ContactFinder::ClipOutline(const btVector3& point, const btVector3& inward) {
  clipped_.clear();
  for (size_t i = 0; i < outline_.size(); ++i) {
    const btVector3& from = outline_[i];
    const btVector3& to = outline_[(i + 1) % outline_.size()];
    const double from_inside = (from - point).dot(inward);
    const double to_inside = (to - point).dot(inward);
    if (from_inside >= 0) clipped_.push_back(from);
    if ((from_inside >= 0) != (to_inside >= 0)) {
      clipped_.push_back(from.lerp(to, from_inside / (from_inside - to_inside)));
    }
  }
  outline_.swap(clipped_);
}

}  // namespace vandrel::simulation
