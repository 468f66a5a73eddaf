#include "content/player/characters.h"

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

std::vector<FigureMeshes> ModelBystanders() {
  const Table list = Table::Load(kTable)["bystanders"];
  std::vector<FigureMeshes> people;
  for (const Table& row : list.Rows()) people.emplace_back(ReadOutfit(row));
  if (people.empty()) list.Refuse("at least one bystander");
  return people;
}

}  // namespace

const std::vector<CharacterRow>& CharacterRows() {
  static const std::vector<CharacterRow> rows = ReadRows();
  return rows;
}

Animator& MakeCharacterFigure(Object& model, int id) {
  static std::map<int, FigureMeshes> modelled;
  return MakeFigure(model, modelled.try_emplace(id, CharacterRows().at(id).Look).first->second);
}

Animator& AddBystander(Object& parent, int variety) {
  static const std::vector<FigureMeshes> people = ModelBystanders();
  return MakeFigure(parent.AddChild("Figure"), people[variety % people.size()]);
}

}  // namespace vandrel
