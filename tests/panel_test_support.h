// Shared by the panel and HUD tests: a fresh run on the headless platform,
// frame stepping with scripted pad words, and pictures made of solid colours
// so a test can read back which glyph or picture landed on a pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <cstring>
#include <vector>

#include "core/config_file.h"
#include "core/fade_text.h"
#include "core/hud.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "core/progress_file.h"
#include "core/resources.h"
#include "game_scene_fixture.h"
#include "platform/call_log.h"

class PanelTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
    ClearPanels();
    Config[ConfigBgm] = 1;
  }
  void TearDown() override {
    if (watchingSounds_) {
      StopCallLog();
      ClearCallLog();
      std::memcpy(SoundHandles, savedSoundHandles_, sizeof SoundHandles);
      watchingSounds_ = false;
    }
    EndRun();
    ClearPanels();
    GameSceneTest::TearDown();
  }

  // Gives every sound slot a handle of its own and records the sound calls
  // through the platform's call log from now on, so a test can tell which
  // cues played. Calling it again forgets what was recorded so far.
  void WatchSounds() {
    if (!watchingSounds_) {
      std::memcpy(savedSoundHandles_, SoundHandles, sizeof SoundHandles);
      for (int id = 0; id < SoundSlotCount; id++) SoundHandles[id] = SoundHandleBase + id;
      watchingSounds_ = true;
    }
    StartCallLog();
  }
  // How often sound slot `id` was played since WatchSounds.
  static int SoundsPlayed(int id) {
    int n = 0;
    for (const SoundCall& s : LoggedSoundCalls()) n += s.Handle == SoundHandleBase + id;
    return n;
  }

  // The software renderer with every glyph a solid square whose red channel
  // is its character code, and every other picture empty.
  void StartDrawing() {
    StartPlatform(1);
    for (int& h : ImageHandles) h = 0;
    for (int c = 0; c < 128; c++) GlyphTable[c] = 0;
    for (int c = 33; c < 127; c++) GlyphTable[c] = SolidPicture(16, 16, GlyphColour(c));
    for (int& h : ItemFrames) h = 0;
    for (int& h : StageStartImages) h = 0;
    ClearScreen();
  }
  static uint32_t GlyphColour(int c) { return 0xFF000000u | (uint32_t(c) << 16) | 0x4020u; }
  static int SolidPicture(int w, int h, uint32_t argb) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, argb);
    return CreateImageFromPixels(pixels.data(), w, h);
  }
  // The character whose glyph covers the pixel at full opacity, or 0.
  static char GlyphAt(int x, int y) {
    int p = ReadScreenPixel(x, y);
    if (p < 0 || (p & 0xFFFF) != 0x4020) return 0;
    return static_cast<char>(p >> 16);
  }
  // The glyph of c covers the pixel at an opacity of 250 or more (pulsing texts).
  static bool NearGlyph(int x, int y, char c) {
    int p = ReadScreenPixel(x, y);
    if (p < 0) return false;
    int r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return std::abs(r - c) <= 1 && std::abs(g - 0x40) <= 2 && std::abs(b - 0x20) <= 2;
  }
  // The text of n glyphs drawn from top-left x0 with a 12-pixel advance.
  static std::string RowAt(int x0, int y, int n) {
    std::string s;
    for (int i = 0; i < n; i++) {
      char c = GlyphAt(x0 + 12 * i + 6, y + 8);
      s += c == 0 ? ' ' : c;
    }
    return s;
  }
  static void SetPicture(int picture, int frame, int handle) {
    ImageHandles[PictureSlots.First[picture] + frame] = handle;
  }

  // One frame of input: the pad word for the frame that starts now.
  void Pad(int word) {
    ScriptPadWord(FramesPumped(), word);
    PumpMessages();
  }
  // One RunPanels pass with the pad at `word`.
  void Step(int word = 0) {
    Pad(word);
    RunPanels();
  }
  static GamePanel* FirstOfKind(int kind) {
    GamePanel* found = nullptr;
    PanelList.ForEach([&](GamePanel& p) {
      if (found == nullptr && p.Kind == kind && p.Active) found = &p;
    });
    return found;
  }
  static GamePanel* Open(int kind) {
    OpenPanel(kind);
    GamePanel* p = nullptr;
    PanelList.ForEach([&](GamePanel& q) {
      if (q.Kind == kind) p = &q;  // the newest of its kind is the last of them
    });
    return p;
  }
 private:
  // Far above any handle the platform hands out in a test.
  static constexpr int SoundHandleBase = 900000;
  bool watchingSounds_ = false;
  int savedSoundHandles_[SoundSlotCount] = {};
};
