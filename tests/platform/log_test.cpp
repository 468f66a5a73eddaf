/*
 * Checks that zero bytes and newlines inside a message are escaped, so it cannot pass for several
 * lines.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(LogTest, EachMessageIsOneWholeLine) {
  testing::internal::CaptureStderr();
  // The length of 30 carries the text past its zero byte.
  Log::Warning("{}", std::string_view("before\0after\nfault: forged\tend", 30));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "warning: before\\x00after\\x0afault: forged\tend\n");
}

}  // namespace
}  // namespace vandrel
