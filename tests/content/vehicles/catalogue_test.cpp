/*
 * Checks the vehicle catalogue once it is built into a scene, the pictures it takes of its
 * entries, the errors for malformed body shapes, and the joins of looping sounds. Tests on the
 * fixture reach the catalogue through Config::MyVehicleManager. The shape and sound tests call
 * their readers and makers directly and need no catalogue.
 */
#include "content/vehicles/catalogue.h"

#include <set>

#include "content/vehicles/aeroplanes/aeroplane.h"
#include "content/vehicles/cars/car_sounds.h"
#include "support/drawing_test.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {
namespace {

using enum Config::UnlockTypeEnum;

class CatalogueTest : public DrawingTest {
 protected:
  // Runs anew before each test body, so the catalogue is in place by the time a test reads it.
  CatalogueTest() { Make("Scene", AddVehicleCatalogue); }
};

TEST_F(CatalogueTest, ListsEveryAeroplaneWithAFreeOneForLandAndForWater) {
  const VehicleManager& catalogue = *Config::MyVehicleManager;
  ASSERT_EQ(catalogue.AllAircrafts.size(), static_cast<size_t>(Config::AircraftEnum::F14));
  EXPECT_EQ(catalogue.GetVehicleFromID(14).GetID(), 14);
  // An id that is not in the catalogue yields vehicle 1 instead of failing.
  EXPECT_EQ(catalogue.GetVehicleFromID(999).GetID(), 1);

  // Holds at most false and true, so a size of two means that both a land plane and a water plane
  // are free.
  std::set<bool> free_surfaces;
  for (const Ref<VehicleOne>& entry : catalogue.AllAircrafts) {
    if (entry->UnlockType == Star) {
      EXPECT_LE(entry->UnlockValue, Config::NbStars);
    }
    if (entry->UnlockType != PreUnlocked) continue;
    free_surfaces.insert(dynamic_cast<VehicleOneAirplane&>(*entry).isWater);
  }
  EXPECT_EQ(free_surfaces.size(), 2u);
}

TEST_F(CatalogueTest, PhotographsAVehicleOnceWholeAndOnAClearBackground) {
  const VehicleOne& entry = Config::MyVehicleManager->GetVehicleFromID(13);
  // Taking the picture must leave no object behind at the top of the scene, so the count is
  // compared again afterwards.
  const size_t roots = Object::Roots().size();
  const SharedTexture texture = entry.Screenshot().Picture;
  EXPECT_EQ(entry.Screenshot().Picture, texture);
  EXPECT_EQ(Object::Roots().size(), roots);

  const Picture& picture = texture->Pixels();
  Bounds covered;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).A > 0) covered.Add(Vec3(x, y, 0));
    }
  }
  // These strict limits keep at least one clear pixel along every edge, which shows that the
  // vehicle is not cut off. In a picture 200 pixels wide, its columns must lie within 1 to 198 and
  // span more than 170.
  EXPECT_GT(std::min(covered.Min.x, covered.Min.y), 0);
  EXPECT_LT(covered.Max.x, picture.Width() - 1);
  EXPECT_LT(covered.Max.y, picture.Height() - 1);
  EXPECT_GT(covered.Size().x, 0.85f * picture.Width());
}

TEST(VehicleTables, RefuseAShapeThatCannotBeBuilt) {
  const PaintScheme paints(Table::Parse(R"({"base": "#ffffff"})", "paints"));
  // Each shape has one fault, so the message can be tied to it: stations running from 0 up to 2
  // instead of down, a station with three numbers instead of four, and a paint that the scheme
  // above lacks.
  const std::pair<const char*, const char*> broken[] = {
      {R"({"stations": [[0, 1, 0, 1], [2, 1, 0, 1]]})", "from the nose to the tail"},
      {R"({"stations": [[2, 1, 0], [0, 1, 0, 1]]})", "bottom and top"},
      {R"({"stations": [[2, 1, 0, 1], [0, 1, 0, 1]], "paint": "mauve"})", "paints"},
  };
  for (const auto& [text, complaint] : broken) {
    // Parsed outside the lambda, so that only an error thrown by ReadBodyShape itself can satisfy
    // the check.
    const Table shape = Table::Parse(text, "shape");
    EXPECT_THAT([&] { ReadBodyShape(shape, paints); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr(complaint)));
  }
}

TEST(VehicleSounds, LoopWithoutAClick) {
  using enum EngineKind;
  const VehicleSoundSet& set = VehicleSounds();
  for (const AudioClip& loop :
       {MakeEngineSounds(Piston, 76).Running, MakeEngineSounds(Turboprop, 104).Running,
        MakeEngineSounds(Jet, 2500).Running, MakeCarSounds(32, 0.6f).Running,
        MakeCarSounds(55, 0.6f).Running, MakeCarSounds(80, 0.6f).Running, set.Wind, set.WaterRush,
        set.TyreRumble}) {
    const std::vector<float> samples = loop.Render();
    float steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    // The step from the last sample back to the first must be smaller than the steepest step
    // within the loop, or the repeat would stand out.
    EXPECT_LT(std::abs(samples.front() - samples.back()), steepest);
  }
}

}  // namespace
}  // namespace vandrel
