/*
 * Opens an SDL window and joins it to the rest of the engine. TakeEvents hands queued SDL events
 * to State::Handle, which turns window points into screen pixels for Input and marks the picture
 * stale when the window has lost it. Show sends a draw list to the GPU target or through
 * ShowInSoftware, which copies changed areas onto the window's surface. Input and drawing share
 * the corner that Measure sets, so Measure has to run before the first event or picture, and again
 * when the size changes.
 */
#include "engine/platform/window.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/graphics/render/gpu_target.h"
#include "engine/graphics/render/software_target.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

// Left free for the window's title and frame.
constexpr Vec2 kDecoration{16, 48};
constexpr int kSmallestWidth = 135, kSmallestHeight = 240;

// SDL_GetError() holds the latest SDL error, so call this straight after the SDL call that failed.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

struct Video {
  Video() {
    // Left to itself SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_getenv("DISPLAY") ? "0" : "1");
    // The click that brings the window to the front also arrives as a button press, so it is not
    // lost to the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// OpenGL without a GPU is slow to open and no faster than the processor. SDL_RENDER_DRIVER overrules.
bool WantsGpu() {
  // The variable decides alone: any value but "software" gives true, even where neither device
  // file below exists.
  if (const char* driver = SDL_getenv("SDL_RENDER_DRIVER")) return std::string_view(driver) != "software";
  return access("/dev/dri/renderD128", F_OK) == 0 || access("/dev/nvidia0", F_OK) == 0;
}

// Shrinks both sides by one factor, so the shape is kept, and never enlarges. With 1366x768 usable
// and 540x960 wanted, room is 1350/540 = 2.5 by 720/960 = 0.75, and the result is 405x720. If SDL
// cannot tell the bounds, the size stays as asked.
Vec2 FittedToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = (Vec2(desktop.w, desktop.h) - kDecoration) / size;
  return size * std::min({1.f, room.x, room.y});
}

Key KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_SPACE, Key::Space},
                                                   {SDLK_RETURN, Key::Enter},
                                                   {SDLK_KP_ENTER, Key::Enter},
                                                   {SDLK_ESCAPE, Key::Escape},
                                                   {SDLK_BACKSPACE, Key::Backspace},
                                                   {SDLK_LEFT, Key::Left},
                                                   {SDLK_RIGHT, Key::Right},
                                                   {SDLK_UP, Key::Up},
                                                   {SDLK_DOWN, Key::Down}};
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

}  // namespace

