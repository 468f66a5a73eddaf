/*
 * Makes a model for each bridge in the plan and sets it down as a prop. Bridgeworks does all its
 * building in the constructor: the deck first, then arches, or towers with hangers or stays. Beams
 * go into the model as solids and, when the catalogue is for the eye, into the mesh as well, while
 * cables exist only in the mesh. Everything is placed through Deck, which follows the heights of
 * the road's own line, so the bridge meets the road that it carries.
 */
#include "content/island/layout.h"
#include "content/kit/mesh_builder.h"

namespace vandrel::landscaping {
namespace {

constexpr float kRiverBed = -30;
constexpr float kParapetHeight = 1.1f, kGirderDepth = 1.8f;

/// Builds one bridge as a model whose origin is at sea level under its first end, with +z along it.
class Bridgeworks {
 public:
  // Keeps references to the bridge and the road's line, so the plan must stay as it is while this
  // object lives. Take moves the model out and is good for one call.
  Bridgeworks(const Plan& plan, const Bridge& bridge)
      : bridge_(bridge),
        line_(plan.Names.Roads[bridge.Road].Line),
        length_(Distance(OnPlan(line_[bridge.First]), OnPlan(line_[bridge.Last]))),
        edge_(plan.Names.Roads[bridge.Road].Width / 2 + 0.4f),
        for_the_eye_(plan.Catalogue.ForTheEye()) {
    model_ = {.Name = "bridge", .Seen = Sight::Landmark};
    AddDeck();
    if (bridge.Style == Bridge::Form::Arch) {
      AddArches();
    } else {
      for (const float share : {kTowerShare, 1 - kTowerShare}) AddTower(share);
      bridge.Style == Bridge::Form::Suspension ? AddHangers() : AddStays();
    }
    // Has to come last, as it builds the mesh from all the shapes added above.
    model_.Skins = {{Finish::Plain, Model::Skin::Kind::Body, shape_.Build()}};
  }

  Model Take() { return std::move(model_); }

 private:
  static constexpr float kTowerShare = 0.26f;

  /// The road's surface at a share of the way across, and `right` of its middle.
  Vec3 Deck(float share, float right = 0) const {
    // Shares are turned into a place between the road's points: from 10 to 20, a share of 0.25
    // gives 12.5, halfway between points 12 and 13. At share 1 the point after the last is read
    // too, so the road must go on beyond the bridge.
    const float point = Lerp(bridge_.First, bridge_.Last, share);
    const auto before = static_cast<size_t>(point);
    return {right, Lerp(line_[before].y, line_[before + 1].y, point - before), share * length_};
  }
  // Rises 11% of the length above the deck's middle, and at most 72 m: a 500 m bridge gets 55 m.
  float TowerTop() const { return Deck(0.5f).y + std::min(length_ * 0.11f, 72.0f); }

  /// A solid bar whose axis runs from one point to the other.
  void Beam(Vec3 from, Vec3 to, Vec2 section, Color paint) {
    // The bar's length lies along its own z. A nearly upright bar cannot take the world's up as
    // its second direction, since the two would be parallel, so it takes forward.
    const Solid solid{
        {(from + to) / 2.0f,
         LookRotation(to - from, std::abs(Normalized(to - from).y) > 0.95f ? kForward : kUp)},
        {section, Distance(from, to)}};
    model_.Solids.push_back(solid);
    if (for_the_eye_)
      shape_.Push()
          .Paint(paint)
          .Move(solid.At.Position)
          .Turn(ToEuler(solid.At.Rotation))
          .Box(kZero, solid.Size)
          .Pop();
  }
  void Cable(const Path& path, float radius, Color paint) {
    if (for_the_eye_) shape_.Paint(paint).Tube(path, radius, 3);
  }

  void AddDeck() {
    // Rounded down, so spans are 35 m or longer: 200 m makes five of 40. A bridge needs at least
    // 35 m to have a deck at all.
    const int spans = static_cast<int>(length_ / 35);
    for (int span = 0; span < spans; ++span) {
      const float from = static_cast<float>(span) / spans,
                  to = static_cast<float>(span + 1) / spans;
      // The girder's top lies 0.25 m under the road's surface. The parapet starts 0.3 m under it,
      // which closes the gap between them, and ends 1.1 m above.
      const Vec3 below = kUp * -(kGirderDepth / 2 + 0.25f),
                 above = kUp * (kParapetHeight / 2 - 0.15f);
      Beam(Deck(from) + below, Deck(to) + below, {2 * edge_ + 0.8f, kGirderDepth},
           bridge_.Paint.Shaded(0.8f));
      for (const float side : {-edge_, edge_}) {
        Beam(Deck(from, side) + above, Deck(to, side) + above, {0.9f, kParapetHeight + 0.3f},
             bridge_.Paint);
        model_.Lamps.push_back({Deck(from, side) + kUp * 1.6f, Color::Hex(0xffd9a0), 1});
      }
    }
  }

