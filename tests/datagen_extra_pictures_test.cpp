// The pictures of our own (the extra list of core/picture_list.h) in the data
// set the build makes: every file is there with room for its cuts, every
// frame loads, and the shots, lasers and effects of ship types 2-4 that read
// them show on screen. (kestrin-shots late lays the late stages' pictures out
// to look at.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/effect.h"
#include "core/object_lists.h"
#include "core/player_shot.h"
#include "core/resources.h"
#include "game_scene_fixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path GameData = fs::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";

struct ExtraRow {
  const char* Name;
  const char* File;
  CutKind Cut;
  int Width, Height, Frames, Columns;
};

#define EXTRA_TEST_ROW(name, file, cut, width, height, frames, columns) \
  {#name, file, cut, width, height, frames, columns},
const ExtraRow ExtraRows[] = {KESTRIN_EXTRA_PICTURES(EXTRA_TEST_ROW)};
#undef EXTRA_TEST_ROW

bool PngSize(const fs::path& p, int& w, int& h) {
  std::ifstream in(p, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
  static const unsigned char sig[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
  for (int i = 0; i < 8; i++)
    if (b[i] != sig[i]) return false;
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}

TEST(DatagenExtraTest, EveryExtraPictureIsInTheDataSetWithRoomForItsCuts) {
  for (const ExtraRow& r : ExtraRows) {
    SCOPED_TRACE(r.Name);
    if (r.Cut == CutNumbered) {
      for (int n = 0; n < r.Frames; n++) {
        int w = 0, h = 0;
        EXPECT_TRUE(PngSize(GameData / "img" / (std::string(r.File) + std::to_string(n) + ".PNG"), w, h));
      }
      continue;
    }
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(GameData / "img" / r.File, w, h)) << r.File;
    int needW = 1, needH = 1;
    switch (r.Cut) {
      case CutAcross: case CutAcrossBack: needW = r.Width * r.Frames; needH = r.Height; break;
      case CutDown: case CutDownBack: needW = r.Width; needH = r.Height * r.Frames; break;
      case CutGrid:
        needW = r.Width * r.Columns;
        needH = r.Height * ((r.Frames + r.Columns - 1) / r.Columns);
        break;
      default: break;
    }
    EXPECT_GE(w, needW) << r.File;
    EXPECT_GE(h, needH) << r.File;
  }
}

// The game scene with the real data set loaded.
class ExtraPicturesOnScreen : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartPlatform(1);
    fs::create_directory_symlink(GameData, "data");
    // The count runs for the whole process: earlier tests may have shown boxes.
    warningsBefore_ = WarningBoxCount();
    LoadImages();
  }
  void TearDown() override {
    for (int& h : ImageHandles) h = 0;
    ClearPlayerShots();
    ClearEffects();
    GameSceneTest::TearDown();
  }
  int warningsBefore_ = 0;

  // Pixels within `r` of (x, y) that differ from the cleared screen.
  static int LitPixelsAround(int x, int y, int r) {
    int lit = 0;
    for (int py = y - r; py <= y + r; py++)
      for (int px = x - r; px <= x + r; px++)
        if (ReadScreenPixel(px, py) > 0) lit++;
    return lit;
  }
};

TEST_F(ExtraPicturesOnScreen, EveryFrameOfAnExtraPictureLoads) {
  EXPECT_EQ(WarningBoxCount() - warningsBefore_, 0);
  for (int p = PicListedCount; p < PicCount; p++) {
    for (int f = 0; f < PictureFrames[p]; f++) {
      EXPECT_GT(ImageOf(p, f), 0) << PictureFile(p) << " frame " << f;
    }
  }
}

TEST_F(ExtraPicturesOnScreen, ShotsOfShipTypesTwoToFourShow) {
  // Every free-flying kind that reads an extra picture, flying up.
  const int kinds[] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 34, 35, 36, 39, 41};
  for (int kind : kinds) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    ClearScreen();
    PlayerShot s;
    InitPlayerShot(&s, kind, ShotParentNone, 320, 240, 270, 0, 0, 0);
    DrawPlayerShot(&s);
    EXPECT_GT(LitPixelsAround(320, 240, 6), 20);
    EXPECT_EQ(LitPixelsAround(320, 240 + 60, 2), 0);   // nothing far behind it
  }
  // The hovering kind 7 only shows once it hangs still.
  ClearScreen();
  PlayerShot s;
  InitPlayerShot(&s, 7, ShotParentNone, 320, 240, 270, 0, 0, 0);
  s.ShotState = 20;
  DrawPlayerShot(&s);
  EXPECT_GT(LitPixelsAround(320, 240, 6), 20);
}

TEST_F(ExtraPicturesOnScreen, EveShotsPointAlongTheirHeading) {
  // Turned by the heading itself: a feather flying right is long across,
  // flying up it is long upright.
  auto extent = [](bool across) {
    int n = 0;
    for (int d = -26; d <= 26; d++)
      if (ReadScreenPixel(across ? 320 + d : 320, across ? 240 : 240 + d) > 0) n++;
    return n;
  };
  for (double angle : {0.0, 270.0}) {
    ClearScreen();
    PlayerShot s;
    InitPlayerShot(&s, 30, ShotParentNone, 320, 240, angle, 0, 0, 0);
    DrawPlayerShot(&s);
    const bool across = angle == 0.0;
    EXPECT_GT(extent(across), extent(!across) + 10) << "angle " << angle;
  }
}

TEST_F(ExtraPicturesOnScreen, OptionLasersAndEveEffectsShow) {
  for (int kind : {32, 37}) {
    SCOPED_TRACE(testing::Message() << "laser kind " << kind);
    ClearScreen();
    PlayerShot laser;
    InitPlayerShot(&laser, kind, ShotParentPlayer, 320, 100, 0, 0, 0, 0);
    laser.BeamLength = 40;
    for (int i = 0; i < 80; i++) {
      laser.SegmentX[i] = 320;
      laser.SegmentY[i] = 400 - 6 * i;
    }
    DrawPlayerShot(&laser);
    EXPECT_GT(LitPixelsAround(320, 300, 3), 30);          // the beam
    const int rootSide = kind == 32 ? 15 : 21;
    EXPECT_GT(LitPixelsAround(320 + rootSide, 100 + 248, 1), 0);   // its root, wider than the beam
    EXPECT_GT(LitPixelsAround(320, 400 - 240 - 30, 3), 10);   // its tip, past the last segment
    EXPECT_EQ(LitPixelsAround(320, 60, 2), 0);   // nothing beyond the tip
  }
  for (int type : {14, 15, 18}) {
    SCOPED_TRACE(testing::Message() << "effect " << type);
    ClearEffects();
    ClearScreen();
    SpawnEffect(type, 320, 240, 0, 0);
    EffectList.ForEachAlive([](Effect& e) { DrawEffect(&e); });
    EXPECT_GT(LitPixelsAround(320, 240, 3), 10);
  }
}

}  // namespace
