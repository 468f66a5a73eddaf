/*
 * Checks which object a press reaches and what it then hears until the release. Tests lay out
 * listeners and controls, press, move and release through hands_, and compare the letters heard,
 * the values raised or the object that Canvas finds at a point. Points are window pixels from the
 * bottom left. A press belongs to the object it began on, and this is what most of the expected
 * strings rest on.
 */
#include "platform/canvas/canvas_test.h"

namespace vandrel {
namespace {

using CanvasPointerTest = CanvasTest;

TEST_F(CanvasPointerTest, EachFingerStaysWithWhatItPressed) {
  Listener& left = AddListener(screen_, Square({0, 0}));
  Listener& right = AddListener(screen_, Square({200, 0}));
  hands_.Down({50, 50}, 0);
  hands_.Down({250, 50}, 1);
  // The second finger on an object already held is ignored, so "right" hears neither its press nor
  // its release.
  hands_.Down({260, 60}, 2);
  hands_.Move({250, 50}, 0);
  // Finger 0 lets go over the other square: its own square hears the release but no click.
  hands_.Up({250, 50}, 0);
  hands_.Up({260, 60}, 2);
  EXPECT_EQ(left.Heard, "dmu");
  EXPECT_EQ(right.Heard, "d");
  hands_.Up({250, 50}, 1);
  EXPECT_EQ(right.Heard, "duc");
}

TEST_F(CanvasPointerTest, APressCutShortIsReleasedWithoutAClick) {
  Listener& brake = AddListener(screen_, Square({0, 0}));
  hands_.Down({50, 50});
  hands_.Do(ReleaseAllEvent{});
  EXPECT_EQ(brake.Heard, "du");

  hands_.Down({50, 50});
  // Switching the object off while it is held must release it, and letting go afterwards must not
  // add a second "u".
  brake.Owner().SetActive(false);
  hands_.Up({50, 50});
  EXPECT_EQ(brake.Heard, "dudu");

  brake.Owner().SetActive(true);
  hands_.Down({50, 50});
  // The listener is gone while still held, so what remains to be checked is the selection, which
  // must not point to it.
  brake.Owner().DestroyNow();
  hands_.Up({60, 60});
  EXPECT_EQ(Canvas::Selected(), nullptr);
}

TEST_F(CanvasPointerTest, APressGoesToTheTopmostVisiblePart) {
  Object& above = AddPanel(MakeScreen(5), "Above", Square({0, 0}));
  Object& below = AddListener(MakeScreen(-5), Anchoring::Fill()).Owner();
  Object& window = AddArea(screen_, "Window", Square({0, 0}, 300));
  ElementOf(window).ClipsChildren = true;
  // Larger than the window that clips it, so the point (400, 200) lies within this listener but
  // outside what can be seen of it.
  Object& clipped = AddListener(window, Square({0, 0}, 500)).Owner();
  AddLabel(screen_, "Text and pictures let presses through", theme::kBody);
  Object& turned = AddListener(screen_, Anchoring::Centred({200, 20})).Owner();
  turned.SetLocalEuler({0, 0, 45});

  EXPECT_EQ(Canvas::ObjectAt({50, 50}), &above);
  EXPECT_EQ(Canvas::ObjectAt({200, 200}), &clipped);
  EXPECT_EQ(Canvas::ObjectAt({400, 200}), &below);
  // 50 right and 50 up of the middle is about 71 along the turned bar, which reaches 100. The
  // mirrored point below is as far from its axis, and the bar is only 10 to each side.
  EXPECT_EQ(Canvas::ObjectAt({690, 410}), &turned);
  EXPECT_EQ(Canvas::ObjectAt({690, 310}), &below);
  // At a scale of zero nothing is left to hit, even at the object's own middle.
  turned.SetLocalScale(kZero);
  EXPECT_EQ(Canvas::ObjectAt({640, 360}), &below);
}

TEST_F(CanvasPointerTest, TheSelectionIsKnownInTheFrameOfThePress) {
  Button& button = AddButton(screen_, {.Text = "YES"});
  hands_.Down(Hands::MiddleOf(button.Owner()));
  EXPECT_EQ(Canvas::Selected(), &button.Owner());
  hands_.Down({5, 5});
  EXPECT_EQ(Canvas::Selected(), nullptr);
}

TEST_F(CanvasPointerTest, OnlyThePlayerRaisesEventsAndOnlyOnALiveControl) {
  MakeColumn(screen_);
  Toggle& toggle = AddToggle(screen_, "Sound", "volume_up");
  Slider& slider =
      AddSlider(screen_, {.Text = "Quality", .Icon = "tune", .Min = -1, .Stops = {"a", "b", "c"}});
  std::vector<float> raised;
  toggle.Changed.Subscribe(screen_, [&](bool on) { raised.push_back(on ? 20 : 10); });
  slider.Changed.Subscribe(screen_, [&](float value) { raised.push_back(value); });
  // Values set by code must raise nothing, and they fix the start: the toggle is on and the slider
  // stands at 1, its last stop.
  toggle.SetOn(true);
  slider.SetValue(1);
  RunFrames(1);

  hands_.Click(toggle);
  toggle.Interactable = false;
  hands_.Click(toggle);
  hands_.Click(Hands::MiddleOf(*slider.Owner().FindChild("Icon")));
  const Vec2 middle = Hands::MiddleOf(slider.Track->Owner());
  // Three stops from -1 give -1, 0 and 1. Both points near the middle snap to 0, which is raised
  // once; the release far to the left gives -1.
  hands_.Down(middle + Vec2(30, 0));
  hands_.Move(middle - Vec2(30, 0));
  hands_.Up({-500, 0});
  EXPECT_THAT(raised, testing::ElementsAre(10, 0, -1));
}

TEST_F(CanvasPointerTest, AListTakesOverADragFromItsItemAndGlidesToItsEnd) {
  ScrollView& list = AddScrollList(screen_, ScrollAxis::Horizontal, Square({0, 0}, 400));
  std::vector<int> clicked;
  for (int i = 0; i < 3; ++i) {
    AddCard(list.Content->Owner(), "Tile", {200, 300}).Clicked.Subscribe(list, [&clicked, i] {
      clicked.push_back(i);
    });
  }
  RunFrames(1);
  hands_.Down({300, 200});
  // Four pixels are too few for a drag, so this counts as a click on the second tile.
  hands_.Up({296, 200});
  EXPECT_EQ(list.Scrolled(), 0);

  hands_.Down({300, 200});
  for (const float x : {260, 220, 180}) hands_.Move({x, 200});
  // The list follows the finger by the full 300 - 180, including the part moved before it took
  // over the drag.
  EXPECT_NEAR(list.Scrolled(), 120, 0.01f);
  hands_.Up({180, 200});
  RunFor(2);
  EXPECT_NEAR(list.Content->ScreenRect().Max.x, 400, 0.01f);
  // Only the first press clicked a tile; the one that became a drag added nothing.
  EXPECT_THAT(clicked, testing::ElementsAre(1));

  // A large turn of the wheel stops at the start of the list instead of going past it.
  hands_.Do(WheelEvent{10});
  EXPECT_NEAR(list.Scrolled(), 0, 0.01f);
}

}  // namespace
}  // namespace vandrel
