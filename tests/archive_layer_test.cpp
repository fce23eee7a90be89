// Data files read through the archive layer, the way the platform's loaders
// read them: from the archive named after a folder of the path, or from the
// plain file when no archive holds it.
#include "archive/archive_layer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/file_access.h"
#include "archive/plain_file.h"
#include "archive_test_support.h"
#include "platform/data_stream.h"

namespace {

using namespace archive_test;

// The layer's settings are process-wide. Each test starts in the game folder as the current
// directory, with archives on, extension "dat" and key "K3y9". TearDown restores the folder, the
// program's own key and the extension.
class ArchiveLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    game_ = folder_.Path("game");
    std::filesystem::create_directories(game_);
    // Relative paths in the tests resolve against the current directory, so the game folder must
    // be current before any read.
    std::filesystem::current_path(game_);
    SetUseArchive(1);
    SetArchiveExtension("dat");
    SetArchiveKeyString("K3y9");
    // Reset after the settings, so no archive opened under another test's key or extension stays
    // open.
    ResetLayer();
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir_);
    SetArchiveKeyString(KESTRIN_ARCHIVE_KEY);
    SetArchiveExtension("dat");
    ResetLayer();
  }
  // Closes the archives no file uses, so a rewritten archive is read afresh.
  static void ResetLayer() {
    TerminateArchiveLayer();
    InitArchiveLayer();
  }
  // Returns "<fail>" when the file cannot be read, which no test content equals.
  std::string Read(const std::string& path) {
    std::vector<unsigned char> out;
    if (!ReadDataFile(path.c_str(), out)) return "<fail>";
    return std::string(out.begin(), out.end());
  }
  // Writes a plain file under the game folder, creating its folders as needed.
  void Plain(const std::string& path, const std::string& text) {
    WriteBytes(game_ + "/" + path, ToBytes(text));
  }

  std::filesystem::path oldDir_;
  TempFolder folder_;
  std::string game_;
};

// For data/img/ship.png the layer opens data.dat and looks up img/ship.png in it. This works in
// any case, with either separator, after "." and ".." resolve, and from an absolute path. A file
// the archive lacks comes from the plain folder. A missing file, or a folder, fails.
TEST_F(ArchiveLayerTest, ServesTheFoldersArchiveFirstAndPlainFilesOtherwise) {
  Plain("data/img/ship.png", "plain ship");
  Plain("data/img/only_plain.png", "plain only");
  WriteArchive(game_ + "/data.dat", {Folder("IMG", {File("SHIP.PNG", ToBytes("archived ship"))})},
               KeyedOptions("K3y9"));
  EXPECT_EQ(Read("data/img/ship.png"), "archived ship");
  EXPECT_EQ(Read("data/IMG/Ship.PNG"), "archived ship");
  EXPECT_EQ(Read("data\\img\\ship.png"), "archived ship");
  EXPECT_EQ(Read("./data/../data/img/./ship.png"), "archived ship");
  EXPECT_EQ(Read(game_ + "/data/img/ship.png"), "archived ship");
  EXPECT_EQ(Read("data/img/only_plain.png"), "plain only");
  EXPECT_EQ(Read("data/img/none.png"), "<fail>");
  EXPECT_EQ(Read("data/img"), "<fail>");

  StreamHandle h = OpenStream("data/img/ship.png", 0, 1, 0);
  ASSERT_NE(h, 0u);
  // Archive file handles carry ArchiveFileHandleTag in their top four bits. GetOpenFileKind gives
  // 1 for an archive file and 0 for a plain one.
  EXPECT_EQ(h & 0xF0000000u, ArchiveFileHandleTag);
  EXPECT_EQ(GetOpenFileKind(h), 1);
  EXPECT_EQ(GetStreamOps()->Close(h), 0);
  h = OpenStream("data/img/only_plain.png", 0, 1, 0);
  EXPECT_EQ(GetOpenFileKind(h), 0);
  EXPECT_EQ(GetStreamOps()->Close(h), 0);
}

