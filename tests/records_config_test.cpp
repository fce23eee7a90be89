// The settings file: defaults for a missing file, lenient reading, the
// side-panel unlocks and what reaches the picture tables and the mixer.
#include <cstring>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/progress_file.h"
#include "tests/records_fixture.h"

namespace {

// The exact text LoadConfig writes for a missing file: sixteen values, each followed by one blank,
// so the line ends in a blank and has no line end.
const char DefaultLine[] = "16 32 64 128 256 1 90 1 0 1 0 0 0 0 0 0 ";

// Each test starts from the default progress table with no wall picture open. Every setting is set
// to 77, a value no expected list holds, so any entry the code under test leaves alone makes a
// comparison fail.
class RecordsConfigTest : public RecordsFolderTest {
 protected:
  void SetUp() override {
    RecordsFolderTest::SetUp();
    ResetProgress();
    std::memset(WallUnlocks, 0, sizeof WallUnlocks);
    for (int& value : Config) value = 77;
  }
  // Copies all ConfigSize settings so that one EXPECT_EQ compares and prints the whole array.
  std::vector<int> Values() const { return std::vector<int>(Config, Config + ConfigSize); }
};

TEST_F(RecordsConfigTest, MissingFileGivesDefaultsAndWritesThemAtOnce) {
  // LoadConfig returns -1 for the absent file yet shows no warning box; the second load below
  // returns 0, so -1 here marks only the missing file.
  auto boxes = CaptureBoxes([] { EXPECT_EQ(LoadConfig(), -1); });
  EXPECT_EQ(boxes.Warnings, 0);
  EXPECT_EQ(Values(), (std::vector<int>{16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ReadText("file/config.dat"), DefaultLine);
  // The written file reads back as it stands.
  EXPECT_EQ(LoadConfig(), 0);
  EXPECT_EQ(Values(), (std::vector<int>{16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}));
}

// One file text and the sixteen settings it must give. Name becomes the test's name through the
// lambda at the end of INSTANTIATE_TEST_SUITE_P, so it keeps to letters and digits and differs
// between cases.
struct ConfigReadCase {
  const char* Name;
  std::string Text;
  std::vector<int> Expected;
};

class RecordsConfigReadTest : public RecordsConfigTest,
                              public ::testing::WithParamInterface<ConfigReadCase> {};

// Values that do not convert are 0; then a button mask that is none of the
// eight buttons (16 to 2048) and an on/off value other than 0 or 1 take
// their defaults, so SHOT always reaches a button.
TEST_P(RecordsConfigReadTest, ReadsWhatConvertsAndMendsWhatIsNoSetting) {
  const ConfigReadCase& c = GetParam();
  WriteText("file/config.dat", c.Text);
  auto boxes = CaptureBoxes([] { EXPECT_EQ(LoadConfig(), 0); });
  EXPECT_EQ(boxes.Warnings, 0);
  EXPECT_EQ(Values(), c.Expected);
  // Reading never rewrites the file.
  EXPECT_EQ(ReadText("file/config.dat"), c.Text);
}

// In NonNumberMidLine "x64" stops reading, so it and every value after it, the 5s too, read as 0,
// and the zero masks take 64, 128 and 256. In IntLimits 2147483647 and -2147483648 match no button
// and take 16 and 32, while 2147483648 overflows and stops reading. In MaskOfTwoButtons 48 is 16
// plus 32 and 17 is 16 plus 1, so both take defaults. BinaryBytes passes length 7 so the zero byte
// and what follows it stay in the text.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordsConfigReadTest,
    ::testing::Values(
        ConfigReadCase{"AllSixteen", "32 16 64 128 2048 0 55 0 1 0 7 8 9 10 -11 12 ",
                       {32, 16, 64, 128, 2048, 0, 55, 0, 1, 0, 7, 8, 9, 10, -11, 12}},
        ConfigReadCase{"LinesAndWindowsLineEnds", "16\r\n32\n\n64 128\t256 1 90 1 0 1",
                       {16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"NonNumberMidLine", "16 32 x64 128 256 1 90 1 0 1 5 5 5 5 5 5 ",
                       {16, 32, 64, 128, 256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"ShortFile", "16 32 64", {16, 32, 64, 128, 256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"EmptyFile", "", {16, 32, 64, 128, 256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"HugeNumberReadsAsNoNumber", "16 99999999999999999999 64 128",
                       {16, 32, 64, 128, 256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"IntLimits", "2147483647 -2147483648 2147483648",
                       {16, 32, 64, 128, 256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"EveryButtonMaskIsKept", "2048 1024 512 16 32 1 90 1 0 1 ",
                       {2048, 1024, 512, 16, 32, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"ZeroMasks", "0 0 0 0 0 0 90 0 0 0 ",
                       {16, 32, 64, 128, 256, 0, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"MasksOutsideTheButtons", "8 4096 8192 -16 1 1 90 1 0 1 ",
                       {16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"MaskOfTwoButtons", "48 32 17 128 256 1 90 1 0 1 ",
                       {16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"OnOffOutsideZeroAndOne", "16 32 64 128 256 2 90 -1 0 7 ",
                       {16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"OnOffAllOff", "16 32 64 128 256 0 90 0 0 0 ",
                       {16, 32, 64, 128, 256, 0, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"BinaryBytes", std::string("\x01\xff\x00\x80 16", 7),
                       {16, 32, 64, 128, 256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"LockedWallBecomesZero", "16 32 64 128 256 1 90 1 4 1 ",
                       {16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"WallOneIsAlwaysOpen", "16 32 64 128 256 1 90 1 1 1 ",
                       {16, 32, 64, 128, 256, 1, 90, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"WallPastTheTablesBecomesZero", "16 32 64 128 256 1 90 1 9 1 ",
                       {16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"NegativeWallBecomesZero", "16 32 64 128 256 1 90 1 -3 1 ",
                       {16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"LoudVolumeStopsAt100", "16 32 64 128 256 1 250 1 0 1 ",
                       {16, 32, 64, 128, 256, 1, 100, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"VolumeHundredIsKept", "16 32 64 128 256 1 100 1 0 1 ",
                       {16, 32, 64, 128, 256, 1, 100, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"WallSevenIsNeverOpen", "16 32 64 128 256 1 90 1 7 1 ",
                       {16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        ConfigReadCase{"NegativeVolumeStopsAt0", "16 32 64 128 256 1 -5 1 0 1 ",
                       {16, 32, 64, 128, 256, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<ConfigReadCase>& info) { return info.param.Name; });

// A saved wall setting is kept only while its picture is open, and wall 4 is opened by this same
// load, so LoadConfig brings WallUnlocks up to date from the progress table before it checks the
// wall value.
TEST_F(RecordsConfigTest, WallOfAShipOpensOnceThatShipClearedEveryStage) {
  // Ship 2 cleared every stage in HELL; ship 4 only reached stage 5.
  ProgressTable[ProgressIndex(2, 2, ProgressSlotAllCleared)] = 1;
  // Only the stage 5 slot is set, not ProgressSlotAllCleared, so ship 4 opens no picture.
  ProgressTable[ProgressIndex(4, 3, 5)] = 1;
  // Mode 4 is no mode: a mark there unlocks nothing.
  ProgressTable[ProgressIndex(3, 4, ProgressSlotAllCleared)] = 2;
  WriteText("file/config.dat", "16 32 64 128 256 1 90 1 4 1 ");
  EXPECT_EQ(LoadConfig(), 0);
  EXPECT_EQ(Config[ConfigWall], 4);
  // With these marks entries 0, 1 and 4 are open and the rest stay 0; the read cases show that
  // wall 1 is accepted with no marks at all.
  EXPECT_EQ(std::vector<int>(WallUnlocks, WallUnlocks + 8), (std::vector<int>{1, 1, 0, 0, 1, 0, 0, 0}));

  // Wall 6 is not among the open entries, so it is mended to 0.
  WriteText("file/config.dat", "16 32 64 128 256 1 90 1 6 1 ");
  EXPECT_EQ(LoadConfig(), 0);
  EXPECT_EQ(Config[ConfigWall], 0);
  // Once open a picture stays open, even when the progress is reset.
  ResetProgress();
  // WallUnlocks only gains entries: recomputing from the default table leaves entry 4 at 1.
  UpdateWallUnlocks();
  EXPECT_EQ(WallUnlocks[4], 1);
}

// ResetConfig restores the first ten settings to their defaults, keeps the six spare values 11 to
// 16 and writes the file at once.
TEST_F(RecordsConfigTest, ResetKeepsTheSpareValuesAndSaves) {
  WriteText("file/config.dat", "1 2 3 4 5 0 10 0 1 0 11 12 13 14 15 16 ");
  ASSERT_EQ(LoadConfig(), 0);
  ResetConfig();
  EXPECT_EQ(Values(), (std::vector<int>{16, 32, 64, 128, 256, 1, 90, 1, 0, 1, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(ReadText("file/config.dat"), "16 32 64 128 256 1 90 1 0 1 11 12 13 14 15 16 ");
}

TEST_F(RecordsConfigTest, SaveWritesOneLineThatReadsBack) {
  // Every value passes the menders: single-button masks, on/off values of 0 or 1, a volume of 37
  // within 0..100 and wall 1, which is always open. So the reload must give back the same array,
  // including -1 and 2147483647 in the spare slots.
  int values[ConfigSize] = {2048, 16, 32, 64, 128, 0, 37, 0, 1, 0, -1, 0, 2147483647, 3, 4, 5};
  std::memcpy(Config, values, sizeof values);
  EXPECT_EQ(SaveConfig(), 0);
  EXPECT_EQ(ReadText("file/config.dat"), "2048 16 32 64 128 0 37 0 1 0 -1 0 2147483647 3 4 5 ");
  // Overwritten with 5 so that a value LoadConfig failed to set would differ from the saved one.
  for (int& value : Config) value = 5;
  EXPECT_EQ(LoadConfig(), 0);
  EXPECT_EQ(Values(), std::vector<int>(values, values + ConfigSize));
}

TEST_F(RecordsConfigTest, AFolderThatCannotTakeTheFileFailsSilently) {
  // Without the file folder nothing can be read or written. Both calls return -1 without a warning
  // box, yet the defaults still replace the 77s, as the volume of 90 shows.
  std::filesystem::remove_all("file");
  auto boxes = CaptureBoxes([] {
    EXPECT_EQ(LoadConfig(), -1);
    EXPECT_EQ(SaveConfig(), -1);
  });
  EXPECT_EQ(boxes.Warnings, 0);
  EXPECT_EQ(Config[ConfigSeVolume], 90);
}

}  // namespace
