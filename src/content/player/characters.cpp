/*
 * Reads the playable characters and the bystanders from one table and hands out their figures.
 * Each group has a Wardrobe, which keeps the outfits and models the meshes of one when Fit first
 * asks for it. The rows and both wardrobes are function-local statics, so they are created once
 * even if several threads ask together. PrepareFigures fits everything ahead of time; the two
 * functions after it reuse those meshes or model what is still lacking.
 */
#include "content/player/characters.h"

#include <mutex>
#include <optional>

#include "content/kit/table.h"
#include "content/player/figure/figure.h"
#include "platform/threads/in_parallel.h"

namespace vandrel {

namespace {

constexpr const char* kTable = "characters.json";

std::vector<CharacterRow> ReadRows() {
  std::vector<CharacterRow> rows;
  const Table list = Table::Load(kTable)["characters"];
  if (list.Rows().size() != Config::NbCharacter) {
    list.Refuse(fmt::format("{} characters, one for each of the game's", Config::NbCharacter));
  }
  for (const Table& row : list.Rows()) {
    // The id is the number of rows read so far, so the order in the table decides it.
    rows.push_back({.Id = static_cast<int>(rows.size()),
                    .Name = row["name"].As<std::string>(),
                    .UnlockType = row["unlock"].Choice<Config::UnlockTypeEnum>(
                        {"free", "stars", "coins", "days", "videos"}),
                    .UnlockValue = row["value"].Float(0),
                    .HasLowVoice = row["voice"].Choice<bool>({"high", "low"}),
                    .Look = ReadOutfit(row)});
  }
  return rows;
}

/// Outfits, each modelled when it is first worn, by whichever thread asks first.
class Wardrobe {
 public:
  // fitted_ takes its length from looks_, which is declared first and so is already filled. The
  // length then stays fixed, since a once_flag can be neither copied nor moved.
  explicit Wardrobe(std::vector<Outfit> looks) : looks_(std::move(looks)), fitted_(looks_.size()) {}

  int Size() const { return static_cast<int>(looks_.size()); }

  const FigureMeshes& Fit(int index) {
    // at() throws for an index out of range, which also covers the unchecked looks_[index] below.
    Fitting& fitting = fitted_.at(index);
    // Threads that want the same outfit wait for the first; other outfits are not held up. If
    // modelling throws, the next call tries again.
    std::call_once(fitting.Once, [&] { fitting.Meshes.emplace(looks_[index]); });
    return *fitting.Meshes;
  }

 private:
  struct Fitting {
    std::once_flag Once;
    std::optional<FigureMeshes> Meshes;
  };

  std::vector<Outfit> looks_;
  std::vector<Fitting> fitted_;
};

Wardrobe& Characters() {
  static Wardrobe characters = [] {
    std::vector<Outfit> looks;
    for (const CharacterRow& row : CharacterRows()) looks.push_back(row.Look);
    return Wardrobe(std::move(looks));
  }();
  return characters;
}

Wardrobe& Bystanders() {
  static Wardrobe bystanders = [] {
    const Table list = Table::Load(kTable)["bystanders"];
    std::vector<Outfit> looks;
    for (const Table& row : list.Rows()) looks.push_back(ReadOutfit(row));
    // AddBystander divides by the number of outfits, so there must be one.
    if (looks.empty()) list.Refuse("at least one bystander");
    return Wardrobe(std::move(looks));
  }();
  return bystanders;
}

}  // namespace

const std::vector<CharacterRow>& CharacterRows() {
  static const std::vector<CharacterRow> rows = ReadRows();
  return rows;
}

void PrepareFigures() {
  Wardrobe& characters = Characters();
  Wardrobe& bystanders = Bystanders();
  // One range covers both wardrobes: with 10 characters, index 12 is bystander 2.
  InParallel(characters.Size() + bystanders.Size(), [&](int index) {
    if (index < characters.Size()) {
      characters.Fit(index);
    } else {
      bystanders.Fit(index - characters.Size());
    }
  });
}

Animator& MakeCharacterFigure(Object& model, int id) {
  return MakeFigure(model, Characters().Fit(id));
}

Animator& AddBystander(Object& parent, int variety) {
  Wardrobe& people = Bystanders();
  // Wraps round the outfits: with 4 of them, variety 9 wears number 1.
  return MakeFigure(parent.AddChild("Figure"), people.Fit(variety % people.Size()));
}

}  // namespace vandrel