TEST_F(ArchiveLayerTest, SetUseArchiveZeroReadsPlainFilesOnly) {
  Plain("data/se/a.wav", "plain");
  WriteArchive(game_ + "/data.dat", {Folder("se", {File("a.wav", ToBytes("archived"))})},
               KeyedOptions("K3y9"));
  // With archives off the plain table is installed, so the plain file is read although the archive
  // holds the same path.
  SetUseArchive(0);
  EXPECT_EQ(GetStreamOps()->Open, GetPlainStreamOps()->Open);
  EXPECT_EQ(Read("data/se/a.wav"), "plain");
  SetUseArchive(1);
  EXPECT_EQ(GetStreamOps()->Open, GetArchiveStreamOps()->Open);
  EXPECT_EQ(Read("data/se/a.wav"), "archived");
}

TEST_F(ArchiveLayerTest, AFolderArchiveDeeperDownAndTheShortestPrefixWins) {
  WriteArchive(game_ + "/data/img.dat", {File("X.PNG", ToBytes("from img.dat"))},
               KeyedOptions("K3y9"));
  WriteArchive(game_ + "/other.dat", {Folder("img", {File("x.png", ToBytes("from other.dat"))})},
               KeyedOptions("K3y9"));
  WriteArchive(game_ + "/other/img.dat", {File("x.png", ToBytes("never read"))},
               KeyedOptions("K3y9"));
  EXPECT_EQ(Read("data/img/x.png"), "from img.dat");
  EXPECT_EQ(Read("other/img/x.png"), "from other.dat");
}

// The archive file name DATA.DAT matches the folder data regardless of case.
TEST_F(ArchiveLayerTest, ArchiveFileNamesAreMatchedWithoutRegardToCase) {
  WriteArchive(game_ + "/DATA.DAT", {Folder("bgm", {File("s1.mp3", ToBytes("music"))})},
               KeyedOptions("K3y9"));
  EXPECT_EQ(Read("data/bgm/s1.mp3"), "music");
}

TEST_F(ArchiveLayerTest, LaterPathsUnderTheSameArchiveSkipTheWalk) {
  WriteArchive(
      game_ + "/data.dat",
      {Folder("img", {File("a.png", ToBytes("data a")), File("b.png", ToBytes("data b"))})},
      KeyedOptions("K3y9"));
  // This read makes the layer remember data.dat for paths under data/.
  EXPECT_EQ(Read("data/img/a.png"), "data a");
  // An archive for a shorter prefix appears: paths under data/ keep the archive
  // found last, other paths walk again and find the new one.
  WriteArchive(folder_.Path("game.dat"),
               {Folder("data", {Folder("img", {File("b.png", ToBytes("game b"))})}),
                Folder("other", {File("c.png", ToBytes("game c"))})},
               KeyedOptions("K3y9"));
  // The new archive, game.dat beside the game folder, covers a shorter prefix and holds
  // data/img/b.png too. Paths under data/ still read "data b" from the remembered archive, while
  // other/c.png finds game.dat.
  EXPECT_EQ(Read("data/img/b.png"), "data b");
  EXPECT_EQ(Read("other/c.png"), "game c");
}

TEST_F(ArchiveLayerTest, ExtensionsAndTheirDefault) {
  WriteArchive(game_ + "/one.DXA", {File("x", ToBytes("dxa"))}, KeyedOptions("K3y9"));
  WriteArchive(game_ + "/two.pak", {File("x", ToBytes("pak"))}, KeyedOptions("K3y9"));
  // A 64-byte extension, like the empty one below, leaves a default under which one.DXA is found.
  // A 63-byte one is taken as it is, and then nothing matches.
  SetArchiveExtension(std::string(64, 'e').c_str());
  EXPECT_EQ(Read("one/x"), "dxa");
  SetArchiveExtension("pak");
  EXPECT_EQ(Read("two/x"), "pak");
  EXPECT_EQ(Read("one/x"), "<fail>");
  SetArchiveExtension("");
  EXPECT_EQ(Read("one/x"), "dxa");
  SetArchiveExtension(std::string(63, 'e').c_str());
  EXPECT_EQ(Read("one/x"), "<fail>");
}

