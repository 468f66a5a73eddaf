/*
 * Reads struts and landing gear legs from table rows, and sculpts them and canopies. A leg comes
 * as two meshes, its strut and its wheels, so that the wheels can turn by themselves; both must be
 * given the same hub to meet.
 */
#include "content/vehicles/airframe_parts.h"

#include "content/vehicles/vehicle_model.h"

namespace vandrel {

AirframeStrut ReadStrut(const Table& row, const PaintScheme& palette) {
  return {row["from"].As<Vec3>(), row["to"].As<Vec3>(), row.Or("radius", 0.04f), palette.Of(row)};
}

GearLeg ReadGearLeg(const Table& row, const PaintScheme& palette) {
  return {.Top = row["top"].As<Vec3>(),
          .Foot = row["foot"].As<Vec2>(),
          .Radius = row["radius"].Float(0.05f, 2),
          .Wheels = row.Has("wheels") ? row["wheels"].Int(1, 6) : 1,
          .Spat = row.Has("spat") ? std::optional(palette.Of(row["spat"])) : std::nullopt};
}

MeshBuilder SculptStrut(const AirframeStrut& strut) {
  return MeshBuilder()
      .Smooth(75)
      .Paint(strut.Paint)
      .Cylinder(strut.From, strut.To, strut.Radius, 5);
}

MeshBuilder SculptLegStrut(const GearLeg& leg, Vec3 hub) {
  const float thickness = 0.02f + 0.14f * leg.Radius;
  MeshBuilder mesh;
  mesh.Paint(kBareMetal).Cylinder(leg.Top, hub, thickness, 6);
  mesh.Paint(leg.Spat.value_or(kBareMetal.Shaded(0.7f)));
  // A sleeve over the upper 55% of the leg, 1.45 times as thick, makes it look telescopic.
  return mesh.Cylinder(leg.Top, Lerp(leg.Top, hub, 0.55f), 1.45f * thickness, 6);
}

MeshBuilder SculptLegWheels(const GearLeg& leg, Vec3 hub) {
  const float r = leg.Radius;
  MeshBuilder mesh;
  mesh.Push().Move(hub);
  if (leg.Wheels == 1) AddWheel(mesh, kZero, r, 0.68f * r);

  // A single wheel gives 0 axles, so the loop adds nothing to it. Four give 2, at 1.1 radii ahead
  // of the hub and 1.1 behind.
  const int axles = leg.Wheels / 2;
  const float first = 1.1f * r * (axles - 1);
  for (int axle = 0; axle < axles; ++axle) {
    mesh.BothSides([&] { AddWheel(mesh, {0.58f * r, 0, first - 2.2f * r * axle}, r, 0.68f * r); });
  }
  if (axles > 1) mesh.Paint(kBareMetal).Box(kZero, {0.45f * r, 0.4f * r, 2 * first});

  if (leg.Spat) {
    const Sections drop = BodySections({{1.9f, 0, 0.1f, 0.1f},
                                        {1.45f, 0.8f, -0.35f, 0.65f, 2, 3},
                                        {0.1f, 1.2f, -0.45f, 1.25f, 2, 4},
                                        {-2.6f, 0.05f, -0.1f, 0.45f}},
                                       8);
    // The fairing's sections are in wheel radii, so the scale comes after the wheels, which are
    // already in metres.
    mesh.Scale(Vec3(r)).Smooth(65).Paint(*leg.Spat).Loft(Smoothed(drop, 2));
  }
  return mesh.Pop();
}

MeshBuilder SculptCanopy(const BodyShape& canopy) {
  constexpr Color kCanopyGlass = Color::Hex(0x4d86b8, 0.5f);
  return canopy.Sculpt().Tint([&](Vec3, Vec3, Color color) {
    // Just what is painted exactly in kWindowGlass turns see-through; frames keep their colour.
    return PackedColor(color) == PackedColor(kWindowGlass) ? kCanopyGlass : color;
  });
}

}  // namespace vandrel
