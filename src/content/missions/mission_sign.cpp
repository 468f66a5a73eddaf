#include "content/missions/mission_sign.h"

#include "content/kit/mesh_builder.h"
#include "content/screens/symbols.h"
#include "missions/mission_one.h"
#include "ui/hud/map_gui.h"
#include "world/billboards.h"

namespace vandrel {
namespace {

using namespace theme;

WorldText& AddLine(Object& sign, float height, float metres_per_unit, Color ink) {
  auto& text = sign.AddChild("Text", kUp * height).Add<WorldText>();
  text.Style = {.Face = Typeface::Display,
                .Size = 100,
                .Ink = ink,
                .LineHeight = 1,
                .OutlineWidth = 6,
                .OutlineInk = kNight};
  text.MetresPerUnit = metres_per_unit;
  return text;
}

MissionMapUI& AddMapIcon(Object& map_icons) {
  Object& badge =
      AddImage(map_icons, "Mission", {.Back = Raised(kCoral, kBrick, Plate::kRound)}, Sized(26, 26))
          .Owner();
  auto& icon = badge.Add<MissionMapUI>();
  icon.Id = AddLabel(badge, "", Inked(kCaption, kWhite));
  icon.Best = AddStarRow(badge, 13, anchor::kBottom, {0, -11});
  return icon;
}

}  // namespace

const SharedMesh& StarMesh() {
  static const SharedMesh mesh = [] {
    MeshBuilder star;
    const Outline rim = Star(0.5f, 0.24f);
    for (size_t i = 0; i < rim.size(); ++i) {
      const Vec3 a(rim[i], 0), b(rim[(i + 1) % rim.size()], 0);
      const Vec3 peak = Sign(Cross(a, b).z) * 0.16f * kForward;
      star.Polygon({a, b, peak}).Polygon({b, a, -peak});
    }
    return Share(star.Build());
  }();
  return mesh;
}

const SharedMaterial& StarSurface(bool lit) {
  static const SharedMaterial gold =
      MakeMaterial({.Tint = kSun, .Shine = 0.7f, .Emission = kAmber.Shaded(0.4f)});
  static const SharedMaterial dull = MakeMaterial({.Tint = kNavy, .Shine = 0.3f});
  return lit ? gold : dull;
}

void AddMissionSign(MissionOne& mission, Object& shown, Object& map_icons) {
  // Low and compact, as the whole sign grows with its distance and so keeps one size on the
  // screen, down to a few metres: seen from the spawn, and standing at the vehicle, it stays clear
  // of the top of the display. From the bottom, in metres at scale 1: the description or the
  // distance (0.35 or 0.5 tall, centred on 0), a gap, the stars (0.33 to 0.78), the name.
  Object& sign = shown.AddChild("Sign", kUp * 2.6f);
  mission.AllUI = sign;
  sign.Add<BillBoard>().ClampSize = {0.2f, 30};
  mission.DescUI = AddLine(sign, 0, 0.0035f, kWhite);
  mission.DescUI->WrapWidth = 2000;
  mission.DistanceUI = AddLine(sign, 0, 0.005f, kWhite);
  mission.NameUI = AddLine(sign, 1.3f, 0.003f, kSun);
  for (int i = 0; i < 3; ++i) {
    Object& star = sign.AddChild("Star", {(i - 1) * 0.5f, 0.555f, 0});
    star.SetLocalScale(Vec3(0.45f));
    mission.StarsUI[i] = star.Add<MeshRenderer>(StarMesh(), StarSurface(false));
    mission.StarsUI[i]->CastsShadow = false;
  }
  mission.myMapMission = AddMapIcon(map_icons);
  mission.SpawnMapUI = mission.Owner();
}

}  // namespace vandrel
