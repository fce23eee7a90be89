// Archives held in memory: a caller's image used in place, copied or left
// scrambled, and an archive file read whole into memory, all read the same
// files as the archive file itself; the caller gets its image back unchanged;
// damaged images are refused without touching them.
#include "archive/archive_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "archive/archive_stream.h"
#include "archive/archive_text.h"
#include "archive_test_support.h"

namespace {

using namespace archive_test;

const char Key[] = "K3y9";

// A folder with a bit of everything the coders treat differently: text that
// codes well, noise that does not, files on both sides of a 2 KiB Huffman span
// (whose LZ streams are on both sides too), an empty file, nested folders and
// a name outside ASCII.
struct SourceFile {
  std::string Path;  // UTF-8, '/' between folders
  Bytes Data;
};

std::vector<SourceFile> VariedFiles() {
  return {
      {"readme.txt", TextBytes(300)},
      {"img/ship.png", NoiseBytes(1500, 1)},
      {"img/back.png", TextBytes(2049)},
      {"img/big/stage.png", TextBytes(30000)},
      {"se/noise.wav", NoiseBytes(9000, 2)},
      {"se/empty.wav", {}},
      {"se/one", Bytes(1, 'x')},
      {"bgm/曲.ogg", NoiseBytes(2048, 3)},
  };
}

struct Packing {
  const char* Name;
  int Coding;
  uint8_t HuffmanSpan;
  bool NoKey;
};

const Packing Packings[] = {
    {"stored", ArchiveCodingStore, 255, false},
    {"lz", ArchiveCodingLz, 255, false},
    {"huffman", ArchiveCodingHuffman, 255, false},
    {"lz+huffman", ArchiveCodingLzHuffman, 255, false},
    {"huffman, 1 KiB span", ArchiveCodingHuffman, 1, false},
    {"lz+huffman, 1 KiB span", ArchiveCodingLzHuffman, 1, false},
    {"auto, unscrambled", ArchiveCodingAuto, 1, true},
};

enum Road { InPlace, Copied, LeftScrambled, FileToMemory, FileToMemoryAsync };
const struct {
  Road Kind;
  const char* Name;
} Roads[] = {{InPlace, "in place"},
             {Copied, "copied"},
             {LeftScrambled, "left scrambled"},
             {FileToMemory, "file to memory"},
             {FileToMemoryAsync, "file to memory, asynchronous"}};

class ArchiveMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const SourceFile& f : VariedFiles()) WriteBytes(folder_.Path("src/" + f.Path), f.Data);
  }
  void TearDown() override {
    CloseArchive(&fromFile_);
    CloseArchive(&inMemory_);
  }

  // Packs the folder with the packer and opens the archive file.
  Bytes Pack(const Packing& p) {
    CloseArchive(&fromFile_);
    ArchiveWriteOptions o = KeyedOptions(Key, p.Coding);
    o.HuffmanSpan = p.HuffmanSpan;
    o.NoKey = p.NoKey;
    path_ = folder_.Path("packed.dat");
    std::string error;
    EXPECT_TRUE(PackArchiveFolder(folder_.Path("src"), path_, o, &error)) << error;
    EXPECT_EQ(OpenArchiveFromFile(&fromFile_, path_.c_str(), Key), 0);
    return ReadBytes(path_);
  }

  int Open(Road road, Bytes& image) {
    switch (road) {
      case InPlace: return OpenArchiveFromMemory(&inMemory_, image.data(), image.size(), 0, 0, Key, nullptr);
      case Copied: return OpenArchiveFromMemory(&inMemory_, image.data(), image.size(), 1, 0, Key, nullptr);
      case LeftScrambled: return OpenArchiveFromMemory(&inMemory_, image.data(), image.size(), 0, 1, Key, nullptr);
      case FileToMemory: return OpenArchiveFromFileToMemory(&inMemory_, path_.c_str(), Key, 0);
      case FileToMemoryAsync: return OpenArchiveFromFileToMemory(&inMemory_, path_.c_str(), Key, 1);
    }
    return -1;
  }

  // The whole file, read in one piece, then its middle again after a seek.
  static Bytes ReadFile(ArchiveRecord* archive, const std::string& utf8Path) {
    std::string path;
    EXPECT_TRUE(ConvertTextCodePage(utf8Path, CodePageUtf8, archive->CodePage, path));
    ArchiveStream s;
    if (ArchiveStreamOpen(&s, archive, path, 0) != 0) return ToBytes("<no such file>");
    Bytes out(s.Entry.Size);
    EXPECT_EQ(ArchiveStreamRead(&s, out.data(), out.size()), out.size());
    if (out.size() > 10) {
      ArchiveStreamSeek(&s, 7, 0);
      Bytes middle(out.size() - 10);
      EXPECT_EQ(ArchiveStreamRead(&s, middle.data(), middle.size()), middle.size());
      EXPECT_EQ(middle, Bytes(out.begin() + 7, out.end() - 3)) << utf8Path;
    }
    ArchiveStreamClose(&s);
    return out;
  }

  TempFolder folder_;
  std::string path_;
  ArchiveRecord fromFile_;
  ArchiveRecord inMemory_;
};

