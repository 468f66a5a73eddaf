/*
 * Builds towns, car parks and circuits on level sites, at the site's level plus kPavingRise. A
 * Town checks its grid of letters when constructed, and Build then names the corners, lays streets
 * between them and fills the blocks. The car park and the circuit work from a spot or a curve
 * instead, adding paint, props and named spots as they go. All of them read the site's Level
 * unchecked, which Site's constructor makes sure of.
 */
#include <fmt/format.h>

#include "content/island/layout.h"

namespace vandrel::landscaping {
namespace {

/// A grid of blocks, drawn in its table as rows of letters from north to south.
class Town {
 public:
  // Members are initialised in the order they are declared, so table_ has to stay ahead of those
  // that read it.
  Town(Plan& plan, const Site& site)
      : plan_(plan),
        site_(site),
        table_(site.Row["town"]),
        rows_(table_["blocks"].ListOf<std::string>()),
        pitch_(table_["pitch"].Float(40)),
        street_(table_["street"].Float(6)),
        top_(*site.Level + kPavingRise) {
    const auto ragged = [&](const std::string& row) { return row.size() != rows_[0].size(); };
    // The test for an empty list comes first because `ragged` looks at rows_[0].
    if (rows_.empty() || std::ranges::any_of(rows_, ragged))
      table_["blocks"].Refuse("rows of one length");
    size_ = Int2(rows_[0].size(), rows_.size());
  }

  void Build() {
    // Junctions get a pass of their own because a street names the corners at both its ends, and
    // the far one would not have been visited yet.
    EachCorner([&](Int2 corner) {
      // A corner counts if there is a block on any of its four sides: north-east, south-west,
      // north-west or south-east.
      if (Has(corner) || Has(corner - 1) || Has(corner - Int2(1, 0)) || Has(corner - Int2(0, 1))) {
        plan_.Names.Junctions.push_back({NameOf(corner), AtHeight(PointOf(corner), top_)});
      }
    });
    EachCorner([&](Int2 corner) {
      // Each edge of the grid is visited once, from its western or southern end, so two blocks
      // side by side share one street.
      if (Has(corner) || Has(corner - Int2(0, 1))) LayStreet(corner, corner + Int2(1, 0));
      if (Has(corner) || Has(corner - Int2(1, 0))) LayStreet(corner, corner + Int2(0, 1));
      if (Has(corner)) BuildBlock(corner);
    });
  }

 private:
  void EachCorner(const std::function<void(Int2)>& visit) const {
    // Corners outnumber blocks by one each way: 4 by 3 blocks have 5 by 4 corners.
    for (int z = 0; z <= size_.y; ++z) {
      for (int x = 0; x <= size_.x; ++x) visit({x, z});
    }
  }

  /// A block goes by its south-west corner.
  char LetterOf(Int2 block) const { return rows_[size_.y - 1 - block.y][block.x]; }
  // Callers ask about blocks just outside the grid, so the bounds must be tested before LetterOf
  // indexes the rows.
  bool Has(Int2 block) const {
    return block.x >= 0 && block.y >= 0 && block.x < size_.x && block.y < size_.y &&
           LetterOf(block) != '.';
  }
  Vec2 PointOf(Vec2 corner) const {
    // Centres the town on the site's frame: with 4 by 3 blocks at a pitch of 100, corner (0, 0)
    // lies at (-200, -150).
    return site_.Frame.Point((corner - Vec2(size_) / 2.0f) * pitch_);
  }
  std::string NameOf(Int2 corner) const {
    return fmt::format("{}.{}.{}", site_.Name, corner.x, corner.y);
  }

  void LayStreet(Int2 from, Int2 to) {
    Road street{.Name = fmt::format("{}-{}.{}", NameOf(from), to.x, to.y), .Width = street_};
    for (const Vec2 point : CurveThrough({{PointOf(from)}, {PointOf(to)}}, 10)) {
      street.Line.push_back(AtHeight(point, top_));
    }
    JoinRoad(plan_, std::move(street), NameOf(from), NameOf(to));
  }

