#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vandrel {

/// The running components that want one callback, in calling order. They may come and go during a
/// pass: one that leaves is skipped, and one that joins waits for the next pass.
class CallbackList {
 public:
  void Add(Component& component) { joining_.push_back(&component); }
  void Remove(Component& component);
  bool HasNewcomers() const { return !joining_.empty(); }

  template <class Visit>
  void ForEach(Visit&& visit) {
    Settle();
    for (Component* const& member : members_) {
      if (member) visit(*member);
    }
  }

 private:
  void Settle();

  std::vector<Component*> members_;  ///< null where one has left since the last pass
  std::vector<Component*> joining_;
  bool has_gaps_ = false;
};

}  // namespace vandrel