TEST_F(ArchiveMemoryTest, EveryRoadReadsWhatTheArchiveFileHolds) {
  for (const Packing& p : Packings) {
    const Bytes packed = Pack(p);
    for (const auto& road : Roads) {
      SCOPED_TRACE(std::string(p.Name) + ", " + road.Name);
      Bytes image = packed;
      ASSERT_EQ(Open(road.Kind, image), 0);
      EXPECT_EQ(inMemory_.InMemory, 1);
      EXPECT_EQ(inMemory_.File, nullptr);
      for (const SourceFile& f : VariedFiles()) {
        const Bytes read = ReadFile(&inMemory_, f.Path);
        EXPECT_EQ(read, f.Data) << f.Path;
        EXPECT_EQ(read, ReadFile(&fromFile_, f.Path)) << f.Path;
      }
      EXPECT_EQ(CloseArchive(&inMemory_), 0);
      EXPECT_FALSE(IsArchiveInUse(inMemory_));
      // The caller's bytes are its own again, whatever the road did with them.
      EXPECT_TRUE(image == packed);
    }
  }
}

// In place, the file data is descrambled once at open, so stored files lie
// plain in the image; left scrambled or copied, the caller's image is never
// written to while the archive is open.
TEST_F(ArchiveMemoryTest, WhatTheCallersImageHoldsWhileOpen) {
  const Bytes packed = Pack(Packings[0]);
  const SourceFile ship = VariedFiles()[1];
  uint64_t at = 0, size = 0;
  for (const auto& road : {Roads[InPlace], Roads[Copied], Roads[LeftScrambled]}) {
    SCOPED_TRACE(road.Name);
    Bytes image = packed;
    ASSERT_EQ(Open(road.Kind, image), 0);
    ASSERT_EQ(GetArchiveFileInfo(&inMemory_, CodePageUtf8, ship.Path.c_str(), &at, &size), 0);
    ASSERT_EQ(size, ship.Data.size());
    const Bytes stored(image.begin() + at, image.begin() + at + size);
    if (road.Kind == InPlace) {
      EXPECT_EQ(stored, ship.Data);
      EXPECT_EQ(GetArchiveFileImage(&inMemory_), image.data());
    } else {
      EXPECT_TRUE(image == packed);
      EXPECT_NE(stored, ship.Data);  // still scrambled
    }
    if (road.Kind == Copied) {
      // The copy is descrambled in place: one more pass scrambles it back.
      const unsigned char* copy = GetArchiveFileImage(&inMemory_);
      ASSERT_NE(copy, image.data());
      EXPECT_EQ(Bytes(copy + at, copy + at + size), ship.Data);
      ASSERT_EQ(DescrambleMemoryArchive(&inMemory_, 0), 0);
      EXPECT_EQ(0, std::memcmp(copy, packed.data(), packed.size()));
    }
    CloseAndClearArchive(&inMemory_);
    EXPECT_TRUE(image == packed);
  }
}