// The layer cuts its key string to 63 bytes the same way, so the long key opens the archive.
TEST_F(ArchiveLayerTest, KeyStrings) {
  Plain("data/f", "plain");
  const std::string key63(63, 'Z');
  WriteArchive(game_ + "/data.dat", {File("f", ToBytes("keyed"))}, KeyedOptions(key63));
  SetArchiveKeyString((key63 + "more").c_str());
  EXPECT_EQ(Read("data/f"), "keyed");
  // The archive opened under the long key must close before the next key string takes effect.
  ResetLayer();
  // Opened with another key the archive does not open, and the plain file is read.
  SetArchiveKeyString("K3y9");
  EXPECT_EQ(Read("data/f"), "plain");
  ResetLayer();
  WriteArchive(game_ + "/data.dat", {File("f", ToBytes("default key"))}, ArchiveWriteOptions());
  // A null key string selects the default key, which default write options use.
  SetArchiveKeyString(nullptr);
  EXPECT_EQ(Read("data/f"), "default key");
}

// Two files of one archive share a single open archive. Closing the files does not close it;
// CloseUnusedArchives does, and returns how many it closed.
TEST_F(ArchiveLayerTest, ArchivesAreSharedAndStayOpenUntilUnused) {
  WriteArchive(game_ + "/data.dat", {File("a", ToBytes("1")), File("b", ToBytes("2"))},
               KeyedOptions("K3y9"));
  ASSERT_EQ(CountOpenArchives(), 0);
  const StreamOps* ops = GetStreamOps();
  StreamHandle a = ops->Open("data/a", 0, 1, 0);
  StreamHandle b = ops->Open("data/b", 0, 1, 0);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(CountOpenArchives(), 1);
  EXPECT_EQ(ops->Close(a), 0);
  EXPECT_EQ(ops->Close(b), 0);
  EXPECT_EQ(CountOpenArchives(), 1);
  EXPECT_EQ(CloseUnusedArchives(), 1);  // the one archive looked at, and closed
  EXPECT_EQ(CountOpenArchives(), 0);
}

// A handle closed already and tagged handles never opened behave alike: every operation returns -1
// without touching buf.
TEST_F(ArchiveLayerTest, HandlesOfNoOpenFileGiveMinusOne) {
  Plain("data/p", "plain");
  const StreamOps* ops = GetStreamOps();
  StreamHandle h = ops->Open("data/p", 0, 1, 0);
  ASSERT_NE(h, 0u);
  ASSERT_EQ(ops->Close(h), 0);
  unsigned char buf[4];
  for (StreamHandle bad : {h, ArchiveFileHandleTag | 32767u, ArchiveFileHandleTag | 40000u}) {
    EXPECT_EQ(ops->Read(buf, 1, 4, bad), -1);
    EXPECT_EQ(ops->Seek(bad, 0, 0), -1);
    EXPECT_EQ(ops->Tell(bad), -1);
    EXPECT_EQ(ops->Eof(bad), -1);
    EXPECT_EQ(ops->IdleCheck(bad), -1);
    EXPECT_EQ(ops->Close(bad), -1);
  }
}

TEST_F(ArchiveLayerTest, ElementReadsCountWholeElements) {
  WriteArchive(game_ + "/data.dat", {File("f", ToBytes("0123456789"))}, KeyedOptions("K3y9"));
  const StreamOps* ops = GetStreamOps();
  StreamHandle h = ops->Open("data/f", 0, 1, 0);
  ASSERT_NE(h, 0u);
  char buf[16] = {};
  // Unlike the plain file, the archive read copies the two trailing bytes as well. buf holds all
  // 10 bytes and Tell is 10, while only two whole elements are counted.
  EXPECT_EQ(ops->Read(buf, 4, 3, h), 2);  // 10 bytes: two whole elements, two bytes more
  EXPECT_EQ(std::string(buf, 10), "0123456789");
  EXPECT_EQ(ops->Tell(h), 10);
  // A zero-size read at the end returns 0 and does not set the end flag. Only the failing 1-byte
  // read does, and a seek clears it again.
  EXPECT_EQ(ops->Read(buf, 0, 3, h), 0);
  EXPECT_EQ(ops->Eof(h), 0);
  EXPECT_EQ(ops->Read(buf, 1, 1, h), 0);
  EXPECT_EQ(ops->Eof(h), -1);
  EXPECT_EQ(ops->Seek(h, 3, 0), 0);
  EXPECT_EQ(ops->Eof(h), 0);
  EXPECT_EQ(ops->Read(buf, 1, 2, h), 2);
  EXPECT_EQ(std::string(buf, 2), "34");
  ops->Close(h);
}

