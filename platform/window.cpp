// Start and end of the platform, the window, the frame loop and the clocks.
// All drawing goes to the software back buffer; a flip uploads it to one
// streaming texture that the GPU scales to the window.
#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/platform_internal.h"
#include "platform/soft_renderer.h"

namespace {

bool PlatformStarted = false;
bool StartedHeadless = false;
bool WindowedRequest = true;
bool CloseRequested = false;
int WindowFrames = 0;  // PumpMessages calls that started a frame
std::string WindowTitle = "KESTRIN";
SDL_Window* MainWindow = nullptr;
SDL_Renderer* MainRenderer = nullptr;
SDL_Texture* ScreenTexture = nullptr;

// A 32 x 32 icon drawn in code: a small swept-wing ship on a dark disc.
SDL_Surface* MakeIconSurface() {
  static uint32_t pixels[32 * 32];
  for (int y = 0; y < 32; y++) {
    for (int x = 0; x < 32; x++) {
      double dx = x + 0.5 - 16.0, dy = y + 0.5 - 16.0;
      uint32_t c = 0;
      if (dx * dx + dy * dy <= 15.5 * 15.5) c = 0xFF1A2440u;
      if (dx * dx + dy * dy <= 15.5 * 15.5 && dx * dx + dy * dy > 13.5 * 13.5) c = 0xFF5A78C8u;
      double ax = dx < 0 ? -dx : dx;
      // Wings: a shallow V; body: a narrow column; tail: a small fan below.
      bool wing = ax <= 12.0 && dy >= -2.0 + ax * 0.45 && dy <= 1.5 + ax * 0.45;
      bool body = ax <= 1.6 && dy >= -9.0 && dy <= 8.0;
      bool tail = dy > 8.0 && dy <= 11.0 && ax <= (dy - 8.0) + 1.6;
      if (wing || body || tail) c = 0xFFE8C060u;
      if (ax <= 1.0 && dy >= -9.0 && dy <= -7.0) c = 0xFFF8F0E0u;
      pixels[y * 32 + x] = c;
    }
  }
  return SDL_CreateRGBSurfaceWithFormatFrom(pixels, 32, 32, 32, 32 * 4, SDL_PIXELFORMAT_ARGB8888);
}

void ApplyIcon() {
  if (MainWindow == nullptr) return;
  SDL_Surface* icon = MakeIconSurface();
  if (icon == nullptr) return;
  SDL_SetWindowIcon(MainWindow, icon);
  SDL_FreeSurface(icon);
}

void DestroyWindow() {
  if (ScreenTexture != nullptr) SDL_DestroyTexture(ScreenTexture);
  if (MainRenderer != nullptr) SDL_DestroyRenderer(MainRenderer);
  if (MainWindow != nullptr) SDL_DestroyWindow(MainWindow);
  ScreenTexture = nullptr;
  MainRenderer = nullptr;
  MainWindow = nullptr;
}

bool CreateWindowAndRenderer() {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!WindowedRequest) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  MainWindow = SDL_CreateWindow(WindowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                ScreenWidth, ScreenHeight, flags);
  if (MainWindow == nullptr) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  MainRenderer = SDL_CreateRenderer(MainWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (MainRenderer == nullptr) {
    MainRenderer = SDL_CreateRenderer(MainWindow, -1, SDL_RENDERER_PRESENTVSYNC);
  }
  if (MainRenderer == nullptr) MainRenderer = SDL_CreateRenderer(MainWindow, -1, 0);
  if (MainRenderer == nullptr) return false;
  // Letterboxed scaling to whatever size the window or the screen has.
  SDL_RenderSetLogicalSize(MainRenderer, ScreenWidth, ScreenHeight);
  ScreenTexture = SDL_CreateTexture(MainRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    ScreenWidth, ScreenHeight);
  if (ScreenTexture == nullptr) return false;
  SDL_SetTextureBlendMode(ScreenTexture, SDL_BLENDMODE_NONE);
  SDL_ShowCursor(WindowedRequest ? SDL_ENABLE : SDL_DISABLE);
  return true;
}

void ToggleFullScreen() {
  if (MainWindow == nullptr) return;
  WindowedRequest = !WindowedRequest;
  SDL_SetWindowFullscreen(MainWindow, WindowedRequest ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(WindowedRequest ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

SDL_Window* PlatformWindow() { return MainWindow; }

int SetWindowedMode(int windowed) {
  bool want = windowed != 0;
  if (MainWindow != nullptr && want != WindowedRequest) {
    ToggleFullScreen();
  }
  WindowedRequest = want;
  return 0;
}

int SetScreenMode(int width, int height, int bits, int refreshHz) {
  // The screen is always 640 x 480 with 32-bit pixels; other sizes are refused.
  return (width == ScreenWidth && height == ScreenHeight) ? 0 : -1;
}

int InitPlatform() {
  if (PlatformStarted) return 0;
  CloseRequested = false;
  WindowFrames = 0;
  ResetDrawState();
  StartedHeadless = HeadlessActive();
  if (StartedHeadless) {
    HeadlessReset();
    if (SoftwareRendering()) CreateBackBuffer();
    StartAudio(false);
    PlatformStarted = true;
    return 0;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return -1;
  }
  if (!CreateWindowAndRenderer()) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    DestroyWindow();
    SDL_Quit();
    return -1;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "no joypad support: %s\n", SDL_GetError());
  }
  CreateBackBuffer();
  StartAudio(true);
  StartInput();
  ApplyIcon();
  PlatformStarted = true;
  // The generator starts from the clock, as a fresh program would; every run reseeds it.
  SeedRandom(GetMilliseconds());
  return 0;
}

int EndPlatform() {
  if (!PlatformStarted) return 0;
  if (StartedHeadless) HeadlessFinish();
  StopAudio();
  DiscardDraws();
  StopRenderThreads();
  ReleaseFonts();
  ReleasePictures();
  ReleaseBackBuffer();
  ResetDrawState();
  if (!StartedHeadless) {
    StopInput();
    DestroyWindow();
    SDL_Quit();
  }
  PlatformStarted = false;
  return 0;
}

int SetWindowTitle(const char* title) {
  WindowTitle = title != nullptr ? title : "";
  if (MainWindow != nullptr) SDL_SetWindowTitle(MainWindow, WindowTitle.c_str());
  return 0;
}

int SetWindowIcon(int resourceId) {
  ApplyIcon();
  return 0;
}

int SetSoundLoadMode(int mode) { return 0; }

int PumpMessages() {
  if (HeadlessActive()) return HeadlessPump();
  if (!PlatformStarted) return -1;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        CloseRequested = true;
        break;
      case SDL_KEYDOWN:
        // Alt+Enter switches between window and full screen.
        if (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0 && e.key.repeat == 0) {
          ToggleFullScreen();
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
        HandleJoypadEvent(e);
        break;
      default:
        break;
    }
  }
  WindowFrameHook(WindowFrames);
  if (CloseRequested) return -1;
  WindowFrames++;
  return 0;
}

int FlipScreen() {
  // The frame's recorded draws land now, on every render thread.
  FinishDraws();
  if (HeadlessActive()) {
    HeadlessOnFlip();
    return 0;
  }
  if (ScreenTexture == nullptr || BackBuffer.empty()) return -1;
  SDL_UpdateTexture(ScreenTexture, nullptr, BackBuffer.data(), ScreenWidth * 4);
  SDL_SetRenderDrawColor(MainRenderer, 0, 0, 0, 255);
  SDL_RenderClear(MainRenderer);
  SDL_RenderCopy(MainRenderer, ScreenTexture, nullptr, nullptr);
  SDL_RenderPresent(MainRenderer);
  WindowFlipHook(WindowFrames > 0 ? WindowFrames - 1 : 0);
  return 0;
}

int GetMilliseconds() {
  if (HeadlessActive()) return HeadlessMilliseconds();
  return static_cast<int>(SDL_GetTicks() & 0x7FFFFFFFu);
}

int WaitMilliseconds(int ms) {
  if (HeadlessActive()) {
    HeadlessWait(ms);
    return 0;
  }
  if (ms <= 0) return 0;
  // The wait ends when the millisecond clock has moved on by ms, not ms or more
  // after this instant: a frame paced on that clock then keeps its period, where
  // a plain sleep's overshoot (large on a busy machine) would add up frame after
  // frame. Most of it is slept; the last two milliseconds in short naps.
  const Uint32 target = SDL_GetTicks() + static_cast<Uint32>(ms);
  for (;;) {
    const Sint32 left = static_cast<Sint32>(target - SDL_GetTicks());
    if (left <= 0) break;
    if (left > 2) {
      SDL_Delay(static_cast<Uint32>(left - 2));
    } else {
      const timespec nap{0, 200000};
      nanosleep(&nap, nullptr);
    }
  }
  return 0;
}

int GetLocalDateTime(LocalDateTime* out) {
  if (out == nullptr) return -1;
  if (HeadlessActive()) {
    HeadlessDateTime(out);
    return 0;
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return -1;
  out->Year = local.tm_year + 1900;
  out->Month = local.tm_mon + 1;
  out->Day = local.tm_mday;
  out->Hour = local.tm_hour;
  out->Minute = local.tm_min;
  out->Second = local.tm_sec;
  return 0;
}
