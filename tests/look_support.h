// The picture tests' world: the generated data set loaded once per suite into
// a headless platform without a renderer, the platform's record of draw calls
// on for each test, and a table form for "this object in this state draws
// these pictures": picture and frame, place, scale, turn, opacity, brightness.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/resources.h"
#include "platform/call_log.h"
#include "platform/platform.h"

namespace look_test {

inline const std::filesystem::path& GameDir() {
  static const std::filesystem::path dir = std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir";
  return dir;
}

// Radians as the drawing code passes them: degrees times pi (single precision) / 180.
inline double Rad(double degrees) { return degrees * 3.1415927410125732 / 180.0; }

// One expected draw call. Picture -1 marks a call that draws no picture (a
// filled rectangle); Glyph >= 0 names a glyph of the main bitmap font instead.
struct Want {
  int Picture = -1;
  int Frame = 0;
  int X = 0, Y = 0;
  double Scale = 1.0;
  double Angle = 0.0;  // radians
  int Opacity = 255;
  int BrightG = 255, BrightB = 255;  // red stays 255 in every tint
  int Op = DrawOpRotated;
  int Glyph = -1;
  int Font = 0;        // glyphs: 0 the main font, 2 the second
  int X2 = 0, Y2 = 0;  // rectangles: the far corner
  unsigned Colour = 0;
};

// Shorthands for the rows.
inline Want Rot(int picture, int frame, int x, int y, double scale = 1.0, double degrees = 0.0,
                int opacity = 255) {
  Want w;
  w.Picture = picture;
  w.Frame = frame;
  w.X = x;
  w.Y = y;
  w.Scale = scale;
  w.Angle = Rad(degrees);
  w.Opacity = opacity;
  return w;
}
// The same through the enemy sprite with a tint: 2 dying, 3 flashing.
inline Want Tinted(Want w, int tint) {
  if (tint == 2) {
    w.BrightG = 120;
    w.BrightB = 40;
  } else if (tint == 3) {
    w.BrightG = 164;
    w.BrightB = 0;
  }
  return w;
}
inline Want Plain(int picture, int frame, int x, int y, int opacity = 255) {
  Want w = Rot(picture, frame, x, y);
  w.Op = DrawOpImage;
  w.Opacity = opacity;
  return w;
}
inline Want Glyph(char c, int x, int y, int opacity = 255) {
  Want w;
  w.Op = DrawOpImage;
  w.Glyph = static_cast<unsigned char>(c);
  w.X = x;
  w.Y = y;
  w.Opacity = opacity;
  return w;
}

// A glyph drawn centred and scaled (DrawImageRotated).
inline Want ScaledGlyph(char c, int x, int y, double scale, int opacity, int font = 0) {
  Want w = Glyph(c, x, y, opacity);
  w.Op = DrawOpRotated;
  w.Scale = scale;
  w.Font = font;
  return w;
}
inline Want Box(int x1, int y1, int x2, int y2, unsigned colour, int opacity) {
  Want w;
  w.Op = DrawOpRectangle;
  w.X = x1;
  w.Y = y1;
  w.X2 = x2;
  w.Y2 = y2;
  w.Colour = colour;
  w.Opacity = opacity;
  return w;
}

// "effect12.png" is loaded twice with the same cut; either copy is that picture.
inline bool SameFrame(int handle, int picture, int frame) {
  if (handle == ImageOf(picture, frame)) return true;
  if (picture == PicEffect12) return handle == ImageOf(PicEffect12_again, frame);
  if (picture == PicEffect12_again) return handle == ImageOf(PicEffect12, frame);
  return false;
}

inline std::string Describe(const DrawCall& c) {
  std::string s = "op " + std::to_string(c.Op) + " handle " + std::to_string(c.Handle) + " at (" +
                  std::to_string(c.X) + ", " + std::to_string(c.Y) + ") scale " +
                  std::to_string(c.Scale) + " angle " + std::to_string(c.Angle) + " opacity " +
                  std::to_string(c.Opacity);
  for (int p = 0; p < PicCount; p++) {
    for (int f = 0; f < PictureFrames[p]; f++) {
      if (ImageOf(p, f) == c.Handle && c.Handle > 0) {
        return s + " (picture " + std::to_string(p) + " frame " + std::to_string(f) + ")";
      }
    }
  }
  return s;
}

// The calls `got` equal `want`, in order.
inline void ExpectCallList(const std::vector<DrawCall>& got, const std::vector<Want>& want) {
  ASSERT_EQ(got.size(), want.size()) << (got.empty() ? std::string("nothing drawn")
                                                     : "first: " + Describe(got[0]));
  for (size_t i = 0; i < want.size(); i++) {
    SCOPED_TRACE(testing::Message() << "call " << i << ": " << Describe(got[i]));
    const Want& w = want[i];
    const DrawCall& c = got[i];
    EXPECT_EQ(c.Op, w.Op);
    if (w.Glyph >= 0) {
      const int* table = w.Font == 2 ? GlyphTable2 : GlyphTable;
      EXPECT_EQ(c.Handle, table[w.Glyph]) << "glyph " << static_cast<char>(w.Glyph);
    } else if (w.Picture >= 0) {
      EXPECT_TRUE(SameFrame(c.Handle, w.Picture, w.Frame))
          << "want picture " << w.Picture << " frame " << w.Frame;
    }
    EXPECT_EQ(c.X, w.X);
    EXPECT_EQ(c.Y, w.Y);
    EXPECT_EQ(c.Opacity, w.Opacity);
    EXPECT_EQ(c.BrightR, 255);
    EXPECT_EQ(c.BrightG, w.BrightG);
    EXPECT_EQ(c.BrightB, w.BrightB);
    if (w.Op == DrawOpRotated) {
      EXPECT_DOUBLE_EQ(c.Scale, w.Scale);
      EXPECT_NEAR(c.Angle, w.Angle, 1e-9);
      EXPECT_EQ(c.TurnX, 0);
      EXPECT_EQ(c.TurnY, 0);
    }
    if (w.Op == DrawOpRectangle) {
      EXPECT_EQ(c.X2, w.X2);
      EXPECT_EQ(c.Y2, w.Y2);
      EXPECT_EQ(c.Colour, w.Colour);
      EXPECT_EQ(c.Filled, 1);
    } else {
      EXPECT_EQ(c.Trans, 1);
    }
    if (w.Opacity != 255) {
      EXPECT_EQ(c.BlendMode, BlendAlpha);
    }
  }
}

// The calls logged since the log was started equal `want`, in order.
inline void ExpectCalls(const std::vector<Want>& want) { ExpectCallList(LoggedDrawCalls(), want); }

// The last want.size() calls logged equal `want`, in order (what is drawn
// before them is another test's business).
inline void ExpectLastCalls(const std::vector<Want>& want) {
  const std::vector<DrawCall>& all = LoggedDrawCalls();
  ASSERT_GE(all.size(), want.size());
  ExpectCallList(std::vector<DrawCall>(all.end() - static_cast<long>(want.size()), all.end()), want);
}

// Every draw and blend call leaves the state as it found it: (alpha, 255) and
// full brightness for whatever is drawn next.
inline void ExpectStateRestored() {
  const size_t before = LoggedDrawCalls().size();
  DrawImage(0, 0, 0, 1);
  ASSERT_EQ(LoggedDrawCalls().size(), before + 1);
  const DrawCall& c = LoggedDrawCalls().back();
  EXPECT_EQ(c.Opacity, 255);
  EXPECT_EQ(c.BrightG, 255);
  EXPECT_EQ(c.BrightB, 255);
  ClearCallLog();
}

// Loads the generated data set once for the suite (each test of the suite
// runs in its own process under ctest, so keep the suites few and their
// tests table-driven). Without the data set every test skips.
class LookTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    loaded_ = false;
    if (!std::filesystem::exists(GameDir() / "data" / "img" / "eb00.png")) return;
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 0;
    ConfigureHeadless(o);
    if (InitPlatform() != 0) return;
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(GameDir());
    LoadImages();
    std::filesystem::current_path(old);
    loaded_ = true;
  }
  static void TearDownTestSuite() {
    StopCallLog();
    ClearCallLog();
    if (!loaded_) return;
    // The other suites expect the empty handles of a program that loaded nothing.
    for (int& h : ImageHandles) h = 0;
    for (int& h : GlyphTable) h = 0;
    for (int& h : GlyphTable2) h = 0;
    for (int& h : DigitGlyphs) h = 0;
    for (int& h : ItemFrames) h = 0;
    for (int& h : WallImages) h = 0;
    for (int& h : StageStartImages) h = 0;
    TitleBackImage = 0;
    EndPlatform();
    ConfigureHeadless(HeadlessOptions());
    loaded_ = false;
  }
  void SetUp() override {
    if (!loaded_) GTEST_SKIP() << "the generated data set is not built";
    SetBlendMode(BlendAlpha, 255);
    SetDrawBrightness(255, 255, 255);
    StartCallLog();
  }
  void TearDown() override {
    StopCallLog();
    ClearCallLog();
    SetBlendMode(BlendNone, 255);
    SetDrawBrightness(255, 255, 255);
  }
  // Starts a fresh record of draw calls.
  static void Restart() { StartCallLog(); }

  static inline bool loaded_ = false;
};

// The picture slots a test relies on hold loaded, distinct handles.
inline void ExpectLoadedAndDistinct(const std::vector<std::pair<int, int>>& frames) {
  std::vector<int> seen;
  for (const auto& pf : frames) {
    const int h = ImageOf(pf.first, pf.second);
    EXPECT_GT(h, 0) << "picture " << pf.first << " frame " << pf.second;
    for (int s : seen) EXPECT_NE(h, s) << "picture " << pf.first << " frame " << pf.second;
    seen.push_back(h);
  }
}

}  // namespace look_test
