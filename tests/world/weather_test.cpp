/*
 * Simulates an island scene and checks how weather, light, clock, clouds, steam and lightning
 * behave as time passes. The fixture builds a player, a camera that follows it and a weather
 * scene, then keeps references to the parts that the tests steer. Most tests set a state through
 * the weather controller, run simulated frames, and read the result from the sky, the global
 * graphics state or the scene's objects. Random behaviour is judged by ranges and counts over many
 * draws or frames.
 */
#include <map>

#include "content/nature/weather_scene.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/sky.h"
#include "player/camera/camera_move.h"
#include "support/scene_test.h"
#include "world/clouds.h"
#include "world/lightning_tempest.h"

namespace vandrel {
namespace {

using enum Config::WeatherEnum;

class IslandWeather : public SceneTest {
 protected:
  IslandWeather() {
    // Quality is static and one test lowers it, so each new fixture must set it again before
    // building its scene.
    Config::Quality = QualityMedium;
    player_ = Make("Player");
    Make("Camera", [](Object& it) { it.Add<Camera>(); }).Add<CameraMove>().target = player_;
    Make("Scene", [this](Object& scene) { weather_ = AddWeather(scene); });
    sky_ = weather_->myWeatherSystem;
    clouds_ = weather_->CloudsContainer->Get<CloudManager>();
  }

  // Pool clouds count as placed once they leave the origin, so one placed exactly at zero would be
  // missed.
  int PlacedClouds() const {
    return static_cast<int>(std::ranges::count_if(
        clouds_->allCloud, [](auto& cloud) { return cloud->Owner().Position() != kZero; }));
  }

