#include "content/player/characters.h"

#include <optional>

#include "content/kit/in_parallel.h"
#include "content/kit/table.h"
#include "content/player/figure/figure.h"

namespace vandrel {

namespace {

constexpr const char* kTable = "characters.json";

std::vector<CharacterRow> ReadRows() {
  std::vector<CharacterRow> rows;
  for (const Table& row : Table::Load(kTable)["characters"].Rows()) {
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

std::vector<FigureMeshes> Model(const std::vector<Outfit>& outfits) {
  std::vector<std::optional<FigureMeshes>> modelled(outfits.size());
  InParallel(static_cast<int>(outfits.size()), [&](int i) { modelled[i].emplace(outfits[i]); });
  std::vector<FigureMeshes> figures;
  figures.reserve(modelled.size());
  for (std::optional<FigureMeshes>& figure : modelled) figures.push_back(std::move(*figure));
  return figures;
}

const std::vector<FigureMeshes>& CharacterFigures() {
  static const std::vector<FigureMeshes> figures = [] {
    std::vector<Outfit> looks;
    for (const CharacterRow& row : CharacterRows()) looks.push_back(row.Look);
    return Model(looks);
  }();
  return figures;
}

const std::vector<FigureMeshes>& BystanderFigures() {
  static const std::vector<FigureMeshes> figures = [] {
    const Table list = Table::Load(kTable)["bystanders"];
    std::vector<Outfit> looks;
    for (const Table& row : list.Rows()) looks.push_back(ReadOutfit(row));
    if (looks.empty()) list.Refuse("at least one bystander");
    return Model(looks);
  }();
  return figures;
}

}  // namespace

const std::vector<CharacterRow>& CharacterRows() {
  static const std::vector<CharacterRow> rows = ReadRows();
  return rows;
}

void PrepareFigures() {
  CharacterFigures();
  BystanderFigures();
}

Animator& MakeCharacterFigure(Object& model, int id) {
  return MakeFigure(model, CharacterFigures().at(id));
}

Animator& AddBystander(Object& parent, int variety) {
  const std::vector<FigureMeshes>& people = BystanderFigures();
  return MakeFigure(parent.AddChild("Figure"), people[variety % people.size()]);
}

}  // namespace vandrel
