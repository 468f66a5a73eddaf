#include "platform/traffic/traffic_spawner.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/render.h"
#include "platform/traffic/traffic_ai.h"
#include "platform/traffic/traffic_navigation.h"

namespace vandrel {
namespace {

constexpr float kSurveySeconds = 0.5f;  ///< between looks at which cars to take away
constexpr float kSpotStep = 5;          ///< metres between the places looked at on a lane
constexpr float kJunctionClear = 25;    ///< metres from a lane's ends where no car is placed
constexpr float kClearance = 15;        ///< metres from any other car to a new one
constexpr float kRangeMargin = 1;       ///< metres beyond the closer range before a car is far

float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2(b.x - a.x, b.z - a.z)); }

}  // namespace

void TrafficSpawner::OnWake() {
  parked_ = Owner().AddChild("Parked");
  parked_->SetActive(false);
}

void TrafficSpawner::OnEnable() { std::fill(closer_.begin(), closer_.end(), false); }

bool TrafficSpawner::Claim(int junction, const TrafficAI& car) {
  const TrafficAI*& holder = crossing_[junction];
  if (holder && holder != &car) return false;
  holder = &car;
  return true;
}

void TrafficSpawner::Enter(TrafficAI& car) { on_road_.emplace_back(car); }

void TrafficSpawner::Leave(const TrafficAI& car) {
  std::erase_if(on_road_, [&](const Ref<TrafficAI>& other) { return other.Get() == &car; });
}

void TrafficSpawner::Release(int junction, const TrafficAI& car) {
  const auto held = crossing_.find(junction);
  if (held != crossing_.end() && held->second == &car) crossing_.erase(held);
}

Vec3 TrafficSpawner::CenterPosition() const {
  if (Center) return Center->Position();
  if (const Camera* camera = Camera::Main()) return camera->Owner().Position();
  return Owner().Position();
}

void TrafficSpawner::OnStep() {
  const Vec3 center = CenterPosition();
  survey_clock_ -= Time::Delta();
  const bool survey = survey_clock_ <= 0;
  if (survey) {
    survey_clock_ = kSurveySeconds;
    FindOthers(center);
  }
  if (!Lanes || Cars.empty()) return;
  Grow();
  for (size_t i = 0; i < fleet_.size(); ++i) TellRange(i, center);
  if (survey) Survey(center);
}

void TrafficSpawner::Grow() {
  while (static_cast<int>(fleet_.size()) < CarAmount) {
    const Template& kind = Cars[fleet_.size() % Cars.size()];
    Object& car = Instantiate(kind, parked_.Get());
    TrafficAI* ai = car.Get<TrafficAI>();
    if (!ai || !car.Get<TrafficNavigation>())
      throw std::logic_error(kind.Name + " has no TrafficAI or TrafficNavigation");
    ai->Id = static_cast<int>(fleet_.size());
    car.Need<TrafficNavigation>().Lanes = Lanes;
    fleet_.emplace_back(ai);
    placed_.push_back(false);
    closer_.push_back(false);
  }
}

void TrafficSpawner::TellRange(size_t index, Vec3 center) {
  TrafficAI& car = *fleet_[index];
  if (!placed_[index] || !car.IsRunning()) return;
  const float distance = Distance(car.Owner().Position(), center);
  if (!closer_[index] && distance < CloserRange) {
    closer_[index] = true;
    if (car.CloserRangeCallback) car.CloserRangeCallback();
  } else if (closer_[index] && distance > CloserRange + kRangeMargin) {
    closer_[index] = false;
    if (car.FarRangeCallback) car.FarRangeCallback();
  }
}

void TrafficSpawner::FindOthers(Vec3 center) {
  others_.clear();
  if (!OtherRoadUsers) return;
  for (const Collider* collider :
       Physics::OverlapSphere(center, MaxDistance, OtherRoadUsers, Triggers::Skip)) {
    RigidBody* body = collider->AttachedBody();
    const bool known = std::ranges::any_of(
        others_, [&](const Ref<RigidBody>& other) { return other.Get() == body; });
    if (body && !known) others_.emplace_back(body);
  }
}

