/*
 * Keeps calling order steady while a pass is under way: leavers are blanked in place and joiners
 * queue up, until Settle folds both in at the start of the next pass.
 */
#include "platform/scene/callback_list.h"

#include <algorithm>
#include <utility>

namespace vandrel {

void CallbackList::Remove(Component& component) {
  // Still queued, so it has no slot to blank.
  if (std::erase(joining_, &component) > 0) return;
  const auto found = std::ranges::find(members_, &component);
  if (found == members_.end()) return;
  *found = nullptr;
  has_gaps_ = true;
}

void CallbackList::Settle() {
  if (std::exchange(has_gaps_, false)) std::erase(members_, nullptr);
  if (joining_.empty()) return;

  std::ranges::sort(joining_, Component::Precedes);
  const auto first_new = members_.insert(members_.end(), joining_.begin(), joining_.end());
  std::ranges::inplace_merge(members_, first_new, Component::Precedes);
  joining_.clear();
}

}  // namespace vandrel
