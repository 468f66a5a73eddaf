#pragma once

#include <functional>
#include <string>

#include "platform/math.h"

namespace vandrel {

class Object;

/// A recipe for an object tree.
struct Template {
  std::string Name;                    ///< given to each root made from it
  std::function<void(Object&)> Build;  ///< fills a root that is still asleep

  explicit operator bool() const { return static_cast<bool>(Build); }
};

/// Builds a tree at a place in the world, then wakes it. With no parent it is a root.
Object& Instantiate(const Template& recipe, const Pose& pose, Object* parent = nullptr);

/// The same, but its place is relative to `parent`: the origin, unless the recipe moves it.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);

/// The templates that the game asks for by path.
class Resources {
 public:
  /// Its path is its name.
  static void Add(Template recipe);

  /// Throws if content has none by that path.
  static const Template& Get(const std::string& path);
};

}  // namespace vandrel
