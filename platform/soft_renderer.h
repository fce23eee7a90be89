// The software renderer's blend state and per-pixel plotting, shared by the
// drawing files of the platform layer.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/platform_internal.h"

struct DrawState {
  int Mode = BlendNone;
  int Opacity = 255;
  int BrightR = 255, BrightG = 255, BrightB = 255;
};
extern DrawState CurrentDrawState;

// a x b / 255, rounded, for a and b in 0..255.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// How one source pixel lands on the back buffer. Kind: 0 opaque copy, 1 alpha
// blend, 2 additive. Tinted: the brightness is not (255, 255, 255).
struct PlotSetup {
  int Kind = 0;
  bool Tinted = false;
  bool UseAlpha = true;
  uint32_t AlphaScale = 255;  // multiplies the picture's alpha (or stands for it without trans)
  uint32_t BrightR = 255, BrightG = 255, BrightB = 255;
};
PlotSetup MakePlotSetup(int trans);

// round((x a + y (255 - a)) / 255) for the red and blue bytes of x and y at once.
inline uint32_t MixRedBlue(uint32_t x, uint32_t y, uint32_t a) {
  uint32_t t = (x & 0xFF00FFu) * a + (y & 0xFF00FFu) * (255u - a) + 0x800080u;
  return ((t + ((t >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
}
inline uint32_t MixGreen(uint32_t x, uint32_t y, uint32_t a) {
  uint32_t t = (x & 0xFF00u) * a + (y & 0xFF00u) * (255u - a) + 0x8000u;
  return ((t + ((t >> 8) & 0xFF00u)) >> 8) & 0xFF00u;
}

template <int Kind, bool Tinted>
struct Plotter {
  PlotSetup S;
  inline void operator()(uint32_t* d, uint32_t s) const {
    if (Tinted) {
      uint32_t r = Mul255((s >> 16) & 255u, S.BrightR);
      uint32_t g = Mul255((s >> 8) & 255u, S.BrightG);
      uint32_t b = Mul255(s & 255u, S.BrightB);
      s = (s & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
    if (Kind == 0) {
      *d = s | 0xFF000000u;
      return;
    }
    uint32_t a = S.UseAlpha ? Mul255(s >> 24, S.AlphaScale) : S.AlphaScale;
    if (a == 0) return;
    uint32_t dv = *d;
    if (Kind == 2) {
      // Scale the source by a, then add with each byte saturating at 255.
      uint32_t src = MixRedBlue(s, 0, a) | MixGreen(s, 0, a);
      uint32_t rb = (dv & 0xFF00FFu) + (src & 0xFF00FFu);
      uint32_t g = (dv & 0xFF00u) + (src & 0xFF00u);
      uint32_t rbCarry = rb & 0x1000100u;
      rb = (rb | (rbCarry - (rbCarry >> 8))) & 0xFF00FFu;
      if (g > 0xFF00u) g = 0xFF00u;
      *d = 0xFF000000u | rb | g;
    } else if (a == 255u) {
      *d = s | 0xFF000000u;
    } else {
      *d = 0xFF000000u | MixRedBlue(s, dv, a) | MixGreen(s, dv, a);
    }
  }
};

// Calls body(plotter) with the plotter type that fits the setup, so the inner
// loops are compiled once per blend kind without run-time branching.
template <class Body>
void WithPlotter(const PlotSetup& s, Body&& body) {
  switch (s.Kind * 2 + (s.Tinted ? 1 : 0)) {
    case 0: body(Plotter<0, false>{s}); break;
    case 1: body(Plotter<0, true>{s}); break;
    case 2: body(Plotter<1, false>{s}); break;
    case 3: body(Plotter<1, true>{s}); break;
    case 4: body(Plotter<2, false>{s}); break;
    default: body(Plotter<2, true>{s}); break;
  }
}

// Blends count source pixels onto d, each exactly as the plotter would.
void BlendRow(uint32_t* d, const uint32_t* s, int count, const PlotSetup& setup);

// A picture as the drawing routines read it: a plain pointer to its top left
// pixel, cheap to copy into a recorded draw. The picture table keeps the pixels
// alive, and recorded draws never outlive it.
struct PictureView {
  const uint32_t* Pixels = nullptr;  // pixel (0, 0) of the picture's own rectangle
  int Stride = 0;
  int Width = 0, Height = 0;
};
inline PictureView ViewOf(const PictureRecord& p) {
  PictureView v;
  v.Pixels = p.Pixels->data() + static_cast<size_t>(p.OriginY) * p.Stride + p.OriginX;
  v.Stride = p.Stride;
  v.Width = p.Width;
  v.Height = p.Height;
  return v;
}

// A picture's pixel (x, y) inside its own rectangle.
inline uint32_t PicturePixel(const PictureView& p, int x, int y) {
  return p.Pixels[static_cast<size_t>(y) * p.Stride + x];
}
inline const uint32_t* PictureRow(const PictureView& p, int y) {
  return p.Pixels + static_cast<size_t>(y) * p.Stride;
}

// Draws the w x h block of the picture starting at (srcX, srcY) with its top left
// at screen (x, y), mirrored per flag; parts outside the picture, the screen or
// the current band are skipped.
void BlitRegion(int x, int y, int srcX, int srcY, int w, int h, const PictureView& p,
                const PlotSetup& setup, bool turnX, bool turnY);

// ---- the frame's draw work -----------------------------------------------------------
// The rows [Top, Bottom) of the back buffer the running thread draws; every
// drawing routine keeps to them.
struct RowBand {
  int Top = 0, Bottom = ScreenHeight;
};
extern thread_local RowBand CurrentBand;
// One draw call's work, with every setting it needs taken at the call, and the
// rows it can touch.
struct DrawJob {
  int Top, Bottom;
  std::function<void()> Run;
};
// Runs the job at once with one render thread, or records it for FinishDraws.
bool DrawingAtOnce();
void RecordDraw(int top, int bottom, std::function<void()> run);
template <class Run>
void SubmitDraw(long long top, long long bottom, Run&& run) {
  top = top < 0 ? 0 : top;
  bottom = bottom > ScreenHeight ? ScreenHeight : bottom;
  if (top >= bottom) return;
  if (DrawingAtOnce()) {
    run();
    return;
  }
  RecordDraw(static_cast<int>(top), static_cast<int>(bottom), std::function<void()>(std::forward<Run>(run)));
}
// Draws everything recorded; afterwards the back buffer is the whole frame.
void FinishDraws();
void DiscardDraws();
void StopRenderThreads();
