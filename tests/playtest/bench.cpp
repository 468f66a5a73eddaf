#include "playtest/bench.h"

#include <chrono>
#include <numeric>

#include <sys/resource.h>

#include "content/island/island.h"
#include "core/config.h"
#include "core/manage_quality.h"
#include "player/camera/camera_move.h"
#include "playtest/playthrough.h"

namespace vandrel {
namespace {

constexpr float kFlightSeconds = 100;

/// Of the flight's frames, one in so many is drawn and timed.
constexpr int kFramesToADrawnOne = 8;

template <class Work>
double SecondsTaken(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double value) { return std::round(value * 100) / 100; }

/// Off the city's runway, past its towers and over three more zones. `progress` is 0 to 1.
Vec3 FlightPoint(float progress) {
  const Atlas& island = Island();
  const Vec3 stops[] = {island.Place("city.lineup").Position, island.Place("city.centre").Position,
                        island.Place("middle.centre").Position,
                        island.Place("lake.centre").Position,
                        island.Place("japan.centre").Position};
  const float along = progress * (std::size(stops) - 1);
  const size_t leg = std::min(static_cast<size_t>(along), std::size(stops) - 2);
  Vec3 point = Lerp(stops[leg], stops[leg + 1], along - static_cast<float>(leg));
  const Vec2 place(point.x, point.z);
  point.y = std::max(island.GroundHeight(place), island.WaterLevel(place)) + Lerp(4, 160, along);
  return point;
}

/// The game's own world, screens and all, with the camera carried along the flight. To the rules
/// the player is wherever the camera's target is, so parked vehicles and clouds come and go.
class Flight {
 public:
  Flight(const PlaySettings& settings, const Opening& opening)
      : play_(settings, opening), frames_(static_cast<int>(kFlightSeconds) * settings.Fps) {
    play_.Draw();
  }

  void Load() {
    Scenes::Load("FreeFlight");
    play_.Await("the world", 10, [] { return Scenes::Current() == "FreeFlight"; });
    play_.Draw();
  }

  /// The seconds that each drawn frame took, in the order flown.
  std::vector<double> Fly(int quality) {
    Config::Quality = quality;
    Config::MyQuality->SetQuality(
        InverseLerp(QualityLow, QualityHigh, static_cast<float>(quality)));
    Object& camera = Config::MyCamera->Owner();
    Config::MyCamera->SetEnabled(false);
    Config::MyCamera->target = camera;

    std::vector<double> times;
    for (int frame = 0; frame < frames_; ++frame) {
      const float progress = 0.98f * static_cast<float>(frame) / static_cast<float>(frames_);
      const Vec3 here = FlightPoint(progress);
      const Vec3 ahead = Normalized(ProjectOnPlane(FlightPoint(progress + 0.02f) - here, kUp));
      camera.SetPose({here, LookRotation(ahead - kUp * 0.18f)});

      const double running = SecondsTaken([&] { play_.Frame(); });
      if (frame % kFramesToADrawnOne == 0)
        times.push_back(running + SecondsTaken([&] { play_.Draw(); }));
    }
    return times;
  }

  /// Of the drawn frames, those of the first second of flight.
  int SettlingCount() const {
    const int first_second = frames_ / static_cast<int>(kFlightSeconds);
    return (first_second + kFramesToADrawnOne - 1) / kFramesToADrawnOne;
  }

 private:
  Playthrough play_;
  int frames_;
};

void MeasureDrawing(const PlaySettings& settings, Figures& figures) {
  Flight flight(settings, {.Drawn = Int2(1280, 720)});
  const double load_seconds = SecondsTaken([&] { flight.Load(); });

  for (const auto& [name, quality] :
       {std::pair("fps_low", QualityLow), std::pair("fps_medium", QualityMedium),
        std::pair("fps_high", QualityHigh)}) {
    std::vector<double> times = flight.Fly(quality);
    figures[name] = Rounded(times.size() / std::reduce(times.begin(), times.end()));
    if (quality != QualityMedium) continue;
    figures["max_ms_medium"] =
        Rounded(*std::max_element(times.begin() + flight.SettlingCount(), times.end()) * 1000);
    std::sort(times.begin(), times.end());
    figures["p99_ms_medium"] = Rounded(times[times.size() * 99 / 100] * 1000);
  }
  figures["load_s"] = Rounded(load_seconds);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  figures["peak_mib"] = usage.ru_maxrss / 1024;
}

void MeasureHeadless(const PlaySettings& settings, Figures& figures) {
  Flight flight(settings, {});
  flight.Load();
  figures["headless_speed"] =
      Rounded(kFlightSeconds / SecondsTaken([&] { flight.Fly(QualityMedium); }));
}

}  // namespace

Case Bench(const PlaySettings& settings) {
  return {"bench", [settings](Figures& figures) {
            MeasureDrawing(settings, figures);
            MeasureHeadless(settings, figures);
          }};
}

}  // namespace vandrel
