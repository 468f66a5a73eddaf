#pragma once

#include <map>

#include "content/island/plan.h"
#include "platform/scene.h"

namespace vandrel::landscaping {

/// One mesh for all the objects that show a model, so that they are drawn together.
class ModelShapes {
 public:
  const SharedMesh& Of(const Model& model) {
    SharedMesh& shape = shapes_[&model];
    if (!shape) shape = Share(model.Whole());
    return shape;
  }

 private:
  std::map<const Model*, SharedMesh> shapes_;
};

/// What turns, blinks or steams. That which low quality can do without goes under `details`.
void AddFixtures(Object& parent, Object& details, const Plan& plan);

}  // namespace vandrel::landscaping
