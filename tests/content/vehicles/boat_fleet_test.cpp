/*
 * Checks the table of boats as a whole: detail, draught, power, prices, and that no two share a
 * name or size. Most tests walk the same run of consecutive ids and read each design without
 * building a scene. The engine test instead renders one loop for each kind of drive and looks at
 * its samples.
 */
#include <set>

#include "content/vehicles/boats/boat.h"
#include "content/vehicles/boats/boat_shapes.h"
#include "content/vehicles/boats/boat_sounds.h"
#include "support/scene_test.h"

namespace vandrel {
namespace {

constexpr int kBoats = 10;

// Counts from zero, so 0 to kBoats - 1 are the valid indices, and the boats' ids must follow each
// other without a gap.
Config::BoatEnum Nth(int index) { return static_cast<Config::BoatEnum>(kFirstBoat + index); }

TEST(BoatFleet, EachIsLoftedWithinTheBudgetAndFloats) {
  for (int i = 0; i < kBoats; ++i) {
    const BoatDesign& design = DesignOf(Nth(i));
    size_t triangles = 0;
    // The budget is for the whole boat, so its parts are added up before the limits are checked.
    for (const ModelPart& part : PartsOf(design)) triangles += part.Sculpt().TriangleCount();
    EXPECT_GE(triangles, 1500u) << design.Listing.Name;
    EXPECT_LE(triangles, 5000u) << design.Listing.Name;
    EXPECT_GT(design.Draught(), 0.1f) << design.Listing.Name;
  }
}

TEST(BoatFleet, TopSpeedsAreReachableOnTheirOwnPower) {
  for (int i = 0; i < kBoats; ++i) {
    const BoatDesign& design = DesignOf(Nth(i));
    const BoatTuning& tuning = design.Tuning;
    // The water's drag holds a boat at 2 × power / mass.
    EXPECT_GT(2 * tuning.enginePower / design.Mass, tuning.maxVelocity) << design.Listing.Name;
    EXPECT_FLOAT_EQ(tuning.waterLine, 0.25f);
  }
}

TEST(BoatFleet, NamesAndOutlinesAreAllDifferent) {
  std::set<std::string> names;
  std::set<std::pair<int, int>> outlines;  // length and beam, in decimetres
  for (int i = 0; i < kBoats; ++i) {
    const BoatDesign& design = DesignOf(Nth(i));
    names.insert(design.Listing.Name);
    // Rounding makes boats of nearly the same size count as equal: lengths of 6.21 and 6.24 both
    // give 62. The second number is taken from half the beam. Two boats clash only if both numbers
    // match.
    outlines.insert({std::lround(10 * design.Length()), std::lround(10 * design.HalfBeam())});
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kBoats));
  EXPECT_EQ(outlines.size(), static_cast<size_t>(kBoats));
}

TEST(BoatFleet, EngineLoopsWithoutAClick) {
  for (const DriveKind kind :
       {DriveKind::Outboard, DriveKind::Inboard, DriveKind::Jet, DriveKind::Fan}) {
    const std::vector<float> samples = BoatEngineLoop({.Kind = kind, .Hertz = 47}).Render();
    float steepest = 0, loudest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
      loudest = std::max(loudest, std::abs(samples[i]));
    }
    // When the loop repeats, the last sample is followed by the first. That step must be smaller
    // than the largest one inside the loop: with a largest step of 0.08, a seam of 0.05 passes and
    // one of 0.1 fails.
    EXPECT_LT(std::abs(samples.front() - samples.back()), steepest);
    EXPECT_LT(loudest, 1);
  }
}

TEST(BoatFleet, OneIsFreeAndTheRestCostWhatPlayCanEarn) {
  using enum Config::UnlockTypeEnum;
  std::set<Config::UnlockTypeEnum> kinds;
  for (int i = 0; i < kBoats; ++i) {
    const CatalogueRow& row = DesignOf(Nth(i)).Listing;
    kinds.insert(row.UnlockType);
    EXPECT_EQ(row.UnlockValue, std::round(row.UnlockValue)) << row.Name;
    if (row.UnlockType == Star) {
      // A price above the number of stars in the game could never be met.
      EXPECT_LE(row.UnlockValue, Config::NbStars) << row.Name;
    }
    if (row.UnlockType == Time) {  // as the notifications say
      EXPECT_TRUE(row.UnlockValue == 1 || row.UnlockValue == 6 || row.UnlockValue == 12);
    }
  }
  EXPECT_TRUE(kinds.contains(PreUnlocked));
}

}  // namespace
}  // namespace vandrel
