// Keys, descrambling and lookups inside an open archive.
#include "archive/archive_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "archive/archive_text.h"
#include "archive_test_support.h"

namespace {

using namespace archive_test;

// Copies all ArchiveKeySize raw key bytes into a string, so EXPECT_EQ can compare whole keys and
// print them on failure.
std::string KeyBytes(const ArchiveKey& k) {
  return std::string(reinterpret_cast<const char*>(k.Bytes), ArchiveKeySize);
}

// Passes the string's own size, so embedded bytes count and the zero-length rule applies only when
// s is empty.
ArchiveKey KeyOf(const std::string& s) {
  ArchiveKey k;
  MakeArchiveKey(s.data(), s.size(), &k);
  return k;
}

TEST(ArchiveKeyTest, Crc32IsTheStandardOne) {
  // "123456789" is the usual CRC-32 check input, and the empty input gives 0.
  EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(Crc32("", 0), 0u);
  EXPECT_EQ(Crc32("a", 1), 0xE8B7BE43u);
}

TEST(ArchiveKeyTest, KeyIsTheCrcsOfEvenAndOddBytes) {
  ArchiveKey k = KeyOf("K3str1");
  uint32_t c0 = Crc32("Ksr", 3);  // bytes 0, 2, 4
  uint32_t c1 = Crc32("3t1", 3);  // bytes 1, 3, 5
  // Layout of the key: bytes 0 to 3 are the CRC of the even-position bytes, lowest byte first.
  // Bytes 4 to 6 are the low three bytes of the CRC of the odd-position bytes.
  const unsigned char expected[7] = {
      static_cast<unsigned char>(c0),       static_cast<unsigned char>(c0 >> 8),
      static_cast<unsigned char>(c0 >> 16), static_cast<unsigned char>(c0 >> 24),
      static_cast<unsigned char>(c1),       static_cast<unsigned char>(c1 >> 8),
      static_cast<unsigned char>(c1 >> 16)};
  EXPECT_EQ(0, std::memcmp(k.Bytes, expected, 7));
  // A length of 0 means up to the terminating zero.
  ArchiveKey z;
  MakeArchiveKey("K3str1", 0, &z);
  EXPECT_EQ(KeyBytes(z), KeyBytes(k));
}

// A key string shorter than four bytes gets DefaultArchiveKeyString appended before the CRCs are
// taken, so "abc" and "abc" plus the default give the same key.
TEST(ArchiveKeyTest, ShortKeyStringsAreExtendedWithTheDefault) {
  const std::string def = DefaultArchiveKeyString;
  ASSERT_EQ(def.size(), 8u);
  EXPECT_EQ(KeyBytes(KeyOf("abc")), KeyBytes(KeyOf("abc" + def)));
  EXPECT_EQ(KeyBytes(KeyOf("a")), KeyBytes(KeyOf("a" + def)));
  // Four bytes or more stand alone.
  EXPECT_NE(KeyBytes(KeyOf("abcd")), KeyBytes(KeyOf("abcd" + def)));
  // An empty string, given with length 0, gives exactly the key of the default string alone.
  ArchiveKey empty;
  MakeArchiveKey("", 0, &empty);
  EXPECT_EQ(KeyBytes(empty), KeyBytes(KeyOf(def)));
}

// XorArchiveData xors byte i of the buffer with key byte (Position + i) mod 7. A run therefore
// starts at key index Position mod 7 and wraps after index 6: from 5 it uses 0x15, 0x16, then
// 0x10.
TEST(ArchiveKeyTest, XorRunsStartAtTheirStreamPosition) {
  ArchiveKey k;
  // Key bytes 0x10 to 0x16 let each output byte show which key index was used, because the buffers
  // start at zero.
  for (int i = 0; i < 7; i++) k.Bytes[i] = static_cast<unsigned char>(0x10 + i);
  struct Case {
    int64_t Position;
    std::vector<unsigned char> Expected;
  };
  const std::vector<Case> cases = {
      {0, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x10, 0x11}},
      {5, {0x15, 0x16, 0x10, 0x11}},
      {700000003, {0x13, 0x14}},  // 700000003 mod 7 = 3
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> buf(c.Expected.size(), 0);
    XorArchiveData(buf.data(), buf.size(), c.Position, k);
    EXPECT_EQ(buf, c.Expected) << c.Position;
    // A second pass with the same position restores the zeros, so scrambling and descrambling are
    // the same call.
    XorArchiveData(buf.data(), buf.size(), c.Position, k);
    EXPECT_EQ(buf, std::vector<unsigned char>(buf.size(), 0));
  }
}