void TrafficSpawner::Survey(Vec3 center) {
  const float farthest = MaxDistance - SpawnOffset;
  // A car that comes back is kept out of the player's sight as far as the road allows; a first
  // one may stand nearer, so that the roads are not empty when the player arrives. Each ring's
  // free places are looked for once, and only if a car needs one.
  std::optional<std::vector<Spot>> outer, whole;
  for (size_t i = 0; i < fleet_.size(); ++i) {
    TrafficAI& car = *fleet_[i];
    if (static_cast<int>(i) >= CarAmount) {
      if (placed_[i]) Park(car);
      continue;
    }
    if (placed_[i] && !ShouldReplace(car, center)) continue;
    std::optional<std::vector<Spot>>& ring = placed_[i] ? outer : whole;
    if (!ring) {
      ring = placed_[i] ? FreeSpots(center, farthest - SpawnOffset, farthest)
                        : FreeSpots(center, CloserRange + 2 * kRangeMargin + kSpotStep, farthest);
    }
    if (ring->empty()) {
      if (placed_[i]) Park(car);
      continue;
    }
    const Spot spot = GameRandom().Pick(*ring);
    Place(car, spot);
    const auto near_it = [&](const Spot& other) {
      return Distance(other.Point, spot.Point) < kClearance;
    };
    if (outer) std::erase_if(*outer, near_it);
    if (whole) std::erase_if(*whole, near_it);
  }
}

bool TrafficSpawner::ShouldReplace(const TrafficAI& car, Vec3 center) const {
  const Vec3 position = car.Owner().Position();
  if (FlatDistance(position, center) > MaxDistance) return true;
  // Near the player a car is left alone unless it is hopelessly stuck: it must not vanish before
  // the player's eyes, but neither may a pile of cars box the player in.
  if (Distance(position, center) < CloserRange) {
    return car.StuckSeconds() > ClearAfter ||
           (car.StuckSeconds() > ReplaceAfter && !InSight(position));
  }
  const TrafficNavigation& nav = car.Owner().Need<TrafficNavigation>();
  return car.StuckSeconds() > ReplaceAfter || nav.OffLane() > LostDistance;
}

bool TrafficSpawner::InSight(Vec3 point) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  // With a margin, for a car that stands at the edge of the picture.
  const Vec3 seen = camera->WorldToScreen(point);
  const Vec2 size = Vec2(camera->PixelSize());
  return seen.z > 0 && seen.x > -0.2f * size.x && seen.x < 1.2f * size.x &&
         seen.y > -0.2f * size.y && seen.y < 1.2f * size.y;
}

const std::vector<TrafficSpawner::Spot>& TrafficSpawner::Spots() {
  if (spots_of_ == Lanes) return spots_;
  spots_of_ = Lanes;
  spots_.clear();
  for (int lane = 0; lane < Lanes->Count(); ++lane) {
    const float length = Lanes->LengthOf(lane);
    for (float along = kJunctionClear; along <= length - kJunctionClear; along += kSpotStep)
      spots_.push_back({lane, along, Lanes->PointAt(lane, along)});
  }
  return spots_;
}

std::vector<TrafficSpawner::Spot> TrafficSpawner::FreeSpots(Vec3 center, float nearest,
                                                            float farthest) {
  std::vector<Spot> free;
  for (const Spot& spot : Spots()) {
    const float distance = FlatDistance(spot.Point, center);
    if (distance < nearest || distance > farthest) continue;
    const bool clear = std::ranges::none_of(on_road_, [&](const Ref<TrafficAI>& other) {
      return other && Distance(other->Owner().Position(), spot.Point) < kClearance;
    });
    if (clear) free.push_back(spot);
  }
  return free;
}

void TrafficSpawner::Place(TrafficAI& car, const Spot& spot) {
  Object& object = car.Owner();
  const size_t index = static_cast<size_t>(car.Id);
  object.SetActive(false);
  object.SetParent(&Owner());
  object.SetPose({spot.Point, LookRotation(Lanes->DirectionAt(spot.Lane, spot.Along))});
  object.Need<TrafficNavigation>().Place(spot.Lane, spot.Along);
  object.SetActive(true);
  placed_[index] = true;
  closer_[index] = false;
}

void TrafficSpawner::Park(TrafficAI& car) {
  car.Owner().SetParent(parked_.Get());
  placed_[static_cast<size_t>(car.Id)] = false;
  closer_[static_cast<size_t>(car.Id)] = false;
}

}  // namespace vandrel
