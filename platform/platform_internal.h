// Shared state of the platform layer's own files; the game never includes this.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// ---- headless ------------------------------------------------------------------
extern HeadlessOptions HeadlessConfig;
bool HeadlessActive();
// The software back buffer exists in windowed mode and in headless mode with RenderMode 1.
bool SoftwareRendering();
// The frame the last PumpMessages call started (0 before the first call).
int CurrentHeadlessFrame();
// Called by FlipScreen in headless mode: writes the screenshots scripted for this frame.
void HeadlessOnFlip();
// Called by PumpMessages in headless mode; returns its result.
int HeadlessPump();
int HeadlessPadWord();
int HeadlessKeyDown(int key);
int HeadlessMilliseconds();
void HeadlessWait(int ms);
void HeadlessReset();
// The tools' frame hooks, for the window's frame loop.
void WindowFrameHook(int framesStarted);
void WindowFlipHook(int frame);

// ---- back buffer ------------------------------------------------------------------
// 640 x 480 pixels of 0xAARRGGBB; empty when nothing is rendered.
extern std::vector<uint32_t> BackBuffer;
void CreateBackBuffer();
void ReleaseBackBuffer();
void ResetDrawState();

// ---- pictures ---------------------------------------------------------------------
// Pixels are 0xAARRGGBB with straight alpha. A cut keeps a reference to its
// parent's pixels and an origin inside them, so it never copies.
struct PictureRecord {
  std::shared_ptr<const std::vector<uint32_t>> Pixels;
  int Stride = 0;           // width of the whole decoded picture
  int OriginX = 0, OriginY = 0;
  int Width = 0, Height = 0;
};
const PictureRecord* FindPicture(int handle);
void ReleasePictures();

// ---- png -----------------------------------------------------------------------------
bool DecodePng(const std::vector<unsigned char>& bytes, std::vector<uint32_t>& pixels, int* width,
               int* height);
bool WritePngFile(const char* path, const uint32_t* pixels, int width, int height);

// ---- text, sound, input, window ---------------------------------------------------------
void ReleaseFonts();
void StartAudio(bool openDevice);
void StopAudio();
void StartInput();
void StopInput();
int KeyboardPadWordNow();
int JoypadWordNow();
// Blends an ARGB surface (straight alpha) onto the back buffer with the current blend state.
void BlendArgbBlock(int x, int y, const uint32_t* pixels, int width, int height, int pitchPixels);
void HeadlessFinish();
void HeadlessDateTime(LocalDateTime* out);
union SDL_Event;
void HandleJoypadEvent(const SDL_Event& e);
struct SDL_Window;
SDL_Window* PlatformWindow();
