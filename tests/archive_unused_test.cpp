// Which archives a sweep of unused archives closes: only those no open file
// still reads from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/archive_layer.h"
#include "archive/file_access.h"
#include "archive_test_support.h"

namespace {

using namespace archive_test;

class ArchiveUnusedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    game_ = folder_.Path("game");
    std::filesystem::create_directories(game_);
    std::filesystem::current_path(game_);
    SetUseArchive(1);
    SetArchiveExtension("dat");
    SetArchiveKeyString("K3y9");
    TerminateArchiveLayer();
    InitArchiveLayer();
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir_);
    SetArchiveKeyString(KESTRIN_ARCHIVE_KEY);
    SetArchiveExtension("dat");
    TerminateArchiveLayer();
    InitArchiveLayer();
  }
  std::filesystem::path oldDir_;
  TempFolder folder_;
  std::string game_;
};

TEST_F(ArchiveUnusedTest, AnArchiveStaysOpenWhileAnyOfItsFilesIsOpen) {
  WriteArchive(game_ + "/data.dat",
               {File("a", ToBytes("first")), File("b", ToBytes("second")),
                File("c", ToBytes("third"))},
               KeyedOptions("K3y9"));
  struct Case {
    int FilesOpen;  // of the three opened, how many are still open at the sweep
    int OpenAfter;  // archives open after the sweep
  };
  for (const Case& c : {Case{3, 1}, Case{2, 1}, Case{1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.FilesOpen);
    const StreamOps* ops = GetStreamOps();
    const char* paths[3] = {"data/a", "data/b", "data/c"};
    StreamHandle h[3];
    for (int i = 0; i < 3; i++) {
      h[i] = ops->Open(paths[i], 0, 1, 0);
      ASSERT_NE(h[i], 0u);
    }
    ASSERT_EQ(CountOpenArchives(), 1);
    for (int i = c.FilesOpen; i < 3; i++) ASSERT_EQ(ops->Close(h[i]), 0);
    CloseUnusedArchives();
    EXPECT_EQ(CountOpenArchives(), c.OpenAfter);
    // The files still open read on, and closing them afterwards empties the layer.
    const char* texts[3] = {"first", "second", "third"};
    for (int i = 0; i < c.FilesOpen; i++) {
      char buffer[16] = {};
      EXPECT_EQ(ops->Read(buffer, 1, std::string(texts[i]).size(), h[i]),
                int64_t(std::string(texts[i]).size()));
      EXPECT_EQ(std::string(buffer), texts[i]);
      EXPECT_EQ(ops->Close(h[i]), 0);
    }
    CloseUnusedArchives();
    EXPECT_EQ(CountOpenArchives(), 0);
  }
}

}  // namespace
