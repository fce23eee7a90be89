// The small platform layer the game is written against: window, drawing, text,
// sound, music, input, timers, random numbers, message boxes and folders.
// Everything the game does with the machine goes through these calls.
//
// Conventions:
// - Handles are ints. -1 is a failed load. 0 and -1 are valid "nothing"
//   handles: drawing or playing them does nothing and never fails.
// - Calls that can fail return -1 on failure and 0 on success unless said otherwise.
// - Screen positions are ints (the game truncates its doubles toward zero).
// - Angles given to drawing calls are radians, turning clockwise on screen.
#pragma once

#include <cstdint>

// ---- start and end ---------------------------------------------------------
int SetLogFileEnabled(int enabled);
int SetWindowedMode(int windowed);                       // 1 window, 0 full screen
int SetScreenMode(int width, int height, int bits, int refreshHz);
int InitPlatform();                                      // -1 on failure
int EndPlatform();
int SetWindowTitle(const char* title);
int SetWindowIcon(int resourceId);
int SetSoundLoadMode(int mode);
int SetDrawTarget(int target);                           // -2 the back buffer

// ---- frame loop -------------------------------------------------------------
int PumpMessages();                                      // 0 go on, -1 the program should end
int ClearScreen();
int FlipScreen();
enum { KeyEscape = 1, KeySpace = 57 };
int IsKeyDown(int key);                                  // 1 down, 0 up
int GetMilliseconds();
int WaitMilliseconds(int ms);

struct LocalDateTime {
  int Year, Month, Day, Hour, Minute, Second;
};
int GetLocalDateTime(LocalDateTime* out);

// ---- images -----------------------------------------------------------------
int LoadImageFile(const char* path, int flags);          // handle, -1 on failure
// Reads these files in order and decodes them on several threads ahead of the
// LoadImageFile calls that will ask for them, which then take the decoded
// pictures (same handles, same failures). A later call drops what was not taken.
void PrefetchImageFiles(const char* const* paths, int count);
int CutSubImage(int srcX, int srcY, int width, int height, int picture);
int GetImageSize(int handle, int* width, int* height);
// A picture made from width x height pixels of 0xAARRGGBB (tools and tests).
int CreateImageFromPixels(const uint32_t* argb, int width, int height);

// ---- drawing ----------------------------------------------------------------
// trans: 1 draws with the picture's alpha, 0 draws it opaque.
int DrawImage(int x, int y, int handle, int trans);
// Centred on (x, y), scaled, turned by angle radians clockwise. A negative scale
// mirrors the picture through its centre (both axes); turnX / turnY mirror it
// left-right / top-bottom. Scale 0 draws nothing.
int DrawImageRotated(int x, int y, double scale, double angle, int handle, int trans,
                     int turnX = 0, int turnY = 0);
// Draws the w x h rectangle at (srcX, srcY) of the picture with its top left at (x, y);
// the part of the rectangle outside the picture is not drawn.
int DrawImageRegion(int x, int y, int srcX, int srcY, int w, int h, int handle, int trans,
                    int turnX = 0, int turnY = 0);
// Maps the picture onto the quad (x1,y1) top left, (x2,y2) top right, (x3,y3) bottom right, (x4,y4) bottom left.
int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                  int trans);
// Draws the part of the picture swept clockwise from 12 o'clock, from startPercent to percent (0..100).
int DrawCircularGauge(int x, int y, double percent, int handle, double startPercent = 0.0,
                      double scale = 1.0);
// Far corner (x2, y2) is exclusive.
int DrawRectangle(int x1, int y1, int x2, int y2, unsigned colour, int filled);
// BlendNone ignores the opacity (a picture drawn with trans 1 still keeps its own
// alpha); BlendAlpha scales the alpha by opacity / 255; BlendAdd adds the colour
// times alpha x opacity / 255, each channel stopping at 255. Any other mode is
// taken as BlendAlpha. The start state is (BlendNone, 255).
enum { BlendNone = 0, BlendAlpha = 1, BlendAdd = 2 };
int SetBlendMode(int mode, int opacity);                 // opacity clamped to 0..255
// The frame's draw work is split across this many threads at each flip (and
// whenever the screen is read), at most 8; 1 and 0 (the start) draw every call
// at once on the calling thread. The pixels are the same either way.
int SetRenderThreads(int count);
int RenderThreads();
// Multiplies the colours of everything drawn (pictures, rectangles, text) by value / 255.
int SetDrawBrightness(int r, int g, int b);
unsigned MakeColour(int r, int g, int b);                // 0x00RRGGBB

// ---- text -------------------------------------------------------------------
// Returns a font handle. A face that is not installed falls back to a
// Japanese-capable system font; with no usable font at all the handle is still
// valid and draws nothing. Thickness 7 and above asks for a bold face; an
// edgeSize above 0 draws an outline of edgeColour. Text honours the blend state.
// Vertical text is drawn horizontally.
int CreateSystemFont(const char* face, int size, int thickness, int fontType,
                     int charSet = -1, int edgeSize = -1, int italic = 0, int handle = -1);