  void BuildBlock(Int2 block) {
    const Table kind = table_["legend"][std::string(1, LetterOf(block))];
    const Spot middle{PointOf(Vec2(block) + 0.5f), site_.Frame.Forward};
    // Leaves half a street on each side: a pitch of 100 and streets of 12 make a block of 88 m.
    const float side = pitch_ - street_;
    constexpr float kPavement = 7;

    plan_.Pave({{middle, Vec2(side)}, top_, kConcrete});
    if (kind.Has("paint"))
      plan_.Mark({middle, Vec2(side - 2 * kPavement)}, top_, kind["paint"].As<Color>(),
                 Sight::Landmark, Finish::Stain);
    for (float turn = 0; turn < 360; turn += 90) {
      // Turns about the middle and then steps ahead, to 1.5 m inside one edge and facing out. On a
      // block of 88 m the lamps stand 22 m to either side of that point.
      const Spot kerb = middle.Moved({0, 0}, turn).Moved({0, side / 2 - 1.5f});
      for (const float x : {-0.25f, 0.25f})
        plan_.Put({&plan_.Catalogue.First(table_["lamp"]), kerb.Moved({x * side, 0}), top_});
      for (const float x : {-0.38f, -0.12f, 0.12f, 0.38f})
        plan_.Plantings.push_back({table_["tree"], kerb.Point({x * side, -1})});
    }

    const int lots = kind["lots"].Int(0, 6);
    const std::vector<Table> models = RowsOf(kind, "models");
    const Vec2 scales = kind.Or("scales", Vec2(1));
    for (int lot = 0; lot < lots * lots; ++lot) {
      // The middle of the lot, from the block's middle. With 3 lots a side on a block of 88 m, 74
      // m are shared out and the middles lie at about -24.7, 0 and 24.7.
      const Vec2 at = ((Vec2(lot % lots, lot / lots) + 0.5f) / static_cast<float>(lots) - 0.5f) *
                      (side - 2 * kPavement);
      // In that example only the central lot lies within 88 / 5 = 17.6 m, so it gets a tree
      // instead of a building.
      const bool inner = std::max(std::abs(at.x), std::abs(at.y)) < side / 5 && lots > 2;
      if (models.empty() || inner) {
        plan_.Plantings.push_back(
            {table_["tree"], middle.Point(at + plan_.Dice.InCircle() * 6.0f)});
        continue;
      }
      // Buildings face the nearest edge of the block. Lots on the diagonal, where both distances
      // are equal, face north or south.
      const float facing = std::abs(at.x) > std::abs(at.y) ? Sign(at.x) * 90 : at.y < 0 ? 180 : 0;
      plan_.Put({&plan_.Catalogue.Pick(plan_.Dice.Pick(models), plan_.Dice),
                 middle.Moved(at, facing), top_, plan_.Dice.Between(scales.x, scales.y)});
    }
  }