// ---- an open archive -----------------------------------------------------------------

class ArchiveLookupTest : public ::testing::Test {
 protected:
  // Writes the tree as an archive with the given options and opens it with their key string.
  // Without a key string it passes null, so the default key applies.
  void Open(std::vector<ArchiveTreeNode> children,
            ArchiveWriteOptions options = KeyedOptions("KEY1")) {
    path_ = folder_.Path("test.dat");
    WriteArchive(path_, std::move(children), options);
    ASSERT_EQ(OpenArchiveFromFile(&archive_, path_.c_str(),
                                  options.HasKeyString ? options.KeyString.c_str() : nullptr),
              0);
  }
  // Closes the record after each test, so every test opens a fresh one.
  void TearDown() override { CloseArchive(&archive_); }

  // The stored name of the file a path finds, or "" when none.
  std::string Find(const std::string& path) {
    ArchiveFileEntry e;
    uint64_t dir = 0;
    // A failed lookup maps to "", and the name read back is the stored form with its original
    // case.
    if (!FindArchiveEntry(&archive_, path, &e, &dir)) return "";
    std::string name;
    ReadArchiveName(archive_, e.NameOffset, false, &name);
    return name;
  }

  TempFolder folder_;
  std::string path_;
  // Lookups read the tables held in this record. CurrentDirectory is moved only by the directory
  // calls.
  ArchiveRecord archive_;
};

// Lookups fold ASCII letters and accept both separators. An empty component between two separators
// goes back to the root. That is why "img//img/x.png" finds x.png while "img//x.png" looks for
// x.png at the root and misses.
TEST_F(ArchiveLookupTest, PathsAreCaseInsensitiveAndTakeBothSeparators) {
  Open({Folder("img", {File("x.png", ToBytes("X")), File("Ship.PNG", ToBytes("S"))}),
        File("readme", ToBytes("R"))});
  for (const char* path :
       {"img\\x.png", "IMG\\X.PNG", "img/X.png", "/img/x.png", "\\IMG/x.PNG", "img//img/x.png"}) {
    EXPECT_EQ(Find(path), "x.png") << path;
  }
  EXPECT_EQ(Find("img/ship.png"), "Ship.PNG");
  EXPECT_EQ(Find("README"), "readme");
  // A directory name is no file. A file name does not take a trailing separator, and a prefix or a
  // longer name does not match.
  for (const char* path : {"img", "img/", "x.png", "img/x.pn", "img/x.png/", "nothing/x.png",
                           "img//x.png", "readme/x.png", "img/x.png.", ""}) {
    EXPECT_EQ(Find(path), "") << path;
  }
  // Lookups by path leave the current directory where it was.
  EXPECT_EQ(archive_.CurrentDirectory, 0u);
}

// Only a to z fold. "é" matches itself in either case of the other letters, but "É" does not match
// "é", and '_' matches only '_'.
TEST_F(ArchiveLookupTest, LettersOutsideAToZCompareExactly) {
  ArchiveWriteOptions options = KeyedOptions("KEY1");
  options.CodePage = CodePageUtf8;
  Open({File("café.txt", ToBytes("c")), File("a_b.txt", ToBytes("u"))}, options);
  EXPECT_EQ(Find("CAFé.TXT"), "café.txt");
  EXPECT_EQ(Find("CAFÉ.TXT"), "");
  EXPECT_EQ(Find("A_B.TXT"), "a_b.txt");
  EXPECT_EQ(Find("A-B.TXT"), "");
}

