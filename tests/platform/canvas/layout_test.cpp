/*
 * Checks where elements end up on the screen, in pixels from the bottom left, after anchors,
 * scaling and nested layouts have done their work. Tests set up areas, change the window, the
 * scale or a child, run a frame and compare rectangles. The numbers assume a window of 1280 by 720
 * at the start, where a design unit is one pixel.
 */
#include "platform/canvas/canvas_test.h"

namespace vandrel {
namespace {

using CanvasLayoutTest = CanvasTest;

TEST_F(CanvasLayoutTest, ElementsKeepToTheirAnchorsInAnyWindowEvenWhileHidden) {
  Object& frame = AddArea(screen_, "Frame", Anchoring::Fill({10, 20, 30, 40}));
  Object& corner = AddArea(frame, "Corner", Anchoring::At(anchor::kTopRight, {0, 0}, {100, 50}));
  // Moving by position shifts the offset from the anchor, so the 10 pixels scale later like the
  // rest and become 15 at a scale of 1.5.
  corner.SetPosition(corner.Position() - Vec3(10, 0, 0));
  EXPECT_THAT(ElementOf(corner).ScreenRect(), Spans(Vec2(1140, 630), Vec2(1240, 680)));

  screen_.SetActive(false);
  // The height grows from 720 to 1080, a scale of 1.5: the right inset of 30 becomes 45, and 2560
  // - 45 = 2515.
  Application::Get().ScreenSize = {2560, 1080};
  RunFrames(1);
  EXPECT_THAT(ElementOf(frame).ScreenRect(), Spans(Vec2(15, 30), Vec2(2515, 1020)));
  EXPECT_THAT(ElementOf(corner).ScreenRect(), Spans(Vec2(2350, 945), Vec2(2500, 1020)));

  Application::Get().ScreenSize = {640, 480};
  RunFrames(1);
  // The narrower ratio decides: 640 / 1280 = 0.5, so 480 pixels of height hold 960 units.
  EXPECT_EQ(ElementOf(screen_).Size(), Vec2(1280, 960));
  screen_.Get<Canvas>()->SetScaleFactor(0.25f);
  EXPECT_THAT(ElementOf(corner).ScreenRect(), Spans(Vec2(605, 457.5f), Vec2(630, 470)));
}

TEST_F(CanvasLayoutTest, ARowSharesSpareRoomAndClosesUpOverHiddenChildren) {
  Object& row = AddArea(screen_, "Row", Anchoring::At(anchor::kBottomLeft, {0, 0}, {500, 100}));
  MakeRow(row, 10).Padding = Insets::All(20);
  Object& fixed = AddArea(row, "Fixed", Anchoring::Centred({100, 40}));
  Element& growing = ElementOf(AddArea(row, "Growing", Square({0, 0}, 20)));
  growing.Grow = 1;
  RunFrames(1);
  EXPECT_THAT(ElementOf(fixed).ScreenRect(), Spans(Vec2(20, 30), Vec2(120, 70)));
  // From 500 go the padding of 20 on each side, the 100 of the fixed child and the gap of 10,
  // which leaves 350 for the growing one.
  EXPECT_THAT(growing.ScreenRect(), Spans(Vec2(130, 40), Vec2(480, 60)));

  fixed.SetActive(false);
  RunFrames(1);
  // A hidden child gives up its gap as well as its width.
  EXPECT_THAT(growing.ScreenRect(), Spans(Vec2(20, 40), Vec2(480, 60)));
}

TEST_F(CanvasLayoutTest, NestedLayoutsSettleInOneFrame) {
  Object& column = AddArea(screen_, "Column", Anchoring::At(anchor::kTopLeft, {0, 0}, {210, 0}));
  MakeColumn(column, 0).HugsChildren = true;
  AddText(column, "One\nTwo", {.Size = 20, .LineHeight = 1});
  Object& grid = AddArea(column, "Grid", Anchoring::Centred({0, 0}));
  MakeGrid(grid, {100, 50}, 10).HugsChildren = true;
  for (int i = 0; i < 3; ++i) AddArea(grid, "Cell");
  // Sizes depend on each other both ways: the column's width of 210 lets two cells of 100 stand
  // side by side, and the grid's two rows then set the column's height.
  RunFrames(1);
  EXPECT_THAT(ElementOf(grid.Child(1)).ScreenRect(), Spans(Vec2(110, 630), Vec2(210, 680)));
  EXPECT_THAT(ElementOf(grid.Child(2)).ScreenRect(), Spans(Vec2(0, 570), Vec2(100, 620)));
  // Two lines of 20 and two rows of 50 with a gap of 10 make 40 + 110.
  EXPECT_FLOAT_EQ(ElementOf(column).Size().y, 150);
}

}  // namespace
}  // namespace vandrel
