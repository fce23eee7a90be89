// The software renderer: one 640 x 480 back buffer that windowed and headless
// modes draw into alike, the blend state, rectangles and unturned picture draws.
#include "platform/call_log.h"
#include "platform/soft_renderer.h"

#include <algorithm>
#include <cstring>
#include <memory>

// The screen as ScreenWidth x ScreenHeight pixels, row by row, so pixel (x, y) sits at y *
// ScreenWidth + x. While it is empty, every drawing call below returns without drawing, and the
// reads below return -1.
std::vector<uint32_t> BackBuffer;
DrawState CurrentDrawState;

// Every pixel starts as opaque black: alpha byte 255 and colour 0.
void CreateBackBuffer() { BackBuffer.assign(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0xFF000000u); }

void ReleaseBackBuffer() {
  // Recorded jobs write into this buffer, so they are dropped before it goes; otherwise a later
  // FinishDraws would run them on the freed storage.
  DiscardDraws();
  // Swapping with an empty vector gives the memory back, which clear alone would not.
  std::vector<uint32_t>().swap(BackBuffer);
}

void ResetDrawState() { CurrentDrawState = DrawState(); }

// The kind is chosen from the mode, the opacity and trans. For example, alpha mode at opacity 255
// with trans 0 gives Kind 0, an opaque copy. At opacity 128 with trans 0 it gives Kind 1, where
// AlphaScale 128 stands in for the missing picture alpha.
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
  // Any mode other than none or add is stored as alpha blending.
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

// Packs 0x00RRGGBB with each part clamped: (300, 16, -5) gives 0xFF1000.
unsigned MakeColour(int r, int g, int b) {
  return (static_cast<unsigned>(std::clamp(r, 0, 255)) << 16) |
         (static_cast<unsigned>(std::clamp(g, 0, 255)) << 8) |
         static_cast<unsigned>(std::clamp(b, 0, 255));
}

// Only target -2 is accepted; any other target returns -1.
int SetDrawTarget(int target) { return target == -2 ? 0 : -1; }

int ClearScreen() {
  if (BackBuffer.empty()) return 0;
  // The job clears only the rows of the running thread's band. With one thread the band is the
  // default full screen, so the whole buffer is cleared.
  SubmitDraw(0, ScreenHeight, [] {
    std::fill(BackBuffer.begin() + static_cast<size_t>(CurrentBand.Top) * ScreenWidth,
              BackBuffer.begin() + static_cast<size_t>(CurrentBand.Bottom) * ScreenWidth, 0xFF000000u);
  });
  return 0;
}

