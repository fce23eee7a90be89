// The LZ and Huffman decoders against streams written by hand, and the
// packer's encoders against the decoders.
#include "archive/archive_decoders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "archive/archive_encoders.h"
#include "archive_test_support.h"

namespace {

using archive_test::Bytes;
using archive_test::NoiseBytes;
using archive_test::TextBytes;

Bytes LzStream(uint32_t decodedSize, unsigned char escape, const Bytes& body) {
  Bytes s(9 + body.size());
  uint32_t stored = static_cast<uint32_t>(s.size());
  for (int i = 0; i < 4; i++) {
    s[i] = static_cast<unsigned char>(decodedSize >> (8 * i));
    s[4 + i] = static_cast<unsigned char>(stored >> (8 * i));
  }
  s[8] = escape;
  std::copy(body.begin(), body.end(), s.begin() + 9);
  return s;
}

// Decodes into a buffer of exactly the reported size; -1 results give an empty vector.
bool DecodeLz(const Bytes& stream, Bytes* out) {
  int64_t n = LzDecode(stream.data(), stream.size(), nullptr, 0);
  if (n < 0) return false;
  out->assign(static_cast<size_t>(n), 0);
  return LzDecode(stream.data(), stream.size(), out->data(), out->size()) == n;
}

Bytes Str(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct LzCase {
  const char* Name;
  Bytes Stream;
  Bytes Expected;
};

TEST(ArchiveLzTest, DecodesHandWrittenStreams) {
  Bytes numbered;
  for (int i = 0; i < 300; i++)
    numbered.push_back(static_cast<unsigned char>(i * 2 + 1));  // odd: never the escape 0
  Bytes numberedThenMatch = numbered;
  for (int i = 0; i < 5; i++) numberedThenMatch.push_back(numbered[40 + i]);
  Bytes numberedBody = numbered;
  // Length 5, width code 1: code 9, written as 10 above the escape 0.
  numberedBody.insert(numberedBody.end(), {0x00, 0x0A, 0x03, 0x01});

  // "ABCD", 73756 q's from nine 8195-byte matches, then "ABCD" from 73760 back.
  Bytes farBody = Str("ABCDq");
  Bytes farExpected = Str("ABCD");
  farExpected.insert(farExpected.end(), 73756, 'q');
  for (int i = 0; i < 9; i++) farBody.insert(farBody.end(), {0xFF, 0xFC, 0xFF, 0x00});
  farBody.insert(farBody.end(), {0xFF, 0x02, 0x1F, 0x20, 0x01});
  farExpected.insert(farExpected.end(), {'A', 'B', 'C', 'D'});

  const std::vector<LzCase> cases = {
      {"literals", LzStream(3, 0xFF, Str("abc")), Str("abc")},
      {"escaped escape", LzStream(2, 'A', Str("AAB")), Str("AB")},
      {"distance 1, length 10", LzStream(11, 0xFF, {'x', 0xFF, 0x30, 0x00}), Bytes(11, 'x')},
      {"distance 3, length 7", LzStream(10, 0xFF, {'a', 'b', 'c', 0xFF, 0x18, 0x02}),
       Str("abcabcabca")},
      {"code above the escape is decremented", LzStream(11, 0x10, {'x', 0x10, 0x31, 0x00}),
       Bytes(11, 'x')},
      {"code below the escape is kept", LzStream(11, 0xF0, {'x', 0xF0, 0x30, 0x00}),
       Bytes(11, 'x')},
      {"extended length 100", LzStream(101, 0xFF, {'z', 0xFF, 0x04, 0x03, 0x00}), Bytes(101, 'z')},
      {"longest match 8195", LzStream(8196, 0xFF, {'m', 0xFF, 0xFC, 0xFF, 0x00}), Bytes(8196, 'm')},
      {"two-byte offset", LzStream(305, 0x00, numberedBody), numberedThenMatch},
      {"three-byte offset", LzStream(static_cast<uint32_t>(farExpected.size()), 0xFF, farBody),
       farExpected},
      {"empty output", LzStream(0, 0x55, {}), {}},
  };
  for (const LzCase& c : cases) {
    Bytes out;
    ASSERT_TRUE(DecodeLz(c.Stream, &out)) << c.Name;
    EXPECT_EQ(out, c.Expected) << c.Name;
  }
}

TEST(ArchiveLzTest, RejectsStreamsThatDoNotDecodeToTheirHeader) {
  struct Bad {
    const char* Name;
    Bytes Stream;
  };
  Bytes tooLong = LzStream(3, 0xFF, Str("abc"));
  tooLong[4] = 40;  // stored size past the buffer
  Bytes tooShort = LzStream(3, 0xFF, Str("abc"));
  tooShort[4] = 8;  // stored size below the header
  const std::vector<Bad> cases = {
      {"match before the start", LzStream(5, 0xFF, {'a', 0xFF, 0x00, 0x04})},
      {"offset width code 3", LzStream(5, 0xFF, {'a', 0xFF, 0x03, 0x00, 0x00, 0x00, 0x00})},
      {"escape at the end", LzStream(2, 0xFF, {'a', 0xFF})},
      {"offset cut off", LzStream(20, 0xFF, {'a', 0xFF, 0x01, 0x00})},
      {"extension byte cut off", LzStream(20, 0xFF, {'a', 0xFF, 0x04})},
      {"more output than the header", LzStream(2, 0xFF, Str("abc"))},
      {"less output than the header", LzStream(4, 0xFF, Str("abc"))},
      {"match past the header's size", LzStream(5, 0xFF, {'a', 0xFF, 0x30, 0x00})},
      {"stored size past the buffer", tooLong},
      {"stored size below the header", tooShort},
      {"header cut off", Bytes{3, 0, 0, 0, 12}},
  };
  for (const Bad& c : cases) {
    Bytes out(64, 0xEE);
    EXPECT_EQ(LzDecode(c.Stream.data(), c.Stream.size(), out.data(), out.size()), -1) << c.Name;
  }
  // A destination smaller than the header's size is refused before anything is written.
  Bytes stream = LzStream(3, 0xFF, Str("abc"));
  Bytes small(2, 0xEE);
  EXPECT_EQ(LzDecode(stream.data(), stream.size(), small.data(), small.size()), -1);
  EXPECT_EQ(small, Bytes(2, 0xEE));
}

// ---- Huffman ----------------------------------------------------------------------

// Writes header fields the format's way: most significant bit first.
struct BitWriter {
  Bytes Out;
  int Used = 8;
  size_t Bits = 0;
  void Put(uint64_t value, int count) {
    for (int i = count - 1; i >= 0; i--) {
      if (Used == 8) {
        Out.push_back(0);
        Used = 0;
      }
      if ((value >> i) & 1) Out.back() |= static_cast<unsigned char>(0x80 >> Used);
      Used++;
      Bits++;
    }
  }
};

int Width(uint64_t v) {
  int n = 1;
  while (n < 64 && (v >> n) != 0) n++;
  return n;
}

// A header with the given weights, written as the first weight and differences.
BitWriter HuffmanHeader(uint64_t decodedSize, uint64_t codedSize, const uint16_t* weights,
                        int signBit = 0) {
  BitWriter w;
  w.Put(static_cast<uint64_t>(Width(decodedSize) - 1), 6);
  w.Put(decodedSize, Width(decodedSize));
  w.Put(static_cast<uint64_t>(Width(codedSize) - 1), 6);
  w.Put(codedSize, Width(codedSize));
  w.Put(7, 3);
  w.Put(static_cast<uint64_t>(signBit), 1);
  w.Put(weights[0], 16);
  for (int i = 1; i < 256; i++) {
    int delta = weights[i] - weights[i - 1];
    w.Put(7, 3);
    w.Put(delta < 0 ? 1 : 0, 1);
    w.Put(static_cast<uint64_t>(delta < 0 ? -delta : delta), 16);
  }
  return w;
}

unsigned char ReverseBits(unsigned char b) {
  unsigned char r = 0;
  for (int i = 0; i < 8; i++) r |= static_cast<unsigned char>(((b >> i) & 1) << (7 - i));
  return r;
}

bool DecodeHuffman(const Bytes& stream, Bytes* out) {
  int64_t n = HuffmanDecode(stream.data(), stream.size(), nullptr, 0);
  if (n < 0) return false;
  out->assign(static_cast<size_t>(n), 0);
  return HuffmanDecode(stream.data(), stream.size(), out->data(), out->size()) == n;
}

// With 256 equal weights the first merges pair the lowest leaves, which makes
// every code the byte's own bits from the highest down; the coded bits are read
// lowest first, so each coded byte is the data byte with its bits reversed.
TEST(ArchiveHuffmanTest, EqualAndZeroWeightsGiveTheByteBitsAsCodes) {
  for (uint16_t weight : {uint16_t{1}, uint16_t{0}, uint16_t{777}}) {
    uint16_t weights[256];
    for (uint16_t& w : weights) w = weight;
    for (size_t length : {1u, 16u, 17u, 18u, 40u}) {
      Bytes data = NoiseBytes(length, static_cast<uint32_t>(length + weight));
      BitWriter header = HuffmanHeader(length, length, weights);
      Bytes stream = header.Out;
      for (unsigned char b : data) stream.push_back(ReverseBits(b));
      Bytes out;
      ASSERT_TRUE(DecodeHuffman(stream, &out)) << "weight " << weight << " length " << length;
      EXPECT_EQ(out, data) << "weight " << weight << " length " << length;
    }
  }
}

TEST(ArchiveHuffmanTest, HeaderEndingInsideAByteStartsTheCodeAtTheNextByte) {
  uint16_t weights[256];
  for (uint16_t& w : weights) w = 3;
  BitWriter header = HuffmanHeader(17, 17, weights);
  ASSERT_NE(header.Bits % 8, 0u);
  // Fill the unused rest of the last header byte: it must not be read as code.
  header.Out.back() |= static_cast<unsigned char>(0xFF >> (header.Bits % 8));
  Bytes data = NoiseBytes(17, 5);
  Bytes stream = header.Out;
  for (unsigned char b : data) stream.push_back(ReverseBits(b));
  Bytes out;
  ASSERT_TRUE(DecodeHuffman(stream, &out));
  EXPECT_EQ(out, data);
}

TEST(ArchiveHuffmanTest, FirstWeightSignIsIgnoredAndDifferencesWrap) {
  uint16_t equal[256];
  for (uint16_t& w : equal) w = 9;
  Bytes data = NoiseBytes(30, 1);
  Bytes code;
  for (unsigned char b : data) code.push_back(ReverseBits(b));
  Bytes stream = HuffmanHeader(30, 30, equal, 1).Out;
  stream.insert(stream.end(), code.begin(), code.end());
  Bytes out;
  ASSERT_TRUE(DecodeHuffman(stream, &out));
  EXPECT_EQ(out, data);

  // Weight 0 then 65535: once as 0 - 1 wrapping, once as 0 + 65535.
  BitWriter wrapped;
  wrapped.Put(4, 6);
  wrapped.Put(30, 5);
  wrapped.Put(4, 6);
  wrapped.Put(30, 5);
  wrapped.Put(0, 3);
  wrapped.Put(0, 1);
  wrapped.Put(0, 2);
  wrapped.Put(0, 3);
  wrapped.Put(1, 1);
  wrapped.Put(1, 2);
  for (int i = 2; i < 256; i++) wrapped.Put(0, 6);
  uint16_t direct[256];
  direct[0] = 0;
  for (int i = 1; i < 256; i++) direct[i] = 65535;
  Bytes a = wrapped.Out, b = HuffmanHeader(30, 30, direct).Out;
  Bytes noise = NoiseBytes(40, 9);
  a.insert(a.end(), noise.begin(), noise.end());
  b.insert(b.end(), noise.begin(), noise.end());
  Bytes outA, outB;
  ASSERT_TRUE(DecodeHuffman(a, &outA));
  ASSERT_TRUE(DecodeHuffman(b, &outB));
  EXPECT_EQ(outA, outB);
}

TEST(ArchiveHuffmanTest, EncoderOutputDecodesAroundTheTableLimit) {
  std::vector<Bytes> inputs;
  for (size_t n : {0u, 1u, 2u, 16u, 17u, 18u, 19u, 40u, 1000u}) inputs.push_back(NoiseBytes(n, 3));
  for (size_t n : {1u, 17u, 18u, 5000u}) inputs.push_back(Bytes(n, 'k'));
  inputs.push_back(TextBytes(20000));
  // Strongly skewed counts give codes far longer than the 9-bit table.
  Bytes skewed;
  for (int v = 0; v < 256; v++) {
    size_t count = v < 20 ? (size_t{1} << (20 - v)) / 64 + 1 : 1;
    skewed.insert(skewed.end(), count, static_cast<unsigned char>(v));
  }
  inputs.push_back(skewed);
  for (const Bytes& data : inputs) {
    Bytes stream = HuffmanEncode(data.data(), data.size());
    Bytes out;
    ASSERT_TRUE(DecodeHuffman(stream, &out)) << data.size();
    EXPECT_EQ(out, data) << data.size();
  }
}

// The tree as the format describes it: each merge scans the parentless nodes
// for the smallest weight (lowest index first), then for the next smallest.
void ScanHuffmanTree(const uint16_t* weights, int* parent, int* bit) {
  uint64_t weight[511];
  for (int i = 0; i < 511; i++) {
    weight[i] = i < 256 ? weights[i] : 0;
    parent[i] = -1;
  }
  for (int n = 256; n < 511; n++) {
    int a = -1, b = -1;
    for (int i = 0; i < n; i++) {
      if (parent[i] == -1 && (a == -1 || weight[i] < weight[a])) a = i;
    }
    for (int i = 0; i < n; i++) {
      if (parent[i] == -1 && i != a && (b == -1 || weight[i] < weight[b])) b = i;
    }
    weight[n] = weight[a] + weight[b];
    parent[a] = parent[b] = n;
    bit[a] = 0;
    bit[b] = 1;
  }
}

TEST(ArchiveHuffmanTest, TreeMatchesTheScanningConstruction) {
  std::vector<std::vector<uint16_t>> sets;
  sets.push_back(std::vector<uint16_t>(256, 0));
  sets.push_back(std::vector<uint16_t>(256, 65535));
  for (uint32_t seed : {1u, 2u, 3u}) {
    Bytes noise = NoiseBytes(512, seed);
    std::vector<uint16_t> w(256);
    for (int i = 0; i < 256; i++) {
      // Few distinct values make many ties; the last set spans the whole range.
      w[i] = seed == 3 ? static_cast<uint16_t>(noise[2 * i] << 8 | noise[2 * i + 1])
                       : static_cast<uint16_t>(noise[i] % (seed * 3));
    }
    sets.push_back(w);
  }
  for (const auto& w : sets) {
    int parent[511], bit[511];
    ScanHuffmanTree(w.data(), parent, bit);
    HuffmanNode nodes[HuffmanNodes];
    BuildHuffmanTree(w.data(), nodes);
    for (int i = 0; i < HuffmanRoot; i++) {
      ASSERT_EQ(nodes[i].Parent, parent[i]) << i;
      ASSERT_EQ(nodes[i].Bit, bit[i]) << i;
    }
  }
}

TEST(ArchiveHuffmanTest, RejectsTruncatedAndOversizedStreams) {
  Bytes data = TextBytes(3000);
  Bytes stream = HuffmanEncode(data.data(), data.size());
  Bytes out(data.size(), 0);
  // Code cut short, header cut short.
  for (size_t keep : {stream.size() - 1, stream.size() / 2, size_t{100}, size_t{3}, size_t{0}}) {
    EXPECT_EQ(HuffmanDecode(stream.data(), keep, out.data(), out.size()), -1) << keep;
  }
  // A destination smaller than the decoded size.
  EXPECT_EQ(HuffmanDecode(stream.data(), stream.size(), out.data(), out.size() - 1), -1);
  // A decoded size that the coded bytes cannot hold (each byte takes a bit at least).
  uint16_t weights[256] = {};
  Bytes huge = HuffmanHeader(1000, 2, weights).Out;
  huge.push_back(0);
  huge.push_back(0);
  EXPECT_EQ(HuffmanDecode(huge.data(), huge.size(), nullptr, 0), -1);
}

TEST(ArchiveHuffmanTest, ReadsHeaderBitsMostSignificantFirst) {
  const unsigned char bytes[] = {0xA5, 0x3C};
  HuffmanBitReader r;
  r.Data = bytes;
  r.Size = sizeof bytes;
  EXPECT_EQ(ReadHuffmanBits(&r, 0), 0u);
  EXPECT_EQ(ReadHuffmanBits(&r, 3), 0x5u);   // 101
  EXPECT_EQ(ReadHuffmanBits(&r, 7), 0x14u);  // 00101 and then 00 from the next byte
  EXPECT_EQ(r.ByteIndex, 1u);
  EXPECT_EQ(r.BitIndex, 2);
  EXPECT_FALSE(r.Overrun);
  ReadHuffmanBits(&r, 7);
  EXPECT_TRUE(r.Overrun);
}

// ---- the encoders against the decoders ----------------------------------------------

TEST(ArchiveLzTest, EncoderOutputDecodes) {
  std::vector<Bytes> inputs = {
      {}, Bytes(1, 0), Bytes(5, 7), NoiseBytes(1000, 2), TextBytes(50000), Bytes(20000, 0xAB)};
  // Every byte value present, so the escape byte itself has to be escaped.
  Bytes all;
  for (int r = 0; r < 4; r++) {
    for (int v = 0; v < 256; v++) all.push_back(static_cast<unsigned char>(v));
  }
  inputs.push_back(all);
  // Repeats further back than 65536 bytes need three-byte offsets.
  Bytes far = NoiseBytes(70000, 11);
  Bytes head(far.begin(), far.begin() + 3000);
  far.insert(far.end(), head.begin(), head.end());
  inputs.push_back(far);
  for (const Bytes& data : inputs) {
    Bytes stream = LzEncode(data.data(), data.size());
    Bytes out;
    ASSERT_TRUE(DecodeLz(stream, &out)) << data.size();
    EXPECT_EQ(out, data) << data.size();
  }
  Bytes repetitive = TextBytes(50000);
  EXPECT_LT(LzEncode(repetitive.data(), repetitive.size()).size(), repetitive.size() / 4);
}

}  // namespace
