#pragma once

#include <optional>

#include "content/island/atlas.h"
#include "content/island/grid.h"
#include "content/island/models.h"

namespace vandrel::landscaping {

/// How far roads, runways and aprons lie above the ground.
inline constexpr float kPavingRise = 0.08f;

inline constexpr Color kAsphalt = Color::Hex(0x5c5f67);
inline constexpr Color kConcrete = Color::Hex(0xc6c2b6);
inline constexpr Color kLineWhite = Color::Hex(0xf2f2ec);
inline constexpr Color kLineYellow = Color::Hex(0xf2c437);

/// What has been done with a piece of ground. Each rules out more than the one before.
enum class Use : uint8_t {
  Wild,
  Garden,  ///< levelled or lived on: no fields or woods, but houses and single trees
  Lawn,    ///< only grass
  Covered,
};

/// A level, solid piece of paving.
struct Slab {
  Plot Area;
  float Top = 0;
  Color Paint;
  float Wall = 0;  ///< metres of its sides that show, as at a quay
};

/// Paint on level paving.
struct Marking {
  std::array<Vec3, 4> Corners;  ///< clockwise from above
  Color Paint;
  Sight Seen;
  Finish Surface = Finish::Marking;
};

struct Prop {
  const Model* Shape;
  Spot Where;
  std::optional<float> Height;  ///< of its foot; with none it is stood on the ground
  float Scale = 1;
  bool OnSlope = false;  ///< so that its foundation shows
};

/// The air that aeroplanes need over a strip and beyond both its ends.
struct Airway {
  static constexpr float kApproach = 1500;

  Plot Strip;
  float Level = 0;

  /// Metres past the nearer end of the strip.
  float Beyond(Vec2 point) const;
  /// Metres from the ground below it, which widens away from the strip; 0 on that ground.
  float DistanceTo(Vec2 point) const;
};

/// A stretch of a road that is carried through the air.
struct Bridge {
  enum class Form { Suspension, Stayed, Arch };
  size_t Road, First, Last;  ///< the road, and points of its line
  Form Style;
  Color Paint;
};

struct PowerLine {
  std::vector<Vec3> Wires;  ///< where each hangs from a pylon, in the pylon's space
  std::vector<Pose> Pylons;
};

/// A tree that was planted by design.
struct Planting {
  Table Kind;
  Vec2 At;
};

/// A stain on the ground's colours: a mown airfield, a gravel yard.
struct Patch {
  Plot Area;
  Color Paint;
};

/// The island as plain data, while it is being laid out and afterwards.
struct Plan {
  Plan(const Table& land, const Table& model_files, bool for_the_eye);

  Atlas Names;
  Models Catalogue;
  Random Dice;

  Grid<float> Heights;
  Grid<uint8_t> Settled;  ///< heights that later earthworks must leave alone
  Grid<Use> Uses;

  std::vector<Airway> Airways;
  std::vector<Slab> Slabs;
  std::vector<Marking> Markings;
  std::vector<Prop> Props;
  std::vector<Bridge> Bridges;
  std::vector<PowerLine> PowerLines;
  std::vector<Planting> Plantings;
  std::vector<Patch> Patches;
  std::vector<GlowPoint> Lamps;

  float Ground(Vec2 point) const { return Heights.Blended(point); }

  /// Brings a plot to one height for good, and eases the land to it over `fade` metres.
  void Level(const Plot& plot, float height, float fade);
  void Claim(const Plot& plot, Use use);
  Use HighestUse(const Plot& plot) const;

  /// The height that nothing may reach above, for the aeroplanes' sake.
  float Ceiling(Vec2 point) const;

  void Pave(const Slab& slab);
  void Mark(const Plot& area, float height, Color paint, Sight seen = Sight::Medium,
            Finish surface = Finish::Marking);
  /// Scores a slab into bays of about 10 m, as concrete is.
  void Joint(const Slab& slab);
  void Put(const Prop& prop);
  /// Puts it only on free, even ground, and clear of the airways.
  bool TryToPut(const Prop& prop, float most_uneven = 2);
  void Name(std::string name, const Spot& spot, float height);

  /// Throws the dice afresh for one row, so that editing a table does not shuffle all that follows.
  void Reseed(std::string_view row_name, Vec2 at);

  /// Frees the grids, once nothing more is to be laid out or painted.
  void DropGrids();

 private:
  uint64_t seed_;
};

/// The ground that a prop's solids stand on.
Plot FootprintOf(const Prop& prop);

/// The lowest and highest of a plot's corners and middle.
Vec2 GroundRange(const Plan& plan, const Plot& plot);

}  // namespace vandrel::landscaping
