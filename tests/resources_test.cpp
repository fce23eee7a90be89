// Loading and cutting of the pictures, the sound effect slots, and the music
// start and fade.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "tests/resources_test_support.h"

namespace {

using resources_test::ScratchFolderTest;
using resources_test::WritePng;
using resources_test::WriteWav;

// Source position encoded in the colour, so a drawn frame tells where it was cut.
uint32_t PositionColour(int x, int y) { return (static_cast<uint32_t>(x) << 14) | y; }

struct Origin {
  int X, Y, W, H;
};

// Draws the handle opaque at the screen's top left and reads back where it came from.
Origin OriginOf(int handle) {
  Origin o{-1, -1, 0, 0};
  GetImageSize(handle, &o.W, &o.H);
  ClearScreen();
  SetBlendMode(BlendAlpha, 255);
  DrawImage(0, 0, handle, 0);
  int c = ReadScreenPixel(0, 0);
  if (c >= 0) {
    o.X = c >> 14;
    o.Y = c & 0x3FFF;
  }
  return o;
}

using ResourcesImageTest = ScratchFolderTest;

TEST_F(ResourcesImageTest, EmptyFolderWarnsOncePerListedLoadAndGoesOn) {
  int before = WarningBoxCount();
  LoadImages();
  // Loads per group of the list: ships 17, shots 10, effects 17 (effect12.png
  // three times), enemies 157 (four numbered folders of 24, 24, 36 and 24),
  // explosions 6, items 54 (50 numbered), bullets 19, backgrounds 8, fonts 2,
  // windows and banners 59.
  EXPECT_EQ(WarningBoxCount() - before, 17 + 10 + 17 + 157 + 6 + 54 + 19 + 8 + 2 + 59);

  // Every frame of a failed picture is itself a failed handle.
  for (int p = 0; p < PicListedCount; p++) {
    for (int f = 0; f < PictureFrames[p]; f++) {
      int h = ImageOf(p, f);
      EXPECT_TRUE(h == -1 || h == 0) << PictureFile(p) << " frame " << f;
    }
  }
  EXPECT_EQ(ImageOf(PicMyship, 3), -1);
  EXPECT_EQ(TitleBackImage, -1);
  EXPECT_EQ(GlyphTable['A'], -1);
  EXPECT_EQ(GlyphTable['a'], 0);
  EXPECT_EQ(DigitGlyphs['7'], -1);
  EXPECT_EQ(DigitGlyphs['A'], 0);
  for (int i = 0; i < 50; i++) EXPECT_EQ(ItemFrames[i], -1);
  EXPECT_EQ(WallImages[0], -1);
  // Panels 2-6 are extra pictures (missing here, so failed handles); 7 has none.
  for (int i = 2; i < 7; i++) EXPECT_EQ(WallImages[i], -1);
  EXPECT_EQ(WallImages[7], 0);
  for (int s = 1; s <= 5; s++) EXPECT_EQ(StageStartImages[s], -1);

  // Drawing failed and empty handles is harmless.
  ClearScreen();
  DrawImage(0, 0, ImageOf(PicMyship, 3), 1);
  DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1, 0, 0);
  EXPECT_EQ(ReadScreenPixel(0, 0), 0);
}

TEST_F(ResourcesImageTest, OnlyTheMissingFileWarnsAndEffect12CountsThreeTimes) {
  // Every listed file present except effect12.png.
  std::filesystem::path tiny = dir_ / "tiny.png";
  ASSERT_TRUE(WritePng(tiny, 2, 2, [](int, int) { return 0x808080u; }));
  for (int p = 0; p < PicListedCount; p++) {
    std::string file = PictureFile(p);
    if (file == "effect12.png") continue;
    std::vector<std::string> names;
    if (file.back() == '/') {
      for (int k = 0; k < PictureFrames[p]; k++) names.push_back(file + std::to_string(k) + ".PNG");
    } else {
      names.push_back(file);
    }
    for (const std::string& n : names) {
      std::filesystem::create_directories(Img(n).parent_path());
      std::filesystem::copy_file(tiny, Img(n), std::filesystem::copy_options::overwrite_existing);
    }
  }
  int before = WarningBoxCount();
  LoadImages();
  EXPECT_EQ(WarningBoxCount() - before, 3);
  EXPECT_GT(ImageOf(PicShield), 0);
  EXPECT_GT(ItemFrames[49], 0);
  EXPECT_EQ(ImageOf(PicEffect12_back, 2), -1);
}