TEST_F(ArchiveLookupTest, ShiftJisNamesKeepTheirSecondBytes) {
  // 表 is 0x95 0x5C in Shift_JIS: its second byte is a backslash.
  Open({Folder("表", {File("表.txt", ToBytes("t"))})});
  std::string inner;
  // In Shift_JIS the folder name's second byte is 0x5C. The lookup must take the pair as one
  // character and not split the path there.
  ASSERT_TRUE(ConvertTextCodePage("表/表.txt", CodePageUtf8, CodePageShiftJis, inner));
  ASSERT_EQ(inner.substr(0, 2), "\x95\x5C");
  ArchiveFileEntry e;
  uint64_t dir = 0;
  ASSERT_TRUE(FindArchiveEntry(&archive_, inner, &e, &dir));
  // Size 1 is the one-byte content "t", proving the right entry was found.
  EXPECT_EQ(e.Size, 1u);
}

TEST_F(ArchiveLookupTest, FileAndDirectoryOfTheSameName) {
  Open({Folder("box",
               {Folder("SAME", {File("inner.txt", ToBytes("i"))}), File("same", ToBytes("f"))})});
  ArchiveSearchName search;
  size_t consumed = 0;
  ASSERT_EQ(ChangeArchiveDir(&archive_, "box", 0, nullptr), 0);
  // The search name stops at the end of the given bytes; consumed counts the bytes taken, all four
  // here.
  MakeArchiveSearchName(archive_, reinterpret_cast<const unsigned char*>("same"), 4, &search,
                        &consumed);
  EXPECT_EQ(consumed, 4u);
  // The bare name finds the file; entering takes the directory.
  EXPECT_EQ(Find("same"), "same");
  EXPECT_EQ(Find("same/inner.txt"), "inner.txt");
  // Entering with a search name takes the directory SAME, not the file same.
  EXPECT_EQ(EnterArchiveDir(&archive_, search), 0);
  EXPECT_EQ(Find("inner.txt"), "inner.txt");
  ASSERT_EQ(ChangeArchiveDir(&archive_, "/", 0, nullptr), 0);
  // With separators, a last component that names a directory gives none.
  EXPECT_EQ(Find("box/same"), "");
  EXPECT_EQ(Find("/box/SAME"), "");
}

// ".." at the root fails with -1, and "." stays in the current directory.
TEST_F(ArchiveLookupTest, ChangeDirWalksAndRestores) {
  Open({Folder("a", {Folder("b", {File("f", ToBytes("1"))})}), File("top", ToBytes("2"))});
  ArchiveSearchName failed;
  EXPECT_EQ(ChangeArchiveDir(&archive_, "..", 0, nullptr), -1);  // at the root
  ASSERT_EQ(ChangeArchiveDir(&archive_, "a/b", 0, nullptr), 0);
  EXPECT_EQ(Find("f"), "f");
  ASSERT_EQ(ChangeArchiveDir(&archive_, "..", 0, nullptr), 0);
  EXPECT_EQ(Find("b/f"), "f");
  ASSERT_EQ(ChangeArchiveDir(&archive_, ".", 0, nullptr), 0);
  EXPECT_EQ(Find("b/f"), "f");
  // Restored on failure with the flag, left where the walk stopped without it.
  const uint64_t inA = archive_.CurrentDirectory;
  // With the flag set, a failed walk puts the current directory back. The failing component is
  // stored upper-cased, zero-padded to whole 4-byte words, with Length counting words: 7 bytes
  // plus padding make 2.
  EXPECT_EQ(ChangeArchiveDir(&archive_, "b/missing", 1, &failed), -1);
  EXPECT_EQ(archive_.CurrentDirectory, inA);
  EXPECT_EQ(failed.Length, 2u);  // "MISSING": 7 bytes
  EXPECT_EQ(0, std::memcmp(failed.Name, "MISSING\0", 8));
  // Without the flag the walk stays where it stopped, inside b.
  EXPECT_EQ(ChangeArchiveDir(&archive_, "b/missing", 0, nullptr), -1);
  EXPECT_NE(archive_.CurrentDirectory, inA);
  // A lone separator of either kind goes to the root.
  ASSERT_EQ(ChangeArchiveDir(&archive_, "\\", 0, nullptr), 0);
  EXPECT_EQ(Find("top"), "top");
  // A leading separator starts again from the root.
  ASSERT_EQ(ChangeArchiveDir(&archive_, "a", 0, nullptr), 0);
  // Directory paths, unlike file lookups, accept a trailing separator.
  ASSERT_EQ(ChangeArchiveDir(&archive_, "/a/b/", 0, nullptr), 0);
  EXPECT_EQ(Find("f"), "f");
}

