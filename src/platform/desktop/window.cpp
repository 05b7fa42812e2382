/*
 * Opens an SDL window, turns SDL's events into calls on the runtime, and paces the frame loop.
 * Construction starts video, then creates the window, the renderer and the painter in turn, and
 * presents a cleared frame. `Run` first steps the runtime until loading ends, then repeats one
 * cycle: forward waiting events, step by the elapsed time, draw if needed, sleep. The loop and the
 * runtime share the frame state, through which a quit is requested and the frame rate is set.
 */
#include "platform/desktop/window.h"

#include <chrono>
#include <thread>

#include "platform/desktop/sdl_painter.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/picture.h"

namespace zerrow {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kTallest = 1920;
constexpr float kShareOfDisplay = 0.9f;
// After a hiccup, animations slow down rather than jump.
constexpr float kLongestFrameSeconds = 0.1f;

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // A driver named in SDL_VIDEODRIVER was asked for, so it is accepted even if it shows nothing.
    const bool blind =
        (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    if (!started || blind) {
      throw std::runtime_error("no display to open a window on (playtest needs none)");
    }
  }
  ~Video() { SDL_Quit(); }
};

SDL_Window* OpenPortraitWindow(const std::string& title) {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // a software driver would pay for one
  SDL_Rect display{0, 0, kTallest, kTallest};
  SDL_GetDisplayUsableBounds(0, &display);
  // Whole steps of 9 by 16 keep the reference's shape exactly.
  const float height = std::min(display.h, display.w * 16 / 9) * kShareOfDisplay;
  // Integer division drops the remainder: a usable area of 1920 by 1080 gives a height of 972,
  // hence 60 steps and a window of 540 by 960.
  const int steps = std::min(kTallest, static_cast<int>(height)) / 16;
  return Checked(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, steps * 9,
                       steps * 16, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "cannot open a window");
}

// The picture is square.
void SetIcon(SDL_Window* window, std::string_view art) {
  constexpr int kIconPixels = 128;
  const SurfacePtr icon = Rasterise({&Picture::Load(art), kIconPixels});
  SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

struct Window::Parts {
  explicit Parts(const std::string& title)
      : window(OpenPortraitWindow(title)),
        renderer(Checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                         "cannot draw in the window")),
        painter(renderer.get()) {}

  Vec2 PixelSize() const {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  }

  // On a dense display the mouse counts in units larger than pixels.
  Vec2 ToPixel(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // One factor serves both axes: with a window 540 wide and an output 1080 wide, the point (100,
    // 50) becomes (200, 100).
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * (PixelSize().x / width);
  }

  void Forward(const SDL_Event& event, Runtime& runtime) const;

  // Members are built in this order and destroyed in reverse, so SDL starts before the window
  // opens and quits after the painter, renderer and window are gone.
  Video video;
  WindowPtr window;
  RendererPtr renderer;
  SdlPainter painter;
};

void Window::Parts::Forward(const SDL_Event& event, Runtime& runtime) const {
  switch (event.type) {
    case SDL_QUIT:
      runtime.frame().quitRequested = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        runtime.PointerDown(ToPixel(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) runtime.PointerUp();
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, as a finger off the glass has no
      // position.
      if (event.motion.state & SDL_BUTTON_LMASK) {
        runtime.PointerMove(ToPixel(event.motion.x, event.motion.y));
      }
      break;
    case SDL_KEYDOWN:
      // Holding a key makes SDL repeat this event. Escape ignores the repeats, while Backspace
      // passes them on; it is handled here because text input events don't carry it.
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) runtime.BackKey(true);
      if (event.key.keysym.sym == SDLK_BACKSPACE) runtime.Type("\b");
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) runtime.BackKey(false);
      break;
    case SDL_TEXTINPUT:
      runtime.Type(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SetFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) runtime.Resize(PixelSize());
      break;
    default:
      break;
  }
}

Window::Window(const std::string& title, std::string_view icon)
    : _parts(std::make_unique<Parts>(title)) {
  SetIcon(_parts->window.get(), icon);
  // Or the window would show whatever lay under it while the rest of the program starts.
  _parts->painter.Clear();
  SDL_RenderPresent(_parts->renderer.get());
}

Window::~Window() = default;

Vec2 Window::pixelSize() const { return _parts->PixelSize(); }
Painter& Window::painter() { return _parts->painter; }

void Window::Run(Runtime& runtime) {
  // With nothing to show yet, there is no reason to pace the first scene's load.
  while (Scenes::IsLoading()) runtime.Step(0);

  // The clock starts after the load, so the first frame's step doesn't include it.
  auto lastFrame = SteadyClock::now();
  auto nextFrame = lastFrame;
  while (!runtime.frame().quitRequested) {
    bool hadEvents = false;
    for (SDL_Event event; SDL_PollEvent(&event); hadEvents = true) _parts->Forward(event, runtime);

    const auto now = SteadyClock::now();
    // `exchange` stores the new time and yields the old one. A stall of 2 seconds still steps the
    // game by just 0.1.
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    runtime.Step(std::min(elapsed.count(), kLongestFrameSeconds));
    // In the background nothing moves, but the window may have been uncovered.
    if (runtime.hasFocus() || hadEvents) {
      _parts->painter.DrawFrame();
      SDL_RenderPresent(_parts->renderer.get());
    }

    const auto period =
        SteadyClock::duration(std::chrono::seconds(1)) / runtime.frame().targetFrameRate;
    // A frame that overran moves the schedule to the present, so later frames don't rush to catch
    // up. At 60 frames a second, a frame of 50 ms is followed at once by the next, and the new
    // period counts from there.
    nextFrame = std::max(nextFrame + period, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  runtime.world().BroadcastQuit();
}

}  // namespace zerrow
