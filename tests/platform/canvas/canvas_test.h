/*
 * Gives the canvas tests a screen to build on, hands to press and type with, and ways to see the
 * outcome. Controls go under screen_, hands_ feeds events to the running game, and a Listener
 * keeps what reached it as a string of letters whose order can be compared.
 */
#pragma once

#include "content/kit/screen.h"
#include "platform/application.h"
#include "support/hands.h"
#include "support/scene_test.h"

namespace vandrel {

/// Writes down what it is told: d(own), m(oved), u(p), c(lick).
class Listener : public Component, public PointerHandler {
 public:
  std::string Heard;

  void OnPointerDown(const Pointer&) override { Heard += 'd'; }
  void OnDrag(const Pointer&) override { Heard += 'm'; }
  void OnPointerUp(const Pointer&) override { Heard += 'u'; }
  void OnPointerClick(const Pointer&) override { Heard += 'c'; }
};

/// A canvas whose design units are the window's pixels.
class CanvasTest : public SceneTest {
 protected:
  // A higher order lies in front, so a test can put further screens before or behind screen_,
  // which has 0.
  static Object& MakeScreen(int order = 0) {
    return Make("Screen", [order](Object& root) { MakeCanvas(root, order); });
  }

  static Anchoring Square(Vec2 corner, float side = 100) {
    return Anchoring::At(anchor::kBottomLeft, corner, Vec2(side));
  }

  static Listener& AddListener(Object& parent, const Anchoring& where) {
    return AddArea(parent, "Listener", where).Add<Listener>();
  }

  Object& screen_ = MakeScreen();
  Hands hands_{runtime_};
};

// The rectangle is printed on failure, and corners may be off by less than 0.01 to allow for
// rounding.
MATCHER_P2(Spans, min, max, "") {
  *result_listener << fmt::format("({}, {}) to ({}, {})", arg.Min.x, arg.Min.y, arg.Max.x,
                                  arg.Max.y);
  return Distance(arg.Min, min) < 0.01f && Distance(arg.Max, max) < 0.01f;
}

}  // namespace vandrel
