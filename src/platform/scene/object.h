#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace vandrel {

class Object;

class MissingComponentError : public std::logic_error {
 public:
  MissingComponentError(const Object& object, const std::type_info& component_type);
};

/// A node of the scene: a name, a place, children, and the components that give it behaviour.
///
/// New trees come from a scene's builder or from Instantiate. They are built asleep, so their
/// fields can be set before any callback runs.
class Object : public Tracked {
 public:
  enum class Keep { WorldPose, LocalPose };
  enum class Search { Active, All };

  ~Object();

  /// The first active object of that name, depth first.
  static Object* Find(std::string_view name);

  /// Every such component in the world, depth first.
  template <class T>
  static std::vector<T*> FindAll(Search search = Search::Active) {
    std::vector<T*> found;
    for (const Object* root : Roots()) root->Gather(found, search);
    return found;
  }

  /// The objects without a parent.
  static std::vector<Object*> Roots();

  const std::string& Name() const { return name_; }
  /// Its name after those of its ancestors, root first: "Plane/Body/Wheel".
  std::string Path() const;
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  /// 0 to 31. A new child starts on its parent's layer.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Activation and lifetime

  /// Its own switch, whatever its ancestors' are.
  bool IsActiveSelf() const { return active_self_; }
  /// It and all its ancestors are switched on and awake.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  /// At the end of the frame, with whatever children it has by then.
  void Destroy();
  void DestroyNow();
  void DestroyAfter(float seconds);

  /// Makes it a root that scene loads leave alone.
  void KeepAcrossScenes();

  // Hierarchy

  Object& AddChild(std::string name, Vec3 local_position = kZero,
                   Quat local_rotation = kNoRotation);

  /// Null for a root.
  Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  Object& Root();
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);

  /// Also true of the object itself.
  bool IsWithin(const Object& ancestor) const;

  /// Copy the list before a loop that adds, moves or at once destroys children.
  const std::vector<Object*>& Children() const { return children_; }
  Object& Child(size_t index) const { return *children_.at(index); }
  void SetSiblingIndex(size_t index);

  /// The first descendant of that name, depth first, active or not.
  Object* FindChild(std::string_view name) const;

  // Components

  /// On an active object the new component wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::OverridesOf<T>());
    return added;
  }

  /// `T` may be any base or interface of the component. These give null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// One that must be there: without it, throws a fault that names this object's path and `T`.
  template <class T>
  T& Need() const {
    if (T* match = Get<T>()) return *match;
    throw MissingComponentError(*this, typeid(T));
  }

  /// On this object or the nearest ancestor.
  template <class T>
  T* GetAbove() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetAbove<T>();
  }

  /// On this object or the first descendant, active or not.
  template <class T>
  T* GetBelow() const {
    if (T* match = Get<T>()) return match;
    for (const Object* child : children_) {
      if (T* match = child->GetBelow<T>()) return match;
    }
    return nullptr;
  }

  /// As GetAbove and GetBelow, for one that must be there.
  template <class T>
  T& NeedAbove() const {
    if (T* match = GetAbove<T>()) return *match;
    throw MissingComponentError(*this, typeid(T));
  }
  template <class T>
  T& NeedBelow() const {
    if (T* match = GetBelow<T>()) return *match;
    throw MissingComponentError(*this, typeid(T));
  }

  /// On this object and its descendants, depth first. Search::Active skips those switched off.
  template <class T>
  std::vector<T*> GetAllBelow(Search search = Search::All) const {
    std::vector<T*> found;
    Gather(found, search);
    return found;
  }

  /// Calls `call` with each awake component of this object, under the loop's guard against faults.
  void Notify(const std::function<void(Component&)>& call);

  /// Whether any of its components overrides a trigger callback, or OnTriggerStay in particular.
  bool HearsTriggers() const;
  bool HearsTriggerStays() const;

  // Place, relative to the parent

  Vec3 LocalPosition() const { return local_.Position; }
  Quat LocalRotation() const { return local_.Rotation; }
  Vec3 LocalEuler() const { return ToEuler(local_.Rotation); }
  Vec3 LocalScale() const { return local_scale_; }
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.Rotation}); }
  void SetLocalRotation(Quat rotation) { SetLocalPose({local_.Position, rotation}); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalPose(const Pose& pose);
  void SetLocalScale(Vec3 scale);

  /// About its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(local_.Rotation * FromEuler(degrees)); }

  // Place, in the world

  const Pose& WorldPose() const {
    if (stale_) UpdateWorld();
    return world_;
  }
  Vec3 Position() const { return WorldPose().Position; }
  Quat Rotation() const { return WorldPose().Rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Along its own axes. Scales multiply down the tree and never shear.
  Vec3 Scale() const;
  Mat4 Matrix() const;

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(const Pose& pose);
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 PointToWorld(Vec3 local) const { return WorldPose().Point(Scale() * local); }
  Vec3 PointToLocal(Vec3 world) const;
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

 private:
  friend class Component;
  friend class World;

  explicit Object(std::string name) : name_(std::move(name)) {}

  template <class T>
  void Gather(std::vector<T*>& found, Search search) const {
    if (search == Search::Active && !active_self_) return;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : children_) child->Gather(found, search);
  }

  /// Undoes a scale; along an axis that was scaled to nothing, the answer is 0.
  static Vec3 Unscaled(Vec3 value, Vec3 scale);

  void Attach(std::unique_ptr<Component> component, Component::Overrides overrides);
  void MoveUnder(Object& parent, Keep keep);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void ExpireTree();
  void UpdateWorld() const;
  void MarkMoved(const Object& changed);

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_self_ = true;
  bool asleep_ = false;  ///< being built, or being destroyed
  bool active_ = false;
  bool dying_ = false;

  Object* parent_ = nullptr;       ///< a root's is one of the world's two hidden holders
  std::vector<Object*> children_;  ///< owned
  std::vector<std::unique_ptr<Component>> components_;

  Pose local_;
  Vec3 local_scale_{1};
  mutable Pose world_;
  mutable Vec3 world_scale_{1};
  mutable bool stale_ = true;
};

}  // namespace vandrel
