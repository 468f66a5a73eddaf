/*
 * Opens an SDL window with an OpenGL ES context, passes SDL's events on and shows finished frames.
 * The constructor runs Open, and Close undoes however much of it succeeded. Poll empties the event
 * queue; each event goes to the input devices first and then to the application. An offscreen
 * window has no input devices, which is why Poll must return before it touches them. Measure
 * copies the drawable size and the screen's density into the application, at opening and whenever
 * the size changes.
 */
#include "platform/window.h"

#include <SDL.h>

#include "platform/application.h"
#include "platform/window/input_devices.h"

namespace vandrel {
namespace {

constexpr Int2 kSmallestSize{640, 360};

[[noreturn]] void Fail(std::string_view what) {
  throw WindowError(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

Window::Window(const WindowSettings& settings) : offscreen_(settings.Offscreen) {
  // The destructor does not run for an object whose constructor throws, so what was opened so far
  // is released here.
  try {
    Open(settings);
  } catch (const WindowError&) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const WindowSettings& settings) {
  if (offscreen_) {
    // The override priority beats a driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn an interrupt into a quit event, which nothing reads without a window shown:
    // the process would play on.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // SDL would otherwise hold the screen saver off from the start; Poll decides that later.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open a window");
  // SDL would fall back on its offscreen driver, and the player would see nothing.
  if (!offscreen_ && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw WindowError("cannot open a window: there is no display");
  }

  // Set before the window is created, because its pixel format is chosen from these attributes.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.Size.x, settings.Size.y, flags);
  // Without a window no context is tried, so the check below catches both failures.
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("this game needs a graphics driver with OpenGL ES 3.0");

  if (!offscreen_) {
    SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
    devices_ = std::make_unique<InputDevices>(window_);
  }
  // The loop keeps its own pace: waiting for a 60 Hz screen would make 50 frames a second uneven.
  SDL_GL_SetSwapInterval(0);
  Measure();
}

void Window::Close() {
  // The devices' destructor still calls SDL, and the context belongs to the window, so both go
  // before what they depend on.
  devices_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::Poll() {
  if (offscreen_) return;
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  devices_->FollowTextEntry();

  const bool keep_awake = Application::Get().KeepScreenAwake;
  // The exchange stores the new wish and returns the old one, so SDL is called just on a change.
  if (std::exchange(keeps_screen_awake_, keep_awake) != keep_awake) {
    keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::Handle(const SDL_Event& event) {
  devices_->Translate(event);
  Application& application = Application::Get();
  if (event.type == SDL_QUIT) application.Quit();
  if (event.type == SDL_APP_LOWMEMORY) application.LowMemory.Raise();
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) application.SetFocus(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) application.SetFocus(false);
  }
}

void Window::Measure() {
  Application& application = Application::Get();
  SDL_GL_GetDrawableSize(window_, &application.ScreenSize.x, &application.ScreenSize.y);
  float density = 0;
  // A failed or zero reading leaves the density as it was.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &density, nullptr, nullptr) == 0 &&
      density > 0) {
    application.ScreenDensity = density;
  }
}

}  // namespace vandrel