TEST_F(ArchiveLayerTest, SearchesInArchivesAndPlainFolders) {
  WriteArchive(game_ + "/data.dat",
               {Folder("img", {File("A.PNG", ToBytes("a")), File("A.B.PNG", ToBytes("ab")),
                               File("c.txt", ToBytes("c")), Folder("sub", {})}),
                File("root.txt", ToBytes("r"))},
               KeyedOptions("K3y9"));
  // Lists names through FindFirst and FindNext with "/" after directories. FindFirst gives -1 when
  // nothing matches or the folder is not there.
  auto names = [](const std::string& pattern) {
    std::vector<std::string> found;
    FindRecord r;
    FindHandle h = GetStreamOps()->FindFirst(pattern.c_str(), &r);
    if (h == -1) return found;
    do {
      found.push_back(r.Name + (r.Directory ? "/" : ""));
    } while (GetStreamOps()->FindNext(h, &r) == 0);
    GetStreamOps()->FindClose(h);
    return found;
  };
  // "*.PNG" misses A.B.PNG because the star stops at the first '.'.
  EXPECT_EQ(names("data/img/*.png"), (std::vector<std::string>{"A.PNG"}));
  EXPECT_EQ(names("data/img/?.*"), (std::vector<std::string>{"A.B.PNG", "A.PNG", "c.txt", "../"}));
  // Directory listings give the names first, then "." and "..". The archive root lists "." but no
  // "..", and "?.*" matches ".." but not ".".
  EXPECT_EQ(names("data/img/*"),
            (std::vector<std::string>{"A.B.PNG", "A.PNG", "c.txt", "sub/", "./", "../"}));
  EXPECT_EQ(names("data/*"), (std::vector<std::string>{"img/", "root.txt", "./"}));
  EXPECT_EQ(names("data/img/*.gif"), std::vector<std::string>{});
  EXPECT_EQ(names("data/none/*"), std::vector<std::string>{});
  // Searches hold no reference when done: the archive closes as unused.
  CloseUnusedArchives();
  EXPECT_EQ(CountOpenArchives(), 0);

  Plain("plain/one.txt", "1");
  Plain("plain/two.bin", "2");
  // In a plain folder the pattern matches regardless of case.
  EXPECT_EQ(names("plain/*.TXT"), (std::vector<std::string>{"one.txt"}));
}

// MatchWildcard gives 0 for a match and -1 otherwise. A star takes the shortest run up to the next
// pattern character and never retries, so "*.PNG" fails on A.B.PNG. After a star, '?' is looked
// for as a literal, which is why "*?C" matches "A?C" but not "ABC".
TEST(ArchiveWildcardTest, StarTakesTheShortestRunWithoutTryingAgain) {
  struct Case {
    const char* Name;
    const char* Pattern;
    int Result;
  };
  for (const Case& c :
       {Case{"A.PNG", "*.PNG", 0}, Case{"A.B.PNG", "*.PNG", -1}, Case{"A.B.PNG", "*.*.PNG", 0},
        Case{"ABC", "A?C", 0}, Case{"AC", "A?C", -1}, Case{"ABC", "**", 0}, Case{"ABC", "A**C", 0},
        Case{"A?C", "*?C", 0}, Case{"ABC", "*?C", -1}, Case{"ABC", "ABC", 0},
        Case{"ABCD", "ABC", -1}, Case{"", "*", 0}, Case{"", "", 0}}) {
    std::string n = c.Name, p = c.Pattern;
    EXPECT_EQ(MatchWildcard(reinterpret_cast<const unsigned char*>(n.data()), n.size(),
                            reinterpret_cast<const unsigned char*>(p.data()), p.size(), 932),
              c.Result)
        << c.Name << " " << c.Pattern;
  }
}