struct Window::State {
  // Works out everything that depends on the window's size. Input positions come in points and
  // drawing is done in pixels; 800 pixels across 400 points give a density of 2.
  void Measure() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // At least one point each way, as the division below needs.
    const Vec2 points(std::max(width, 1), std::max(height, 1));
    const SDL_Surface* surface = gpu ? nullptr : SDL_GetWindowSurface(window.get());
    if (!gpu && !surface) Fail("cannot draw in the window");
    const Vec2 pixels = gpu ? gpu->Size() : Vec2(surface->w, surface->h);
    density = pixels / points;
    Screen::Resize(pixels);
    // The screen may be narrower than the window and is then centred. Rounding down keeps it on
    // whole pixels: 399 spare pixels put it at 199, not 199.5.
    corner = {std::floor((pixels.x - Screen::Size().x) / 2), 0};
    stale = true;
  }

  // Takes the middle of the point, scales it to pixels, removes the side bar and turns y upwards.
  // With density 2, corner.x 100 and a screen 800 high, point (60, 10) becomes pixel (21, 21) and
  // then (21, 779).
  Vec2 ToScreen(int x, int y) const {
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * density - corner;
    return {pixel.x, Screen::Size().y - pixel.y};
  }

  void Handle(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) stale = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.LoseFocus();
        break;
      case SDL_RENDER_DEVICE_RESET:
        // A device reset loses the textures, so the target must drop its own before it draws
        // again.
        if (gpu) gpu->ForgetTextures();
        stale = true;
        break;
      case SDL_MOUSEMOTION:
        return input.MovePointer(ToScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) Press(ToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        // Unlike a press, a release counts anywhere, so a drag that ends over a side bar still
        // ends.
        if (event.button.button == SDL_BUTTON_LEFT)
          input.ReleasePointer(ToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEWHEEL:
        return input.TurnWheel(event.wheel.preciseY);
      case SDL_KEYDOWN:
        if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) input.PressKey(key);
        break;
      case SDL_KEYUP:
        return input.ReleaseKey(KeyOf(event.key.keysym.sym));
      case SDL_TEXTINPUT:
        return input.TypeText(event.text.text);
    }
  }

  // What lies behind the side bars cannot be touched.
  static void Press(Vec2 point) {
    if (Box{Vec2(0), Screen::Size()}.Contains(point)) Input::Current().PressPointer(point);
  }

  void ShowInSoftware(const DrawList& list) {
    std::vector<Box> areas = software.Draw(list, Screen::Size());
    // Fetched anew for each picture, because a change of size makes SDL's earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface || (areas.empty() && !stale)) return;
    // A stale window is painted whole: the bars' colour goes over everything, then the full screen
    // replaces the list of changed areas.
    if (stale) {
      const SDL_Color bars = ToSdl(kBackground);
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, bars.r, bars.g, bars.b));
      areas = {{Vec2(0), Screen::Size()}};
    }
    const SdlHandle<SDL_Surface> source = ViewAsSurface(software.Pixels());
    std::vector<SDL_Rect> changed;
    for (const Box& area : areas) {
      const SDL_Rect from = ToSdl(area);
      changed.push_back(ToSdl(Box{area.min + corner, area.max + corner}));
      // SDL writes the clipped rectangle back through the last argument, so `changed` holds what
      // was really copied.
      SDL_BlitSurface(source.get(), &from, surface, &changed.back());
    }
    // The bars were painted too, and lie outside the copied area.
    if (stale) changed = {{0, 0, surface->w, surface->h}};
    SDL_UpdateWindowSurfaceRects(window.get(), changed.data(), static_cast<int>(changed.size()));
  }

  // Members are destroyed from last to first: the GPU target goes before the window it was opened
  // on, and Video shuts SDL's video down after both. Being first, Video also has SDL ready before
  // a window is created.
  Video video;
  SdlHandle<SDL_Window> window;
  std::unique_ptr<GpuTarget> gpu;
  SoftwareTarget software;
  // Pixels for one of the window's points, and where the screen starts, in pixels.
  Vec2 density{1}, corner{0};
  // The window has lost what it showed.
  bool stale = true;
  bool closed = false;
};

Window::Window(const std::string& title, Vec2 size) : state_(std::make_unique<State>()) {
  const glm::ivec2 fitted(FittedToDesktop(size));
  state_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        fitted.x, fitted.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!state_->window) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(state_->window.get(), kSmallestWidth, kSmallestHeight);
  if (WantsGpu()) state_->gpu = GpuTarget::Open(*state_->window);
  // Must follow the choice of target, since Measure takes its size from the GPU target if there is
  // one and from the window's surface otherwise. SDL does not allow that surface together with a
  // renderer on the same window.
  state_->Measure();
  Log::Info("Drawing {}x{} with the {}", Screen::Width(), Screen::Height(),
            state_->gpu ? "GPU" : "processor");
}

// Defined here because the unique_ptr can only delete State where its full definition is known.
Window::~Window() = default;

void Window::TakeEvents() {
  // Given a null pointer, SDL waits but leaves the event in the queue, so the loop below still
  // handles it.
  if (IsMinimised()) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event);) state_->Handle(event);
}

void Window::AwaitEvent(double seconds) {
  // Whole milliseconds, and at least one: 0.25 waits up to 250, while 0.0004 would become 0 and
  // not wait at all.
  SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000)));
}

bool Window::IsClosed() const { return state_->closed; }

bool Window::IsMinimised() const {
  return SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Show(const DrawList& list) {
  if (state_->gpu) {
    state_->gpu->Show(list, state_->corner, state_->stale);
  } else {
    state_->ShowInSoftware(list);
  }
  // Cleared only after drawing, as both ways of drawing read it.
  state_->stale = false;
}

}  // namespace Engine
