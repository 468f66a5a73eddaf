#include <set>

#include "content/vehicles/cars/car.h"
#include "content/vehicles/cars/car_shapes.h"
#include "support/drawing_test.h"

namespace vandrel {
namespace {

std::vector<Config::CarEnum> EveryCar() {
  std::vector<Config::CarEnum> ids;
  for (int id = kFirstCar; id <= static_cast<int>(Config::CarEnum::L12); ++id) {
    ids.push_back(static_cast<Config::CarEnum>(id));
  }
  return ids;
}

TEST(CarTable, EachCarIsOfModestDetailAndOfItsOwnShape) {
  std::set<std::vector<float>> outlines;
  for (const Config::CarEnum id : EveryCar()) {
    const CarDesign& design = DesignOf(id);
    size_t triangles = 0;
    for (const ModelPart& part : PartsOf(design))
      triangles += part.Sculpt().Build().Indices.size() / 3;
    EXPECT_GE(triangles, 1500u) << design.Listing.Name;
    EXPECT_LE(triangles, 5000u) << design.Listing.Name;

    std::vector<float> outline;
    for (const BodyStation& station : design.Body.Stations) {
      outline.insert(outline.end(), {station.Z, station.Top, station.Width});
    }
    EXPECT_TRUE(outlines.insert(outline).second) << design.Listing.Name << " copies another";
  }
}

TEST(CarTable, UsesEveryWayOfUnlockingAtPricesThatPlayReaches) {
  using enum Config::UnlockTypeEnum;
  std::set<Config::UnlockTypeEnum> kinds;
  for (const Config::CarEnum id : EveryCar()) {
    const CatalogueRow& row = DesignOf(id).Listing;
    kinds.insert(row.UnlockType);
    EXPECT_EQ(row.UnlockValue, std::floor(row.UnlockValue));
    if (row.UnlockType == Star) {
      EXPECT_LE(row.UnlockValue, Config::NbStars);
    }
  }
  EXPECT_EQ(kinds.size(), 5u);
  // A spawn that picks a car at random picks one of the first two, which anyone may drive.
  EXPECT_EQ(DesignOf(Config::CarEnum::Zubra).Listing.UnlockType, PreUnlocked);
  EXPECT_EQ(DesignOf(Config::CarEnum::Sky).Listing.UnlockType, PreUnlocked);
}

}  // namespace
}  // namespace vandrel