// A search name is upper-cased and padded with zero bytes to whole 4-byte words. A name of exactly
// four bytes gets a full word of zeros, so "ABCD" takes two words. Parity is the sum of the
// upper-cased bytes, and the walk stops at the separator, taking 4 bytes.
TEST_F(ArchiveLookupTest, SearchNamesAndNameEntriesAreWordPadded) {
  Open({File("ABCD", ToBytes("1")), File("abc", ToBytes("2"))});
  ArchiveSearchName s;
  size_t consumed = 0;
  MakeArchiveSearchName(archive_, reinterpret_cast<const unsigned char*>("abCd/x"), 6, &s,
                        &consumed);
  EXPECT_EQ(consumed, 4u);
  EXPECT_EQ(s.Length, 2u);  // four bytes and four zero bytes
  EXPECT_EQ(s.Parity, 'A' + 'B' + 'C' + 'D');
  EXPECT_EQ(0, std::memcmp(s.Name, "ABCD\0\0\0\0", 8));
  ArchiveFileEntry e;
  uint64_t dir = 0;
  ASSERT_TRUE(FindArchiveEntry(&archive_, "abcd", &e, &dir));
  // A name entry sits at NameTable plus NameOffset. Its first two bytes are the word count, low
  // byte first. From byte 4 come the upper-case form and then the stored form, each padded to that
  // count.
  const unsigned char* entry = archive_.Tables.get() + archive_.NameTable + e.NameOffset;
  EXPECT_EQ(entry[0] | (entry[1] << 8), 2);
  EXPECT_EQ(0, std::memcmp(entry + 4, "ABCD\0\0\0\0ABCD\0\0\0\0", 16));
  ASSERT_TRUE(FindArchiveEntry(&archive_, "ABC", &e, &dir));
  entry = archive_.Tables.get() + archive_.NameTable + e.NameOffset;
  EXPECT_EQ(entry[0] | (entry[1] << 8), 1);
  EXPECT_EQ(0, std::memcmp(entry + 4, "ABC\0abc\0", 8));
}

// A file's key string is the archive key string, then the upper-cased file name, then each
// enclosing folder name from innermost outward, with no separators. The return value is its
// length.
TEST_F(ArchiveLookupTest, FileKeyStringsJoinNameAndFoldersInnermostFirst) {
  Open({Folder("img", {File("x.png", ToBytes("X"))}),
        Folder("a", {Folder("b", {File("c.txt", ToBytes("C"))})}), File("top.bin", ToBytes("T"))});
  struct Case {
    const char* Path;
    const char* KeyString;
  };
  for (const Case& c : {Case{"img/x.png", "KEY1X.PNGIMG"}, Case{"a/b/c.txt", "KEY1C.TXTBA"},
                        Case{"top.bin", "KEY1TOP.BIN"}}) {
    ArchiveFileEntry e;
    uint64_t dir = 0;
    ASSERT_TRUE(FindArchiveEntry(&archive_, c.Path, &e, &dir)) << c.Path;
    std::string key;
    EXPECT_EQ(MakeFileKeyString(archive_, dir, e, &key), static_cast<int>(strlen(c.KeyString)));
    EXPECT_EQ(key, c.KeyString);
  }
}

TEST_F(ArchiveLookupTest, FileKeyStringsStopAt2040Bytes) {
  std::string n1(900, 'p'), n2(900, 'q'), n3(900, 'r');
  Open({Folder(n1, {Folder(n2, {File(n3, ToBytes("deep"))})})});
  ArchiveFileEntry e;
  uint64_t dir = 0;
  ASSERT_TRUE(FindArchiveEntry(&archive_, n1 + "/" + n2 + "/" + n3, &e, &dir));
  std::string key;
  // The key string is capped at 2040 bytes: 4 key bytes + 900 + 900 leave 236 bytes of the
  // outermost folder name.
  EXPECT_EQ(MakeFileKeyString(archive_, dir, e, &key), 2040);
  EXPECT_EQ(key, "KEY1" + std::string(900, 'R') + std::string(900, 'Q') + std::string(236, 'P'));
}

