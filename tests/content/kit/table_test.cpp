#include "content/kit/table.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

void ReadBoats(std::string_view text) {
  for (const Table& row : Table::Parse(text, "boats.json")["boats"].Rows()) {
    row["mass"].Float(100, 5000);
    row.Or("paint", kWhite);
    row.Or("grip", Curve());
  }
}

TEST(Table, ABrokenOneNamesTheFileTheEntryAndWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"boats": [{"mass": 200}, {"mass": "heavy"}]})",
       R"(boats.json: boats[1].mass: expected a number, found "heavy")"},
      {R"({"boats": [{"mass": 5}]})", "boats[0].mass: expected a number from 100 to 5000, found 5"},
      {R"({"boats": [{}]})", R"(boats[0]: expected an entry "mass")"},
      {R"({"boats": [{"mass": 200, "paint": "#12345g"}]})", "boats[0].paint: expected a colour"},
      {R"({"boats": [{"mass": 200, "grip": [[1, 0], [1, 1]]}]})", "keys that rise in x"},
      {R"({"boats": {}})", "boats: expected a list"},
      {"{\n\"boats\": [,]}", "boats.json: parse error at line 2"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { ReadBoats(each.first); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr(each.second)));
  }
}

}  // namespace
}  // namespace vandrel
