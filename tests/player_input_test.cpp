// The player's controls: live pad words and their recording into the
// InputLog, replay playback with the recorded masks, the ship-select preview's
// own cycle, and the frames the log cannot hold.
#include <algorithm>

#include "player_test_support.h"

namespace {

void FillLog(int word) { std::fill(InputLog, InputLog + InputLogSize, word); }

TEST_F(PlayerTest, LiveWordsAreRecordedWholeAndTheLogStartsEmpty) {
  FillLog(0x7777);   // an earlier run's log
  CurrentPlayerState = PlayerInPlay;   // an entry would clear FrameInputWord
  ButtonMasks[MaskShot] = 1 << 9;
  ButtonMasks[MaskBomb] = 1 << 10;
  ButtonMasks[MaskBurst] = 1 << 11;
  ButtonMasks[MaskFullAuto] = 1 << 12;
  const uint32_t words[] = {
      PadUp | (1u << 9),            // SHOT under the current masks
      PadLeft | (1u << 20),         // a bit no control uses is kept
      PadDown | PadRight | KeyShot, // 16 is no longer SHOT
      (1u << 10) | (1u << 11) | (1u << 12),
  };
  struct { int Up, Down, Left, Right, Shot, Bomb, Burst, FullAuto; } decoded[] = {
      {1, 0, 0, 0, 1, 0, 0, 0},
      {0, 0, 1, 0, 0, 0, 0, 0},
      {0, 1, 0, 1, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 1, 1, 1},
  };
  for (int i = 0; i < 4; i++) {
    Frame(words[i]);
    EXPECT_EQ(InputFrame, i + 1);
    EXPECT_EQ(FrameInputWord, words[i]);
    EXPECT_EQ(InputUp, decoded[i].Up);
    EXPECT_EQ(InputDown, decoded[i].Down);
    EXPECT_EQ(InputLeft, decoded[i].Left);
    EXPECT_EQ(InputRight, decoded[i].Right);
    EXPECT_EQ(InputShot, decoded[i].Shot);
    EXPECT_EQ(InputBomb, decoded[i].Bomb);
    EXPECT_EQ(InputBurst, decoded[i].Burst);
    EXPECT_EQ(InputFullAuto, decoded[i].FullAuto);
  }
  for (int i = 0; i < 4; i++) EXPECT_EQ(static_cast<uint32_t>(InputLog[i]), words[i]);
  // Nothing of the earlier run survives behind the recorded frames.
  EXPECT_EQ(InputLog[4], 0);
  EXPECT_EQ(InputLog[InputLogSize - 1], 0);
}

TEST_F(PlayerTest, NothingIsRecordedOnceThePauseMenuWasOpened) {
  Frames(3, PadUp);
  PausedThisRun = 1;
  Frame(PadLeft | KeyShot);
  Frame(PadRight);
  EXPECT_EQ(InputFrame, 5);   // still counts
  EXPECT_EQ(InputLog[2], static_cast<int>(PadUp));
  EXPECT_EQ(InputLog[3], 0);
  EXPECT_EQ(InputLog[4], 0);
  // The controls of those frames still act.
  EXPECT_EQ(InputRight, 1);
  EXPECT_EQ(FrameInputWord, static_cast<uint32_t>(PadRight));
}

TEST_F(PlayerTest, PausedFramesChangeNothing) {
  StartInPlay(ShipSolace);
  const int frame = InputFrame;
  const double x = PlayerX;
  const int cooldown = BombCooldown;
  InvincibleTimer = 50;
  Paused = 1;
  Frames(10, PadLeft | KeyShot | KeyBomb);
  Paused = 0;
  EXPECT_EQ(InputFrame, frame);
  EXPECT_EQ(PlayerX, x);
  EXPECT_EQ(InvincibleTimer, 50);
  EXPECT_EQ(BombCooldown, cooldown);
  EXPECT_EQ(CountAllShots(), 0);
}

TEST_F(PlayerTest, PlaybackDecodesTheLogWithTheRecordedMasks) {
  FillLog(0);
  InputLog[0] = static_cast<int>(PadUp | (1u << 5));
  InputLog[1] = static_cast<int>(PadDown | (1u << 6));
  InputLog[2] = static_cast<int>((1u << 7) | (1u << 8));
  RunRecord[20] = 1 << 5;   // SHOT
  RunRecord[21] = 1 << 7;   // BURST
  RunRecord[22] = 1 << 6;   // BOMB
  RunRecord[23] = 1 << 8;   // FULL AUTO
  ReplayPlayback = 1;
  // The live pad and the current masks play no part.
  Frame(PadLeft | KeyShot | KeyBomb);
  EXPECT_EQ(InputUp, 1);
  EXPECT_EQ(InputLeft, 0);
  EXPECT_EQ(InputShot, 1);
  EXPECT_EQ(InputBomb, 0);
  Frame(KeyShot);
  EXPECT_EQ(InputDown, 1);
  EXPECT_EQ(InputShot, 0);
  EXPECT_EQ(InputBomb, 1);
  Frame(0);
  EXPECT_EQ(InputBurst, 1);
  EXPECT_EQ(InputFullAuto, 1);
  EXPECT_EQ(InputShot + InputBomb, 0);
  EXPECT_EQ(InputFrame, 3);
  // The log is read, never written.
  EXPECT_EQ(InputLog[0], static_cast<int>(PadUp | (1u << 5)));
  EXPECT_EQ(FrameInputWord, (1u << 7) | (1u << 8));
}

TEST_F(PlayerTest, PlaybackPastTheLogReadsNoInput) {
  ReplayPlayback = 1;
  RunRecord[20] = KeyShot;
  InputLog[InputLogSize - 1] = static_cast<int>(PadUp | KeyShot);
  InputFrame = InputLogSize - 1;
  Frame(0);
  EXPECT_EQ(InputUp, 1);
  EXPECT_EQ(InputShot, 1);
  for (int i = 0; i < 3; i++) {
    Frame(PadDown);
    EXPECT_EQ(FrameInputWord, 0u);
    EXPECT_EQ(InputUp + InputDown + InputShot, 0);
  }
  EXPECT_EQ(InputFrame, InputLogSize + 3);
}

TEST_F(PlayerTest, RecordingStopsAtTheEndOfTheLogButTheControlsStillAct) {
  CurrentPlayerState = PlayerInPlay;
  InputFrame = InputLogSize - 1;
  Frame(PadLeft);
  EXPECT_EQ(InputLog[InputLogSize - 1], static_cast<int>(PadLeft));
  EXPECT_EQ(FrameInputWord, static_cast<uint32_t>(PadLeft));
  Frame(PadRight);
  EXPECT_EQ(FrameInputWord, 0u);
  EXPECT_EQ(InputRight, 1);
  EXPECT_EQ(InputLog[InputLogSize - 1], static_cast<int>(PadLeft));
  EXPECT_EQ(InputFrame, InputLogSize + 1);
}

TEST_F(PlayerTest, PreviewCyclesFullAutoAndShotWithoutRecording) {
  FillLog(0x55);
  CurrentScene = SceneShipSelect;
  PlayerShipType = ShipSolace;
  CurrentPlayerState = PlayerInPlay;
  PlaceShipForSelectPreview();
  int fullAutoFrames = 0, shotFrames = 0;
  int firstShot = -1;
  for (int f = 0; f < 481; f++) {
    Frame(PadLeft | KeyBomb);   // the pad is not read
    EXPECT_EQ(InputLeft + InputBomb, 0);
    fullAutoFrames += InputFullAuto;
    shotFrames += InputShot;
    if (InputShot == 1 && firstShot < 0) firstShot = f;
    EXPECT_EQ(InputShot + InputFullAuto, 1);
  }
  EXPECT_EQ(fullAutoFrames, 180);
  EXPECT_EQ(shotFrames, 301);
  EXPECT_EQ(firstShot, 180);
  Frame(0);
  EXPECT_EQ(InputFullAuto, 1);   // the cycle starts over
  EXPECT_EQ(InputFrame, 0);
  EXPECT_EQ(InputLog[0], 0x55);
  EXPECT_EQ(InputLog[InputLogSize - 1], 0x55);
  EXPECT_EQ(PlayerX, 230);
  EXPECT_EQ(PlayerY, 300);
  EXPECT_GT(CountAllShots(), 0);
  // A departing preview ship stops firing.
  CurrentPlayerState = PlayerDeparting;
  PlayerSubState = 0;
  StateTimer = 0;
  Frame(0);
  EXPECT_EQ(InputShot + InputFullAuto + AutoFireTimer, 0);
}

TEST_F(PlayerTest, PreviewOfTheVariantHoldsTheBurst) {
  CurrentScene = SceneShipSelect;
  UnrankedVariant = 1;
  PlayerShipType = ShipTwinkle;
  CurrentPlayerState = PlayerInPlay;
  PlaceShipForSelectPreview();
  Frame(0);
  EXPECT_EQ(BurstActive, 1);
  EXPECT_EQ(VariantPictures, 1);
  UnrankedVariant = 0;
  Frame(0);
  EXPECT_EQ(BurstActive, 0);
  EXPECT_EQ(VariantPictures, 0);
}

}  // namespace