TEST_F(ArchiveMemoryTest, AsynchronousLoadIsFinishedByTheFirstOperation) {
  Pack(Packings[3]);
  const SourceFile readme = VariedFiles()[0];
  Bytes unused;
  // Finished by the idle check.
  ASSERT_EQ(Open(FileToMemoryAsync, unused), 0);
  EXPECT_EQ(inMemory_.LoadPending, 1);
  EXPECT_EQ(CheckArchiveIdle(&inMemory_), 1);
  EXPECT_EQ(inMemory_.LoadPending, 0);
  EXPECT_EQ(inMemory_.LoadFile, nullptr);
  EXPECT_EQ(ReadFile(&inMemory_, readme.Path), readme.Data);
  CloseArchive(&inMemory_);
  // Finished by a stream's open, a lookup, or the close.
  ASSERT_EQ(Open(FileToMemoryAsync, unused), 0);
  EXPECT_EQ(ReadFile(&inMemory_, readme.Path), readme.Data);
  EXPECT_EQ(inMemory_.LoadPending, 0);
  CloseArchive(&inMemory_);
  ASSERT_EQ(Open(FileToMemoryAsync, unused), 0);
  uint64_t at = 0, size = 0;
  EXPECT_EQ(GetArchiveFileInfo(&inMemory_, CodePageUtf8, "se/noise.wav", &at, &size), 0);
  EXPECT_EQ(size, 9000u);
  EXPECT_EQ(inMemory_.LoadPending, 0);
  CloseArchive(&inMemory_);
  ASSERT_EQ(Open(FileToMemoryAsync, unused), 0);
  EXPECT_EQ(CloseArchive(&inMemory_), 0);
  EXPECT_FALSE(IsArchiveInUse(inMemory_));
  // Without the flag the load is done before the open returns.
  ASSERT_EQ(Open(FileToMemory, unused), 0);
  EXPECT_EQ(inMemory_.LoadPending, 0);
  EXPECT_EQ(inMemory_.FromCaller, 0);
}

// A caller's image names its files in code page 932 whatever its header says;
// an archive file or one read into memory from a file keeps its header's.
TEST_F(ArchiveMemoryTest, CallersImagesLookNamesUpInCodePage932) {
  Bytes image = Pack(Packings[1]);  // names written in code page 932
  CloseArchive(&fromFile_);
  image[40] = 0xE9;  // the header's code page: 65001 (UTF-8)
  image[41] = 0xFD;
  image[42] = 0;
  image[43] = 0;
  WriteBytes(path_, image);
  const Bytes packed = image;
  uint64_t at = 0, size = 0;
  for (const auto& road : Roads) {
    SCOPED_TRACE(road.Name);
    ASSERT_EQ(Open(road.Kind, image), 0);
    const bool callers = road.Kind == InPlace || road.Kind == Copied || road.Kind == LeftScrambled;
    EXPECT_EQ(inMemory_.CodePage, callers ? 932u : 65001u);
    EXPECT_EQ(inMemory_.Header.CodePage, callers ? 0u : 65001u);
    EXPECT_EQ(GetArchiveFileInfo(&inMemory_, CodePageUtf8, "bgm/曲.ogg", &at, &size),
              callers ? 0 : -1);
    // ASCII names are the same in both.
    EXPECT_EQ(GetArchiveFileInfo(&inMemory_, CodePageUtf8, "IMG/SHIP.PNG", &at, &size), 0);
    EXPECT_EQ(size, 1500u);
    CloseArchive(&inMemory_);
    EXPECT_TRUE(image == packed);
  }
}

