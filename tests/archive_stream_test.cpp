// Files read through archive streams: where each stored byte's key index comes
// from, partial Huffman spans, reads, seeks and the end of a file.
#include "archive/archive_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive_encoders.h"
#include "archive_test_support.h"

namespace {

using namespace archive_test;

class ArchiveStreamTest : public ::testing::Test {
 protected:
  void Build(std::vector<ArchiveTreeNode> children, const ArchiveWriteOptions& options) {
    path_ = folder_.Path("s.dat");
    image_ = WriteArchive(path_, std::move(children), options);
    ASSERT_EQ(OpenArchiveFromFile(&archive_, path_.c_str(), options.KeyString.c_str()), 0);
  }
  void TearDown() override { CloseArchive(&archive_); }

  // The key a file of this archive is scrambled with.
  ArchiveKey FileKey(const std::string& path, ArchiveFileEntry* entry) {
    uint64_t dir = 0;
    EXPECT_TRUE(FindArchiveEntry(&archive_, path, entry, &dir));
    std::string keyString;
    MakeFileKeyString(archive_, dir, *entry, &keyString);
    ArchiveKey key;
    MakeArchiveKey(keyString.data(), keyString.size(), &key);
    return key;
  }
  // The stored bytes of a file, read straight from the archive image.
  Bytes StoredBytes(const ArchiveFileEntry& e, size_t from, size_t count) {
    size_t at = archive_.Header.DataOffset + e.DataOffset + from;
    return Bytes(image_.begin() + at, image_.begin() + at + count);
  }
  Bytes ReadAll(const std::string& path) {
    ArchiveStream s;
    EXPECT_EQ(ArchiveStreamOpen(&s, &archive_, path, 0), 0) << path;
    Bytes out(s.Entry.Size);
    EXPECT_EQ(ArchiveStreamRead(&s, out.data(), out.size()), out.size());
    ArchiveStreamClose(&s);
    return out;
  }

