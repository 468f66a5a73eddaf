#include "content/island/fixtures.h"

#include "core/layers.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace vandrel {
namespace {

void AddSolid(Object& object, const Solid& solid, float scale) {
  if (!solid.Hull.empty()) {
    auto& hull = object.Add<HullCollider>();
    for (const Vec3 point : solid.Hull) hull.Points.push_back(solid.At.Point(point) * scale);
  } else {
    object.AddChild("Solid", solid.At.Position * scale, solid.At.Rotation).Add<BoxCollider>().Size =
        solid.Size * scale;
  }
}

}  // namespace

int LayerOf(Sight seen) {
  return seen == Sight::Landmark ? GroundLayer
         : seen == Sight::Far    ? LargeSceneryLayer
                                 : MediumSceneryLayer;
}

void AddProps(Object& parent, const Plan& plan, bool) {
  for (const Prop& prop : plan.Props) {
    const Model& model = *prop.Shape;
    if (model.Solids.empty()) continue;
    const Pose at = prop.Where.Raised(*prop.Height);
    Object& object = parent.AddChild(model.Name, at.Position, at.Rotation);
    object.SetLayer(model.Seen >= Sight::Far ? LargeSceneryLayer : MediumSceneryLayer);
    for (const Solid& solid : model.Solids) AddSolid(object, solid, prop.Scale);
  }
}

void AddFixtures(Object&, Object&, const Plan&) {}

}  // namespace vandrel
