/*
 * Models the paraglider and adds it to the scene with its unfolding animation and sounds. Rib
 * places the wing's sections on an arc overhead, and CanopyShape lofts the cloth through them and
 * ties the lines to the same sections, so both follow any change in Rib. AddParaglider hangs the
 * mesh on a child called "Wing", the name that the clip in Unfolding moves, while the animator and
 * the speakers sit on its parent.
 */
#include "content/player/paraglider.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/theme.h"
#include "content/player/player_sounds.h"
#include "platform/animation.h"
#include "platform/render.h"
#include "player/character/paraglider_manager.h"

namespace vandrel {

namespace {

constexpr int kCells = 16;
constexpr float kLineLength = 3.7f;
constexpr float kHalfArc = 58;  ///< degrees from overhead to a tip

/// The rib between two cells, counted from the left tip. The origin is the harness.
WingStation Rib(int index) {
  // Runs from -1 at the left tip through 0 at rib 8 to 1 at rib 16. The chord shrinks with it from
  // 2.1 m in the middle to about 0.81 m at the tips.
  const float across = 2.0f * static_cast<float>(index) / kCells - 1;
  const float chord = 2.1f * std::sqrt(1 - 0.85f * across * across);
  const float arc = Radians(kHalfArc * across);
  return {.LeadingEdge = {kLineLength * std::sin(arc), kLineLength * std::cos(arc), 0.45f * chord},
          .Chord = chord,
          .Thickness = 0.16f,
          .Camber = 0.05f,
          .Twist = -4};
}

Mesh CanopyShape() {
  constexpr std::array kStripes{theme::kBrick, theme::kBrick, theme::kAmber, theme::kSun,
                                kWhite,        theme::kSky,   theme::kOcean, kWhite};
  std::vector<WingStation> ribs;
  for (int i = 0; i <= kCells; ++i) ribs.push_back(Rib(i));

  MeshBuilder canopy;
  // Folds the bands about the middle so that both halves match: bands 3 and 12 both take stripe 3.
  // The clamp gives a band outside 0 to 15 the tip's stripe.
  canopy.Loft(WingSections(ribs), {.Paint = [&](const LoftPanel& panel) {
                return kStripes[std::clamp(std::min(panel.Band, kCells - 1 - panel.Band), 0,
                                           kCells / 2 - 1)];
              }});
  canopy.BothSides([&] {
    const Vec3 riser{0.34f, 0.5f, 0.14f};
    canopy.Paint(theme::kNight).Cylinder({0.14f, -0.1f, 0}, riser, 0.016f, 4).Paint(kWhite);
    // Ribs 10, 12, 14 and 16 lie on the right half, and BothSides supplies the left. Each gets a
    // line near the front and one near the back of its chord.
    for (int i = kCells / 2 + 2; i <= kCells; i += 2) {
      for (const float back : {0.15f, 0.75f}) {
        // The chord is tilted by the rib's twist, and the lines must follow it to end on the
        // cloth.
        const Vec3 along_chord = AngleAxis(-ribs[i].Twist, kRight) * -kForward;
        canopy.Cylinder(riser, ribs[i].LeadingEdge + along_chord * (back * ribs[i].Chord), 0.006f,
                        3);
      }
    }
  });
  canopy.Paint(theme::kOcean).BevelledBox({0, -0.28f, -0.22f}, {0.36f, 0.52f, 0.2f}, 0.07f);
  canopy.Paint(theme::kSun).Box({0, -0.28f, -0.32f}, {0.22f, 0.06f, 0.012f});

  // The sun shines through the cloth, so its underside is lit like its top.
  Mesh mesh = canopy.Build();
  for (Vertex& vertex : mesh.Vertices) {
    // One metre parts the cloth from the harness: the tips hang at 3.7 * cos 58, about 1.96 m,
    // while the risers end at 0.5 m.
    if (vertex.Position.y > 1) vertex.Normal.y = std::abs(vertex.Normal.y);
  }
  return mesh;
}

// The wing swings past level to 6 degrees and spreads to 1.08 of its width before it settles, all
// within the clip's 0.9 seconds.
AnimationGraph Unfolding() {
  const JointMotion wing{
      .Name = "Wing",
      .Rotation = {{0, {-50, 0, 0}}, {0.5f, {6, 0, 0}}, {0.9f, kZero}},
      .Scale = {
          {0, Vec3(0.1f)}, {0.25f, {0.3f, 0.9f, 0.5f}}, {0.55f, {1.08f, 1, 1}}, {0.9f, Vec3(1)}}};
  return AnimationGraph(
      {.States = {
           {.Name = "GliderOn", .Clip = {.Length = 0.9f, .Joints = {wing}}, .SpeedBy = "Speed"}}});
}

}  // namespace

void AddParaglider(Object& scene) {
  Object& glider = scene.AddChild("Paraglider");

  glider.AddChild("Wing").Add<MeshRenderer>(Share(CanopyShape())).CastsShadow = false;
  glider.Add<Animator>(Unfolding());
  auto& manager = glider.Add<ParagliderManager>();
  manager.audioOn = AddSpeaker(glider, 0.7f, PlayerSounds::Get().CanopyOpens);
  manager.audioOff = AddSpeaker(glider, 0.5f, PlayerSounds::Get().CanopyCloses);
}

}  // namespace vandrel