TEST_F(ArchiveMemoryTest, OnlyScrambledArchivesInMemoryDescramble) {
  Bytes image = Pack(Packings[0]);
  EXPECT_EQ(DescrambleMemoryArchive(&fromFile_, 0), -1);  // read from its file
  EXPECT_EQ(GetArchiveFileImage(&fromFile_), nullptr);
  uint64_t at = 0, size = 0;
  EXPECT_EQ(GetArchiveFileInfo(&fromFile_, CodePageUtf8, "img/big/stage.png", &at, &size), 0);
  EXPECT_EQ(size, 30000u);
  EXPECT_EQ(GetArchiveFileInfo(&fromFile_, CodePageUtf8, "img/big", &at, &size), -1);
  EXPECT_EQ(GetArchiveFileInfo(&fromFile_, CodePageUtf8, "missing", &at, &size), -1);
  Bytes plain = Pack(Packings[6]);
  ASSERT_EQ(Open(InPlace, plain), 0);
  EXPECT_EQ(DescrambleMemoryArchive(&inMemory_, 0), -1);
  // A record in use is refused.
  EXPECT_EQ(Open(Copied, image), -1);
  EXPECT_EQ(Open(FileToMemory, image), -1);
  EXPECT_EQ(GetArchiveFileImage(&inMemory_), plain.data());
}

// ---- damaged images ---------------------------------------------------------------------

// The tables block of an archive packed with plain tables, as the reader sees it.
class DamagedImageTest : public ArchiveMemoryTest {
 protected:
  Bytes PackPlainTables() {
    ArchiveWriteOptions o = KeyedOptions(Key, ArchiveCodingStore);
    o.PlainTables = true;
    path_ = folder_.Path("packed.dat");
    std::string error;
    EXPECT_TRUE(PackArchiveFolder(folder_.Path("src"), path_, o, &error)) << error;
    return ReadBytes(path_);
  }
  // Applies `change` to the decoded tables block and scrambles it back.
  static void EditTables(Bytes& image, void (*change)(Bytes& tables, const Bytes& image)) {
    const size_t at = static_cast<size_t>(LoadU64(image, 16));
    const size_t size = image[4] | image[5] << 8 | image[6] << 16 | image[7] << 24;
    ArchiveKey key;
    MakeArchiveKey(Key, 0, &key);
    Bytes tables(image.begin() + at, image.begin() + at + size);
    XorArchiveData(tables.data(), size, 0, key);
    change(tables, image);
    XorArchiveData(tables.data(), size, 0, key);
    std::copy(tables.begin(), tables.end(), image.begin() + at);
  }
  // The file table entry of the root's first sub-folder or first file (the
  // root's own entry comes first).
  static size_t FirstRootEntry(const Bytes& tables, const Bytes& image, bool folder) {
    const size_t files = static_cast<size_t>(LoadU64(image, 24));
    for (size_t e = files + ArchiveFileEntrySize;; e += ArchiveFileEntrySize) {
      if (((LoadU64(tables, e + 8) & ArchiveAttributeDirectory) != 0) == folder) return e;
    }
  }
  static void Store64(Bytes& b, size_t at, uint64_t v) {
    for (int i = 0; i < 8; i++) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  }

  // Every road refuses the image, leaves the caller's bytes alone and keeps
  // nothing. Damage inside the directory tree is found by the roads that
  // descramble the image at open; one left scrambled never walks the tree, and
  // each of its streams checks its own file instead.
  void ExpectRefused(Bytes image, const std::string& what, bool treeDamage = false) {
    SCOPED_TRACE(what);
    WriteBytes(path_, image);
    const Bytes before = image;
    for (const auto& road : Roads) {
      if (treeDamage && road.Kind == LeftScrambled) {
        ASSERT_EQ(Open(road.Kind, image), 0);
        CloseArchive(&inMemory_);
        EXPECT_TRUE(image == before);
        continue;
      }
      EXPECT_EQ(Open(road.Kind, image), -1) << road.Name;
      EXPECT_FALSE(IsArchiveInUse(inMemory_)) << road.Name;
      EXPECT_EQ(inMemory_.Tables, nullptr) << road.Name;
      EXPECT_EQ(inMemory_.OwnedImage, nullptr) << road.Name;
      EXPECT_EQ(inMemory_.LoadFile, nullptr) << road.Name;
      EXPECT_TRUE(image == before) << road.Name;
    }
  }
};

