/*
 * Puts a mission's star conditions, and the player's results against them, into words for the
 * dialogs. Both functions build the phrases that several mission types share, then pick and join
 * them by the mission's type. The two switches run in parallel, so a new type needs a case in
 * each; a type without one yields empty text.
 */
#include "ui/dialogs/star_rules.h"

#include "core/utils.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"

namespace vandrel {

using enum Config::MissionTypeEnum;

namespace {

std::string Orange(const std::string& text) { return "<color=orange>" + text + "</color>"; }
// Rounds to the nearest whole number, halves away from zero: 29.5 reads "30" and 29.4 reads "29".
std::string Whole(float value) { return std::to_string(std::lround(value)); }
std::string YesNo(bool yes) { return Orange(yes ? "YES" : "NO"); }

}  // namespace

StarConditions DescribeStars(const MissionOne& mission) {
  // The same field serves as seconds, metres or a number of rockets, depending on the type; the
  // case that uses it adds the unit.
  const std::string limit = Whole(mission.Palier3Stars);
  const std::string checklist = ": Complete " + Orange("checklist");
  const std::string one_star = ": Find " + Orange("1 star");
  const std::string time = ": Timeleft > " + Orange(limit + "sec");
  switch (mission.Type) {
    case Timeleft:
      // The results are listed in the order of StarConditions, third star first and second star
      // after it.
      return {checklist, time};
    case Stars:
    case BucketStar:
      return {": Find " + Orange("2 stars"), one_star};
    case ChecklistStar:
      return {checklist, one_star};
    case ChecklistSatisfaction:
      return {": " + Orange("Satisfied") + " passenger", checklist};
    case ChecklistFollow:
      return {": Distance < " + Orange(limit + "m"), checklist};
    case ChecklistRings:
      return {": " + Orange("Don't touch") + " rings", checklist};
    case RazmotteStar:
      return {": Altitude < " + Orange(limit + "m"), one_star};
    case DockerStar:
      return {": Grab " + Orange("Simultaneous"), one_star};
    case TimeleftStar:
      return {one_star, time};
    case Race:
      return {": " + Orange("1st") + " Place", ": " + Orange("2nd") + " Place"};
    // The one type that reads both thresholds. With 3 and 6 the third star asks for fewer than 3
    // missed rockets and the second for fewer than 6.
    case Rockets:
      return {": Rockets Missed < " + Orange(limit),
              ": Rockets Missed < " + Orange(Whole(mission.Palier2Stars))};
    case CheckpointCar:
      return {": Don't touch " + Orange("Cones"), time};
    case Gangster:
      return {": Gangster Stop = " + Orange("3"), ": Gangster Stop = " + Orange("2")};
  }
  return {};
}

std::string DescribeResults(const MissionOne& mission, const MissionResults& results) {
  const std::string limit = Whole(mission.Palier3Stars);
  // winGetStar means something different by type: stars found, the place in a race, rockets missed
  // or gangsters stopped.
  const std::string count = std::to_string(results.winGetStar);
  // winProgressbar tells whether the type's running condition was kept, be it the passenger's
  // satisfaction, the distance or the altitude.
  const std::string kept = YesNo(results.winProgressbar);
  const std::string checklist = "Complete checklist : " + YesNo(results.winChecklist);
  // One star is enough for YES; finding more does not change the line.
  const std::string star = "Find 1 star : " + YesNo(results.winGetStar > 0);
  const std::string time = "Timeleft : " + Orange(Whole(results.winScore) + "sec");
  switch (mission.Type) {
    case Timeleft:
      return checklist + "\n" + time;
    case TimeleftStar:
      return star + "\n" + time;
    case CheckpointCar:
      return "Don't touch Cones : " + Orange(results.winBool ? "OK" : "FAILED") + "\n" + time;
    case Race:
      // Here the number is a finishing place, so it goes through NbToPos rather than being printed
      // as a count.
      return "Your Position : " + Orange(Utils::NbToPos(results.winGetStar)) + " Place";
    case Rockets:
      return "Rockets Missed : " + Orange(count);
    case Gangster:
      return "Gangsters Stopped : " + Orange(count);
    case Stars:
    case BucketStar:
      return "Stars Collected : " + count;
    case ChecklistStar:
      return checklist + "\n" + star;
    case ChecklistSatisfaction:
      return "Sastisfied passenger : " + kept + "\n" + checklist;
    case ChecklistFollow:
      return "Distance < " + limit + "m : " + kept + "\n" + checklist;
    case ChecklistRings:
      // Turned round, because the line asks whether rings were touched: a kept condition reads
      // "NO".
      return "Touched Rings : " + YesNo(!results.winProgressbar) + "\n" + checklist;
    case RazmotteStar:
      return "Altitude < " + limit + "m : " + kept + "\n" + star;
    case DockerStar:
      return "Grab Simultaneous : " + YesNo(results.winBool) + "\n" + star;
  }
  // Reached for a type that has no case above, which leaves the score label blank.
  return {};
}

}  // namespace vandrel
