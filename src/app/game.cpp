#include "app/game.h"

#include <thread>

#include "content/scenes/scenes.h"
#include "core/config.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/render.h"

namespace vandrel {

Game::Game(const GameSettings& settings)
    : storage_(settings.DataFolder ? Storage(*settings.DataFolder) : Storage()),
      runtime_(settings.Engine) {
  Config::DEBUG = settings.Developer;
  if (settings.Display) {
    window_ = Runtime::Install<Window>(*settings.Display);
    Runtime::Install<Graphics>(MakeGlRenderer());
  }
  if (settings.Sound) Runtime::Install<AudioSystem>(OpenSpeakers());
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
