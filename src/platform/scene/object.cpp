/*
 * Keeps the tree of objects and the components on them. Parents own their children, and a root
 * hangs under one of the world's two holders. Changes of activity or parent first update the tree
 * and then tell the components, through Refresh or a callback. Destruction and delayed calls are
 * passed to the World.
 */
#include "platform/scene/object.h"

#include "platform/scene/fault.h"
#include "platform/scene/world.h"

namespace vandrel {
namespace {

Object* FindActive(Object& object, std::string_view name) {
  // An inactive object hides its whole subtree, as nothing below it can be active.
  if (!object.IsActive()) return nullptr;
  if (object.Name() == name) return &object;
  for (Object* child : object.Children()) {
    if (Object* found = FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Object::~Object() {
  for (Object* child : children_) delete child;
}

std::vector<Object*> Object::Roots() {
  const World& world = World::Current();
  // A copy, so callers may move or destroy roots while they walk the list.
  std::vector<Object*> roots = world.SceneHolder.children_;
  roots.insert(roots.end(), world.KeptHolder.children_.begin(), world.KeptHolder.children_.end());
  return roots;
}

Object* Object::Find(std::string_view name) {
  for (Object* root : Roots()) {
    if (Object* found = FindActive(*root, name)) return found;
  }
  return nullptr;
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name_ : name_; }

MissingComponentError::MissingComponentError(const Object& object,
                                             const std::type_info& component_type)
    : std::logic_error(object.Path() + " has no " + TypeName(component_type)) {}

void Object::SetLayer(int layer) {
  if (std::exchange(layer_, layer) == layer) return;
  for (const auto& component : components_) {
    if (component->running_) component->OnLayerChanged();
  }
}

void Object::SetActive(bool active) {
  active_self_ = active;
  RefreshActive();
}

// The whole tree changes state before any callback runs, so each callback sees the final picture.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // Orders hold across the whole tree: a child's component of order -1 is refreshed before its
  // parent's of order 0.
  std::ranges::sort(affected, Component::Precedes);
  for (Component* component : affected) component->Refresh();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  // Reads the parent's state, so a parent must be updated before its children.
  const bool active = active_self_ && !asleep_ && (!parent_ || parent_->active_);
  // If this object's state stands, its descendants have nothing new to inherit and the walk ends
  // here.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) {
    // Routines end with the object's activity, even those of disabled components, for which
    // Refresh may have nothing to do.
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (Object* child : children_) child->SpreadActive(affected);
}

void Object::Destroy() { World::Current().Doom(*this); }
void Object::DestroyNow() { World::Current().Destroy(*this); }

void Object::DestroyAfter(float seconds) {
  // Filed under the Destroy method, with a period of 0 so that it does not repeat.
  World::Current().Timers.Schedule(
      *this, &Object::Destroy, [this] { Destroy(); }, seconds, 0);
}

void Object::ExpireTree() {
  // From here on MoveUnder leaves this object where it is.
  dying_ = true;
  Expire();
  for (const auto& component : components_) component->Expire();
  for (Object* child : children_) child->ExpireTree();
}

void Object::KeepAcrossScenes() { MoveUnder(World::Current().KeptHolder, Keep::WorldPose); }

Object& Object::AddChild(std::string name, Vec3 local_position, Quat local_rotation) {
  Object& child = *children_.emplace_back(new Object(std::move(name)));
  child.parent_ = this;
  child.layer_ = layer_;
  // Copied outright: a new child has no components to tell.
  child.active_ = active_;
  child.local_ = {local_position, local_rotation};
  return child;
}

Object& Object::Root() { return Parent() ? parent_->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == Parent()) return;
  // No parent means a root of the scene, which also brings back an object that was kept across
  // scenes.
  MoveUnder(parent ? *parent : World::Current().SceneHolder, keep);
}

void Object::MoveUnder(Object& parent, Keep keep) {
  // IsWithin counts the object itself, so this also refuses an object as its own parent.
  if (parent.IsWithin(*this)) throw std::logic_error(name_ + " cannot be its own ancestor");
  if (!parent.IsAlive()) throw std::logic_error(name_ + " cannot move under a destroyed object");
  if (dying_) return;

  if (keep == Keep::WorldPose) {
    // Must precede the change of parent_, as the world pose is still read through the old one. At
    // x = 5, under an unturned, unscaled parent at x = 3, the local x becomes 2.
    local_ = {parent.PointToLocal(Position()), Inverse(parent.Rotation()) * Rotation()};
    local_scale_ = Unscaled(Scale(), parent.Scale());
  }
  std::erase(parent_->children_, this);
  parent.children_.push_back(this);
  parent_ = &parent;
  MarkMoved(*this);

  for (Component* component : GetAllBelow<Component>()) {
    if (component->running_) component->OnReparented(*this);
  }
  // Comes last, as the new parent may differ in activity and the callbacks should find the move
  // complete.
  RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetSiblingIndex(size_t index) {
  std::vector<Object*>& siblings = parent_->children_;
  // The index counts the siblings without this object: moving a to 1 in a, b, c gives b, a, c. Too
  // large an index puts it last.
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

Object* Object::FindChild(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    // Searches a child's whole subtree before the next child. Unlike Find, it includes inactive
    // objects.
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component, Component::Overrides overrides) {
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  added.overrides_ = overrides;
  // Counts up across all objects, so that Precedes can settle equal orders by age.
  added.serial_ = ++World::Current().ComponentsMade;
  // On an active object this wakes the component before Attach returns, so its owner and overrides
  // must be set by now.
  added.Refresh();
}

bool Object::HearsTriggers() const {
  return HearsTriggerStays() ||
         std::ranges::any_of(components_, [](const auto& c) { return c->overrides_.Trigger; });
}

bool Object::HearsTriggerStays() const {
  return std::ranges::any_of(components_, [](const auto& c) { return c->overrides_.TriggerStay; });
}

void Object::Notify(const std::function<void(Component&)>& call) {
  // By index, as a callback may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    // The reference outlasts growth of the list, which moves the owning pointers but not the
    // components.
    Component& component = *components_[i];
    if (component.awake_ && !component.finished_) Guarded(component, [&] { call(component); });
  }
}

}  // namespace vandrel