TEST_F(ResourcesImageTest, FramesAreCutFromTheListedRectangles) {
  auto sheet = [&](const std::string& name, int w, int h) {
    ASSERT_TRUE(WritePng(Img(name), w, h, PositionColour));
  };
  sheet("myship.png", 448, 64);
  sheet("effect12.png", 640, 80);
  sheet("solace_bit.png", 32, 192);
  sheet("st2.png", 360, 9600);
  sheet("emy004.png", 336, 224);
  sheet("font3.png", 416, 32);
  sheet("font2.png", 160, 16);
  sheet("emylife.png", 64, 16);
  sheet("bosslife.png", 320, 60);
  sheet("character_select_logo.png", 180, 100);
  sheet("titleback.png", 700, 500);
  sheet("wall1.png", 640, 480);
  sheet("stage3.png", 100, 40);
  sheet("item/7.PNG", 30, 20);
  sheet("emy210_p/35.PNG", 12, 10);
  LoadImages();

  struct Case {
    const char* what;
    int handle;
    Origin want;
  };
  const Case cases[] = {
      {"myship frame 3", ImageOf(PicMyship, 3), {192, 0, 64, 64}},
      {"effect12 frame 7", ImageOf(PicEffect12, 7), {560, 0, 80, 80}},
      {"effect12 again frame 1", ImageOf(PicEffect12_again, 1), {80, 0, 80, 80}},
      {"effect12 back frame 0", ImageOf(PicEffect12_back, 0), {400, 0, 80, 80}},
      {"effect12 back frame 5", ImageOf(PicEffect12_back, 5), {0, 0, 80, 80}},
      {"solace_bit frame 2", ImageOf(PicSolace_bit, 2), {0, 64, 32, 32}},
      {"st2 strip 0", ImageOf(PicSt2, 0), {0, 9120, 360, 480}},
      {"st2 strip 19", ImageOf(PicSt2, 19), {0, 0, 360, 480}},
      {"emy004 frame 7", ImageOf(PicEmy004, 7), {56, 56, 56, 56}},
      {"emy004 frame 23", ImageOf(PicEmy004, 23), {280, 168, 56, 56}},
      {"glyph C", GlyphTable['C'], {32, 0, 16, 16}},
      {"glyph Z", GlyphTable['Z'], {400, 0, 16, 16}},
      {"glyph 5", GlyphTable['5'], {80, 16, 16, 16}},
      {"glyph !", GlyphTable['!'], {160, 16, 16, 16}},
      {"glyph '", GlyphTable['\''], {176, 16, 16, 16}},
      {"glyph ?", GlyphTable['?'], {256, 16, 16, 16}},
      {"digit 7", DigitGlyphs['7'], {112, 0, 16, 16}},
      {"life gauge frame", ImageOf(PicEmylife, 0), {0, 0, 64, 8}},
      {"life gauge fill", ImageOf(PicEmylife, 1), {0, 8, 56, 4}},
      {"life gauge empty", ImageOf(PicEmylife, 2), {0, 12, 56, 4}},
      {"boss life row 4", ImageOf(PicBosslife, 4), {0, 48, 320, 12}},
      {"name plate 4", ImageOf(PicCharacter_select_logo, 4), {0, 80, 180, 20}},
      {"title background", TitleBackImage, {0, 0, 640, 480}},
      {"wall 1", WallImages[1], {0, 0, 640, 480}},
      {"stage 3 banner", StageStartImages[3], {0, 0, 100, 40}},
      {"item 7", ItemFrames[7], {0, 0, 30, 20}},
      {"emy210_p frame 35", ImageOf(PicEmy210_p, 35), {0, 0, 12, 10}},
  };
  for (const Case& c : cases) {
    Origin got = OriginOf(c.handle);
    EXPECT_EQ(got.X, c.want.X) << c.what;
    EXPECT_EQ(got.Y, c.want.Y) << c.what;
    EXPECT_EQ(got.W, c.want.W) << c.what;
    EXPECT_EQ(got.H, c.want.H) << c.what;
  }
  EXPECT_EQ(GlyphTable['a'], 0);
  EXPECT_EQ(GlyphTable[' '], 0);
  EXPECT_EQ(GlyphTable['_'], 0);
  EXPECT_EQ(DigitGlyphs['A'], 0);
  EXPECT_EQ(GlyphTable2['A'], -1);   // font4.png is missing
  EXPECT_EQ(ItemFrames[6], -1);
}

