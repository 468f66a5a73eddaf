#pragma once

#include <array>
#include <map>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/collision.h"
#include "platform/physics/contact_finder.h"
#include "platform/physics/fixture.h"

namespace vandrel::simulation {

/// Remembers which colliders touch or overlap, and tells components when that changes.
class Pairs {
 public:
  /// Starts a round of finding and solving contacts.
  void BeginContacts() { round_.clear(); }

  /// Notes that two solids are in contact in this step, and gives the contacts in the solver's
  /// form. `mover` has a dynamic body; `other_solid` stands for whatever holds the other.
  btPersistentManifold& NoteContacts(Fixture& mover, Fixture& other, const btRigidBody& other_solid,
                                     std::span<const ContactFinder::Contact> contacts,
                                     int64_t step);

  /// Adds what the solver has just done to the pairs of this round.
  void TallyImpulses();

  /// Notes that two colliders overlap in this step, one of them a trigger.
  void NoteOverlap(Fixture& first, Fixture& second, int64_t step);

  bool Has(const Fixture& first, const Fixture& second) const {
    return pairs_.contains(std::minmax(first.Id, second.Id));
  }

  /// Drops a fixture's pairs without a word.
  void Forget(const Fixture& fixture);

  /// Works out what began, went on and ended in this step, then calls the components.
  void Report(int64_t step);

  /// Whether any component would be told if this collider met a trigger, or was one.
  static bool HearsTriggers(const Fixture& fixture);

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  enum class Phase { Enter, Stay, Exit };

  struct Pair {
    Fixture* First = nullptr;
    Fixture* Second = nullptr;
    int64_t NotedAt = -1;
    bool HasEntered = false;
    bool HearsStays = false;

    // Solids only. Normals point at `First`.
    std::unique_ptr<btPersistentManifold> Manifold;
    bool HasTouched = false;
    double Impulse = 0;
  };

  /// A callback that is due, holding nothing that an earlier one could destroy.
  struct Notice {
    Key Id;
    Phase When;
    bool IsTrigger;
    std::array<Ref<Collider>, 2> Colliders;
    Vec3 RelativeVelocity{0};  ///< as the first collider sees it, like the normals
    float Impulse = 0;
    std::array<ContactPoint, MANIFOLD_CACHE_SIZE> Contacts{};
    size_t ContactCount = 0;
  };

  Pair& Note(Fixture& first, Fixture& second, int64_t step);
  void Queue(const Key& key, const Pair& pair, Phase when);
  bool IsStillDue(const Notice& notice) const;
  static void TellOfCollision(Notice& notice);
  static void TellOfTrigger(const Notice& notice);

  std::map<Key, Pair> pairs_;
  std::vector<Pair*> round_;
  std::vector<Notice> notices_;
};

}  // namespace vandrel::simulation