  void AddTower(float share) {
    const Vec3 deck = Deck(share);
    const float x = edge_ + 2.2f, top = TowerTop();
    // The pier stands from the river bed to 3 m above the sea, where the legs begin.
    Beam({0, kRiverBed, deck.z}, {0, 3, deck.z}, {2 * x + 9, 11}, kConcrete);
    for (const float side : {-x, x}) {
      Beam({side, 3, deck.z}, {side, top + 2, deck.z}, {3, 4}, bridge_.Paint);
      model_.Lamps.push_back({{side, top + 3, deck.z}, Color::Hex(0xff3020), 1.6f});
    }
    for (const float y :
         {deck.y - 4, Lerp(deck.y, top, 0.45f), Lerp(deck.y, top, 0.73f), top - 1}) {
      Beam({-x, y, deck.z}, {x, y, deck.z}, {2.6f, 3.2f}, bridge_.Paint);
    }
  }

  void AddHangers() {
    constexpr int kHangers = 50;
    for (const float side : {-edge_ - 1, edge_ + 1}) {
      Path cable;
      for (int i = 0; i <= kHangers; ++i) {
        // `out` is the distance from midspan. Of the 50 steps, the 13th falls on the tower's share
        // of 0.26, so the cable has a point right at its peak; another count could cut that off.
        const float share = static_cast<float>(i) / kHangers, out = std::abs(share - 0.5f),
                    tower = 0.5f - kTowerShare;
        // The lift is 0 at the deck and 1 at the tower's top. Between the towers it sags to 0.08
        // at midspan, with 0.31 halfway out. Beyond them it falls to 0 at the bridge's ends. Both
        // formulas give 1 at the tower, so the cable does not break there.
        const float lift = out < tower ? 0.08f + 0.92f * std::pow(out / tower, 2.0f)
                                       : std::pow(InverseLerp(0.5f, tower, out), 1.4f);
        const Vec3 foot = Deck(share, side);
        cable.push_back({side, Lerp(foot.y, TowerTop(), lift), foot.z});
        // Near the ends the cable all but touches the deck, and a hanger would have no length.
        if (lift > 0.05f) Cable({foot, cable.back()}, 0.22f, bridge_.Paint);
      }
      Cable(cable, 0.7f, bridge_.Paint);
    }
  }

  void AddStays() {
    for (const float tower : {kTowerShare, 1 - kTowerShare}) {
      for (const float side : {-edge_ - 1, edge_ + 1}) {
        for (float stay = -7; stay <= 7; ++stay) {
          if (stay == 0) continue;
          // The outermost stay lands 0.224 of the length from its tower, at 0.484 for the first,
          // so the two fans stay clear of each other at midspan. Longer stays are fixed higher up,
          // from 19 m to 1 m below the top, and so do not cross.
          Cable({Deck(tower + stay * 0.032f, side),
                 {side, TowerTop() - 22 + 3 * std::abs(stay), tower * length_}},
                0.3f, kLineWhite);
        }
      }
    }
  }

  void AddArches() {
    constexpr int kPanels = 12;
    constexpr float kFrom = 0.22f, kTo = 0.78f;
    for (const float share : {kFrom, kTo}) {
      Beam({0, kRiverBed, share * length_}, Deck(share) - kUp * 1.5f, {2 * edge_ + 4, 6},
           kConcrete);
    }
    const auto rib = [&](int panel, float side) {
      const float t = static_cast<float>(panel) / kPanels;
      // A parabola that starts and ends 1 m under the deck. At its crown it stands 10.5% of the
      // length above, less that metre: 41 m on a 400 m bridge.
      return Deck(Lerp(kFrom, kTo, t), side) + kUp * (length_ * 0.42f * t * (1 - t) - 1);
    };
    const float x = edge_ + 1.2f;
    for (int panel = 1; panel <= kPanels; ++panel) {
      for (const float side : {-x, x}) {
        const Vec3 top = rib(panel, side);
        Beam(rib(panel - 1, side), top, {1.4f, 1.8f}, bridge_.Paint);
        // Dividing z by the length gives back the share, so each hanger drops straight down. The
        // last panel ends at the deck and needs none.
        if (panel < kPanels) Cable({Deck(top.z / length_, side) - kUp, top}, 0.3f, bridge_.Paint);
      }
      // Braces cross over the road only where the ribs are high enough: on 400 m, panel 3 is
      // already 30 m up.
      if (panel >= 3 && panel <= kPanels - 3)
        Beam(rib(panel, -x), rib(panel, x), {1, 1}, bridge_.Paint);
    }
  }

  const Bridge& bridge_;
  const std::vector<Vec3>& line_;
  float length_, edge_;
  bool for_the_eye_;
  Model model_;
  MeshBuilder shape_;
};

}  // namespace

void BuildBridges(Plan& plan) {
  for (const Bridge& bridge : plan.Bridges) {
    const std::vector<Vec3>& line = plan.Names.Roads[bridge.Road].Line;
    const Vec2 start = OnPlan(line[bridge.First]), end = OnPlan(line[bridge.Last]);
    const Spot spot{start, Normalized(end - start)};
    // The height is 0 because the model is built from sea level. The prop holds a pointer to the
    // kept model, which must therefore stay where the catalogue put it.
    plan.Props.push_back({&plan.Catalogue.Keep(Bridgeworks(plan, bridge).Take()), spot, 0.0f});
    plan.Claim({{(start + end) / 2.0f, spot.Forward}, {60, Distance(start, end)}}, Use::Lawn);
  }
}

}  // namespace vandrel::landscaping
