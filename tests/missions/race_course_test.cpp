/*
 * Tests the rules that a race is judged by: which of two standings is ahead, when a waypoint
 * counts as passed, and in what order waypoints are listed. The standings are plain values and
 * need no scene, while the waypoint tests place objects in one.
 */
#include "missions/blocks/race_course.h"

#include "support/scene_test.h"

namespace vandrel {
namespace {

using RaceCourseTest = SceneTest;

TEST(RaceStandingTest, LapsCountBeforeWaypointsAndWaypointsBeforeDistance) {
  // Each row differs from this standing in what decides it. A distance of 39 beats 40, but 40
  // against 40 does not, so a tie is never ahead.
  const RaceStanding player{.Laps = 1, .Waypoint = 5, .Distance = 40};
  struct Row {
    const char* rival;
    RaceStanding standing;
    bool ahead;
  };
  for (const Row& row : std::vector<Row>{
           {"a lap up, on a lower waypoint", {.Laps = 2, .Waypoint = 1, .Distance = 90}, true},
           {"a lap down, on a higher waypoint", {.Laps = 0, .Waypoint = 9, .Distance = 5}, false},
           {"finished, back on the first waypoint", {.Laps = 1, .Finished = true}, true},
           {"the same lap, a waypoint on", {.Laps = 1, .Waypoint = 6, .Distance = 90}, true},
           {"the same waypoint, nearer it", {.Laps = 1, .Waypoint = 5, .Distance = 39}, true},
           {"the same waypoint, as near", {.Laps = 1, .Waypoint = 5, .Distance = 40}, false},
       }) {
    EXPECT_EQ(IsAhead(row.standing, player), row.ahead) << row.rival;
  }
}

TEST_F(RaceCourseTest, AWaypointIsPassedFromItsPlaneOnHoweverFarToTheSide) {
  Object& waypoint = Make("Waypoint", [](Object& root) {
    root.SetPose({{100, 0, 100}, AngleAxis(90, kUp)});  // facing +x
  });
  // The waypoint faces +x at x 100, so x alone decides: 99 is still short of the plane, and 100
  // itself counts as passed.
  EXPECT_FALSE(HasPassed(waypoint, {99, 0, 100}));
  EXPECT_TRUE(HasPassed(waypoint, {100.05f, 3, 160}));  // level with it, 60 m aside
  EXPECT_TRUE(HasPassed(waypoint, {101, 0, 40}));
  EXPECT_TRUE(HasPassed(waypoint, {100, 0, 100}));  // on it exactly
}

TEST_F(RaceCourseTest, WaypointsComeParentFirstWithoutTheirContainer) {
  Object& container = Make("Waypoints", [](Object& root) {
    Object& first = root.AddChild("1");
    first.AddChild("2");
    root.AddChild("3");
  });
  std::vector<std::string> names;
  // The walk goes down before it goes across. A listing level by level would give 1, 3, 2.
  for (const Ref<Object>& waypoint : WaypointsUnder(container)) names.push_back(waypoint->Name());
  EXPECT_THAT(names, testing::ElementsAre("1", "2", "3"));
}

}  // namespace
}  // namespace vandrel