  TempFolder folder_;
  std::string path_;
  Bytes image_;
  ArchiveRecord archive_;
};

// Each stored byte is XORed with the key byte at index (file size + offset in file) mod 7; for
// byte 5 of this 100-byte file that is (100 + 5) % 7 = 0.
TEST_F(ArchiveStreamTest, StoredFileBytesUseKeyIndexOfSizePlusOffset) {
  const Bytes data = NoiseBytes(100, 4);
  Build({Folder("img", {File("x.png", data)})}, KeyedOptions("K3y9", ArchiveCodingStore));
  ArchiveFileEntry e;
  ArchiveKey key = FileKey("img/x.png", &e);
  ASSERT_EQ(e.LzSize, ArchiveNone);
  ASSERT_EQ(e.HuffmanSize, ArchiveNone);
  Bytes raw = StoredBytes(e, 5, 10);
  for (size_t j = 0; j < 10; j++) {
    EXPECT_EQ(raw[j] ^ key.Bytes[(100 + 5 + j) % 7], data[5 + j]) << j;
  }
  ArchiveStream s;
  // The upper-case, backslash-separated name still finds img/x.png, and a stored file opens
  // without a decode buffer.
  ASSERT_EQ(ArchiveStreamOpen(&s, &archive_, "IMG\\X.PNG", 0), 0);
  EXPECT_EQ(s.Decoded, nullptr);
  ArchiveStreamSeek(&s, 5, 0);
  Bytes part(10);
  ASSERT_EQ(ArchiveStreamRead(&s, part.data(), 10), 10u);
  EXPECT_EQ(part, Bytes(data.begin() + 5, data.begin() + 15));
  // Reads after a seek backwards go back to the archive file.
  ArchiveStreamSeek(&s, -12, 1);
  ASSERT_EQ(ArchiveStreamRead(&s, part.data(), 10), 10u);
  EXPECT_EQ(part, Bytes(data.begin() + 3, data.begin() + 13));
  ArchiveStreamClose(&s);
}

TEST_F(ArchiveStreamTest, CodedFileRunStartsAtKeyIndexOfSize) {
  const Bytes data = TextBytes(5000);
  Build({File("lz.txt", data)}, KeyedOptions("K3y9", ArchiveCodingLz));
  ArchiveFileEntry e;
  ArchiveKey key = FileKey("lz.txt", &e);
  Bytes lz = LzEncode(data.data(), data.size());
  ASSERT_EQ(e.LzSize, lz.size());
  Bytes raw = StoredBytes(e, 0, lz.size());
  // The LZ stream's run starts at the file size, 5000, not at zero, so its byte j uses key index
  // (5000 + j) % 7.
  for (size_t j = 0; j < 20; j++) EXPECT_EQ(raw[j] ^ key.Bytes[(5000 + j) % 7], lz[j]) << j;
  EXPECT_EQ(ReadAll("lz.txt"), data);
}

TEST_F(ArchiveStreamTest, TablesBlockRunStartsAtKeyIndexZero) {
  ArchiveWriteOptions options = KeyedOptions("K3y9");
  // Plain tables keep the tables block uncoded, so its scrambled bytes can be checked one for one
  // against the decoded Tables.
  options.PlainTables = true;
  Build({File("a", ToBytes("x"))}, options);
  size_t at = archive_.Header.TablesOffset;
  for (size_t j = 0; j < archive_.TablesSize; j++) {
    ASSERT_EQ(image_[at + j] ^ archive_.Key.Bytes[j % 7], archive_.Tables[j]) << j;
  }
}

// With a span of 1 KiB, a Huffman-coded input of up to 2048 bytes is coded
// whole; one byte more and the middle follows the code uncoded, its run going
// on from size + code size.
TEST_F(ArchiveStreamTest, PartialHuffmanSpansCarryAnUncodedMiddle) {
  // 2048 bytes fit the two 1 KiB ends exactly; 2049 leaves one byte between them.
  const Bytes whole = TextBytes(2048), split = TextBytes(2049), big = TextBytes(30000);
  const Bytes bigNoise = NoiseBytes(9000, 8);
  ArchiveWriteOptions options = KeyedOptions("K3y9", ArchiveCodingHuffman);
  options.HuffmanSpan = 1;
  Build({File("whole", whole), File("split", split), File("big", big), File("noise", bigNoise)},
        options);
  ArchiveFileEntry e;
  FileKey("whole", &e);
  EXPECT_EQ(e.HuffmanSize, HuffmanEncode(whole.data(), whole.size()).size());
  ArchiveKey key = FileKey("split", &e);
  // The split file's Huffman code covers only its first and last 1024 bytes, joined.
  Bytes ends(split.begin(), split.begin() + 1024);
  ends.insert(ends.end(), split.end() - 1024, split.end());
  ASSERT_EQ(e.HuffmanSize, HuffmanEncode(ends.data(), ends.size()).size());
  Bytes middle = StoredBytes(e, e.HuffmanSize, 1);
  // The first uncoded byte is split[1024]; it follows the code, so its key index is (2049 +
  // HuffmanSize) % 7.
  EXPECT_EQ(middle[0] ^ key.Bytes[(2049 + e.HuffmanSize) % 7], split[1024]);
  // Opening each file once checks that every span shape opens before the full reads below.
  for (const char* name : {"whole", "split", "big", "noise"}) {
    ArchiveStream s;
    ASSERT_EQ(ArchiveStreamOpen(&s, &archive_, name, 0), 0) << name;
    ArchiveStreamClose(&s);
  }
  EXPECT_EQ(ReadAll("whole"), whole);
  EXPECT_EQ(ReadAll("split"), split);
  EXPECT_EQ(ReadAll("big"), big);
  EXPECT_EQ(ReadAll("noise"), bigNoise);
}

TEST_F(ArchiveStreamTest, LzUnderPartialHuffmanSpan) {
  const Bytes data = NoiseBytes(6000, 12);  // its LZ stream is longer than 2 KiB
  ArchiveWriteOptions options = KeyedOptions("K3y9", ArchiveCodingLzHuffman);
  options.HuffmanSpan = 1;
  Build({File("f", data), File("short", TextBytes(300))}, options);
  ArchiveFileEntry e;
  ArchiveKey key = FileKey("f", &e);
  Bytes lz = LzEncode(data.data(), data.size());
  ASSERT_EQ(e.LzSize, lz.size());
  // An LZ stream over 2048 bytes makes the span partial, so an uncoded LZ middle follows the code.
  ASSERT_GT(lz.size(), 2048u);
  Bytes middle = StoredBytes(e, e.HuffmanSize, 3);
  for (size_t j = 0; j < 3; j++) {
    // The middle starts right after the 1 KiB head of the LZ stream, so its byte j is lz[1024 +
    // j].
    EXPECT_EQ(middle[j] ^ key.Bytes[(6000 + e.HuffmanSize + j) % 7], lz[1024 + j]);
  }
  EXPECT_EQ(ReadAll("f"), data);
  EXPECT_EQ(ReadAll("short"), TextBytes(300));
}

TEST_F(ArchiveStreamTest, ReadsSeeksAndTheEndOfFile) {
  const Bytes data = TextBytes(130);
  // The same reads and seeks run on a stored file and on an LZ plus Huffman coded one; the archive
  // is rebuilt each pass.
  for (int coding : {ArchiveCodingStore, ArchiveCodingLzHuffman}) {
    Build({File("f", data)}, KeyedOptions("K3y9", coding));
    ArchiveStream s;
    ASSERT_EQ(ArchiveStreamOpen(&s, &archive_, "f", 0), 0);
    Bytes buf(100);
    ArchiveStreamSeek(&s, 100, 0);
    // Asking for 100 bytes at offset 100 of a 130-byte file returns only the last 30.
    EXPECT_EQ(ArchiveStreamRead(&s, buf.data(), 100), 30u);
    EXPECT_EQ(Bytes(buf.begin(), buf.begin() + 30), Bytes(data.begin() + 100, data.end()));
    EXPECT_EQ(ArchiveStreamEof(&s), 0);  // reaching the end exactly leaves the flag clear
    // Only a read that finds no bytes left sets the end flag.
    EXPECT_EQ(ArchiveStreamRead(&s, buf.data(), 100), 0u);
    EXPECT_EQ(ArchiveStreamEof(&s), 1);
    EXPECT_EQ(ArchiveStreamRead(&s, buf.data(), 100), 0u);
    // A seek before the start stops at 0 and clears the end flag.
    ArchiveStreamSeek(&s, -5, 0);
    EXPECT_EQ(ArchiveStreamEof(&s), 0);
    EXPECT_EQ(ArchiveStreamTell(&s), 0u);
    // A seek past the end stops at the size, 130.
    ArchiveStreamSeek(&s, 10, 2);
    EXPECT_EQ(ArchiveStreamTell(&s), 130u);
    ArchiveStreamSeek(&s, -30, 2);
    // -30 from the end gives 100; -1000 from there stops at 0.
    ArchiveStreamSeek(&s, -1000, 1);
    EXPECT_EQ(ArchiveStreamTell(&s), 0u);
    ArchiveStreamSeek(&s, 7, 9);  // any other origin counts from the start
    EXPECT_EQ(ArchiveStreamTell(&s), 7u);
    EXPECT_EQ(ArchiveStreamIdleCheck(&s), 1);
    ArchiveStreamClose(&s);
    CloseArchive(&archive_);
  }
}

TEST_F(ArchiveStreamTest, TwoStreamsReadIndependently) {
  const Bytes a = NoiseBytes(500, 1), b = NoiseBytes(700, 2);
  Build({File("a", a), File("b", b)}, KeyedOptions("K3y9", ArchiveCodingStore));
  ArchiveStream sa, sb;
  ASSERT_EQ(ArchiveStreamOpen(&sa, &archive_, "a", 0), 0);
  ASSERT_EQ(ArchiveStreamOpen(&sb, &archive_, "b", 0), 0);
  Bytes outA, outB;
  // The two streams read in different chunk sizes (37 and 23) in turns, so each must keep its own
  // position; the loop ends once both return nothing.
  unsigned char buf[37];
  for (;;) {
    size_t na = ArchiveStreamRead(&sa, buf, sizeof buf);
    outA.insert(outA.end(), buf, buf + na);
    size_t nb = ArchiveStreamRead(&sb, buf, 23);
    outB.insert(outB.end(), buf, buf + nb);
    if (na == 0 && nb == 0) break;
  }
  EXPECT_EQ(outA, a);
  EXPECT_EQ(outB, b);
  ArchiveStreamClose(&sa);
  ArchiveStreamClose(&sb);
}

TEST_F(ArchiveStreamTest, EmptyFilesAndMissingFiles) {
  Build({File("empty", {}), Folder("dir", {})}, KeyedOptions("K3y9"));
  ArchiveStream s;
  ASSERT_EQ(ArchiveStreamOpen(&s, &archive_, "empty", 0), 0);
  unsigned char b;
  // An empty file's first read already finds no bytes and sets the end flag.
  EXPECT_EQ(ArchiveStreamRead(&s, &b, 1), 0u);
  EXPECT_EQ(ArchiveStreamEof(&s), 1);
  ArchiveStreamClose(&s);
  // A missing name and a folder name both fail to open, and the failed open leaves OwnFile null.
  EXPECT_EQ(ArchiveStreamOpen(&s, &archive_, "missing", 0), -1);
  EXPECT_EQ(ArchiveStreamOpen(&s, &archive_, "dir", 0), -1);
  EXPECT_EQ(s.OwnFile, nullptr);
}

}  // namespace