// ---- packing and reading back ---------------------------------------------------------

struct PackCase {
  const char* Name;
  ArchiveWriteOptions Options;
  const char* LayerKey;  // null: the default key string
};

// Each coding, three Huffman spans and three name code pages are covered. There is also a keyless
// archive with plain tables, written under a key string the layer does not use, and one written
// and read with the default key.
std::vector<PackCase> PackCases() {
  std::vector<PackCase> cases;
  cases.push_back({"auto", KeyedOptions("K3y9"), "K3y9"});
  cases.push_back({"store", KeyedOptions("K3y9", ArchiveCodingStore), "K3y9"});
  cases.push_back({"lz", KeyedOptions("K3y9", ArchiveCodingLz), "K3y9"});
  cases.push_back({"huffman", KeyedOptions("K3y9", ArchiveCodingHuffman), "K3y9"});
  cases.push_back({"lz+huffman", KeyedOptions("K3y9", ArchiveCodingLzHuffman), "K3y9"});
  PackCase span{"huffman span 1", KeyedOptions("K3y9", ArchiveCodingHuffman), "K3y9"};
  span.Options.HuffmanSpan = 1;
  cases.push_back(span);
  PackCase both{"lz+huffman span 2", KeyedOptions("K3y9", ArchiveCodingLzHuffman), "K3y9"};
  both.Options.HuffmanSpan = 2;
  cases.push_back(both);
  PackCase zero{"huffman span 0", KeyedOptions("K3y9", ArchiveCodingHuffman), "K3y9"};
  zero.Options.HuffmanSpan = 0;
  cases.push_back(zero);
  PackCase noKey{"no key, plain tables", KeyedOptions("other"), "K3y9"};
  // The layer still reads this archive with "K3y9", so a keyless archive must open whatever the
  // layer's key string is.
  noKey.Options.NoKey = true;
  noKey.Options.PlainTables = true;
  cases.push_back(noKey);
  cases.push_back({"default key", ArchiveWriteOptions(), nullptr});
  PackCase utf8{"UTF-8 names", KeyedOptions("K3y9"), "K3y9"};
  utf8.Options.CodePage = 65001;
  cases.push_back(utf8);
  PackCase utf16{"UTF-16 names", KeyedOptions("K3y9"), "K3y9"};
  utf16.Options.CodePage = 1200;
  cases.push_back(utf16);
  PackCase utf32{"UTF-32 names", KeyedOptions("K3y9"), "K3y9"};
  utf32.Options.CodePage = 32767;
  cases.push_back(utf32);
  return cases;
}

// The files of the round trip, by path under data/.
std::vector<std::pair<std::string, Bytes>> RoundTripFiles() {
  // The files cover empty and one-byte sizes, the 17 and 18 byte pair, noise, long text, zero
  // runs, noise followed by text, and a non-ASCII name.
  return {
      {"empty.bin", {}},
      {"one.bin", Bytes(1, 0x5A)},
      {"img/Ship.png", NoiseBytes(4000, 1)},
      {"img/text17.txt", TextBytes(17)},
      {"img/text18.txt", TextBytes(18)},
      {"img/deep/er/words.txt", TextBytes(200000)},
      {"se/noise.wav", NoiseBytes(150000, 2)},
      {"se/runs.wav", Bytes(70000, 0)},
      {"bgm/mixed.mp3",
       [] {
         Bytes b = NoiseBytes(30000, 3);
         Bytes t = TextBytes(30000);
         b.insert(b.end(), t.begin(), t.end());
         return b;
       }()},
      {"ZZ/表.txt", TextBytes(2049)},
  };
}

