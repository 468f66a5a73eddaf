/*
 * Gives each test a runtime that moves only when the test asks for frames, and a matcher that
 * compares points by distance.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene.h"

namespace vandrel {

/// A fresh runtime with null back ends.
class SceneTest : public testing::Test {
 protected:
  /// A root that `build` fills asleep.
  static Object& Make(
      std::string name, std::function<void(Object&)> build = [](Object&) {}) {
    return Instantiate({std::move(name), std::move(build)});
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime_.Frame();
  }

  void RunFor(float seconds, float frames_per_second = 50) {
    // Rounds to whole frames, so 0.95 s at 40 a second is 38 frames even where the float product
    // falls just short.
    for (long i = std::lround(seconds * frames_per_second); i > 0; --i) {
      runtime_.Frame(1 / frames_per_second);
    }
  }

  Runtime runtime_;
};

MATCHER_P2(IsNear, expected, tolerance,
           fmt::format("is within {} of ({}, {}, {})", tolerance, expected.x, expected.y,
                       expected.z)) {
  *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
  return Distance(arg, expected) <= tolerance;
}

}  // namespace vandrel
