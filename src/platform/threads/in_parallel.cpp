#include "platform/threads/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace vandrel {

void InParallel(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  const auto drain = [&] {
    for (int index; (index = next++) < count;) work(index);
  };
  const int helpers = std::min(count, static_cast<int>(std::thread::hardware_concurrency())) - 1;
  std::vector<std::future<void>> workers;
  workers.reserve(static_cast<size_t>(std::max(helpers, 0)));
  for (int helper = 0; helper < helpers; ++helper) {
    workers.push_back(std::async(std::launch::async, drain));
  }
  drain();
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace vandrel