TEST(ArchiveOpenTest, KeyStringsAreCutTo63BytesAndAWrongKeyFailsTheOpen) {
  TempFolder folder;
  const std::string key63(63, 'k');
  const std::string path = folder.Path("a.dat");
  WriteArchive(path, {File("f", ToBytes("data"))}, KeyedOptions(key63));
  ArchiveRecord a;
  // A 68-byte key string is cut to 63 bytes, so it opens an archive written with the first 63
  // alone.
  ASSERT_EQ(OpenArchiveFromFile(&a, path.c_str(), (key63 + "EXTRA").c_str()), 0);
  EXPECT_EQ(a.KeyStringLength, 63);
  EXPECT_EQ(std::string(a.KeyString), key63);
  // A record in use is refused.
  EXPECT_EQ(OpenArchiveFromFile(&a, path.c_str(), key63.c_str()), -1);
  CloseArchive(&a);
  // Changing only the last byte makes the open fail, and a failed open leaves File and Tables
  // null.
  EXPECT_EQ(OpenArchiveFromFile(&a, path.c_str(), (std::string(62, 'k') + "x").c_str()), -1);
  EXPECT_EQ(a.File, nullptr);
  EXPECT_EQ(a.Tables, nullptr);
  // Without a key string the default one applies.
  ArchiveWriteOptions defaults;
  WriteArchive(path, {File("f", ToBytes("data"))}, defaults);
  // A null key string uses DefaultArchiveKeyString, the key default write options scramble with.
  ASSERT_EQ(OpenArchiveFromFile(&a, path.c_str(), nullptr), 0);
  EXPECT_EQ(std::string(a.KeyString), DefaultArchiveKeyString);
  CloseArchive(&a);
}

TEST(ArchiveOpenTest, RefusesOtherMagicVersionsAndMissingFiles) {
  TempFolder folder;
  const std::string path = folder.Path("a.dat");
  Bytes image = WriteArchive(path, {File("f", ToBytes("data"))}, KeyedOptions("KEY1"));
  ArchiveRecord a;
  EXPECT_EQ(OpenArchiveFromFile(&a, folder.Path("missing.dat").c_str(), "KEY1"), -1);
  // Flipping any one of the first four bytes makes the open fail.
  for (size_t at : {0u, 1u, 2u, 3u}) {
    Bytes bad = image;
    bad[at] ^= 0x01;
    WriteBytes(path, bad);
    EXPECT_EQ(OpenArchiveFromFile(&a, path.c_str(), "KEY1"), -1) << at;
  }
  // A 40-byte image fails too, and the record keeps no file afterwards.
  WriteBytes(path, Bytes(image.begin(), image.begin() + 40));
  EXPECT_EQ(OpenArchiveFromFile(&a, path.c_str(), "KEY1"), -1);
  EXPECT_EQ(a.File, nullptr);
}

TEST(ArchiveTextTest, CodePagesAreAcceptedOrTakenAsShiftJis) {
  for (uint32_t cp :
       {932u, 936u, 949u, 950u, 1200u, 1201u, 1252u, 32764u, 32766u, 32767u, 65001u}) {
    // The listed code pages pass through unchanged.
    EXPECT_EQ(AcceptCodePage(cp), cp);
  }
  // Any value not accepted is taken as 932.
  for (uint32_t cp : {0u, 437u, 1251u, 65000u}) EXPECT_EQ(AcceptCodePage(cp), 932u);
  std::string utf16;
  ASSERT_TRUE(ConvertTextCodePage("ab/c", CodePageUtf8, CodePageUtf16Le, utf16));
  // In UTF-16LE only the letter code units change; '/' and the zero high bytes stay.
  EXPECT_EQ(UpperCaseText(utf16, CodePageUtf16Le), std::string("A\0B\0/\0C\0", 8));
  std::string back;
  ASSERT_TRUE(
      ConvertTextCodePage(std::string("\x95\x5C", 2), CodePageShiftJis, CodePageUtf8, back));
  EXPECT_EQ(back, "表");
  // Conversion into CodePageWestern fails for a character it cannot hold.
  EXPECT_FALSE(ConvertTextCodePage("表", CodePageUtf8, CodePageWestern, back));
}

}  // namespace