namespace {

// Plots one colour over the screen rectangle [x0, x1) x [y0, y1), already clipped.
void FillClipped(int x0, int y0, int x1, int y1, uint32_t colour, const PlotSetup& setup) {
  if (x1 <= x0 || y1 <= y0) return;
  // Callers clip to the screen first, so x1 - x0 never exceeds ScreenWidth and the row fits.
  uint32_t row[ScreenWidth];
  std::fill(row, row + (x1 - x0), colour);
  for (int y = y0; y < y1; y++) {
    BlendRow(BackBuffer.data() + static_cast<size_t>(y) * ScreenWidth + x0, row, x1 - x0, setup);
  }
}

void FillRect(long long x0, long long y0, long long x1, long long y1, uint32_t colour,
              const PlotSetup& setup) {
  // Clipping works in long long because callers pass values such as right - 1 or top + 1 that
  // could overflow int.
  x0 = std::max(x0, 0ll);
  y0 = std::max(y0, 0ll);
  x1 = std::min(x1, static_cast<long long>(ScreenWidth));
  y1 = std::min(y1, static_cast<long long>(ScreenHeight));
  if (x1 <= x0 || y1 <= y0) return;
  // The clipped rectangle is captured by value. At run time its rows are narrowed again to the
  // band of the thread that runs it.
  SubmitDraw(y0, y1, [=] {
    FillClipped(static_cast<int>(x0), std::max(static_cast<int>(y0), CurrentBand.Top), static_cast<int>(x1),
                std::min(static_cast<int>(y1), CurrentBand.Bottom), colour, setup);
  });
}

// The range of i in [0, count) for which start + i (or, mirrored, start + count - 1 - i)
// lies in [0, limit); returns false when empty.
bool ClipIndexRange(long long start, long long count, long long limit, bool mirrored, long long* lo,
                    long long* hi) {
  // Take start -3, count 10, limit 5. Unmirrored this gives [3, 8). Mirrored, index i reads start
  // + count - 1 - i, which gives [2, 7): i = 2 lands on 4 and i = 6 lands on 0.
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
  // The call is logged even when there is no screen to draw on.
  if (BackBuffer.empty()) return 0;
  long long left = std::min(x1, x2), right = std::max(x1, x2);
  long long top = std::min(y1, y2), bottom = std::max(y1, y2);
  // The corners may come in either order, and the far sides are exclusive. So (10, 10, 4, 20)
  // covers columns 4..9 and rows 10..19, and equal sides draw nothing.
  if (left == right || top == bottom) return 0;
  // The top byte is forced to opaque and trans is 0, so alpha mode at full opacity becomes a plain
  // copy.
  uint32_t c = 0xFF000000u | (colour & 0xFFFFFFu);
  PlotSetup setup = MakePlotSetup(0);
  if (filled) {
    FillRect(left, top, right, bottom, c, setup);
    return 0;
  }
  // The outline is the one-pixel border inside the rectangle; each pixel is drawn once.
  FillRect(left, top, right, top + 1, c, setup);
  // For a rectangle two rows high, this bottom row and the top row are all there is: no side
  // columns are drawn, so no pixel is blended twice.
  if (bottom - 1 > top) FillRect(left, bottom - 1, right, bottom, c, setup);
  if (bottom - top > 2) {
    FillRect(left, top + 1, left + 1, bottom - 1, c, setup);
    if (right - 1 > left) FillRect(right - 1, top + 1, right, bottom - 1, c, setup);
  }
  return 0;
}

void BlitRegion(int x, int y, int srcX, int srcY, int w, int h, const PictureView& p,
                const PlotSetup& setup, bool turnX, bool turnY) {
  if (BackBuffer.empty() || w <= 0 || h <= 0) return;
  long long iLo, iHi, jLo, jHi, dLo, dHi;
  // Columns: inside the picture and inside the screen.
  if (!ClipIndexRange(srcX, w, p.Width, turnX, &iLo, &iHi)) return;
  // The columns are limited both by the picture's edges and by the screen's edges, and the two
  // limits are intersected.
  if (!ClipIndexRange(x, w, ScreenWidth, false, &dLo, &dHi)) return;
  iLo = std::max(iLo, dLo);
  iHi = std::min(iHi, dHi);
  if (iLo >= iHi) return;
  if (!ClipIndexRange(srcY, h, p.Height, turnY, &jLo, &jHi)) return;
  if (!ClipIndexRange(y, h, ScreenHeight, false, &dLo, &dHi)) return;
  // Rows are also limited to the current band, so that each thread writes only its own rows.
  jLo = std::max({jLo, dLo, static_cast<long long>(CurrentBand.Top) - y});
  jHi = std::min({jHi, dHi, static_cast<long long>(CurrentBand.Bottom) - y});
  if (jLo >= jHi) return;
  const int count = static_cast<int>(iHi - iLo);
  // count is clipped to the screen, so it never exceeds ScreenWidth.
  uint32_t mirrored[ScreenWidth];
  for (long long j = jLo; j < jHi; j++) {
    int sy = static_cast<int>(turnY ? srcY + h - 1 - j : srcY + j);
    const uint32_t* srcRow = PictureRow(p, sy);
    uint32_t* d = BackBuffer.data() + static_cast<size_t>(y + j) * ScreenWidth + (x + iLo);
    if (!turnX) {
      BlendRow(d, srcRow + (srcX + iLo), count, setup);
    } else {
      // When mirrored, destination column i reads source column srcX + w - 1 - i, walking
      // backwards.
      const uint32_t* s = srcRow + (srcX + w - 1 - iLo);
      for (int i = 0; i < count; i++) mirrored[i] = *(s - i);
      BlendRow(d, mirrored, count, setup);
    }
  }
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
  // Handles 0 and -1 draw nothing and succeed. An unknown handle returns -1, even when there is no
  // back buffer.
  if (handle == 0 || handle == -1) return 0;
  const PictureRecord* p = FindPicture(handle);
  if (p == nullptr) return -1;
  if (BackBuffer.empty()) return 0;
  const PictureView pic = ViewOf(*p);
  const PlotSetup setup = MakePlotSetup(trans);
  // The bottom is summed in long long to avoid overflow. The view and the setup are captured by
  // value, so blend changes made after this call do not alter a recorded draw.
  SubmitDraw(y, static_cast<long long>(y) + pic.Height,
             [=] { BlitRegion(x, y, 0, 0, pic.Width, pic.Height, pic, setup, false, false); });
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
  if (BackBuffer.empty() || w <= 0 || h <= 0) return 0;
  const PictureView pic = ViewOf(*p);
  const PlotSetup setup = MakePlotSetup(trans);
  SubmitDraw(y, static_cast<long long>(y) + h,
             [=] { BlitRegion(x, y, srcX, srcY, w, h, pic, setup, turnX != 0, turnY != 0); });
  return 0;
}

void BlendArgbBlock(int x, int y, const uint32_t* pixels, int width, int height, int pitchPixels) {
  if (BackBuffer.empty() || pixels == nullptr || width <= 0 || height <= 0) return;
  // Only the on-screen part is kept. With x = -4 and width 10, x0 is 0, cw is 6, and the source
  // rows are read from column 4.
  long long x0 = std::max(x, 0), y0 = std::max(y, 0);
  long long x1 = std::min(static_cast<long long>(x) + width, static_cast<long long>(ScreenWidth));
  long long y1 = std::min(static_cast<long long>(y) + height, static_cast<long long>(ScreenHeight));
  if (x1 <= x0 || y1 <= y0) return;
  const PlotSetup setup = MakePlotSetup(1);
  // The block may not outlive the call (a text cache entry), so the job keeps a copy.
  const int cw = static_cast<int>(x1 - x0), ch = static_cast<int>(y1 - y0);
  auto copy = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(cw) * ch);
  for (int r = 0; r < ch; r++) {
    const uint32_t* s = pixels + static_cast<size_t>(y0 - y + r) * pitchPixels + (x0 - x);
    std::copy(s, s + cw, copy->begin() + static_cast<size_t>(r) * cw);
  }
  // The lambda holds the shared copy, so the pixels live until the job has run.
  SubmitDraw(y0, y1, [=] {
    const int top = std::max(static_cast<int>(y0), CurrentBand.Top);
    const int bottom = std::min(static_cast<int>(y1), CurrentBand.Bottom);
    for (int sy = top; sy < bottom; sy++) {
      BlendRow(BackBuffer.data() + static_cast<size_t>(sy) * ScreenWidth + x0,
               copy->data() + static_cast<size_t>(sy - y0) * cw, cw, setup);
    }
  });
}

int SaveScreenPng(const char* pngPath) {
  if (BackBuffer.empty()) return -1;
  // Recorded draws are run first, so the file shows the whole frame.
  FinishDraws();
  std::vector<uint32_t> opaque(BackBuffer.size());
  // The alpha byte is set to 255 in the saved image.
  for (size_t i = 0; i < opaque.size(); i++) opaque[i] = BackBuffer[i] | 0xFF000000u;
  return WritePngFile(pngPath, opaque.data(), ScreenWidth, ScreenHeight) ? 0 : -1;
}

int ReadScreenPixel(int x, int y) {
  // Coordinates out of range return -1 before any recorded draws are run.
  if (BackBuffer.empty() || x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return -1;
  FinishDraws();
  // The colour comes back as 0xRRGGBB with the alpha byte removed.
  return static_cast<int>(BackBuffer[static_cast<size_t>(y) * ScreenWidth + x] & 0xFFFFFFu);
}
