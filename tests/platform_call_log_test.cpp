// The platform's record of draw and sound calls, which other tests read to
// check what the game asks to draw and play.
#include <gtest/gtest.h>

#include "platform/call_log.h"
#include "platform/platform.h"

TEST(CallLog, RecordsDrawsWithTheirBlendStateOnlyWhileOn) {
  DrawImage(1, 2, 5, 1);  // not recorded: the log is off
  StartCallLog();
  SetBlendMode(BlendAdd, 300);
  SetDrawBrightness(10, 20, 30);
  DrawImageRotated(100, 200, 0.5, 1.25, 7, 1, 1, 0);
  DrawRectangle(1, 2, 3, 4, 0x123456u, 1);
  PlaySoundHandle(9, 1, 1);
  StopCallLog();
  DrawImage(1, 2, 5, 1);
  SetBlendMode(BlendNone, 255);
  SetDrawBrightness(255, 255, 255);

  const auto& draws = LoggedDrawCalls();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].Op, DrawOpRotated);
  EXPECT_EQ(draws[0].Handle, 7);
  EXPECT_EQ(draws[0].X, 100);
  EXPECT_EQ(draws[0].Y, 200);
  EXPECT_DOUBLE_EQ(draws[0].Scale, 0.5);
  EXPECT_DOUBLE_EQ(draws[0].Angle, 1.25);
  EXPECT_EQ(draws[0].TurnX, 1);
  EXPECT_EQ(draws[0].BlendMode, BlendAdd);
  EXPECT_EQ(draws[0].Opacity, 255);
  EXPECT_EQ(draws[0].BrightG, 20);
  EXPECT_EQ(draws[1].Op, DrawOpRectangle);
  EXPECT_EQ(draws[1].Colour, 0x123456u);
  ASSERT_EQ(LoggedSoundCalls().size(), 1u);
  EXPECT_EQ(LoggedSoundCalls()[0].Handle, 9);
  ClearCallLog();
  EXPECT_TRUE(LoggedDrawCalls().empty());
}
