#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

/// A test that expects a fault takes it from the log before it ends.
class FailOnFault : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : vandrel::Log::TakeFaults()) ADD_FAILURE() << "fault: " << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);
  return RUN_ALL_TESTS();
}
