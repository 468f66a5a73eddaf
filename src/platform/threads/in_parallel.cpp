#include "platform/threads/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace vandrel {

int CoreCount() {
#ifdef __linux__
  // The machine's count ignores a confinement to some cores, and each thread more than there are
  // cores only takes turns with the others.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
#endif
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

void InParallel(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  const auto drain = [&] {
    for (int index; (index = next++) < count;) work(index);
  };
  const int helpers = std::min(count, CoreCount()) - 1;
  std::vector<std::future<void>> workers;
  workers.reserve(static_cast<size_t>(std::max(helpers, 0)));
  for (int helper = 0; helper < helpers; ++helper) {
    workers.push_back(std::async(std::launch::async, drain));
  }
  drain();
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace vandrel
