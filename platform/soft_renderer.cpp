// The software renderer: one 640 x 480 back buffer that windowed and headless
// modes draw into alike, the blend state, rectangles and unturned picture draws.
#include "platform/call_log.h"
#include "platform/soft_renderer.h"

#include <algorithm>
#include <cstring>

std::vector<uint32_t> BackBuffer;
DrawState CurrentDrawState;

void CreateBackBuffer() { BackBuffer.assign(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0xFF000000u); }

void ReleaseBackBuffer() { std::vector<uint32_t>().swap(BackBuffer); }

void ResetDrawState() { CurrentDrawState = DrawState(); }

PlotSetup MakePlotSetup(int trans) {
  const DrawState& d = CurrentDrawState;
  PlotSetup s;
  s.BrightR = static_cast<uint32_t>(d.BrightR);
  s.BrightG = static_cast<uint32_t>(d.BrightG);
  s.BrightB = static_cast<uint32_t>(d.BrightB);
  s.Tinted = d.BrightR != 255 || d.BrightG != 255 || d.BrightB != 255;
  s.UseAlpha = trans != 0;
  switch (d.Mode) {
    case BlendNone:
      // No blending: the opacity is ignored, yet a transparent picture keeps its alpha.
      s.AlphaScale = 255;
      s.Kind = s.UseAlpha ? 1 : 0;
      break;
    case BlendAdd:
      s.AlphaScale = static_cast<uint32_t>(d.Opacity);
      s.Kind = 2;
      break;
    default:
      s.AlphaScale = static_cast<uint32_t>(d.Opacity);
      s.Kind = (!s.UseAlpha && d.Opacity == 255) ? 0 : 1;
      break;
  }
  return s;
}

int SetBlendMode(int mode, int opacity) {
  CurrentDrawState.Mode = (mode == BlendNone || mode == BlendAdd) ? mode : BlendAlpha;
  CurrentDrawState.Opacity = std::clamp(opacity, 0, 255);
  return 0;
}

int SetDrawBrightness(int r, int g, int b) {
  CurrentDrawState.BrightR = std::clamp(r, 0, 255);
  CurrentDrawState.BrightG = std::clamp(g, 0, 255);
  CurrentDrawState.BrightB = std::clamp(b, 0, 255);
  return 0;
}

unsigned MakeColour(int r, int g, int b) {
  return (static_cast<unsigned>(std::clamp(r, 0, 255)) << 16) |
         (static_cast<unsigned>(std::clamp(g, 0, 255)) << 8) |
         static_cast<unsigned>(std::clamp(b, 0, 255));
}

int SetDrawTarget(int target) { return target == -2 ? 0 : -1; }

int ClearScreen() {
  if (!BackBuffer.empty()) std::fill(BackBuffer.begin(), BackBuffer.end(), 0xFF000000u);
  return 0;
}

namespace {

// Plots one colour over the screen rectangle [x0, x1) x [y0, y1), already clipped.
void FillClipped(int x0, int y0, int x1, int y1, uint32_t colour, const PlotSetup& setup) {
  if (x1 <= x0 || y1 <= y0) return;
  WithPlotter(setup, [&](auto plot) {
    for (int y = y0; y < y1; y++) {
      uint32_t* d = BackBuffer.data() + static_cast<size_t>(y) * ScreenWidth;
      for (int x = x0; x < x1; x++) plot(d + x, colour);
    }
  });
}

void FillRect(long long x0, long long y0, long long x1, long long y1, uint32_t colour,
              const PlotSetup& setup) {
  x0 = std::max(x0, 0ll);
  y0 = std::max(y0, 0ll);
  x1 = std::min(x1, static_cast<long long>(ScreenWidth));
  y1 = std::min(y1, static_cast<long long>(ScreenHeight));
  FillClipped(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1),
              colour, setup);
}

// The range of i in [0, count) for which start + i (or, mirrored, start + count - 1 - i)
// lies in [0, limit); returns false when empty.
bool ClipIndexRange(long long start, long long count, long long limit, bool mirrored, long long* lo,
                    long long* hi) {
  long long a, b;  // i in [a, b)
  if (!mirrored) {
    a = -start;
    b = limit - start;
  } else {
    a = start + count - limit;
    b = start + count;
  }
  *lo = std::max(a, 0ll);
  *hi = std::min(b, count);
  return *lo < *hi;
}

}  // namespace

int DrawRectangle(int x1, int y1, int x2, int y2, unsigned colour, int filled) {
  if (CallLogActive()) {
    DrawCall c;
    c.Op = DrawOpRectangle;
    c.X = x1;
    c.Y = y1;
    c.X2 = x2;
    c.Y2 = y2;
    c.Colour = colour;
    c.Filled = filled;
    LogDrawCall(c);
  }
  if (BackBuffer.empty()) return 0;
  long long left = std::min(x1, x2), right = std::max(x1, x2);
  long long top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left == right || top == bottom) return 0;
  uint32_t c = 0xFF000000u | (colour & 0xFFFFFFu);
  PlotSetup setup = MakePlotSetup(0);
  if (filled) {
    FillRect(left, top, right, bottom, c, setup);
    return 0;
  }
  // The outline is the one-pixel border inside the rectangle; each pixel is drawn once.
  FillRect(left, top, right, top + 1, c, setup);
  if (bottom - 1 > top) FillRect(left, bottom - 1, right, bottom, c, setup);
  if (bottom - top > 2) {
    FillRect(left, top + 1, left + 1, bottom - 1, c, setup);
    if (right - 1 > left) FillRect(right - 1, top + 1, right, bottom - 1, c, setup);
  }
  return 0;
}

