#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "content/island/survey.h"
#include "platform/geometry.h"
#include "platform/render/lights.h"

namespace vandrel::landscaping {

/// What covers a surface. Each is one material. Of the last four, each shows over those before.
enum class Finish { Plain, House, Office, Glass, Ribbed, Shiny, Paving, Slab, Stain, Marking };
inline constexpr int kFinishes = static_cast<int>(Finish::Marking) + 1;

/// From how far away a thing is drawn.
enum class Sight {
  Near,      ///< trim and clutter
  Medium,    ///< rocks and vehicles
  Far,       ///< buildings
  Landmark,  ///< as far as the land
};

/// A box, or the hull of some points.
struct Solid {
  Pose At;
  Vec3 Size = kZero;
  std::vector<Vec3> Hull;  ///< in the space of `At`
};

struct Model;

/// A part that does something, and so is an object of its own.
struct Fixture {
  enum class Kind { Rotor, Wheel, Scanner, Vane, Strobe, Pulse, LightBar, Steam, Pane, Person };
  Kind Does;
  Pose At;
  const Model* Shape = nullptr;
  Color Tint;
  float Amount = 1;  ///< degrees a second for what turns, otherwise its size in metres

  /// A vehicle can run into it, so it is there whether or not anything is drawn.
  bool IsTangible() const { return Does == Kind::Pane || Does == Kind::Person; }
};

/// A building or prop, with its foot at the origin and its front towards +z.
struct Model {
  /// What a vehicle does to it.
  enum class Footing { Fixed, Loose, Resting, Moored };

  struct Skin {
    enum class Kind {
      Body,
      Trim,        ///< only seen from near by
      Foundation,  ///< only needed on a slope
    };

    Finish Surface;
    Kind Role;
    Mesh Shape;
  };

  std::string Name;
  Sight Seen = Sight::Far;
  Footing Stands = Footing::Fixed;
  Color OnMap = kClear;

  std::vector<Solid> Solids;
  Bounds Bulk;  ///< round the solids
  std::vector<Fixture> Fixtures;

  // Only for the eye.
  std::vector<Skin> Skins;
  std::vector<GlowPoint> Lamps;

  /// All of it that shows on level ground, as one mesh.
  Mesh Whole() const;
};

/// The models of assets/island/models, whose format docs/island.md describes.
class Models {
 public:
  Models(const Table& files, bool for_the_eye);

  /// One of the paint schemes of the model that `name` holds the name of.
  const Model& Pick(const Table& name, Random& random);
  const Model& First(const Table& name) { return *SchemesOf(name).front(); }

  /// Keeps a model that was made in code.
  const Model& Keep(Model model) { return models_.emplace_back(std::move(model)); }
  bool ForTheEye() const { return for_the_eye_; }

 private:
  const std::vector<const Model*>& SchemesOf(const Table& name);

  bool for_the_eye_;
  std::map<std::string, Table> rows_;
  std::map<std::string, std::vector<const Model*>> schemes_;
  std::deque<Model> models_;
};

/// Adds a copy of `part` to `whole`.
void AppendPlaced(Mesh& whole, const Mesh& part, const Pose& at, float scale = 1);

}  // namespace vandrel::landscaping
