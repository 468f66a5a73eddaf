/*
 * Reads the rows of the model tables at the start, but builds a model only when it is first asked
 * for, once for each of its paints. SchemesOf does this: it makes a piece from a part, or picks
 * another model, which may call SchemesOf again, and Include adds that piece at each pose from
 * CopiesOf. Finished models are handed out by pointer and live in a deque, which does not move
 * them as it grows.
 */
#include "content/island/models.h"

#include "content/island/model_parts.h"

namespace vandrel::landscaping {
namespace {

Pose Within(const Pose& outer, const Pose& inner) {
  return {outer.Point(inner.Position), outer.Rotation * inner.Rotation};
}

/// Where each copy of a part goes, after its "repeat", "mirror" and "around".
std::vector<Pose> CopiesOf(const Table& part) {
  std::vector<Pose> copies{{part.Or("at", kZero), FromEuler(part.Or("turn", kZero))}};
  // Each call multiplies all the copies made so far, which themselves count as the first set: a
  // repeat of 3, a mirror and an "around" of 4 give 3 * 2 * 4 = 24 poses.
  const auto multiply = [&](int count, const auto& copy_of) {
    const size_t originals = copies.size();
    for (int n = 1; n < count; ++n) {
      for (size_t i = 0; i < originals; ++i)
        copies.push_back(copy_of(copies[i], static_cast<float>(n)));
    }
  };
  for (const Table& repeat : RowsOf(part, "repeat")) {
    multiply(repeat["count"].Int(1, 200), [step = repeat["step"].As<Vec3>()](Pose pose, float n) {
      return Pose{pose.Position + step * n, pose.Rotation};
    });
  }
  // The copy's place and turn are mirrored, but not its shape.
  multiply(part.Or("mirror", false) ? 2 : 1, [](Pose pose, float) {
    // Mirroring across x = 0 keeps a turn about x but reverses those about y and z, so 30 degrees
    // to the left become 30 to the right.
    const Quat turn = pose.Rotation;
    return Pose{pose.Position * Vec3(-1, 1, 1), Quat(turn.w, turn.x, -turn.y, -turn.z)};
  });
  const int around = part.Or("around", 1);
  multiply(around, [around, axis = part.Or("axis", kUp)](Pose pose, float n) {
    // The copies go round the model's origin, not the part's own place, and turn as they go: four
    // of them stand at 0, 90, 180 and 270 degrees.
    return Within({kZero, AngleAxis(360 * n / static_cast<float>(around), axis)}, pose);
  });
  return copies;
}

/// Adds all of `piece` to `model`.
void Include(Model& model, const Model& piece, const Pose& at, bool as_trim) {
  for (Solid solid : piece.Solids) {
    solid.At = Within(at, solid.At);
    for (const Vec3 point : solid.Hull) model.Bulk.Add(solid.At.Point(point));
    // Without a hull the solid is a box, whose corners are read from the bits of the count: 5 is
    // 101 in binary and gives (0.5, -0.5, 0.5) times the size. With a hull this loop does not run.
    for (int corner = 0; corner < 8 && solid.Hull.empty(); ++corner) {
      model.Bulk.Add(
          solid.At.Point((Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) * solid.Size));
    }
    model.Solids.push_back(std::move(solid));
  }
  for (const Fixture& fixture : piece.Fixtures) {
    model.Fixtures.emplace_back(fixture).At = Within(at, fixture.At);
  }
  for (const GlowPoint& lamp : piece.Lamps) {
    model.Lamps.emplace_back(lamp).Position = at.Point(lamp.Position);
  }
  for (const Model::Skin& skin : piece.Skins) {
    if (skin.Shape.Indices.empty()) continue;
    using enum Model::Skin::Kind;
    // Made into trim, a foundation would lose the role by which Whole leaves it out, so it is
    // dropped.
    if (as_trim && skin.Role == Foundation) continue;
    const Model::Skin::Kind role = as_trim ? Trim : skin.Role;
    auto same = std::ranges::find_if(model.Skins, [&](const Model::Skin& other) {
      return other.Surface == skin.Surface && other.Role == role;
    });
    if (same == model.Skins.end()) same = model.Skins.insert(same, {skin.Surface, role});
    AppendPlaced(same->Shape, skin.Shape, at);
  }
}

// Leaves `At` at its default, since Include sets it for each copy. The shape is the first paint
// scheme of its model, without a throw of the dice.
Fixture ReadFixture(const Table& part, Color paint, Models& models) {
  return {.Does = part["fixture"].Choice<Fixture::Kind>({"rotor", "wheel", "scanner", "vane",
                                                         "strobe", "pulse", "light_bar", "steam",
                                                         "pane", "person"}),
          .Shape = part.Has("model") ? &models.First(part["model"]) : nullptr,
          .Tint = paint,
          .Amount = part.Or("amount", 1.0f)};
}

}  // namespace

// Indices are shifted by the number of vertices already in `whole`. The scale applies to positions
// only, so normals keep their length. The two meshes must be different objects, as `whole` grows
// while `part` is being read.
void AppendPlaced(Mesh& whole, const Mesh& part, const Pose& at, float scale) {
  const auto first = static_cast<uint32_t>(whole.Vertices.size());
  const glm::mat3 turn = glm::mat3_cast(at.Rotation);
  for (const Vertex& vertex : part.Vertices) {
    whole.Vertices.push_back({at.Position + turn * vertex.Position * scale, turn * vertex.Normal,
                              vertex.Uv, vertex.Tint});
  }
  for (const uint32_t index : part.Indices) whole.Indices.push_back(first + index);
}

Mesh Model::Whole() const {
  Mesh whole;
  for (const Skin& skin : Skins) {
    if (skin.Role != Skin::Kind::Foundation) AppendPlaced(whole, skin.Shape, {});
  }
  return whole;
}

Models::Models(const Table& files, bool for_the_eye) : for_the_eye_(for_the_eye) {
  for (const std::string& file : files.ListOf<std::string>()) {
    for (const auto& [name, row] : Table::Load("island/models/" + file).Fields()) {
      if (!rows_.emplace(name, row).second) row.Refuse("a name that no other model has");
    }
  }
}

const Model& Models::Pick(const Table& name, Random& random) {
  return *random.Pick(SchemesOf(name));
}

const std::vector<const Model*>& Models::SchemesOf(const Table& name) {
  const auto found = rows_.find(name.As<std::string>());
  if (found == rows_.end()) name.Refuse("the name of a model");
  // An empty entry marks a model that is still being built. Meeting it again, as when A contains B
  // and B contains A, means that the model is part of itself. A std::map does not move its
  // entries, so `entry` stays valid while nested models add theirs.
  const auto [entry, is_new] = schemes_.try_emplace(found->first);
  if (!is_new && entry->second.empty()) name.Refuse("a model that is no part of itself");
  if (!is_new) return entry->second;

  const Table& row = found->second;
  std::vector<const Model*> schemes;
  for (const Color own : row.Has("paints") ? row["paints"].ListOf<Color>() : std::vector{kWhite}) {
    Model model{.Name = found->first, .OnMap = row.Or("map", kClear)};
    if (row.Has("seen"))
      model.Seen = row["seen"].Choice<Sight>({"near", "medium", "far", "landmark"});
    if (row.Has("stands")) {
      model.Stands = row["stands"].Choice<Model::Footing>({"fixed", "loose", "resting", "moored"});
    }

    // Seeded with the number of the scheme, so that the picks below come out the same each time
    // the model is built.
    Random random(schemes.size());
    for (const Table& part : row["parts"].Rows()) {
      const Color paint = part.Or("paint", own);
      const std::vector<Pose> copies = CopiesOf(part);
      const bool is_model = part.Has("model") && !part.Has("fixture");
      Model piece;
      if (part.Has("fixture")) {
        piece.Fixtures = {ReadFixture(part, paint, *this)};
      } else if (part.Has("lamp")) {
        piece.Lamps = {{kZero, paint, part["lamp"].Float(0)}};
      } else if (!is_model) {
        // Solids are made whether or not the models are for the eye; only the skins depend on
        // that.
        if (part.Or("solid", false)) piece.Solids = {SolidOfPart(part)};

        if (for_the_eye_ && !part.Or("hidden", false)) piece.Skins = SkinsOfPart(part, paint);
      }
      for (const Pose& copy : copies) {
        // Nested models are picked anew for each copy, so that copies of one part may differ in
        // paint.
        Include(model, is_model ? Pick(part["model"], random) : piece, copy,
                part.Or("trim", false));
      }
    }
    schemes.push_back(&Keep(std::move(model)));
  }
  if (schemes.empty()) row["paints"].Refuse("at least one colour");
  return entry->second = std::move(schemes);
}

}  // namespace vandrel::landscaping
