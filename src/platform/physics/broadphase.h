#pragma once

#include <vector>

#include "platform/physics/fixture.h"

namespace vandrel::simulation {

/// Finds fixtures by where they are. It is only ever asked, never stepped, so whatever stands
/// still costs nothing.
class Broadphase {
 public:
  enum class Among { Bodies, All };

  /// Adds the fixture, or follows its bounds.
  void Update(Fixture& fixture);
  void Remove(Fixture& fixture);

  /// Rebuilds the trees when much has been added to them.
  void Balance();

  /// Both replace the contents of `found`, in order of id.
  void FindInVolume(const Volume& volume, Among among, std::vector<Fixture*>& found) const;
  void FindAlongRay(const Ray& ray, double radius, std::vector<Fixture*>& found) const;

 private:
  btDbvt scenery_;
  btDbvt bodies_;
  int added_since_balance_ = 0;
};

}  // namespace vandrel::simulation