TEST(ResourcesImageOf, FramesOutsideAPictureAreEmpty) {
  EXPECT_EQ(ImageOf(PicMyship, 7), 0);
  EXPECT_EQ(ImageOf(PicMyship, -1), 0);
  EXPECT_EQ(ImageOf(-1, 0), 0);
  EXPECT_EQ(ImageOf(PicCount, 0), 0);
  // The listed pictures keep their slots ahead of any picture of our own.
  EXPECT_EQ(PictureSlots.First[PicMyship], 0);
  EXPECT_EQ(PictureSlots.First[PicMyship_2], 7);
  EXPECT_EQ(PictureSlots.First[PicListedCount], PictureSlots.First[PicWnd_csel_name] + 1);
}

// ---- sound effects --------------------------------------------------------------

using ResourcesSoundTest = ScratchFolderTest;

TEST_F(ResourcesSoundTest, MissingSoundsAreSilentSlotsWithoutWarnings) {
  int before = WarningBoxCount();
  LoadSoundEffects();
  EXPECT_EQ(WarningBoxCount(), before);
  for (int i = 0; i < SoundEffectCount; i++) EXPECT_EQ(SoundHandles[i], -1) << i;
  for (int i = SoundEffectCount; i < SoundSlotCount; i++) EXPECT_EQ(SoundHandles[i], 0) << i;
  SetEffectVolume(0);
  SetEffectVolume(100);
  for (int i = -1; i <= SoundSlotCount; i++) PlaySoundEffect(i);
}

TEST_F(ResourcesSoundTest, EachSlotLoadsItsOwnFile) {
  ASSERT_TRUE(WriteWav(dir_ / "data/se/ebaku3.wav"));
  ASSERT_TRUE(WriteWav(dir_ / "data/se/explo.wav"));
  ASSERT_TRUE(WriteWav(dir_ / "data/se/voice024.wav"));
  LoadSoundEffects();
  EXPECT_GT(SoundHandles[SoundEbaku3], 0);
  EXPECT_GT(SoundHandles[SoundExplo], 0);
  EXPECT_GT(SoundHandles[SoundVoice024], 0);
  EXPECT_NE(SoundHandles[SoundEbaku3], SoundHandles[SoundExplo]);
  EXPECT_EQ(SoundHandles[SoundShot], -1);
  EXPECT_EQ(SoundHandles[SoundVoice021], -1);
  SetEffectVolume(90);
  PlaySoundEffect(SoundExplo);
  PlaySoundEffect(SoundShot);
}

// ---- music ------------------------------------------------------------------------

class ResourcesMusicTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    savedConfigBgm_ = Config[ConfigBgm];
    savedAttract_ = AttractDemo;
    ResetBgmFade();
  }
  void TearDown() override {
    Config[ConfigBgm] = savedConfigBgm_;
    AttractDemo = savedAttract_;
    CurrentBgm = 0;
    ResetBgmFade();
    ScratchFolderTest::TearDown();
  }
  int savedConfigBgm_ = 1, savedAttract_ = 0;
};

TEST_F(ResourcesMusicTest, PlayBgmHonoursTheDemoAndTheSetting) {
  struct Case {
    int attract, bgmOn, n, result, currentAfter;
  };
  const Case cases[] = {
      {1, 1, 3, -1, 5},   // no music in the attract demo
      {1, 0, 3, -1, 5},
      {0, 0, 3, 0, 5},    // setting off: the playing track is left alone
      {0, 1, 3, 3, 3},    // a missing file still records the number
      {0, 1, 15, 15, 15},
      {0, 1, 13, 13, 13}, // an entry without a track plays nothing
      {0, 1, 99, 99, 99}, // a number beyond the table is no overrun
  };
  for (const Case& c : cases) {
    AttractDemo = c.attract;
    Config[ConfigBgm] = c.bgmOn;
    CurrentBgm = 5;
    EXPECT_EQ(PlayBgm(c.n), c.result) << c.n;
    EXPECT_EQ(CurrentBgm, c.currentAfter) << c.n;
  }
  EXPECT_STREQ(BgmPathTable[BgmBoss4], "data/bgm/boss4.mp3");
  EXPECT_STREQ(BgmPathTable[BgmS05], "data/bgm/s05.mp3");
  EXPECT_STREQ(BgmPathTable[BgmEnding], "data/bgm/ending.mp3");
  EXPECT_STREQ(BgmPathTable[13], "");
  EXPECT_STREQ(BgmPathTable[0], "");
}

