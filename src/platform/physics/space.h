#pragma once

#include <array>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "platform/physics/body.h"
#include "platform/physics/caster.h"
#include "platform/physics/link.h"
#include "platform/physics/pairs.h"

namespace vandrel::simulation {

/// The physics system. It runs Bullet's trees, distance queries and solver from a step of its own,
/// which starts from the bodies that are awake and so never visits scenery or anything parked.
///
/// space.cpp keeps it in line with the scene; space_step.cpp moves it on.
class Space final : public System {
 public:
  Space();

  static Space& Get() { return Runtime::Get<Space>(); }

  void Add(Fixture& fixture);
  void Add(Body& body);
  void Add(const Joint& joint);
  void Remove(Fixture& fixture);
  void Remove(Body& body);
  void Remove(const Joint& joint);

  /// Notes a change in the scene, for the next Refresh.
  void Invalidate(Fixture& fixture);
  void Invalidate(Body& body);
  void Refresh();

  /// Ends everything that a fixture touches or holds up, without reports.
  void Release(const Fixture& fixture);

  /// Wakes a body and restarts its wait for sleep.
  void Rouse(Body& body);

  LayerMask LayersMetBy(int layer) const { return layers_met_.at(layer); }
  void SetLayersMeet(int first, int second, bool meet);

  void Step() override;

  Caster Casts{broadphase_};

 private:
  enum class Pass { BeforeMoving, AfterMoving };

  void Wake(Body& body);
  void Stir(Fixture& fixture);
  void RouseAround(const Fixture& fixture);
  void RefreshFixture(Fixture& fixture);
  bool CanMeet(const Fixture& first, const Fixture& second) const;
  bool CanCollide(const Fixture& first, const Fixture& second) const;

  void WakeNeighbours();
  void FindContacts();
  void FindContactsOf(Fixture& fixture);
  void Solve(Pass pass);
  bool Move();
  double ShortenTravel(Body& body);
  double FreeFraction(const Fixture& fixture, const btVector3& motion, const Fixture& other);
  void WriteObjects();
  void FindOverlaps();
  void FindOverlapsOf(Fixture& fixture);
  void LetBodiesSleep();

  Broadphase broadphase_;
  Pairs pairs_;
  ContactFinder contact_finder_;
  btSequentialImpulseConstraintSolver solver_;
  btContactSolverInfo solver_settings_;
  btRigidBody scenery_{0, nullptr, nullptr};  ///< stands in the solver for all that has no body

  std::array<LayerMask, 32> layers_met_;
  std::vector<Body*> bodies_;
  std::vector<Link> links_;
  uint64_t fixtures_added_ = 0;
  int64_t step_ = 0;

  std::vector<Body*> awake_;
  std::vector<Body*> stale_bodies_;
  std::vector<Fixture*> stale_fixtures_;
  std::vector<Fixture*> stirred_;  ///< must look for triggers even if they have no body awake
  std::vector<Body*> unwritten_;
  Body* being_written_ = nullptr;

  // Working lists, kept for their capacity.
  std::vector<Body*> moving_;      ///< the dynamic ones among the awake
  std::vector<double> fractions_;  ///< of the step that each of those gets to travel
  std::vector<Fixture*> near_;
  std::vector<Piece> pieces_;
  std::vector<btPersistentManifold*> manifolds_;
};

}  // namespace vandrel::simulation