  Plan& plan_;
  const Site& site_;
  Table table_;
  std::vector<std::string> rows_;
  float pitch_, street_, top_;
  Int2 size_{0};
};

}  // namespace

void BuildTown(Plan& plan, const Site& site) { Town(plan, site).Build(); }

void BuildCarPark(Plan& plan, const Site& site, const Spot& spot, const Table& cars) {
  constexpr Vec2 kSize{90, 40};
  constexpr float kBay = 3.4f;
  const float top = *site.Level + kPavingRise;
  plan.Pave({{spot, kSize}, top, kAsphalt.Shaded(1.12f)});
  plan.Name(site.Name + ".gate", spot.Moved({0, kSize.y / 2}), top);

  // Cars for show stand to the left of the way through, and those for driving to its right.
  const std::vector<Table> models = cars.Rows();
  for (const float row : {-16.0f, 16.0f}) {
    // Gives ten lines, from -43 to -12.4, each with a bay to its right where a car may stand.
    for (float x = -43; x < -10; x += kBay) {
      plan.Mark({spot.Moved({x, row}), {0.2f, 6}}, top, kLineWhite, Sight::Near);
      if (models.empty() || !plan.Dice.Chance(0.5f)) continue;
      // Both rows face the middle: the one at -16 looks ahead and the one at 16 looks back.
      plan.Put({&plan.Catalogue.Pick(plan.Dice.Pick(models), plan.Dice),
                spot.Moved({x + kBay / 2, row}, row < 0 ? 0 : 180), top});
    }
  }
  for (int car = 0; car < 3; ++car) {
    const Spot bay = spot.Moved({14.0f + 11.0f * static_cast<float>(car), -12});
    plan.Name(fmt::format("{}.car.{}", site.Name, car + 1), bay, top);
    for (const float x : {-2.6f, 2.6f})
      plan.Mark({bay.Moved({x, 0}), {0.25f, 8}}, top, kLineYellow, Sight::Near);
  }
}

void BuildCircuit(Plan& plan, const Site& site) {
  const Table table = site.Row["circuit"];
  const float top = *site.Level + kPavingRise;
  Road circuit{.Name = site.Name + ".circuit", .Width = table["width"].Float(6), .Closed = true};
  const std::vector<Vec2> line = CurveThrough(ReadWaypoints(table["line"], site.Frame), 8, true);
  const auto spot_at = [&](size_t i) {
    // Takes the direction from the previous point to the next. Adding the size before subtracting
    // 1 keeps the unsigned index from wrapping below zero.
    return Spot{line[i % line.size()], Normalized(line[(i + 1) % line.size()] -
                                                  line[(i + line.size() - 1) % line.size()])};
  };

  const float edge = circuit.Width / 2;
  for (size_t i = 0; i < line.size(); ++i) {
    circuit.Line.push_back(AtHeight(line[i], top));
    const Spot from = spot_at(i), to = spot_at(i + 1);
    // The turn from this point to the next, about 8 m on. From 2 degrees there are kerbs, and from
    // 3.5 the gravel and barrier as well.
    const float bend = DeltaAngle(from.Heading(), to.Heading());
    if (std::abs(bend) < 2) continue;

    // Bends have kerbs, and on the outside a gravel trap and a wall of tyres.
    const auto corner = [&](const Spot& spot, float x) {
      return AtHeight(spot.Point({x, 0}), top);
    };
    // Strips 2 m wide that overlap the road by 0.2 m: on a road 12 m wide, from -7.8 to -5.8 and
    // from 5.8 to 7.8.
    for (const float x : {-edge - 1.8f, edge - 0.2f}) {
      plan.Markings.push_back(
          {{corner(from, x), corner(to, x), corner(to, x + 2), corner(from, x + 2)},
           i % 2 ? kLineWhite : Color::Hex(0xe03a30),
           Sight::Far});
    }
    if (std::abs(bend) < 3.5f) continue;
    // A bend to the right is positive, so its outside is at negative x.
    plan.Patches.push_back(
        {{from.Moved({-Sign(bend) * (edge + 12), 0}), {12, 10}}, Color::Hex(0xdcc896)});
    plan.Put({&plan.Catalogue.Pick(table["barrier"], plan.Dice),
              from.Moved({-Sign(bend) * (edge + 27), 0})});
  }

  const Spot start = spot_at(0);
  plan.Name(site.Name + ".start", start, top);
  // Three squares deep and one column for each whole metre of width. As three is odd, the colours
  // alternate both across and along.
  for (int square = 0; square < 3 * static_cast<int>(circuit.Width); ++square) {
    const int row = square / 3;
    const Vec2 at(row + 0.5f - edge, square % 3 - 1);
    plan.Mark({start.Moved(at), Vec2(1)}, top, square % 2 ? kLineWhite : Color::Hex(0x18181c));
  }
  // Slots alternate left and right, from 12 m to 75 m behind the start. They run straight back
  // from it, so the track there should be straight too.
  for (int slot = 0; slot < 8; ++slot) {
    const Spot place = start.Moved(
        {slot % 2 ? edge / 2.2f : -edge / 2.2f, -12.0f - 9.0f * static_cast<float>(slot)});
    plan.Name(fmt::format("{}.grid.{}", site.Name, slot + 1), place, top);
    plan.Mark({place.Moved({0, 3.2f}), {3.6f, 0.3f}}, top, kLineWhite);
  }
  // Has to come before the move below, which empties `circuit`.
  ClaimRoad(plan, circuit);
  plan.Names.Roads.push_back(std::move(circuit));
}

}  // namespace vandrel::landscaping