// Every case repacks the same source over data.dat. Then it sets the layer key and resets, so the
// new archive is opened afresh, and checks each file byte for byte.
TEST_F(ArchiveLayerTest, PackedFoldersReadBackByteForByte) {
  const std::string source = folder_.Path("source");
  for (const auto& f : RoundTripFiles()) WriteBytes(source + "/" + f.first, f.second);
  for (const PackCase& c : PackCases()) {
    std::string error;
    ASSERT_TRUE(PackArchiveFolder(source, game_ + "/data.dat", c.Options, &error))
        << c.Name << ": " << error;
    SetArchiveKeyString(c.LayerKey);
    ResetLayer();
    for (const auto& f : RoundTripFiles()) {
      std::vector<unsigned char> out;
      ASSERT_TRUE(ReadDataFile(("data/" + f.first).c_str(), out)) << c.Name << " " << f.first;
      EXPECT_TRUE(out == f.second) << c.Name << " " << f.first;
    }
  }
}

TEST_F(ArchiveLayerTest, ThePackerProgramWritesWhatTheGameReads) {
  const std::string packer = std::string(KESTRIN_BINARY_DIR) + "/tools/packer/kestrin-pack";
  // The test is skipped when the packer program has not been built.
  if (access(packer.c_str(), X_OK) != 0) GTEST_SKIP() << "kestrin-pack is not built";
  const std::string source = folder_.Path("source");
  WriteBytes(source + "/img/a.png", NoiseBytes(3000, 5));
  WriteBytes(source + "/se/b.wav", TextBytes(9000));
  // The source folder is given with a trailing slash, and the paths are quoted for the shell.
  const std::string command =
      packer + " --key K3y9 '" + game_ + "/data.dat' '" + source + "/' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(ToBytes(Read("data/img/a.png")) == NoiseBytes(3000, 5));
  EXPECT_TRUE(ToBytes(Read("data/se/b.wav")) == TextBytes(9000));
  // An unknown coding and a lone argument must both make the packer exit nonzero.
  EXPECT_NE(std::system((packer + " --coding nonsense x.dat " + source + " 2>/dev/null").c_str()),
            0);
  EXPECT_NE(std::system((packer + " only-one-argument 2>/dev/null").c_str()), 0);
}

// The whole game from one archive: the data set packed with the game's own key
// and nothing else beside the program plays exactly as from the plain folder.
TEST(ArchiveGameTest, TheGamePlaysTheSameFromItsArchive) {
  const std::string binary = std::string(KESTRIN_BINARY_DIR) + "/kestrin-headless";
  const std::string data = std::string(KESTRIN_BINARY_DIR) + "/gamedir/data";
  // The test is skipped unless the headless binary and the built data set both exist.
  if (access(binary.c_str(), X_OK) != 0 || !std::filesystem::is_directory(data)) {
    GTEST_SKIP() << "kestrin-headless or the data set is not built";
  }
  TempFolder folder;
  std::filesystem::create_directories(folder.Path("plain"));
  std::filesystem::create_directories(folder.Path("packed"));
  std::filesystem::create_directory_symlink(data, folder.Path("plain/data"));
  // The packed folder holds only data.dat under the program's own key, the key the fixture puts
  // back on teardown.
  ArchiveWriteOptions options = KeyedOptions(KESTRIN_ARCHIVE_KEY);
  std::string error;
  ASSERT_TRUE(PackArchiveFolder(data, folder.Path("packed/data.dat"), options, &error)) << error;
  // Through the title, its menu, the mode select and the ship select, then play.
  const std::string input = folder.Path("input.txt");
  {
    std::ofstream script(input);
    script << "25 16\n27 0\n50 16\n52 0\n110 16\n112 0\n150 16\n152 0\n300 0x14\n330 0x41\n";
  }
  // Runs 400 frames with the input script, takes a screenshot at frame 399, and returns everything
  // the program printed.
  auto run = [&](const std::string& dir) {
    std::string command = binary + " --dir '" + folder.Path(dir) + "' --frames 400 --input '" +
                          input + "' --shot '399:" + folder.Path(dir + ".png") + "' 2>/dev/null";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    pclose(p);
    return out;
  };
  const std::string plain = run("plain"), packed = run("packed");
  // "stage=1" in the plain run shows the input reached play. Identical output and an identical
  // screenshot then show the archive changes nothing.
  ASSERT_NE(plain.find("stage=1"), std::string::npos) << plain;
  EXPECT_EQ(packed, plain);
  const Bytes shot = ReadBytes(folder.Path("plain.png"));
  ASSERT_FALSE(shot.empty());
  EXPECT_TRUE(ReadBytes(folder.Path("packed.png")) == shot);
}

