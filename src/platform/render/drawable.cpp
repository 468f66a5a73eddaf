/*
 * Keeps enabled drawables in an unordered list: on leaving, the last one takes over the slot, so
 * nothing is searched.
 */
#include "platform/render/drawable.h"

#include "platform/render/graphics.h"

namespace vandrel {

void Drawable::OnEnable() {
  std::vector<Drawable*>& all = Graphics::Get().drawables_;
  slot_ = all.size();
  all.push_back(this);
}

void Drawable::OnDisable() {
  std::vector<Drawable*>& all = Graphics::Get().drawables_;
  all[slot_] = all.back();
  all[slot_]->slot_ = slot_;
  all.pop_back();
}

}  // namespace vandrel
