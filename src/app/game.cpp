#include "app/game.h"

#include <thread>

#include "content/scenes/scenes.h"
#include "core/config.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/native.h"
#include "platform/render.h"
#include "services/ads/reward_panel.h"

namespace vandrel {
namespace {

/// Consent, attribution and store reviews keep their null twins, which are true of the desktop.
void InstallDesktopServices(const GameSettings& settings) {
  InstallService(MakeDesktopAds(RewardPanel::Play));
  InstallService(MakeDesktopPlugin());
  if (settings.Developer) InstallService(MakeLoggedAnalytics());
  // A game with no display must repeat exactly, so nothing of the machine or the network reaches
  // it.
  if (!settings.Display || settings.Display->Offscreen) return;
  InstallService(MakeDesktopDevice());
  InstallService(MakeHttpsClient());
  InstallService(MakeDesktopLinkOpener());
}

}  // namespace

Game::Game(const GameSettings& settings) : runtime_(settings.Engine) {
  Config::DEBUG = settings.Developer;
  // Start-up work is once for each game: what the last one made went with its objects.
  Config::isInitailzed = false;
  if (settings.Display) {
    window_ = Runtime::Install<Window>(*settings.Display);
    Runtime::Install<Graphics>(MakeGlRenderer());
  }
  // Only once the window is open, so that a start with no display leaves no folder behind.
  if (settings.DataFolder) {
    storage_.emplace(*settings.DataFolder);
  } else {
    storage_.emplace();
  }
  if (settings.Sound) Runtime::Install<AudioSystem>(OpenSpeakers());
  InstallDesktopServices(settings);
  AddGameContent(settings.Mission);
  Scenes::Load(settings.Mission == 0 ? "Menu" : "FreeFlight");
}

Game::~Game() { Application::Get().Quitting.Raise(); }

void Game::Run() {
  using Clock = std::chrono::steady_clock;
  const Application& application = Application::Get();
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  while (!application.IsQuitRequested()) {
    const Clock::time_point now = Clock::now();
    runtime_.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    runtime_.Draw();
    Graphics::Get().DeliverCaptures();
    window_->Present();

    // A late frame is not made up for: rushing the next would only add a second jolt.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / application.TargetFrameRate,
                   Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace vandrel
