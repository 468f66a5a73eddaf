/*
 * Fills the land with trees: first the plan's own plantings, then wild ones, with one throw for
 * each square of ground. Building the Nursery turns the lists of names into kinds and gathers
 * shapes and heights. GrowTrees adds the kinds of the plantings before the squares are sown in
 * parallel, because KindOf makes the shared lists grow while Sow just reads them. Both ways end in
 * Plant, which decides the final size and whether the tree stands at all.
 */
#include "content/island/scenery.h"

namespace vandrel::landscaping {
namespace {

/// The ground is cut into squares this wide, and each has one chance of a tree.
constexpr float kSpacing = 10;

/// Trees of the same kinds, and where they take the place of the usual ones.
struct Grove {
  Oval Area;
  std::vector<int> Kinds;
  float Chance;  ///< of a tree on open ground
};

class Nursery {
 public:
  Nursery(Landscape& land, Plan& plan, const Cover& cover, const Table& trees)
      : land_(land), plan_(plan), cover_(cover) {
    lowland_ = KindsOf(trees["lowland"]);
    highland_ = KindsOf(trees["highland"]);
    hedge_ = KindsOf(trees["hedge"]);
    desert_ = KindsOf(trees["desert"]);
    for (const Table& row : trees["groves"].Rows()) {
      groves_.push_back({Oval(row), KindsOf(row["kinds"]), row["chance"].Float(0, 1)});
    }
  }

  int KindOf(const Table& name) {
    const Model& model = plan_.Catalogue.First(name);
    const auto found = std::ranges::find(models_, &model);
    // For a new model this is the end of the list, the very place it takes below, so the fourth
    // model becomes kind 3. It is worked out before push_back, which can invalidate the iterator.
    const int kind = static_cast<int>(found - models_.begin());
    if (found == models_.end()) {
      models_.push_back(&model);
      land_.TreeShapes.push_back(Share(model.Whole()));
      heights_.push_back(land_.TreeShapes.back()->MeasureBounds().Max.y);
    }
    return kind;
  }

  void Plant(std::vector<Tree>& trees, int kind, Vec2 point, float scale, Random& random) const {
    const float ground = plan_.Ground(point);
    // Shrinks the tree to fit under the ceiling. With room for 8, a tree 10 high is held to scale
    // 0.8; with room for 5 it falls to 0.5 and is left out.
    scale = std::min(scale, (plan_.Ceiling(point) - ground) / heights_[kind]);
    if (scale < 0.55f) return;
    const Color tint{random.Between(0.86f, 1), random.Between(0.9f, 1), random.Between(0.82f, 1)};
    trees.push_back(
        {AtHeight(point + kLandSize / 2, ground), kind, scale, random.Between(0, 360), tint});
  }

  /// What seeds itself at a point, if anything.
  void Sow(std::vector<Tree>& trees, Vec2 point, Random& random) const {
    const float height = plan_.Ground(point), luck = random.Value();
    if (height < plan_.Names.WaterLevel(point) + 1.8f || luck > 0.62f) return;
    const Use use = plan_.Uses.Nearest(point);
    // Relies on the order of Use: whatever is listed after Garden bears no wild trees.
    if (use > Use::Garden || cover_.Steepness(point) > 0.9f) return;

    const Cover::Mix mix = cover_.At(point);
    const auto plant = [&](const std::vector<int>& kinds, float scale) {
      Plant(trees, random.Pick(kinds), point, scale * random.Between(0.75f, 1.25f), random);
    };
    const auto grove = std::ranges::find_if(
        groves_, [&](const Grove& g) { return g.Area.Reach(point) < 0.7f + mix.Mottle * 0.5f; });
    const bool high = height + 260 * mix.Mottle > 215;
    const std::vector<int>& kinds = grove != groves_.end() ? grove->Kinds
                                    : high                 ? highland_
                                                           : lowland_;

    // The same luck meets one bound after another, so the chances overlap and do not add up. With
    // Wood at 0.5, values below 0.21 plant here, and a grove with Chance 0.3 adds just those from
    // 0.21 to 0.3.
    if (luck < 0.42f * mix.Wood) return plant(kinds, 1.3f);
    if (use == Use::Garden)
      return luck < 0.16f ? plant(mix.Desert > 0.5f ? desert_ : kinds, 0.75f) : void();
    if (grove != groves_.end() && luck < grove->Chance) return plant(kinds, 1);
    if (mix.Desert > 0.5f) return luck < 0.06f * mix.Mottle ? plant(desert_, 1.1f) : void();
    if (const auto field = cover_.FieldAt(point)) {
      if (field->ToEdge < 3 && field->Luck < 0.6f) plant(hedge_, 1);
      if (luck < 0.002f) plant(kinds, 1.2f);
    } else if (luck < 0.035f * mix.Mottle * mix.Mottle && height < 430) {
      plant(random.Chance(0.4f) ? hedge_ : kinds, 1.1f);
    }
  }

 private:
  std::vector<int> KindsOf(const Table& names) {
    std::vector<int> kinds;
    for (const Table& name : names.Rows()) kinds.push_back(KindOf(name));
    if (kinds.empty()) names.Refuse("at least one tree");
    return kinds;
  }

  Landscape& land_;
  Plan& plan_;
  const Cover& cover_;
  std::vector<const Model*> models_;
  std::vector<float> heights_;
  std::vector<int> lowland_, highland_, hedge_, desert_;
  std::vector<Grove> groves_;
};

}  // namespace

void GrowTrees(Landscape& land, Plan& plan, const Cover& cover, const Table& countryside) {
  Nursery nursery(land, plan, cover, countryside["trees"]);
  Random gardener(1);
  for (const Planting& planting : plan.Plantings) {
    nursery.Plant(land.Trees, nursery.KindOf(planting.Kind), planting.At,
                  gardener.Between(0.75f, 0.95f), gardener);
  }

  constexpr int kSquares = static_cast<int>(kLandSize / kSpacing);
  std::vector<std::vector<Tree>> rows(kSquares);
  // A row has its own generator, seeded from its number, and its own list, so the result does not
  // depend on the order in which rows run.
  InParallel(kSquares, [&](int z) {
    Random random(Random(z).Bits());
    for (int x = 0; x < kSquares; ++x) {
      const Vec2 square = Vec2(x, z) + Vec2{random.Value(), random.Value()};
      nursery.Sow(rows[z], square * kSpacing - kLandSize / 2, random);
    }
  });
  for (const std::vector<Tree>& row : rows)
    land.Trees.insert(land.Trees.end(), row.begin(), row.end());
  land.Trees.shrink_to_fit();
}

}  // namespace vandrel::landscaping
