#include "content/missions/banner.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/theme.h"
#include "missions/actors/towed_banner.h"
#include "platform/render.h"
#include "platform/text.h"

namespace vandrel {
namespace {

using namespace theme;

// Short enough for the chase camera, which the mission draws back, to keep all of it in view.
constexpr float kLine = 10;    ///< metres of line behind the tail
constexpr float kLength = 22;  ///< metres of cloth
constexpr float kHeight = 5;   ///< metres

MeshRenderer& AddShape(Object& object, SharedMesh shape, Color tint) {
  auto& renderer =
      object.Add<MeshRenderer>(std::move(shape), MakeMaterial({.Tint = tint, .Shine = 0.2f}));
  renderer.CastsShadow = false;
  return renderer;
}

/// Reads from the side on which it lies, its letters running towards the aeroplane.
void AddWords(Object& cloth, const std::string& words, float side) {
  Object& face = cloth.AddChild("Words", {side * 0.09f, -kHeight / 2, -kLength / 2});
  face.SetEuler({0, side > 0 ? -90.0f : 90.0f, 0});
  auto& text = face.Add<WorldText>();
  text.Text = words;
  text.Style = {.Face = Typeface::Display, .Size = 100, .Ink = kBrick, .LineHeight = 1};
  text.MetresPerUnit = 0.03f;
}

}  // namespace

Object& AddTowedBanner(Object& parent, const std::string& words) {
  Object& banner = parent.AddChild("Banner");
  const Vec3 hitch{0, -0.6f, -5}, edge{0, -2.5f, -5 - kLine};
  AddShape(banner.AddChild("Line"), Share(MeshBuilder().Cylinder(hitch, edge, 0.06f, 5).Build()),
           kNight);

  Object& cloth = banner.AddChild("Cloth", edge);
  MeshBuilder sheet;
  sheet.Box({0, -kHeight / 2, -kLength / 2}, {0.12f, kHeight, kLength});
  AddShape(cloth, Share(sheet.Build()), kWhite);
  MeshBuilder hems;
  for (const float y : {0.0f, -kHeight}) hems.Box({0, y, -kLength / 2}, {0.16f, 0.45f, kLength});
  hems.Box({0, -kHeight / 2, 0}, {0.18f, kHeight + 0.4f, 0.5f});
  AddShape(cloth.AddChild("Hems"), Share(hems.Build()), kCoral);
  for (const float side : {1.0f, -1.0f}) AddWords(cloth, words, side);

  banner.Add<TowedBanner>().Cloth = cloth;
  return banner;
}

}  // namespace vandrel
