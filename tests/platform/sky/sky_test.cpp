/*
 * Renders the sky at chosen hours and forecasts and judges the picture by colours, brightness and
 * the number of bright specks.
 */
#include "platform/sky.h"

#include "content/nature/climate.h"
#include "support/drawing_test.h"

namespace vandrel {
namespace {

class SkyDrawing : public DrawingTest {
 protected:
  SkyDrawing() : DrawingTest({640, 360}) { sky_ = Make("Sky").Add<WeatherSystem>(LoadClimate()); }

  void Set(int forecast, float hour) {
    sky_->Forecast = forecast;
    // The time is a fraction of the day, so hour 9 becomes 0.375.
    sky_->TimeOfDay = hour / 24;
    sky_->InstantWeather();
  }

  Ref<WeatherSystem> sky_;
};

TEST_F(SkyDrawing, TheSunStandsWhereItsLightComesFromAndSetsInRed) {
  Set(0, 9);
  const Vec3 sun = Graphics::Get().Lighting().ToSun * 100.0f;
  PlaceCamera(kZero, sun);
  EXPECT_THAT(ColorAt(sun), LooksLike(kWhite));

  const Vec3 west(-100, 3, 10);
  PlaceCamera(kZero, west);
  EXPECT_GT(ColorAt(west).B, ColorAt(west).R);
  Set(0, 20.4f);
  EXPECT_GT(ColorAt(west).R, ColorAt(west).B + 0.3f);
  Set(0, 1);
  EXPECT_LT(Brightness(ColorAt(west)), 0.3f);
  EXPECT_EQ(Graphics::Get().Lighting().Night, 1);
}

TEST_F(SkyDrawing, RainAndSnowFallRoundTheCameraWhereverItIs) {
  const auto specks = [&] {
    const Picture screen = Shoot();
    return std::ranges::count_if(screen.Pixels(), [](PackedColor pixel) { return pixel.G > 30; });
  };
  const Vec3 place(4000, 900, -7000);
  PlaceCamera(place, place + kForward);
  // A black panel fills the view 30 units ahead and hides the sky, so only something drawn nearer
  // to the camera can count as a speck. The first count, which must be 0, shows that it covers the
  // picture.
  Show(Panel(kRight * 99.0f, kUp * 99.0f), place + kForward * 30.0f, {.Tint = kBlack});
  Set(8, 12);
  EXPECT_EQ(specks(), 0);
  for (const int temperature : {35, 10}) {
    sky_->Temperature = temperature;
    Set(2, 12);
    EXPECT_GT(specks(), 300);
  }
}

}  // namespace
}  // namespace vandrel
