#include "content/traffic/traffic_design.h"

#include "support/drawing_test.h"

namespace vandrel {
namespace {

class TrafficTable : public DrawingTest {
 protected:
  static size_t Triangles(const VehicleModel& model) {
    Object& car = Make("Car");
    model.AddTo(car);
    size_t triangles = 0;
    for (const MeshRenderer* part : car.GetAllBelow<MeshRenderer>()) {
      triangles += part->Shape()->Indices.size() / 3;
    }
    return triangles;
  }
};

// Near, each kind is modelled in full; far off, where most of the traffic is, it is a small share
// of that.
TEST_F(TrafficTable, EachKindKeepsItsBudgetNearAndFar) {
  for (const TrafficCarDesign& design : ReadTrafficCars(Table::Load("vehicles/traffic.json"))) {
    const Color livery = design.Liveries.front();
    const size_t near = Triangles(DetailedTrafficModel(design, livery));
    const size_t far = Triangles(ImposterTrafficModel(design, livery));
    EXPECT_LT(near, 5000u) << design.Name;
    EXPECT_LT(far, near / 4) << design.Name;
  }
}

}  // namespace
}  // namespace vandrel
