#pragma once

#include <functional>

namespace vandrel {

/// Calls `work` with 0 to count - 1 on every core, in no set order.
void InParallel(int count, const std::function<void(int)>& work);

}  // namespace vandrel
