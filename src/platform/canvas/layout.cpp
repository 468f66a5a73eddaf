/*
 * Sizes and places the children of a layout's object, in a line or in a grid. A line is done in
 * two passes: the first settles the children of fixed length and adds them up, the second shares
 * out what is left and sets positions. A child's own layout is arranged as soon as the child has
 * its size, because it may hug its content and so change the length that the parent counts.
 * Positions are worked out for top left corners, with y growing upwards.
 */
#include "platform/canvas/layout.h"

#include "platform/canvas/visuals.h"

namespace vandrel {
namespace {

constexpr int kAcross = 0;
constexpr int kUpwards = 1;

void ArrangeInside(const Element& element) {
  if (auto* layout = element.Owner().Get<Layout>(); layout && layout->IsEnabled())
    layout->Arrange();
}

void Resize(Element& element, int axis, float length) {
  Vec2 size = element.Size();
  size[axis] = length;
  element.SetSize(size);
}

void PutTopLeftAt(Element& element, Vec2 corner) {
  const Rect own = element.LocalRect();
  const Vec3 position{corner - Vec2(own.Min.x, own.Max.y), 0};
  if (position != element.Owner().LocalPosition()) element.Owner().SetLocalPosition(position);
}

/// Where the top left of something `size` large goes when it is aligned in `area`.
Vec2 AlignedCorner(const Rect& area, Vec2 size, Vec2 align) {
  // An `align` of 0 puts it at the left or bottom, 1 at the right or top. Something 40 by 20,
  // centred in an area from (0, 0) to (100, 60), gets its lower left at (30, 20) and its top left
  // at (30, 40).
  return area.Min + (area.Size() - size) * align + Vec2(0, size.y);
}

}  // namespace

void Layout::Arrange() {
  std::vector<Element*> children;
  children.reserve(Owner().Children().size());
  for (const Object* child : Owner().Children()) {
    Element* element = child->IsActiveSelf() ? child->Get<Element>() : nullptr;
    if (element && !element->IgnoresLayout) children.push_back(element);
  }
  if (Kind == Flow::Grid) {
    ArrangeGrid(children);
  } else {
    ArrangeLine(children, Kind == Flow::Row ? kAcross : kUpwards);
  }
}

void Layout::ArrangeLine(const std::vector<Element*>& children, int axis) {
  const int cross = 1 - axis;
  float length = children.empty() ? 0 : Gap * static_cast<float>(children.size() - 1);
  float growth = 0;
  for (Element* child : children) {
    // The cross size comes first, since a label in a column wraps to its width and its height
    // follows from that.
    if (Stretches) Resize(*child, cross, Inner().Size()[cross]);
    growth += child->Grow;
    // Children that grow add only their gaps to the length; they are sized in the second pass.
    if (child->Grow > 0) continue;

    if (const Label* label = child->Owner().Get<Label>(); label && label->HugsText) {
      Resize(*child, axis, label->PreferredSize(axis == kUpwards ? child->Size().x : 0)[axis]);
    }
    ArrangeInside(*child);
    length += child->Size()[axis];
  }
  if (HugsChildren) Hug(axis, length);

  // Read after Hug, which may have changed the element's size.
  const Rect inner = Inner();
  // In a row 300 wide with gaps of 10, a child of 80 and two that grow by 1 and 3, the length is
  // 100 and the spare 200, shared as 50 and 150.
  const float spare = growth > 0 ? std::max(inner.Size()[axis] - length, 0.0f) : 0;
  float pen = AlignedCorner(inner, Vec2(length + spare), Align)[axis];
  for (Element* child : children) {
    if (child->Grow > 0) {
      Resize(*child, axis, spare * child->Grow / growth);
      ArrangeInside(*child);
    }
    // Across the line, each child is aligned by its own size; along it, the pen decides.
    Vec2 corner = AlignedCorner(inner, child->Size(), Align);
    corner[axis] = pen;
    PutTopLeftAt(*child, corner);
    pen += (child->Size()[axis] + Gap) * (axis == kAcross ? 1.0f : -1.0f);
  }
}

void Layout::ArrangeGrid(const std::vector<Element*>& children) {
  const int count = static_cast<int>(children.size());
  const Vec2 pitch = Cell + Gap;
  // A last column needs no gap after it, hence the added Gap: in a width of 320, cells of 100 with
  // gaps of 10 give 330 / 110 = 3. The small term keeps rounding from losing a column that just
  // fits.
  const int fitting = static_cast<int>((Inner().Size().x + Gap) / pitch.x + 1e-3f);
  // No more columns than children, so that a short row is aligned as a whole, and at least 1 to
  // divide by.
  const int columns = std::max(std::min(fitting, count), 1);
  // Rows are rounded up: 7 children in 3 columns take 3. With no children the size would be minus
  // the gap, so it stops at 0.
  const Vec2 size = glm::max(Vec2(columns, (count + columns - 1) / columns) * pitch - Gap, 0.0f);
  if (HugsChildren) Hug(kUpwards, size.y);

  const Vec2 first = AlignedCorner(Inner(), size, Align);
  for (int i = 0; i < count; ++i) {
    children[i]->SetSize(Cell);
    PutTopLeftAt(*children[i], first + Vec2(i % columns, -(i / columns)) * pitch);
    ArrangeInside(*children[i]);
  }
}

Rect Layout::Inner() const {
  const Rect outer = Owner().Need<Element>().LocalRect();
  return {outer.Min + Vec2(Padding.Left, Padding.Bottom),
          outer.Max - Vec2(Padding.Right, Padding.Top)};
}

void Layout::Hug(int axis, float length) {
  const Vec2 padding{Padding.Left + Padding.Right, Padding.Bottom + Padding.Top};
  Resize(Owner().Need<Element>(), axis, length + padding[axis]);
}

}  // namespace vandrel
