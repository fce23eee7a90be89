// The screens outside the game scene read through the platform's record of
// draw calls: every picture frame, glyph and side-panel picture gets a handle
// of its own, each logged call becomes one line (what, where, scale,
// opacity), and a test lists the lines a frame should draw, back to front.
// Pictures are named by their file under "data/img/".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/resources.h"
#include "platform/call_log.h"
#include "platform/platform.h"
#include "screens_fixture.h"

namespace menu_rows {

// Far above anything the platform hands out in a test.
constexpr int PictureBase = 6000000;
constexpr int GlyphBase = 6100000;
constexpr int Glyph2Base = 6100200;
constexpr int DigitBase = 6100400;
constexpr int WallBase = 6100600;
constexpr int TitleBackHandle = 6100700;
constexpr int ItemBase = 6100800;

#define MENU_ROWS_FILE_OF(name, file, cut, width, height, frames, columns) file,
inline const char* const PictureFiles[PicCount] = {
    KESTRIN_LISTED_PICTURES(MENU_ROWS_FILE_OF) KESTRIN_EXTRA_PICTURES(MENU_ROWS_FILE_OF)};
#undef MENU_ROWS_FILE_OF

// The picture loaded from `file`; -1 when no picture has that file.
inline int PictureOfFile(const char* file) {
  for (int p = 0; p < PicCount; p++) {
    if (std::strcmp(PictureFiles[p], file) == 0) return p;
  }
  return -1;
}

inline void GiveDistinctHandles() {
  for (int i = 0; i < ImageSlotCount; i++) ImageHandles[i] = PictureBase + i;
  for (int c = 0; c < 128; c++) {
    GlyphTable[c] = GlyphBase + c;
    GlyphTable2[c] = Glyph2Base + c;
    DigitGlyphs[c] = DigitBase + c;
  }
  for (int w = 0; w < 8; w++) WallImages[w] = WallBase + w;
  for (int i = 0; i < 50; i++) ItemFrames[i] = ItemBase + i;
  TitleBackImage = TitleBackHandle;
}

// The other suites expect the empty handles of a program that loaded nothing.
inline void DropHandles() {
  for (int& h : ImageHandles) h = 0;
  for (int& h : GlyphTable) h = 0;
  for (int& h : GlyphTable2) h = 0;
  for (int& h : DigitGlyphs) h = 0;
  for (int& h : WallImages) h = 0;
  for (int& h : ItemFrames) h = 0;
  TitleBackImage = 0;
}

inline std::string HandleName(int h) {
  if (h == 0) return "none";
  if (h >= GlyphBase && h < GlyphBase + 128) return std::string("'") + char(h - GlyphBase) + "'";
  if (h >= Glyph2Base && h < Glyph2Base + 128) {
    return std::string("2'") + char(h - Glyph2Base) + "'";
  }
  if (h >= DigitBase && h < DigitBase + 128) return std::string("d'") + char(h - DigitBase) + "'";
  if (h >= WallBase && h < WallBase + 8) return "wall" + std::to_string(h - WallBase);
  if (h >= ItemBase && h < ItemBase + 50) return "item" + std::to_string(h - ItemBase);
  if (h == TitleBackHandle) return "titleback.png";
  if (h >= PictureBase && h < PictureBase + ImageSlotCount) {
    const int slot = h - PictureBase;
    for (int p = 0; p < PicCount; p++) {
      if (slot >= PictureSlots.First[p] && slot < PictureSlots.First[p + 1]) {
        return std::string(PictureFiles[p]) + "#" + std::to_string(slot - PictureSlots.First[p]);
      }
    }
  }
  return "handle" + std::to_string(h);
}

inline std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string Fmt(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

inline std::string Line(const DrawCall& c) {
  switch (c.Op) {
    case DrawOpImage:
      return Fmt("img %s %d,%d a%d t%d", HandleName(c.Handle).c_str(), c.X, c.Y, c.Opacity,
                 c.Trans);
    case DrawOpRotated:
      return Fmt("rot %s %d,%d s%.17g r%.17g a%d t%d", HandleName(c.Handle).c_str(), c.X, c.Y,
                 c.Scale, c.Angle, c.Opacity, c.Trans);
    case DrawOpRegion:
      return Fmt("region %s %d,%d from %d,%d %dx%d a%d t%d", HandleName(c.Handle).c_str(), c.X,
                 c.Y, c.SrcX, c.SrcY, c.W, c.H, c.Opacity, c.Trans);
    case DrawOpRectangle:
      return Fmt("rect %d,%d-%d,%d c%u f%d a%d", c.X, c.Y, c.X2, c.Y2, c.Colour, c.Filled,
                 c.Opacity);
    case DrawOpText:
      return Fmt("text %d,%d %s a%d", c.X, c.Y, c.Text.c_str(), c.Opacity);
    default:
      return Fmt("op%d %s %d,%d a%d", c.Op, HandleName(c.Handle).c_str(), c.X, c.Y, c.Opacity);
  }
}

inline std::vector<std::string> Lines(const std::vector<DrawCall>& calls) {
  std::vector<std::string> out;
  for (const DrawCall& c : calls) out.push_back(Line(c));
  return out;
}

inline std::vector<std::string> LoggedLines() { return Lines(LoggedDrawCalls()); }

// The calls of one frame each: a menu frame ends with the two side panels.
inline std::vector<std::vector<std::string>> SplitFrames(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> frames(1);
  for (const std::string& l : lines) {
    frames.back().push_back(l);
    if (l.rfind("region wall", 0) == 0 && l.find(" 500,0 ") != std::string::npos) {
      frames.emplace_back();
    }
  }
  if (frames.back().empty()) frames.pop_back();
  return frames;
}

// ---- the expected lines ------------------------------------------------------------

// trunc(155 + 100 sin(n degrees)), degrees through the single-precision factor.
inline int Pulse(int n) {
  return static_cast<int>(155.0 + 100.0 * std::sin(n * 0.01745329238474369));
}

using Rows = std::vector<std::string>;

inline int Clamp255(int a) { return a < 0 ? 0 : a > 255 ? 255 : a; }

// A picture (by its file) drawn centred at (x, y).
inline std::string Pic(const char* file, int x, int y, double scale = 1.0, int opacity = 255,
                       int frame = 0) {
  const int p = PictureOfFile(file);
  const std::string name = p < 0 ? std::string("no picture ") + file
                                 : std::string(file) + "#" + std::to_string(frame);
  return Fmt("rot %s %d,%d s%.17g r0 a%d t1", name.c_str(), x, y, scale, Clamp255(opacity));
}
inline std::string TitleBack(int opacity) {
  return Fmt("rot titleback.png 320,240 s1 r0 a%d t1", opacity);
}

inline std::string GlyphName(char c, int font) {
  if (font == 1) return std::string("2'") + c + "'";
  return std::string("'") + c + "'";
}

// Text with glyph i's top-left at (x + 12 i, y); blanks and '_' draw nothing.
inline void AddText(Rows& rows, const std::string& text, int x, int y, int opacity = 255,
                    int font = 0) {
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == ' ' || text[i] == '_') continue;
    rows.push_back(Fmt("img %s %d,%d a%d t1", GlyphName(text[i], font).c_str(),
                       x + 12 * static_cast<int>(i), y, Clamp255(opacity)));
  }
}
// Centred on screen x: glyph i at x - 6 n + 12 i.
inline void AddCentred(Rows& rows, const std::string& text, int x, int y, int opacity = 255,
                       int font = 0) {
  AddText(rows, text, x - 6 * static_cast<int>(text.size()), y, opacity, font);
}
// Ending at screen x: glyph i at x - 12 n + 12 i.
inline void AddEndingAt(Rows& rows, const std::string& text, int x, int y, int opacity = 255,
                        int font = 0) {
  AddText(rows, text, x - 12 * static_cast<int>(text.size()), y, opacity, font);
}
// Glyphs drawn centred on their points (x0 + step i, y) at a scale.
inline void AddGlyphsCentredOn(Rows& rows, const std::string& text, int x0, int step, int y,
                               double scale, int opacity) {
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == ' ' || text[i] == '_') continue;
    rows.push_back(Fmt("rot %s %d,%d s%.17g r0 a%d t1", GlyphName(text[i], 0).c_str(),
                       x0 + step * static_cast<int>(i), y, scale, Clamp255(opacity)));
  }
}