TEST_F(DamagedImageTest, TruncatedImagesAndOtherMagicsAreRefused) {
  const Bytes good = PackPlainTables();
  const size_t tablesAt = static_cast<size_t>(LoadU64(good, 16));
  for (size_t cut : {size_t{0}, size_t{3}, size_t{4}, size_t{63}, size_t{64}, tablesAt,
                     tablesAt + 10, good.size() - 1}) {
    ExpectRefused(Bytes(good.begin(), good.begin() + cut), "cut at " + std::to_string(cut));
  }
  for (size_t at : {0u, 1u, 2u, 3u}) {
    Bytes bad = good;
    bad[at] ^= 0x01;
    ExpectRefused(bad, "magic or version byte " + std::to_string(at));
  }
}

TEST_F(DamagedImageTest, DirectoryTreesThatLoopOrLeaveTheImageAreRefused) {
  const Bytes good = PackPlainTables();
  Bytes loop = good;
  EditTables(loop, [](Bytes& tables, const Bytes& image) {
    // The first sub-folder's directory becomes the root: the tree contains itself.
    Store64(tables, FirstRootEntry(tables, image, true) + 40, 0);
  });
  ExpectRefused(loop, "a folder that is the root", true);
  Bytes outside = good;
  EditTables(outside, [](Bytes& tables, const Bytes& image) {
    // The root's first file: its stored bytes begin past the end of the image.
    Store64(tables, FirstRootEntry(tables, image, false) + 40, image.size());
  });
  ExpectRefused(outside, "a file past the end", true);
  // The untouched image still opens on every road, so the edits are what is refused.
  Bytes image = good;
  WriteBytes(path_, image);
  for (const auto& road : Roads) {
    ASSERT_EQ(Open(road.Kind, image), 0) << road.Name;
    EXPECT_EQ(ReadFile(&inMemory_, "img/ship.png"), VariedFiles()[1].Data) << road.Name;
    CloseArchive(&inMemory_);
  }
}

// Two folders that list the same file entry, or two files whose stored bytes
// overlap: descrambling in place would XOR those bytes twice, with two keys.
TEST_F(DamagedImageTest, FoldersSharingAFileAndFilesSharingBytesAreRefused) {
  const Bytes good = PackPlainTables();
  Bytes shared = good;
  EditTables(shared, [](Bytes& tables, const Bytes& image) {
    // The first sub-folder lists only the root's first file.
    const size_t files = static_cast<size_t>(LoadU64(image, 24));
    const size_t folders = static_cast<size_t>(LoadU64(image, 32));
    const size_t own = FirstRootEntry(tables, image, true);
    const size_t folder = folders + static_cast<size_t>(LoadU64(tables, own + 40));
    Store64(tables, folder + 16, 1);
    Store64(tables, folder + 24, FirstRootEntry(tables, image, false) - files);
  });
  ExpectRefused(shared, "a file in two folders", true);
  Bytes overlapping = good;
  EditTables(overlapping, [](Bytes& tables, const Bytes& image) {
    // Another file's stored bytes begin one byte into the root's first file's.
    const size_t files = static_cast<size_t>(LoadU64(image, 24));
    const size_t folders = static_cast<size_t>(LoadU64(image, 32));
    const size_t first = FirstRootEntry(tables, image, false);
    for (size_t e = files + ArchiveFileEntrySize; e + ArchiveFileEntrySize <= folders;
         e += ArchiveFileEntrySize) {
      const bool folder = (LoadU64(tables, e + 8) & ArchiveAttributeDirectory) != 0;
      if (e == first || folder || LoadU64(tables, e + 48) == 0) continue;
      Store64(tables, e + 40, LoadU64(tables, first + 40) + 1);
      return;
    }
    ADD_FAILURE() << "no second file";
  });
  ExpectRefused(overlapping, "two files over the same bytes", true);
}

}  // namespace
