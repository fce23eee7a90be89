// The archive's two decoders: an LZ coder with an escape byte, and a static
// Huffman coder whose tree is rebuilt from 256 weights in a bit-packed header.
// Both work on whole buffers. Called without a destination they only report the
// decoded size, so the caller can allocate first.
//
// Archives are outside input: both decoders check their input against the
// buffers they are given and return -1 for anything that does not decode to
// exactly the size in its header.
#pragma once

#include <cstddef>
#include <cstdint>

enum { LzHeaderSize = 9 };
// Longest match: 3 body bytes copy at most 8195 bytes.
constexpr uint64_t LzMaxExpansion = 2732;

// Decoded size from the header, or -1. With a destination (of `capacity` bytes,
// at least the decoded size) it writes exactly the decoded bytes.
int64_t LzDecode(const unsigned char* coded, size_t codedSize, unsigned char* destination,
                 size_t capacity);

enum { HuffmanLeaves = 256, HuffmanNodes = 511, HuffmanRoot = 510 };

// One node of the code tree: 0-255 are the leaves of the byte values, 256-510
// the merges in the order they are made, 510 the root.
struct HuffmanNode {
  uint64_t Weight;
  int Parent;
  int Child[2];
  int Bit;        // the bit that leads here from the parent
  int Depth;      // length of the code in bits
  uint32_t Low9;  // the first up to 9 bits of the code, first bit in bit 0
};

// Builds the tree both the decoder and the packer use: each merge takes the two
// parentless nodes of the smallest weight, the lower index first on equal weights.
void BuildHuffmanTree(const uint16_t* weights, HuffmanNode* nodes);

struct HuffmanBitReader {
  const unsigned char* Data = nullptr;
  size_t Size = 0;
  uint64_t ByteIndex = 0;
  int BitIndex = 0;      // 0..7 within the byte
  bool Overrun = false;  // a bit past the end was asked for (read as 0)
};

// The next `count` (0..64) bits, the first one read as the most significant.
uint64_t ReadHuffmanBits(HuffmanBitReader* state, int count);

// Decoded size from the header, or -1. With a destination (of `capacity` bytes,
// at least the decoded size) it writes exactly that many bytes.
int64_t HuffmanDecode(const unsigned char* coded, size_t codedSize, unsigned char* destination,
                      size_t capacity);
