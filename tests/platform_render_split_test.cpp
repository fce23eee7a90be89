// The renderer's fast paths against its plain definitions: the row kernel
// against the one-pixel plotter under every blend setup, and a frame drawn
// split into bands over several threads against the same frame drawn call by
// call on one.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/soft_renderer.h"
#include "tests/platform_test_support.h"

namespace {

using PlatformRenderSplit = PlatformScreenTest;

// Source rows that hold runs of clear, opaque and part-clear pixels, so the
// kernel meets whole groups of each as well as mixed ones and short tails.
std::vector<uint32_t> MakeSourceRow(std::mt19937& rng, int length) {
  std::vector<uint32_t> row(length);
  const uint32_t alphas[] = {0x00, 0xFF, 0x01, 0x80, 0xFE};
  for (int i = 0; i < length; i++) {
    const int run = (i / 8) % 4;  // clear, opaque, mixed, mixed
    uint32_t a = run == 0 ? 0x00 : run == 1 ? 0xFF : alphas[rng() % 5];
    row[i] = (a << 24) | (rng() & 0xFFFFFFu);
  }
  return row;
}

TEST_F(PlatformRenderSplit, RowKernelMatchesThePlotterUnderEveryBlendSetup) {
  std::mt19937 rng(7);
  const int modes[] = {BlendNone, BlendAlpha, BlendAdd};
  const int opacities[] = {0, 1, 128, 254, 255};
  const int brights[][3] = {{255, 255, 255}, {128, 200, 0}, {0, 0, 0}};
  const int lengths[] = {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 33, 64, 640};
  for (int mode : modes) {
    for (int opacity : opacities) {
      for (int trans : {0, 1}) {
        for (const auto& b : brights) {
          SetBlendMode(mode, opacity);
          SetDrawBrightness(b[0], b[1], b[2]);
          const PlotSetup setup = MakePlotSetup(trans);
          for (int length : lengths) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " opacity " << opacity << " trans " << trans
                                            << " bright " << b[1] << " length " << length);
            const std::vector<uint32_t> src = MakeSourceRow(rng, length);
            std::vector<uint32_t> fast(length), plain(length);
            for (int i = 0; i < length; i++) fast[i] = plain[i] = 0xFF000000u | (rng() & 0xFFFFFFu);
            BlendRow(fast.data(), src.data(), length, setup);
            WithPlotter(setup, [&](auto plot) {
              for (int i = 0; i < length; i++) plot(&plain[i], src[i]);
            });
            ASSERT_EQ(fast, plain);
          }
        }
      }
    }
  }
}

// Every kind of draw, over and under each other, with blend states between.
void DrawMixedFrame(int sprite, int sheet, int cut, int wide) {
  ClearScreen();
  SetBlendMode(BlendNone, 255);
  SetDrawBrightness(255, 255, 255);
  DrawImageRegion(-7, -5, 0, 0, 300, 200, wide, 0);
  DrawRectangle(20, 30, 600, 450, 0x203040, 1);
  for (int i = 0; i < 60; i++) {
    SetBlendMode(i % 3 == 0 ? BlendAdd : BlendAlpha, 40 + (i * 37) % 216);
    SetDrawBrightness(255, 150 + i, 255 - i);
    DrawImageRotated(10 + i * 11, 5 + (i * 53) % 480, 0.5 + (i % 5) * 0.4, i * 0.37, sprite, 1, i % 2,
                     (i / 2) % 2);
    DrawImage(-10 + (i * 29) % 650, -12 + (i * 31) % 490, sheet, i % 4 != 0);
    DrawImageRegion((i * 41) % 640, (i * 17) % 480, 3, 2, 20, 25, sheet, 1, i % 2, (i / 3) % 2);
  }
  SetBlendMode(BlendAlpha, 200);
  SetDrawBrightness(255, 255, 255);
  DrawImageRotated(320, 240, 1.0, 0.0, cut, 1, 1, 0);
  DrawImageRotated(100, 400, -2.5, 1.0, cut, 1);
  DrawCircularGauge(400, 300, 73.0, sprite, 12.0, 3.0);
  for (int i = 0; i < 40; i++) {
    DrawImageQuad(150 + i, 10, 151 + i, 10, 151 + i, 40 + i, 150 + i, 40 + i, cut, 1);
  }
  DrawImageQuad(30, 200, 400, 150, 500, 470, 10, 420, sheet, 1);
  SetBlendMode(BlendAdd, 255);
  DrawRectangle(300, 100, 500, 460, 0x405060, 0);
  DrawRectangle(0, 470, 640, 480, 0x808080, 1);
  DrawFormattedText(200, 220, 0xFFFF00, "KESTRIN %d", 12345);
}

std::vector<int> ReadWholeScreen() {
  std::vector<int> px;
  px.reserve(640 * 480);
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++) px.push_back(ReadScreenPixel(x, y));
  return px;
}

TEST_F(PlatformRenderSplit, BandsOnSeveralThreadsGiveTheSamePixelsAsOneThread) {
  std::mt19937 rng(11);
  auto randomPixel = [&](int, int) {
    const uint32_t a = (rng() % 3 == 0) ? 0 : (rng() % 2 == 0 ? 255 : rng() % 256);
    return (a << 24) | (rng() & 0xFFFFFFu);
  };
  const int sprite = MakePicture(24, 18, randomPixel);
  const int sheet = MakePicture(64, 48, randomPixel);
  const int cut = CutSubImage(10, 6, 30, 20, sheet);
  const int wide = MakePicture(300, 200, randomPixel);
  ASSERT_GT(cut, 0);
  SetRenderThreads(1);
  DrawMixedFrame(sprite, sheet, cut, wide);
  const std::vector<int> one = ReadWholeScreen();
  int black = 0;
  for (int p : one) black += p == 0;
  EXPECT_LT(black, 640 * 480 / 5);  // the frame is drawn over most of the screen
  for (int threads : {2, 3, 8}) {
    SCOPED_TRACE(threads);
    SetRenderThreads(threads);
    EXPECT_EQ(RenderThreads(), threads);
    DrawMixedFrame(sprite, sheet, cut, wide);
    // Nothing is drawn until the frame is finished: the flip (or a read) draws it.
    FlipScreen();
    EXPECT_EQ(ReadWholeScreen(), one);
  }
  SetRenderThreads(0);
}

}  // namespace
