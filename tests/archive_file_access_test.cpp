// The file access layer under the archive layer: full paths, plain read-only
// files, memory streams and the stream operation table.
#include <gtest/gtest.h>

#include <string>

#include "archive/file_access.h"
#include "archive/plain_file.h"
#include "archive_test_support.h"

namespace {

using namespace archive_test;

// Each case resolves Name against Base. Backslashes become slashes, and "." and empty components
// drop out. A ".." removes one component but never climbs above the root, so "/a/../../b" gives
// "/b" and ".." on "/" stays "/". A name with a leading separator ignores Base. A trailing slash
// on Base is not doubled, and backslashes inside Base itself stay as they are.
TEST(ArchiveFullPathTest, ResolvesAgainstTheBaseFolder) {
  struct Case {
    const char* Name;
    const char* Base;
    const char* Expected;
  };
  for (const Case& c :
       {Case{"data/img/x.png", "/game", "/game/data/img/x.png"},
        Case{"data\\img\\x.png", "/game/", "/game/data/img/x.png"},
        Case{"../x.png", "/game/sub", "/game/x.png"}, Case{"/x.png", "/game", "/x.png"},
        Case{"\\x.png", "/game", "/x.png"}, Case{"/a/../../b", "/game", "/b"},
        Case{"/a/b/..", "/game", "/a"}, Case{"./a//b/./c", "/g", "/g/a/b/c"}, Case{"..", "/", "/"},
        Case{"x", "/we\\ird", "/we\\ird/x"}}) {
    std::string out;
    ASSERT_EQ(MakeFullPath(c.Name, out, c.Base), 0) << c.Name;
    EXPECT_EQ(out, c.Expected) << c.Name << " on " << c.Base;
  }
  std::string out;
  // A null name resolves to the base folder itself.
  ASSERT_EQ(MakeFullPath(nullptr, out, "/base/dir"), 0);
  EXPECT_EQ(out, "/base/dir");
  // The length limit lies between these two calls: a 1535-byte name still resolves and one more
  // byte turns the result into -1.
  EXPECT_EQ(MakeFullPath(std::string(1536, 'n').c_str(), out, "/g"), -1);
  EXPECT_EQ(MakeFullPath(std::string(1535, 'n').c_str(), out, "/g"), 0);
  // Four 1000-byte components with their slashes make 4004 bytes, far past that limit, so this
  // name fails as well.
  std::string many;
  for (int i = 0; i < 4; i++) many += std::string(1000, 'm') + "/";
  EXPECT_EQ(MakeFullPath(many.c_str(), out, "/g"), -1);
}

TEST(ArchivePlainFileTest, ReadsWholeElementsAndClampsSeeks) {
  TempFolder folder;
  WriteBytes(folder.Path("f"), ToBytes("0123456789"));
  // The stream starts at position 0, and Size is taken from the file on disk at open.
  PlainFile* f = OpenPlainFile(folder.Path("f").c_str(), 0, 1, 0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Size, 10u);
  char buf[16] = {};
  ASSERT_EQ(SeekPlainFile(f, 4, 0), 0);
  EXPECT_EQ(ReadPlainFile(buf, 4, 5, f), 1u);  // six bytes left: one element, two stay
  EXPECT_EQ(std::string(buf, 4), "4567");
  // Only the whole element moved the position, from 4 to 8, so the two bytes at 8 and 9 are still
  // unread.
  EXPECT_EQ(TellPlainFile(f), 8);
  EXPECT_EQ(IsPlainFileEof(f), 0);
  // With two bytes left, one 4-byte element cannot be filled, so nothing is read. Only after such
  // an empty read does IsPlainFileEof report -1.
  EXPECT_EQ(ReadPlainFile(buf, 4, 1, f), 0u);
  EXPECT_EQ(IsPlainFileEof(f), -1);
  EXPECT_EQ(SeekPlainFile(f, 0, 3), -1);
  // Seeks clamp into 0..Size instead of failing: -100 lands on 0 and +100 from origin 2 lands on
  // 10. Each seek also clears the end flag.
  EXPECT_EQ(SeekPlainFile(f, -100, 1), 0);
  EXPECT_EQ(TellPlainFile(f), 0);
  EXPECT_EQ(IsPlainFileEof(f), 0);
  EXPECT_EQ(SeekPlainFile(f, 100, 2), 0);
  EXPECT_EQ(TellPlainFile(f), 10);
  // An element size of 0 reads nothing and returns 0 even with elements asked for.
  EXPECT_EQ(ReadPlainFile(buf, 0, 5, f), 0u);
  EXPECT_EQ(CheckPlainFileIdle(f), 1);
  EXPECT_EQ(ClosePlainFile(f), 0);
  EXPECT_EQ(OpenPlainFile(folder.Path().c_str(), 0, 1, 0), nullptr);  // a folder is no file
  EXPECT_EQ(OpenPlainFile(folder.Path("missing").c_str(), 0, 1, 0), nullptr);
}

// The memory stream works like the plain file, except that a request for a single element takes a
// trailing partial element and counts it as one.
TEST(ArchiveMemoryStreamTest, ReadsTheLastPartialElementAsOne) {
  const char data[] = "0123456789";
  MemoryStream* m = CreateMemoryStream(data, 10);
  const LoaderStreamOps* ops = GetMemoryLoaderStreamOps();
  // The operation table takes streams as integer handles, so the MemoryStream pointer travels
  // through uintptr_t.
  const uintptr_t s = reinterpret_cast<uintptr_t>(m);
  char buf[16] = {};
  ops->Seek(s, 4, 0);
  // From position 4 with six bytes left, asking for five elements returns one and ends at 8. The
  // partial rest is not taken here.
  EXPECT_EQ(ops->Read(buf, 4, 5, s), 1);
  EXPECT_EQ(ops->Read(buf, 4, 1, s), 1);  // the last two bytes
  EXPECT_EQ(std::string(buf, 2), "89");
  // Reading up to the end is not yet end of stream. Eof turns to 1 only after a read that gets
  // nothing, where the plain file reports -1.
  EXPECT_EQ(ops->Eof(s), 0);
  EXPECT_EQ(ops->Read(buf, 4, 1, s), 0);
  EXPECT_EQ(ops->Eof(s), 1);
  EXPECT_EQ(ops->Seek(s, 7, 3), 0);  // another origin goes to the start
  EXPECT_EQ(ops->Tell(s), 0);
  // Counting from the end, -3 on a 10-byte stream lands on 7.
  EXPECT_EQ(ops->Seek(s, -3, 2), 0);
  EXPECT_EQ(ops->Tell(s), 7);
  // Past the end the position clamps to the size, 10.
  EXPECT_EQ(ops->Seek(s, 50, 1), 0);
  EXPECT_EQ(ops->Tell(s), 10);
  EXPECT_EQ(ops->IdleCheck(s), 1);
  EXPECT_EQ(ops->Close(s), 0);
}

// Returns a fixed value, so the test can recognise the caller's table by comparing function
// pointers.
int64_t CallerTell(StreamHandle) { return 42; }

// SetUseArchive switches between the archive and the plain default tables only while a default
// table is installed. InstallStreamOps(nullptr) puts the default back.
TEST(ArchiveStreamTableTest, SetUseArchiveSwapsOnlyTheDefaultTables) {
  SetUseArchive(1);
  InstallStreamOps(nullptr);
  EXPECT_EQ(IsDefaultStreamOps(), 1);
  EXPECT_EQ(GetStreamOps()->Open, GetArchiveStreamOps()->Open);
  SetUseArchive(0);
  EXPECT_EQ(GetStreamOps()->Open, GetPlainStreamOps()->Open);
  EXPECT_EQ(IsDefaultStreamOps(), 1);
  // Setting the same value twice leaves the table as it is.
  SetUseArchive(0);
  EXPECT_EQ(GetStreamOps()->Open, GetPlainStreamOps()->Open);
  SetUseArchive(1);
  EXPECT_EQ(GetStreamOps()->Open, GetArchiveStreamOps()->Open);

  // A caller's table stays whatever the setting.
  StreamOps caller = *GetArchiveStreamOps();
  // Only Tell differs from the archive table, so Tell is the pointer that tells the caller's table
  // apart.
  caller.Tell = CallerTell;
  InstallStreamOps(&caller);
  EXPECT_EQ(IsDefaultStreamOps(), 0);
  SetUseArchive(0);
  EXPECT_EQ(GetStreamOps()->Tell, CallerTell);
  SetUseArchive(1);
  EXPECT_EQ(GetStreamOps()->Tell, CallerTell);
  // Clearing the user table brings back the default chosen by the current setting, here the
  // archive table.
  SetUserStreamOps(nullptr);
  EXPECT_EQ(IsDefaultStreamOps(), 1);
  EXPECT_EQ(GetStreamOps()->Open, GetArchiveStreamOps()->Open);
}

TEST(ArchiveStreamTableTest, FileHandlesReleaseWhatTheyHold) {
  TempFolder folder;
  WriteBytes(folder.Path("f"), ToBytes("abc"));
  SetUseArchive(1);
  // File handles need InitFileAccess first; TerminateFileAccess below undoes it.
  InitFileAccess();
  int released = 0;
  // The callback counts its calls in released, so the test sees exactly when the memory handle
  // gives its data back.
  int h = OpenMemoryFileHandle(
      "xyz", 3, 1, [](void* a) { ++*static_cast<int*>(a); }, &released);
  ASSERT_GT(h, 0);
  int f = OpenFileHandle(folder.Path("f").c_str());
  ASSERT_GT(f, 0);
  // Valid handles are positive; a file that is not there gives -1.
  EXPECT_EQ(OpenFileHandle(folder.Path("missing").c_str()), -1);
  // Closing runs the release callback once; a second close of the same handle finds nothing and
  // gives -1.
  EXPECT_EQ(CloseFileHandle(h), 0);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(CloseFileHandle(h), -1);
  h = OpenMemoryFileHandle(
      "xyz", 3, 0, [](void* a) { ++*static_cast<int*>(a); }, &released);
  // Terminate closes every handle still open. The second memory handle's callback runs, bringing
  // released to 2, and f is gone. A second Terminate reports -1.
  EXPECT_EQ(TerminateFileAccess(), 0);
  EXPECT_EQ(released, 2);
  EXPECT_EQ(CloseFileHandle(f), -1);
  EXPECT_EQ(TerminateFileAccess(), -1);
}

}  // namespace