int DrawTextWithFont(int x, int y, const char* utf8Text, unsigned colour, int font,
                     unsigned edgeColour = 0, int vertical = 0);
// Draws with the platform's default font.
int DrawFormattedText(int x, int y, unsigned colour, const char* format, ...);

// ---- sound and music ----------------------------------------------------------
// Sounds and music are read and checked whether or not an audio device is open,
// so a missing or broken file gives -1 either way.
// A sound can play `buffers` times at once; one more play restarts the oldest.
int LoadSoundFile(const char* path, int buffers, int unused);   // handle, -1 on failure
int PlaySoundHandle(int handle, int playType, int fromStart);   // playType 1 background, 3 loops
int SetSoundVolume(int volume, int handle);                     // 0..10000
int PlayMusicFile(const char* path, int playType);              // playType 3 loops; -1 unreadable
int StopMusicPlayback();
int SetMusicVolume(int volume);                                 // 0..255
int IsMusicPlaying();                                           // 1 playing, 0 not

// ---- input ------------------------------------------------------------------
enum {
  PadDown = 1, PadLeft = 2, PadRight = 4, PadUp = 8,
  PadButton0 = 16,  // button k is 16 << k
};
// Keyboard (see platform/input_map.h): arrows for the directions, Z X C A S D Q W
// for buttons 0-7. Joypad 1: d-pad and left stick, A B X Y LB RB BACK START.
enum { InputPad1AndKeyboard = 4097 };
int ReadPadState(int inputType);

// ---- random numbers ------------------------------------------------------------
// MT19937 with the 1998 reference seeding.
// Drawing before any seeding seeds with 4357 first.
int SeedRandom(int seed);
// The high 32 bits of next x (n + 1): 0..n, and RandomUpTo(0) is 0 (the draw still happens).
int RandomUpTo(int n);
uint32_t NextRandom32();                                        // the raw generator output
struct RandomState {
  uint32_t Words[624];
  int Index;  // next word to use, 624 = refill first, RandomUnseededIndex = never seeded
};
enum { RandomUnseededIndex = 625 };
void GetRandomState(RandomState* out);
void SetRandomState(const RandomState& in);

// ---- message boxes and folders -----------------------------------------------------
enum { MbOk = 0x0, MbYesNo = 0x4 };
enum { IdOk = 1, IdYes = 6, IdNo = 7 };
// Closing the box without a button answers IdNo (IdOk for an OK box).
int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type);
// 0 when the folder was made, -1 otherwise (also when it exists already).
int CreateDirectoryA(const char* path, void* securityAttributes);

// ---- headless mode ---------------------------------------------------------
// No window, no audio device, a virtual clock, scripted input and message boxes
// logged instead of shown. Set up before InitPlatform. The virtual clock starts
// at 0 at InitPlatform and moves only by WaitMilliseconds; the local date is
// 2000-01-01 00:00:00 plus the virtual clock. Everything else (loading,
// drawing, results) behaves as in windowed mode.
struct HeadlessOptions {
  int Enabled = 0;
  // With MaxFrames = N >= 0 the first N PumpMessages calls return 0 (frames 0..N-1)
  // and every later call returns -1; -1 runs without a limit.
  int MaxFrames = -1;
  int RenderMode = 1;          // 1 software renderer, 0 null renderer
  int AnswerYes = 0;           // answer to Yes/No boxes
};
void ConfigureHeadless(const HeadlessOptions& options);
int IsHeadless();
// Scripted input: from `frame` on, the pad word is `padWord`.
void ScriptPadWord(int frame, int padWord);
// Scripted key: the key is down on `frame` only.
void ScriptKeyPress(int frame, int key);
// Writes the screen as it is at the first flip of `frame` (or at the end of the
// frame when it has none) to a PNG.
void ScriptScreenshot(int frame, const char* pngPath);
void ClearHeadlessScript();
// Frames started so far: the PumpMessages calls that returned 0. Call k (from 0)
// starts frame k; scripted pad words, keys and screenshots are keyed by it.
int FramesPumped();
int WarningBoxCount();               // message boxes titled "Warning" so far
// Writes the current back buffer (software renderer) to a PNG; -1 without one.
int SaveScreenPng(const char* pngPath);
// Reads one pixel of the software renderer's back buffer as 0xRRGGBB; -1 without one.
int ReadScreenPixel(int x, int y);
// Switches the headless renderer during a run (1 software, 0 none), so a tool can
// reach a late frame quickly and draw from there; a new back buffer starts black.
void SetHeadlessRenderMode(int mode);
// Hooks for tools that time or check a run (null: none), headless or in a
// window. onFrame gets the number of frames started so far at every
// PumpMessages call before it starts the next one; onFlip gets the current
// frame at every FlipScreen, after any screenshot.
void SetFrameHooks(void (*onFrame)(int framesStarted), void (*onFlip)(int frame));
