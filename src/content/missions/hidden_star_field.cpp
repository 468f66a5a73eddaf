/*
 * Places the collectable stars listed in a table and hands StarsMain the templates it needs for
 * them. AddHiddenStars sets those templates first, then adds one child per row, each with an ID
 * and the body that MakeStar gives it. MakeStar and StarBurst know nothing of the table, so the
 * bonus stars of missions are built from them too.
 */
#include "content/missions/hidden_star_field.h"

#include "content/kit/theme.h"
#include "content/missions/mission_sign.h"
#include "content/missions/spots.h"
#include "content/screens/notices.h"
#include "core/config.h"
#include "core/layers.h"
#include "missions/hidden_stars.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "ui/menu/menu_props.h"

namespace vandrel {

// The trigger sits on the object and the scaled model on a child, so size never alters the reach.
// Without graphics the star can still be taken, as the trigger is added before the early return.
void MakeStar(Object& object, float size, float reach) {
  auto& trigger = object.Add<SphereCollider>();
  trigger.Radius = reach;
  trigger.SetTrigger(true);
  if (!Graphics::Get().Draws()) return;

  Object& model = object.AddChild("Model");
  model.SetLayer(MediumSceneryLayer);
  model.SetLocalScale(Vec3(size));
  model.Add<MeshRenderer>(StarMesh(), StarSurface(true));
  model.Add<RotationModel>().speed = 110;
  auto& glow = model.Add<LensFlare>();
  glow.Tint = theme::kSun.Shaded(0.5f);
  glow.Radius = size;
}

Template StarBurst() {
  return {"Star burst", [](Object& root) {
            // All 50 sparks leave at time 0 and live 1.1 s at most, so the object's 2 s outlast
            // them.
            root.Add<ParticleSystem>(ParticleSettings{
                .Duration = 1,
                .Looping = false,
                .EmissionRate = 0.0f,
                .Bursts = {{0, 50}},
                .Shape = {.Form = EmitterShape::Kind::Sphere, .Radius = 1},
                .StartLifetime = {0.5f, 1.1f},
                .StartSpeed = {4, 12},
                .StartSize = {0.3f, 0.9f},
                .StartColor = {kWhite, theme::kSun},
                .Drag = 2,
                .Surface = MakeMaterial(
                    {.Pattern = ParticleSystem::Puff(), .Blending = Blend::Additive, .Lit = false}),
            });
            root.DestroyAfter(2);
          }};
}

StarsMain& AddHiddenStars(Object& parent) {
  auto& stars = parent.AddChild("Hidden stars").Add<StarsMain>();
  stars.balloonExplode = StarBurst();
  stars.FindBonusUi = StarFoundNotice();
  stars.goAddCoins = FlyingStars();

  // The star count shown to the player runs to Config::NbStars, three of each mission's included.
  constexpr size_t kHidden = Config::NbStars - 3 * Config::NbMission;
  const Table list = Table::Load("hidden_stars.json");
  // The count must match exactly: a row too many is refused just like a row too few.
  if (list.Rows().size() != kHidden) list.Refuse(fmt::format("{} hidden stars", kHidden));
  int id = 0;
  for (const Table& row : list.Rows()) {
    // Those in the air are taken at speed, and must be seen from afar.
    const bool aloft = !row.IsText() && row.Or("offset", kZero).y > 10;
    // A low star is lifted 1.4 m. With its reach of 2.2 m the trigger then runs from 0.8 m below
    // the listed spot to 3.6 m above it.
    Object& star =
        stars.Owner().AddChild("Star", ReadSpot(row).Position + kUp * (aloft ? 0 : 1.4f));
    // IDs count from 1 in row order, so moving a row gives its star another ID.
    star.Add<StarsOne>().ID = ++id;
    MakeStar(star, aloft ? 12 : 2, aloft ? 13 : 2.2f);
  }
  return stars;
}

}  // namespace vandrel