// The fade box over the play field, drawn while its alpha is above 0.
inline void AddFadeBox(Rows& rows, bool white, int alpha) {
  if (alpha <= 0) return;
  const unsigned colour =
      static_cast<unsigned>(white ? MakeColour(255, 255, 255) : MakeColour(0, 0, 0));
  rows.push_back(Fmt("rect 140,0-500,480 c%u f1 a%d", colour, Clamp255(alpha)));
}
// The two side panels cut from the WALL picture.
inline void AddWalls(Rows& rows, int wall) {
  rows.push_back(Fmt("region wall%d 0,0 from 0,0 140x480 a255 t0", wall));
  rows.push_back(Fmt("region wall%d 500,0 from 500,0 140x480 a255 t0", wall));
}

// A fade's alpha after its n-th step (1 = the step that starts it).
inline int FadeInAlpha(int step, int n) { return 255 - step * (n - 1); }
inline int FadeOutAlpha(int step, int n) { return step * (n - 1); }

// A wanted line's token "*" stands for any one token, and a token ending in
// '*' for any token with that start (the places where the game draws pictures of its own).
inline bool LineMatches(const std::string& got, const std::string& want) {
  std::istringstream g(got), w(want);
  std::string a, b;
  for (;;) {
    const bool moreG = static_cast<bool>(g >> a);
    const bool moreW = static_cast<bool>(w >> b);
    if (!moreG || !moreW) return moreG == moreW;
    if (b == "*") continue;
    if (!b.empty() && b.back() == '*') {
      if (a.compare(0, b.size() - 1, b, 0, b.size() - 1) != 0) return false;
      continue;
    }
    if (a != b) return false;
  }
}

