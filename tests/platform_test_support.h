// A headless platform with the software renderer for the platform tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/platform.h"

class PlatformScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = renderMode_;
    ConfigureHeadless(o);
    ClearHeadlessScript();
    ASSERT_EQ(InitPlatform(), 0);
    ClearScreen();
    SetBlendMode(BlendAlpha, 255);
    SetDrawBrightness(255, 255, 255);
  }
  void TearDown() override {
    EndPlatform();
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
  }
  // A picture whose pixel (x, y) is colour(x, y).
  template <class Colour>
  int MakePicture(int w, int h, Colour colour) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) px[static_cast<size_t>(y) * w + x] = colour(x, y);
    return CreateImageFromPixels(px.data(), w, h);
  }
  // Opaque and different for every pixel of a picture up to 16 x 16.
  static uint32_t Distinct(int x, int y) {
    return 0xFF000000u | (static_cast<uint32_t>(x * 16 + 8) << 16) | (static_cast<uint32_t>(y * 16 + 8) << 8) | 0x40u;
  }
  static int Rgb(uint32_t argb) { return static_cast<int>(argb & 0xFFFFFFu); }
  int renderMode_ = 1;
};