// ---- damaged archives ----------------------------------------------------------------

class DamagedArchiveTest : public ArchiveLayerTest {
 protected:
  // The same files also exist as plain files under data/, so when any part of the archive fails,
  // the read falls back and still gets the right bytes.
  void SetUp() override {
    ArchiveLayerTest::SetUp();
    files_ = {{"img/a.png", NoiseBytes(700, 1)},
              {"img/b.png", TextBytes(5000)},
              {"se/c.wav", TextBytes(300)},
              {"se/deep/d.wav", NoiseBytes(90, 2)},
              {"e.bin", Bytes(2000, 0x11)}};
    for (const auto& f : files_) WriteBytes(game_ + "/data/" + f.first, f.second);
  }
  // Builds the archive image in memory without writing it, so tests can damage it first.
  Bytes Pack(const ArchiveWriteOptions& options) {
    ArchiveTreeNode root;
    std::string error;
    EXPECT_TRUE(ReadFolderTree(game_ + "/data", &root, &error));
    Bytes image;
    EXPECT_TRUE(BuildArchiveImage(root, options, image, &error));
    return image;
  }
  // Every file reads as itself: from the archive or, where the archive fails, the plain file.
  void ExpectAllFilesIntact(const std::string& what) {
    for (const auto& f : files_) {
      std::vector<unsigned char> out;
      ASSERT_TRUE(ReadDataFile(("data/" + f.first).c_str(), out)) << what << " " << f.first;
      EXPECT_TRUE(out == f.second) << what << " " << f.first;
    }
  }
  std::vector<std::pair<std::string, Bytes>> files_;
};

// The cuts include the empty file, both sides of 4 and of 64 bytes, and points through the body.
// Each is reset so the cut image is opened fresh.
TEST_F(DamagedArchiveTest, TruncatedArchivesFallBackToPlainFiles) {
  for (bool plainTables : {false, true}) {
    ArchiveWriteOptions options = KeyedOptions("K3y9");
    options.PlainTables = plainTables;
    Bytes image = Pack(options);
    for (size_t keep : {size_t{0}, size_t{3}, size_t{4}, size_t{63}, size_t{64}, size_t{65},
                        image.size() / 3, image.size() / 2, image.size() - 40, image.size() - 1}) {
      WriteBytes(game_ + "/data.dat", Bytes(image.begin(), image.begin() + keep));
      ResetLayer();
      ExpectAllFilesIntact("kept " + std::to_string(keep));
    }
  }
}

TEST_F(DamagedArchiveTest, AnArchiveCutWhileOpenFailsForTheFilesItLost) {
  ArchiveWriteOptions options = KeyedOptions("K3y9", ArchiveCodingStore);
  options.PlainTables = true;
  Bytes image = Pack(options);
  // No reset follows, so the archive opened by the first pass stays open with its tables loaded
  // across the truncate.
  WriteBytes(game_ + "/data.dat", image);
  ExpectAllFilesIntact("whole");
  // The tables stay in memory; the data of every file is gone.
  truncate((game_ + "/data.dat").c_str(), 100);
  ExpectAllFilesIntact("cut");
  for (const auto& f : files_) {
    StreamHandle h = OpenStream(("data/" + f.first).c_str(), 0, 1, 0);
    // Lookups still succeed from the tables in memory, but the lost data makes each open fall back
    // to the plain file.
    EXPECT_EQ(GetOpenFileKind(h), 0) << f.first;
    GetStreamOps()->Close(h);
  }
}