// Every line of `got` against `want`, naming the first that differs.
inline void ExpectRows(const Rows& got, const Rows& want) {
  const size_t n = std::max(got.size(), want.size());
  for (size_t i = 0; i < n; i++) {
    const std::string g = i < got.size() ? got[i] : "(nothing)";
    const std::string w = i < want.size() ? want[i] : "(nothing)";
    if (!LineMatches(g, w)) {
      ADD_FAILURE() << "draw " << i << " of " << got.size() << " (want " << want.size()
                    << "):\n  got  " << g << "\n  want " << w;
      return;
    }
  }
}

// The screens' fixture with distinct handles and the settings at their
// defaults (WALL 0).
class MenuDrawTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    LoadConfig();
    GiveDistinctHandles();
  }
  void TearDown() override {
    StopCallLog();
    ClearCallLog();
    DropHandles();
    ScreensTest::TearDown();
  }
  // Runs `draw` with the log on and returns its lines.
  template <typename F>
  static Rows LinesOf(F draw) {
    StartCallLog();
    draw();
    StopCallLog();
    Rows out = LoggedLines();
    ClearCallLog();
    return out;
  }
  // Runs a whole scene function for `frames` frames (pad scripted by the
  // caller after this call) and returns each frame's lines.
  std::vector<Rows> FramesOfScene(int scene, void (*sceneFunction)(), int frames,
                                  const std::function<void()>& script = {}) {
    LimitFrames(frames);
    if (script) script();
    CurrentScene = scene;
    StartCallLog();
    sceneFunction();
    StopCallLog();
    std::vector<Rows> out = SplitFrames(LoggedLines());
    ClearCallLog();
    return out;
  }
};

}  // namespace menu_rows