void BlitRegion(int x, int y, int srcX, int srcY, int w, int h, const PictureRecord& p, int trans,
                bool turnX, bool turnY) {
  if (BackBuffer.empty() || w <= 0 || h <= 0) return;
  long long iLo, iHi, jLo, jHi, dLo, dHi;
  // Columns: inside the picture and inside the screen.
  if (!ClipIndexRange(srcX, w, p.Width, turnX, &iLo, &iHi)) return;
  if (!ClipIndexRange(x, w, ScreenWidth, false, &dLo, &dHi)) return;
  iLo = std::max(iLo, dLo);
  iHi = std::min(iHi, dHi);
  if (iLo >= iHi) return;
  if (!ClipIndexRange(srcY, h, p.Height, turnY, &jLo, &jHi)) return;
  if (!ClipIndexRange(y, h, ScreenHeight, false, &dLo, &dHi)) return;
  jLo = std::max(jLo, dLo);
  jHi = std::min(jHi, dHi);
  if (jLo >= jHi) return;
  PlotSetup setup = MakePlotSetup(trans);
  const int count = static_cast<int>(iHi - iLo);
  WithPlotter(setup, [&](auto plot) {
    for (long long j = jLo; j < jHi; j++) {
      int sy = static_cast<int>(turnY ? srcY + h - 1 - j : srcY + j);
      const uint32_t* srcRow = PictureRow(p, sy);
      uint32_t* d = BackBuffer.data() + static_cast<size_t>(y + j) * ScreenWidth + (x + iLo);
      if (!turnX) {
        const uint32_t* s = srcRow + (srcX + iLo);
        if (setup.Kind == 0 && !setup.Tinted) {
          for (int i = 0; i < count; i++) d[i] = s[i] | 0xFF000000u;
        } else {
          for (int i = 0; i < count; i++) plot(d + i, s[i]);
        }
      } else {
        const uint32_t* s = srcRow + (srcX + w - 1 - iLo);
        for (int i = 0; i < count; i++) plot(d + i, *(s - i));
      }
    }
  });
}

int DrawImage(int x, int y, int handle, int trans) {
  if (CallLogActive()) {
    DrawCall c;
    c.Op = DrawOpImage;
    c.Handle = handle;
    c.X = x;
    c.Y = y;
    c.Trans = trans;
    LogDrawCall(c);
  }
  if (handle == 0 || handle == -1) return 0;
  const PictureRecord* p = FindPicture(handle);
  if (p == nullptr) return -1;
  BlitRegion(x, y, 0, 0, p->Width, p->Height, *p, trans, false, false);
  return 0;
}

int DrawImageRegion(int x, int y, int srcX, int srcY, int w, int h, int handle, int trans, int turnX,
                    int turnY) {
  if (CallLogActive()) {
    DrawCall c;
    c.Op = DrawOpRegion;
    c.Handle = handle;
    c.X = x;
    c.Y = y;
    c.SrcX = srcX;
    c.SrcY = srcY;
    c.W = w;
    c.H = h;
    c.Trans = trans;
    c.TurnX = turnX;
    c.TurnY = turnY;
    LogDrawCall(c);
  }
  if (handle == 0 || handle == -1) return 0;
  const PictureRecord* p = FindPicture(handle);
  if (p == nullptr) return -1;
  BlitRegion(x, y, srcX, srcY, w, h, *p, trans, turnX != 0, turnY != 0);
  return 0;
}

void BlendArgbBlock(int x, int y, const uint32_t* pixels, int width, int height, int pitchPixels) {
  if (BackBuffer.empty() || pixels == nullptr || width <= 0 || height <= 0) return;
  long long x0 = std::max(x, 0), y0 = std::max(y, 0);
  long long x1 = std::min(static_cast<long long>(x) + width, static_cast<long long>(ScreenWidth));
  long long y1 = std::min(static_cast<long long>(y) + height, static_cast<long long>(ScreenHeight));
  if (x1 <= x0 || y1 <= y0) return;
  PlotSetup setup = MakePlotSetup(1);
  WithPlotter(setup, [&](auto plot) {
    for (long long sy = y0; sy < y1; sy++) {
      const uint32_t* s = pixels + static_cast<size_t>(sy - y) * pitchPixels + (x0 - x);
      uint32_t* d = BackBuffer.data() + static_cast<size_t>(sy) * ScreenWidth;
      for (long long sx = x0; sx < x1; sx++) plot(d + sx, *s++);
    }
  });
}

int SaveScreenPng(const char* pngPath) {
  if (BackBuffer.empty()) return -1;
  std::vector<uint32_t> opaque(BackBuffer.size());
  for (size_t i = 0; i < opaque.size(); i++) opaque[i] = BackBuffer[i] | 0xFF000000u;
  return WritePngFile(pngPath, opaque.data(), ScreenWidth, ScreenHeight) ? 0 : -1;
}

int ReadScreenPixel(int x, int y) {
  if (BackBuffer.empty() || x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return -1;
  return static_cast<int>(BackBuffer[static_cast<size_t>(y) * ScreenWidth + x] & 0xFFFFFFu);
}