  Ref<Object> player_;
  Ref<WeatherChange> weather_;
  Ref<WeatherSystem> sky_;
  Ref<CloudManager> clouds_;
};

TEST_F(IslandWeather, AMissionsWeatherComesAtOnceAndStays) {
  weather_->StartStopWeatherAuto(true);
  weather_->SetSpecificWeather(LightSnow);
  EXPECT_FLOAT_EQ(Graphics::Get().Haze.Density, 0.0006f);
  EXPECT_EQ(Graphics::Get().Lighting().Frost, 1);
  RunFor(5 * weather_->WeatherDuration, 5);
  EXPECT_EQ(weather_->currentWeather, LightSnow);

  weather_->SetSpecificWeather(LightRain);
  EXPECT_EQ(sky_->Present().Precipitation, 1);
  EXPECT_EQ(Graphics::Get().Lighting().Frost, 0);
}

TEST_F(IslandWeather, AutomaticWeatherBeginsWithTheInitialOneAndThenFavoursFineDays) {
  weather_->initWeather = LightRain;
  weather_->StartStopWeatherAuto(true);
  // Starting twice must still leave the initial weather in force.
  weather_->StartStopWeatherAuto(true);
  RunFrames(2);
  EXPECT_EQ(weather_->currentWeather, LightRain);
  EXPECT_EQ(sky_->Present().Gloom, 1);

  std::map<Config::WeatherEnum, int> counts;
  // The expected odds are 1/16 for each dull type and 3/16 for each fine one: 4 × 500 + 4 × 1500 =
  // 8000. No frame runs inside the loop, so the visible sky stays at the initial rain.
  for (int i = 0; i < 8000; ++i) {
    weather_->ChangeWeatherAuto();
    ++counts[weather_->currentWeather];
  }
  EXPECT_EQ(sky_->Present().Gloom, 1) << "later changes take time";
  for (const auto dull : {Foggy, LightRain, LightSnow, MostlyCloudy})
    EXPECT_NEAR(counts[dull], 500, 90);
  for (const auto fine : {PartlyCloudy, Sunny, MostlyClear, PartlyCloudy2}) {
    EXPECT_NEAR(counts[fine], 1500, 140);
  }
}

TEST_F(IslandWeather, NeitherTheHoursNorAChangeOfWeatherMakeTheLightJump) {
  // Folds four light values into one vector so a single distance catches a jump in any of them.
  // Haze is scaled by 1000 because a density such as 0.0006 would otherwise vanish beneath the
  // 0.02 limit.
  const auto look = [] {
    const Environment& light = Graphics::Get().Lighting();
    return Vec4(light.ToSun.x * light.Sunlight.B, light.SkyLight.G, light.SunwardHorizon.R,
                (Graphics::Get().Haze.Density + light.Mist) * 1000);
  };
  weather_->StartStopWeatherAuto(true);
  RunFrames(2);
  float darkest = 1;
  for (int frame = 0; frame < 30'000; ++frame) {
    const Vec4 before = look();
    runtime_.Frame(0.1f);
    ASSERT_LT(glm::distance(look(), before), 0.02f) << "at hour " << sky_->Hour();
    darkest = std::min(darkest, look().y);
  }
  // Without a night in the run, the smoothness check would not have covered dusk or dawn.
  EXPECT_LT(darkest, 0.3f) << "a night went by";
}

TEST_F(IslandWeather, TheClockRunsAnHourAheadAndCanBeStopped) {
  weather_->ClockTime = Make("Clock").Add<Label>();
  weather_->StartStopTimeAuto(false);
  // Times are fractions of a day, shown an hour ahead with minutes cut off: 0.84 × 24 = 20.16, or
  // 20:09, shown as 21:09. 0.9619 gives 23:05 and wraps to 00:05.
  for (const auto& [time, text] :
       {std::pair(0.0f, "01:00"), std::pair(0.9619f, "00:05"), std::pair(0.84f, "21:09")}) {
    weather_->SetSpecificTime(time);
    RunFor(5);
    EXPECT_EQ(weather_->ClockTime->Text, text);
  }
  weather_->StartStopTimeAuto(true);
  RunFor(5);
  // Text comparison follows clock order only because hours and minutes are zero-padded and
  // midnight is not crossed.
  EXPECT_GT(weather_->ClockTime->Text, "21:09");
}

TEST_F(IslandWeather, CloudsFormOneByOneAheadOfThePlayer) {
  player_->SetPose({{500, 9000, 0}, FromEuler({0, 90, 0})});
  RunFor(1.9f);
  EXPECT_EQ(PlacedClouds(), 0);
  RunFor(0.2f);
  EXPECT_EQ(PlacedClouds(), 1);
  EXPECT_TRUE(clouds_->allCloud[0]->IsPlaying());
  RunFor(clouds_->cloudLifetime);
  for (const Ref<ParticleSystem>& cloud : clouds_->allCloud) {
    // Height is measured from the manager's own setting, so the player's altitude of 9000 must not
    // matter. The 90 degree turn makes kRight the direction ahead.
    const Vec3 offset = cloud->Owner().Position() - Vec3(500, clouds_->minmaxHeight.y, 0);
    EXPECT_EQ(offset.y, 0);
    EXPECT_LE(Angle(offset, kRight), clouds_->cloudAngleXZ + 0.1f);
    EXPECT_NEAR(Length(offset) / clouds_->baseDistance, 1, clouds_->pourcentDistance + 0.01f);
  }
}

TEST_F(IslandWeather, NoCloudFormsAtLowQualityOrFromAnEmptyPool) {
  Config::Quality = QualityLow;
  const auto& empty = Make("Empty").Add<CloudManager>();
  RunFor(20);
  EXPECT_EQ(PlacedClouds(), 0);
  EXPECT_FALSE(empty.IsInvoking(&CloudManager::InitCloud));
}

TEST_F(IslandWeather, SteamIsDarkAtNightAndInFoulWeather) {
  Object& mouth = Make("Tower", [&](Object& tower) { AddSteamPlume(tower, *weather_, 20); });
  const auto& coloring = *mouth.GetBelow<CloudNuclearPlant>();
  for (const auto& [hour, type, bright] :
       {std::tuple(6.0f, Sunny, true), std::tuple(22.5f, Sunny, false),
        std::tuple(12.0f, LightRain, false)}) {
    // The plume is off while hour and weather change, so the colour is read after a fresh
    // activation.
    mouth.SetActive(false);
    weather_->SetSpecificTime(hour / 24);
    weather_->SetSpecificWeather(type);
    mouth.SetActive(true);
    EXPECT_EQ(mouth.GetBelow<ParticleSystem>()->StartColor.Max,
              bright ? coloring.baseColorMax : coloring.baseColorMaxNight);
  }
}

TEST_F(IslandWeather, LightningStrikesAheadAndOnlyAStrikeAfterAPauseThunders) {
  Object& storm = Instantiate(StormEffects());
  Object& strike = storm.GetBelow<LightningTempest>()->Owner();
  AudioSource& thunder = *strike.Get<AudioSource>();
  int quick = 0, slow = 0;
  double last_time = -1;
  for (int frame = 0; frame < 15'000; ++frame) {
    const Vec3 before = strike.Position();
    // Silencing the source before each frame means any sound heard afterwards began in that frame.
    thunder.Stop();
    RunFrames(1);
    if (strike.Position() == before) continue;

    EXPECT_NEAR(strike.Position().z, 325, 25);
    EXPECT_GT(storm.GetBelow<Light>()->Intensity, 0.2f);
    EXPECT_TRUE(strike.Get<MeshRenderer>()->IsEnabled() && strike.Get<MeshRenderer>()->Shape());
    // A strike at 10.4 after one at 10.0 is quick and silent; the next at 12.0 follows a 1.6
    // second pause and thunders. The first strike counts as paused and skips the exchange, so the
    // next line must record its time.
    const bool paused = last_time < 0 || Time::Now() - std::exchange(last_time, Time::Now()) > 1;
    last_time = Time::Now();
    EXPECT_EQ(thunder.IsPlaying(), paused);
    ++(paused ? slow : quick);
  }
  EXPECT_GT(slow, 50);
  EXPECT_NEAR(quick, slow, 35);
}

}  // namespace
}  // namespace vandrel
