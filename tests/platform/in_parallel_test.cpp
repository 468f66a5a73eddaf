#include "platform/threads/in_parallel.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sched.h>
#endif

namespace vandrel {
namespace {

TEST(InParallelTest, CallsEachIndexOnce) {
  std::vector<int> calls(1000);
  InParallel(static_cast<int>(calls.size()), [&](int index) { ++calls[index]; });
  EXPECT_EQ(std::count(calls.begin(), calls.end(), 1), std::ssize(calls));
  InParallel(0, [](int) { FAIL() << "there is no work"; });
}

#ifdef __linux__
// Confined to one core, as by a container or a command that pins it, the work stays on the
// calling thread rather than sharing that core with a thread for each of the machine's.
TEST(InParallelTest, KeepsToTheCoresItMayRunOn) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &before)) {
      CPU_SET(core, &one);
      break;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);

  // Each piece waits a little, which would give any other thread its turn at the work.
  std::mutex mutex;
  std::set<std::thread::id> threads;
  InParallel(32, [&](int) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::scoped_lock lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  const int cores = CoreCount();
  sched_setaffinity(0, sizeof before, &before);

  EXPECT_EQ(cores, 1);
  EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
  EXPECT_EQ(CoreCount(), CPU_COUNT(&before));
}
#endif

}  // namespace
}  // namespace vandrel