TEST_F(DamagedArchiveTest, FlippedBytesNeverCrash) {
  for (bool plainTables : {false, true}) {
    ArchiveWriteOptions options = KeyedOptions("K3y9");
    options.PlainTables = plainTables;
    Bytes image = Pack(options);
    // Every one of the first 64 bytes is flipped; after that, about 150 spread positions. For
    // example, a 15000-byte image gives a step of 101.
    size_t step = image.size() / 150 + 1;
    for (size_t at = 0; at < image.size(); at += (at < 64 ? 1 : step)) {
      for (unsigned char flip : {0x01, 0x80, 0xFF}) {
        Bytes bad = image;
        bad[at] ^= flip;
        WriteBytes(game_ + "/data.dat", bad);
        ResetLayer();
        for (const auto& f : files_) {
          std::vector<unsigned char> out;
          // A flipped data byte reads as a wrong byte; anything else falls back.
          EXPECT_TRUE(ReadDataFile(("data/" + f.first).c_str(), out)) << at << " " << f.first;
        }
      }
    }
  }
}

TEST_F(DamagedArchiveTest, ACyclicDirectoryTableFallsBack) {
  ArchiveWriteOptions options = KeyedOptions("K3y9");
  options.PlainTables = true;
  Bytes image = Pack(options);
  ArchiveKey key;
  MakeArchiveKey("K3y9", 4, &key);
  // As read here, the tables' offset is a 64-bit value at 16, their size takes three bytes from 4,
  // and the directory table's offset inside them is at 32.
  const size_t tables = LoadU64(image, 16);
  const size_t tablesSize = image[4] | (image[5] << 8) | (image[6] << 16);
  const size_t directories = LoadU64(image, 32);
  // The tables are descrambled from key position 0. The same call at 952 scrambles them back,
  // since a second xor pass restores the bytes.
  XorArchiveData(&image[tables], tablesSize, 0, key);
  // Directories in table order: the root, img, se, se/deep. se/deep becomes its own parent.
  const size_t deep = 3 * ArchiveDirectoryEntrySize;
  // The field at offset 8 of se/deep's entry must point at se, the entry at index 2, before it is
  // overwritten, byte by byte with the low byte first, with se/deep's own offset.
  ASSERT_EQ(LoadU64(image, tables + directories + deep + 8), 2u * ArchiveDirectoryEntrySize);
  for (int i = 0; i < 8; i++) {
    image[tables + directories + deep + 8 + i] = static_cast<unsigned char>(deep >> (8 * i));
  }
  XorArchiveData(&image[tables], tablesSize, 0, key);
  WriteBytes(game_ + "/data.dat", image);
  ResetLayer();
  StreamHandle h = OpenStream("data/se/deep/d.wav", 0, 1, 0);
  // The lookup through the cyclic directory gives up, so the file comes from the plain folder,
  // while paths through the other directories are still served from the archive.
  EXPECT_EQ(GetOpenFileKind(h), 0);
  GetStreamOps()->Close(h);
  ExpectAllFilesIntact("cyclic");
  h = OpenStream("data/img/b.png", 0, 1, 0);
  EXPECT_EQ(GetOpenFileKind(h), 1);
  GetStreamOps()->Close(h);
}

// A sweep of unused archives closes only those no open file still reads from.
TEST_F(ArchiveLayerTest, AnArchiveStaysOpenWhileAnyOfItsFilesIsOpen) {
  WriteArchive(game_ + "/data.dat",
               {File("a", ToBytes("first")), File("b", ToBytes("second")),
                File("c", ToBytes("third"))},
               KeyedOptions("K3y9"));
  struct Case {
    int FilesOpen;  // of the three opened, how many are still open at the sweep
    int OpenAfter;  // archives open after the sweep
  };
  // Each case opens all three files, closes those from index FilesOpen on, and sweeps. One file
  // still open keeps the archive.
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
      // Every file still open after the sweep reads its full text before it is closed, and the
      // last sweep then leaves no archive open.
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
