// The data layers' start and end around a whole game run, and the layer's log
// lines, which reach the log only while it is switched on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "archive/archive_layer.h"
#include "archive/file_access.h"
#include "archive_test_support.h"
#include "game/game_top.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

using namespace archive_test;

const char InitLogText[] = "ファイルアクセス処理の初期化...";

class DataLayerLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    ClearHeadlessScript();
    logWasOn_ = IsLogEnabled();
  }
  void TearDown() override {
    ClearHeadlessScript();
    SetLogFileEnabled(logWasOn_);
    std::filesystem::current_path(oldDir_);
  }

  TempFolder folder_;
  std::filesystem::path oldDir_;
  int logWasOn_ = 1;
};

// A file held open inside data.dat when the game starts keeps that archive in
// use; at exit the file access layer releases it first, so the archive layer's
// end finds the archive unused and closes it.
TEST_F(DataLayerLifecycleTest, TheGameReleasesEveryFileAndClosesEveryArchiveAtExit) {
  WriteBytes(folder_.Path("src/x.txt"), ToBytes("inside"));
  std::string error;
  ASSERT_TRUE(PackArchiveFolder(folder_.Path("src"), folder_.Path("data.dat"),
                                KeyedOptions(KESTRIN_ARCHIVE_KEY), &error))
      << error;
  // The settings the game gives the layer when it starts.
  SetArchiveExtension("dat");
  SetArchiveKeyString(KESTRIN_ARCHIVE_KEY);
  const int handle = OpenFileHandle("data/x.txt");
  ASSERT_GT(handle, 0);
  ASSERT_EQ(CountOpenArchives(), 1);

  HeadlessOptions o;
  o.Enabled = 1;
  o.MaxFrames = 5;
  o.RenderMode = 0;
  ConfigureHeadless(o);
  SetLogFileEnabled(1);
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(GameMain(), 0);
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(CloseFileHandle(handle), -1);  // already released
  EXPECT_EQ(CountOpenArchives(), 0);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder_.Path()));
  // The game switches the log off first, so its start writes no log line.
  EXPECT_EQ(log.find(InitLogText), std::string::npos) << log;
  EXPECT_EQ(IsLogEnabled(), 0);
  // The file access layer has ended: it can start again.
  EXPECT_EQ(InitFileAccess(), 0);
  EXPECT_EQ(TerminateFileAccess(), 0);
}

TEST_F(DataLayerLifecycleTest, LogLinesReachTheLogOnlyWhileItIsOn) {
  struct Case {
    int Enabled;
    std::string Expected;
  };
  const Case cases[] = {
      {1, std::string(InitLogText) + "成功\n" + "同時に開けるファイルの数が限界を超えました\n"},
      {0, ""},
  };
  for (const Case& c : cases) {
    TerminateFileAccess();
    SetLogFileEnabled(c.Enabled);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(InitFileAccess(), 0);
    WriteLogLine("同時に開けるファイルの数が限界を超えました");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.Expected) << c.Enabled;
  }
  TerminateFileAccess();
}

}  // namespace