TEST_F(ResourcesMusicTest, PlayingTrackSurvivesTheDemoAndTheSettingOff) {
  // The platform takes any RIFF file as a track.
  ASSERT_TRUE(WriteWav(dir_ / "data/bgm/stage1.mp3"));
  AttractDemo = 0;
  Config[ConfigBgm] = 1;
  EXPECT_EQ(PlayBgm(BgmStage1), BgmStage1);
  EXPECT_EQ(IsMusicPlaying(), 1);
  Config[ConfigBgm] = 0;
  EXPECT_EQ(PlayBgm(BgmBoss), 0);
  EXPECT_EQ(IsMusicPlaying(), 1);
  EXPECT_EQ(CurrentBgm, BgmStage1);
  Config[ConfigBgm] = 1;
  AttractDemo = 1;
  EXPECT_EQ(PlayBgm(BgmBoss), -1);
  EXPECT_EQ(IsMusicPlaying(), 1);
  AttractDemo = 0;
  // A track that cannot be played replaces the old one with silence.
  EXPECT_EQ(PlayBgm(BgmBoss), BgmBoss);
  EXPECT_EQ(IsMusicPlaying(), 0);
  EXPECT_EQ(CurrentBgm, BgmBoss);
}

TEST_F(ResourcesMusicTest, FadeRunsTwoStepsAFrameAndStopsOnFrame129) {
  ASSERT_TRUE(WriteWav(dir_ / "data/bgm/stage2.mp3"));
  Config[ConfigBgm] = 1;
  AttractDemo = 0;
  ASSERT_EQ(PlayBgm(BgmStage2), BgmStage2);
  StepBgmFade();   // nothing without a request
  EXPECT_EQ(BgmFadeState, 0);
  EXPECT_EQ(BgmFadeLevel, 0);
  EXPECT_EQ(CurrentBgm, BgmStage2);

  StartBgmFade();
  for (int frame = 1; frame <= 128; frame++) {
    if (frame == 60) StartBgmFade();   // a second request changes nothing
    StepBgmFade();
    ASSERT_EQ(BgmFadeState, 10) << frame;
    ASSERT_EQ(BgmFadeSaved, 255) << frame;
    // The volume sent is the level, or 0 once it is below 0 (frame 128).
    ASSERT_EQ(BgmFadeLevel, 255 - 2 * frame) << frame;
    ASSERT_EQ(CurrentBgm, BgmStage2) << frame;
    ASSERT_EQ(IsMusicPlaying(), 1) << frame;
  }
  StepBgmFade();   // frame 129: stop and clear
  EXPECT_EQ(CurrentBgm, 0);
  EXPECT_EQ(BgmFadeRequest, 0);
  EXPECT_EQ(BgmFadeState, 0);
  EXPECT_EQ(BgmFadeLevel, 0);
  EXPECT_EQ(BgmFadeSaved, 0);
  EXPECT_EQ(MusicVolume, 255);
  EXPECT_EQ(IsMusicPlaying(), 0);

  // With no music playing the fade still runs its course; a lower start volume ends sooner.
  MusicVolume = 10;
  CurrentBgm = BgmStage3;
  StartBgmFade();
  int frames = 0;
  while (BgmFadeRequest != 0 && frames < 1000) {
    StepBgmFade();
    frames++;
  }
  MusicVolume = 255;
  EXPECT_EQ(frames, 6);   // 8, 6, 4, 2, 0, then the stop
  EXPECT_EQ(CurrentBgm, 0);
}

}  // namespace
