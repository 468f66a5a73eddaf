/*
 * Checks that size and bracket depth are tested on the raw text, so hostile input is refused
 * before a parser recurses into it.
 */
#include "platform/encoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(JsonBoundsTest, DepthCountsOnlyBracketsOutsideTexts) {
  const JsonBounds bounds{.MostBytes = 100, .MostDepth = 2};
  for (const char* fits : {R"([{"a": 1}])", R"([["[[[", "\"[[["]])", R"({"{": "}}}}"})", "1"}) {
    EXPECT_NO_THROW(CheckJsonBounds(fits, bounds)) << fits;
  }
  // The escaped backslash does not escape the quote after it, so the text ends there and the three
  // brackets count.
  for (const char* deep : {"[[[1]]]", R"({"a": {"b": [2]}})", R"(["\\", [[3]]])"}) {
    EXPECT_THROW(CheckJsonBounds(deep, bounds), std::invalid_argument) << deep;
  }
  EXPECT_THROW(CheckJsonBounds(std::string(101, ' '), bounds), std::invalid_argument);
}

TEST(JsonBoundsTest, ADocumentRefusesADeepOrLongTextBeforeParsingIt) {
  // These 52,428,800 brackets break both limits, and the message shows that length is checked
  // first.
  EXPECT_THAT([] { JsonDocument(std::string(50 << 20, '[')); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("bytes")));
  EXPECT_THAT([] { JsonDocument(std::string(1000, '[')); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("deeper than 32")));
  EXPECT_EQ(JsonTextAt(std::string(1000, '['), "/0"), std::nullopt);
  // An object and two arrays make depth 3, which equals the limit and passes.
  EXPECT_EQ(JsonDocument(R"({"a": [[1]]})", {.MostDepth = 3}).Integer("/a/0/0"), 1);
}

}  // namespace
}  // namespace vandrel
