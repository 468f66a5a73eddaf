#pragma once

#include <functional>

namespace vandrel {

/// The cores this process may run on: fewer than the machine has when it is confined to some.
int CoreCount();

/// Calls `work` with 0 to count - 1 on every core that CoreCount counts, in no set order.
void InParallel(int count, const std::function<void(int)>& work);

}  // namespace vandrel
