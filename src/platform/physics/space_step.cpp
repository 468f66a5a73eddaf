#include <algorithm>

#include "platform/physics/space.h"
#include "platform/physics/wheel.h"

namespace vandrel::simulation {
namespace {

using Among = Broadphase::Among;

constexpr int kContactIterations = 12;
constexpr int kJointIterations = 40;

/// What is already in contact is the solver's affair. The depth lets a body skim over seams.
constexpr SweepRule kStopRule{.Clearance = kContactReach, .Depth = 0.02};

btVector3 TravelOf(const Fixture& fixture) {
  return fixture.Carrier ? fixture.Carrier->Travel : kZeroVector;
}

}  // namespace

void Space::Step() {
  ++step_;
  Refresh();
  WakeNeighbours();
  for (Body* body : awake_) body->BeginStep();
  for (Body* body : moving_) Wheel::Carry(*body);

  FindContacts();
  Solve(Pass::BeforeMoving);
  if (Move()) {
    // Something ran into an obstacle on its way, and is owed the blow in this same step.
    WakeNeighbours();
    FindContacts();
    Solve(Pass::AfterMoving);
  }
  for (Body* body : moving_) {
    for (Wheel* wheel : body->Wheels) wheel->Feel(*body);
  }

  WriteObjects();
  Refresh();
  FindOverlaps();
  LetBodiesSleep();
  pairs_.Report(step_);
}

// A body woken here keeps its count of still time, so a heap goes back to sleep all at once.
void Space::WakeNeighbours() {
  moving_.clear();
  for (size_t i = 0; i < awake_.size(); ++i) {
    Body& body = *awake_[i];
    body.RefreshMass();
    if (!body.IsKinematic()) moving_.push_back(&body);
    for (Fixture* fixture : body.Fixtures) fixture->SoughtContactsAt = step_;

    for (const Link& link : links_) {
      if (Body* partner = link.Across(body); partner && !partner->IsKinematic()) Wake(*partner);
    }
    if (std::ranges::none_of(body.Fixtures, &Fixture::IsSolid)) continue;

    broadphase_.FindInVolume(Grown(body.Bounds(), kContactReach), Among::Bodies, near_);
    for (const Fixture* other : near_) {
      if (other->IsDynamic() && other->IsSolid()) Wake(*other->Carrier);
    }
  }
}

void Space::FindContacts() {
  manifolds_.clear();
  pairs_.BeginContacts();
  for (const Body* body : moving_) {
    broadphase_.FindInVolume(Grown(body->Bounds(), kContactReach), Among::All, near_);
    for (Fixture* fixture : body->Fixtures) FindContactsOf(*fixture);
  }
}

void Space::FindContactsOf(Fixture& fixture) {
  const auto piece = fixture.Geometry->AsPiece();
  if (!piece || !fixture.IsSolid()) return;

  const Volume reach = Grown(fixture.Bounds, kContactReach);
  pieces_.clear();
  for (int i = 0; i < std::ssize(near_); ++i) {
    const Fixture& other = *near_[i];
    if (!Intersect(reach, other.Bounds) || !CanCollide(fixture, other)) continue;
    const bool finds_it_itself =
        other.IsDynamic() && other.Id < fixture.Id && other.Geometry->AsPiece();
    if (finds_it_itself) continue;
    const size_t first = pieces_.size();
    other.Geometry->Gather(reach, pieces_);
    for (Piece& part : std::span(pieces_).subspan(first)) part.Owner = i;
  }

  auto contacts = contact_finder_.Find(*piece, pieces_);
  while (!contacts.empty()) {
    const int owner = contacts.front().Owner;
    const size_t count = std::ranges::count(contacts, owner, &ContactFinder::Contact::Owner);
    Fixture& other = *near_[owner];
    const btRigidBody& solid = other.Carrier ? other.Carrier->Solid : scenery_;
    manifolds_.push_back(&pairs_.NoteContacts(fixture, other, solid, contacts.first(count), step_));
    contacts = contacts.subspan(count);
  }
}

void Space::Solve(Pass pass) {
  const auto rewind_kinematic_bodies = [&](bool to_start) {
    for (Body* body : awake_) {
      if (body->IsKinematic()) body->Rewind(to_start);
    }
  };
  ConstraintList constraints;
  for (const Link& link : links_) link.Constrain(constraints);
  if (manifolds_.empty() && constraints.empty()) return;

  std::vector<btTypedConstraint*> joints;
  for (const auto& constraint : constraints) joints.push_back(constraint.get());
  std::vector<btCollisionObject*> solids;
  for (Body* body : moving_) solids.push_back(&body->Solid);

  btContactSolverInfo settings = solver_settings_;
  settings.m_numIterations = joints.empty() ? kContactIterations : kJointIterations;
  if (pass == Pass::AfterMoving) settings.m_warmstartingFactor = 0;

  const auto run = [&] {
    solver_.solveGroup(solids.data(), static_cast<int>(solids.size()), manifolds_.data(),
                       static_cast<int>(manifolds_.size()), joints.data(),
                       static_cast<int>(joints.size()), settings, nullptr, nullptr);
    pairs_.TallyImpulses();
    settings.m_warmstartingFactor = 0;
  };

  if (pass == Pass::BeforeMoving) rewind_kinematic_bodies(true);
  run();
  // A hard blow on a corner is answered with a spin. Merely capping that would leave the body
  // rushing on into the ground.
  if (std::ranges::count_if(moving_, &Body::HoldExcessSpin) > 0) run();
  rewind_kinematic_bodies(false);
}

bool Space::Move() {
  for (Body* body : moving_) body->PlanTravel();
  fractions_.clear();
  for (Body* body : moving_) fractions_.push_back(ShortenTravel(*body));
  for (size_t i = 0; i < moving_.size(); ++i) {
    moving_[i]->Advance(fractions_[i]);
    for (Fixture* fixture : moving_[i]->Fixtures) broadphase_.Update(*fixture);
  }
  return std::ranges::any_of(fractions_, [](double fraction) { return fraction < 1; });
}

// Stops a body at the first thing in its way, and tells after what part of the step.
double Space::ShortenTravel(Body& body) {
  const btVector3 planned = body.Travel;
  if (planned.length() < kContactReach) return 1;

  double earliest = 1;
  broadphase_.FindInVolume(Swept(body.Bounds(), planned), Among::All, near_);
  for (const Fixture* other : near_) {
    // Kinematic bodies have made their move already. Of two dynamic ones, the faster gives way.
    const btVector3 drift = other->IsDynamic() ? other->Carrier->Travel : kZeroVector;
    if (other->Carrier == &body || drift.length2() > planned.length2()) continue;
    const btVector3 motion = planned - drift;

    for (const Fixture* fixture : body.Fixtures) {
      if (!CanCollide(*fixture, *other)) continue;
      const double fraction = FreeFraction(*fixture, motion, *other);
      if (fraction >= earliest) continue;
      earliest = fraction;
      body.Travel = drift + motion * earliest;
    }
  }
  return earliest;
}

double Space::FreeFraction(const Fixture& fixture, const btVector3& motion, const Fixture& other) {
  const auto piece = fixture.Geometry->AsPiece();
  const double length = motion.length();
  if (!piece || length < kContactReach || !Intersect(Swept(fixture.Bounds, motion), other.Bounds)) {
    return 1;
  }
  double free = length;
  if (const auto hit =
          Casts.Sweep(*piece, fixture.Bounds, {kZeroVector, motion}, other, kStopRule)) {
    free = hit->Distance;
  }
  // The sweep skips what is touched already, but a thin part that slaps down on it must still keep
  // its middle on this side.
  const btVector3 middle = fixture.Carrier->Frame() * fixture.MiddleOnBody();
  if (const auto hit = other.Geometry->Raycast({middle, motion / length, free})) {
    free = hit->Distance / 2;
  }
  return free / length;
}

void Space::WriteObjects() {
  unwritten_ = moving_;
  for (Body* body : unwritten_) body->IsUnwritten = true;
  // Writing one body may add those below it to the list.
  for (size_t i = 0; i < unwritten_.size(); ++i) {
    being_written_ = unwritten_[i];
    being_written_->IsUnwritten = false;
    being_written_->WriteObject();
  }
  being_written_ = nullptr;
}

void Space::FindOverlaps() {
  for (Fixture* fixture : std::exchange(stirred_, {})) {
    fixture->IsStirred = false;
    if (fixture->Carrier) {
      Wake(*fixture->Carrier);
    } else {
      broadphase_.FindInVolume(fixture->Bounds, Among::Bodies, near_);
      FindOverlapsOf(*fixture);
    }
  }
  for (const Body* body : awake_) {
    broadphase_.FindInVolume(Swept(body->Bounds(), -body->Travel), Among::All, near_);
    for (Fixture* fixture : body->Fixtures) FindOverlapsOf(*fixture);
  }
}

void Space::FindOverlapsOf(Fixture& fixture) {
  fixture.SoughtOverlapsAt = step_;
  const bool hears = Pairs::HearsTriggers(fixture);
  for (Fixture* other : near_) {
    if ((fixture.IsSolid() && other->IsSolid()) || !CanMeet(fixture, *other)) continue;
    if (!hears && !Pairs::HearsTriggers(*other)) continue;

    const bool is_convex = fixture.Geometry->AsPiece().has_value();
    const Fixture& mover = is_convex ? fixture : *other;
    const Fixture& target = is_convex ? *other : fixture;
    const auto piece = mover.Geometry->AsPiece();
    if (!piece) continue;

    const btVector3 travel = TravelOf(mover) - TravelOf(target);
    if (Casts.Overlaps(*piece, mover.Bounds, target)) {
      pairs_.NoteOverlap(fixture, *other, step_);
    } else if (!pairs_.Has(fixture, *other) &&
               Casts.Sweep(*piece, mover.Bounds, {-travel, travel}, target)) {
      // It went clean through. The exit is found in the next step, even if the body has stopped.
      pairs_.NoteOverlap(fixture, *other, step_);
      Stir(fixture);
    }
  }
}

void Space::LetBodiesSleep() {
  for (Body* body : awake_) body->IsAwake = !body->HasSettled();
  std::erase_if(awake_, [](const Body* body) { return !body->IsAwake; });
}

}  // namespace vandrel::simulation
