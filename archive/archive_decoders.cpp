/*
 * Decodes the archive's two stream formats into a buffer the caller supplies. LzDecode reads a
 * 9-byte header, then copies literals and back-references, using CopyMatch for runs that overlap
 * their source. HuffmanDecode reads its header most significant bit first through ReadHuffmanBits
 * and rebuilds the code tree from the 256 weights with BuildHuffmanTree. It then decodes the body
 * least significant bit first through CodedBits, looking up the first 9 bits of a code in a table
 * and walking the tree bit by bit for the rest.
 */
#include "archive/archive_decoders.h"

#include <cstring>

namespace {

uint32_t LoadU32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Copies `length` bytes from `distance` back, as a byte-by-byte copy would:
// when the source overlaps the destination the last `distance` bytes repeat.
// Each block is copied from the start of the pattern and doubles what is
// already repeated, so no block overlaps its own source.
void CopyMatch(unsigned char* out, size_t distance, size_t length) {
  const unsigned char* from = out - distance;
  size_t copied = 0;
  while (copied < length) {
    // Before out+copied the pattern is already distance+copied bytes long, so this block's source
    // [from, out+copied) ends where the block starts. Example: distance 2, length 7 copies blocks
    // of 2, then 4, then the 1 byte left.
    size_t block = distance + copied;
    if (block > length - copied) block = length - copied;
    std::memcpy(out + copied, from, block);
    copied += block;
  }
}

enum { HuffmanTableBits = 9 };
// Near the end the table's 9-bit look-ahead could pass the coded data.
constexpr uint64_t HuffmanBitwiseTail = 17;

// Reads the coded bits, least significant bit of each byte first.
struct CodedBits {
  const unsigned char* Data;
  uint64_t TotalBits;
  uint64_t Position;

  int Next() {
    uint64_t p = Position++;
    return (Data[p >> 3] >> (p & 7)) & 1;
  }
  // Looks ahead without moving Position. The first bit goes in bit 0, the same layout as Low9, so
  // the value indexes the table directly; bits past TotalBits read as 0.
  uint32_t Peek9() const {
    uint32_t v = 0;
    for (int i = 0; i < HuffmanTableBits; i++) {
      uint64_t p = Position + i;
      if (p >= TotalBits) break;
      v |= static_cast<uint32_t>((Data[p >> 3] >> (p & 7)) & 1) << i;
    }
    return v;
  }
};

}  // namespace

void BuildHuffmanTree(const uint16_t* weights, HuffmanNode* nodes) {
  for (int i = 0; i < HuffmanNodes; i++) {
    nodes[i].Weight = i < HuffmanLeaves ? weights[i] : 0;
    nodes[i].Parent = -1;
    nodes[i].Child[0] = nodes[i].Child[1] = -1;
    nodes[i].Bit = 0;
    nodes[i].Depth = 0;
    nodes[i].Low9 = 0;
  }
  // A merge takes the two parentless nodes that come first by weight and then
  // by index, so a heap ordered that way gives the same tree as scanning.
  auto before = [nodes](int x, int y) {
    return nodes[x].Weight < nodes[y].Weight || (nodes[x].Weight == nodes[y].Weight && x < y);
  };
  int heap[HuffmanLeaves];
  int count = 0;
  auto push = [&](int node) {
    int k = count++;
    while (k > 0 && before(node, heap[(k - 1) / 2])) {
      heap[k] = heap[(k - 1) / 2];
      k = (k - 1) / 2;
    }
    heap[k] = node;
  };
  auto pop = [&]() {
    int top = heap[0];
    int last = heap[--count];
    int k = 0;
    for (;;) {
      int child = 2 * k + 1;
      if (child >= count) break;
      if (child + 1 < count && before(heap[child + 1], heap[child])) child++;
      if (!before(heap[child], last)) break;
      heap[k] = heap[child];
      k = child;
    }
    heap[k] = last;
    return top;
  };
  for (int i = 0; i < HuffmanLeaves; i++) push(i);
  // There are 255 merges filling nodes 256..510, so the last merge is the root. The node popped
  // first takes bit 0.
  for (int n = HuffmanLeaves; n < HuffmanNodes; n++) {
    int a = pop();
    int b = pop();
    nodes[n].Weight = nodes[a].Weight + nodes[b].Weight;
    nodes[n].Child[0] = a;
    nodes[n].Child[1] = b;
    nodes[a].Parent = n;
    nodes[a].Bit = 0;
    nodes[b].Parent = n;
    nodes[b].Bit = 1;
    push(n);
  }
  // Parents come after their children, so one pass downwards sets every code.
  for (int i = HuffmanRoot - 1; i >= 0; i--) {
    const HuffmanNode& p = nodes[nodes[i].Parent];
    nodes[i].Depth = p.Depth + 1;
    nodes[i].Low9 = p.Low9;
    // Only the first 9 bits are kept, so deeper codes share the Low9 of their depth-9 ancestor.
    // Example: root, then bit 1, then bit 0 gives Depth 2 and Low9 1.
    if (p.Depth < HuffmanTableBits) nodes[i].Low9 |= static_cast<uint32_t>(nodes[i].Bit) << p.Depth;
  }
}

int64_t LzDecode(const unsigned char* coded, size_t codedSize, unsigned char* destination,
                 size_t capacity) {
  if (coded == nullptr || codedSize < LzHeaderSize) return -1;
  // Header: bytes 0-3 hold the decoded size, bytes 4-7 the stored size of the whole stream
  // including the header, and byte 8 the escape value.
  uint32_t decodedSize = LoadU32(coded);
  uint32_t storedSize = LoadU32(coded + 4);
  if (storedSize < LzHeaderSize || storedSize > codedSize) return -1;
  // A claimed size that the body could not reach even as all longest matches is refused before the
  // caller allocates for it.
  if (decodedSize > (storedSize - LzHeaderSize) * LzMaxExpansion) return -1;
  if (destination == nullptr) return decodedSize;
  if (capacity < decodedSize) return -1;
  const unsigned char escape = coded[8];
  const unsigned char* in = coded + LzHeaderSize;
  const unsigned char* end = coded + storedSize;
  size_t written = 0;
  while (in < end) {
    unsigned char b = *in++;
    if (b != escape) {
      if (written >= decodedSize) return -1;
      destination[written++] = b;
      continue;
    }
    if (in >= end) return -1;
    unsigned char c = *in++;
    if (c == escape) {
      if (written >= decodedSize) return -1;
      destination[written++] = escape;
      continue;
    }
    // Match codes at or above the escape value are stored one higher so they never equal it; this
    // undoes that. Example: escape 0x10 and code byte 0x2A give c = 0x29, which means length 9, no
    // extra byte, and width 2.
    if (c > escape) c--;
    // Bits 3-7 hold the length minus 4. Bit 2 adds one byte worth 32 per unit, so the longest
    // match is 35 + 255*32 = 8195.
    size_t length = (c >> 3) + 4;
    if (c & 4) {
      if (in >= end) return -1;
      length += static_cast<size_t>(*in++) * 32;
    }
    int width = (c & 3) + 1;
    if (width > 3 || end - in < width) return -1;
    size_t offset = 0;
    for (int i = 0; i < width; i++) offset |= static_cast<size_t>(*in++) << (8 * i);
    size_t distance = offset + 1;
    // The copy must not reach before the first byte written, and it must fit in what is left of
    // decodedSize.
    if (distance > written || length > decodedSize - written) return -1;
    CopyMatch(destination + written, distance, length);
    written += length;
  }
  if (written != decodedSize) return -1;
  return decodedSize;
}

// Bits are read from bit 7 of each byte down, and the first bit read becomes the highest of the
// `count` result bits. Past Size, bits read as 0 and Overrun is set, so a caller can read a whole
// header and check once.
uint64_t ReadHuffmanBits(HuffmanBitReader* state, int count) {
  uint64_t result = 0;
  for (int j = 0; j < count; j++) {
    uint64_t bit = 0;
    if (state->ByteIndex < state->Size) {
      bit = (state->Data[state->ByteIndex] >> (7 - state->BitIndex)) & 1;
    } else {
      state->Overrun = true;
    }
    result |= bit << (count - 1 - j);
    if (++state->BitIndex == 8) {
      state->BitIndex = 0;
      state->ByteIndex++;
    }
  }
  return result;
}

int64_t HuffmanDecode(const unsigned char* coded, size_t codedSize, unsigned char* destination,
                      size_t capacity) {
  if (coded == nullptr) return -1;
  HuffmanBitReader reader;
  reader.Data = coded;
  reader.Size = codedSize;
  int a = static_cast<int>(ReadHuffmanBits(&reader, 6));
  uint64_t decodedSize = ReadHuffmanBits(&reader, a + 1);
  int c = static_cast<int>(ReadHuffmanBits(&reader, 6));
  ReadHuffmanBits(&reader, c + 1);  // size of the coded data: not needed
  uint16_t weights[HuffmanLeaves];
  // Each weight is a 3-bit width code d, a sign bit, and a value of (d+1)*2 bits. The first weight
  // is absolute; each later one is a difference from the one before, modulo 2^16.
  int d = static_cast<int>(ReadHuffmanBits(&reader, 3));
  ReadHuffmanBits(&reader, 1);  // the first weight's sign does not count
  weights[0] = static_cast<uint16_t>(ReadHuffmanBits(&reader, (d + 1) * 2));
  for (int i = 1; i < HuffmanLeaves; i++) {
    d = static_cast<int>(ReadHuffmanBits(&reader, 3));
    uint64_t minus = ReadHuffmanBits(&reader, 1);
    uint16_t v = static_cast<uint16_t>(ReadHuffmanBits(&reader, (d + 1) * 2));
    weights[i] = static_cast<uint16_t>(minus ? weights[i - 1] - v : weights[i - 1] + v);
  }
  if (reader.Overrun) return -1;
  uint64_t headerBytes = reader.ByteIndex + (reader.BitIndex != 0 ? 1 : 0);
  uint64_t codedBytes = codedSize - headerBytes;
  // Every byte takes at least one coded bit.
  if (decodedSize > 0xFFFFFFFFu || decodedSize > codedBytes * 8) return -1;
  if (destination == nullptr) return static_cast<int64_t>(decodedSize);
  if (decodedSize == 0) return 0;
  if (capacity < decodedSize) return -1;

  HuffmanNode nodes[HuffmanNodes];
  BuildHuffmanTree(weights, nodes);
  uint16_t table[1 << HuffmanTableBits];
  bool filled[1 << HuffmanTableBits] = {};
  // Node indexes rise from child to parent, so in index order the first node to claim a slot is
  // the deepest one on that 9-bit path. That is either the leaf the path ends in, or the depth-9
  // node from which decoding goes on bit by bit. The root is left out because it would claim every
  // slot.
  for (int n = 0; n < HuffmanRoot; n++) {
    int depth = nodes[n].Depth;
    if (depth > HuffmanTableBits) continue;
    for (uint32_t k = 0; k < (1u << (HuffmanTableBits - depth)); k++) {
      uint32_t i = nodes[n].Low9 | (k << depth);
      if (!filled[i]) {
        filled[i] = true;
        table[i] = static_cast<uint16_t>(n);
      }
    }
  }

  CodedBits bits{coded + headerBytes, codedBytes * 8, 0};
  uint64_t written = 0;
  while (written < decodedSize) {
    int node = HuffmanRoot;
    // The table is used only while more than HuffmanBitwiseTail bytes remain. The last bytes are
    // decoded bit by bit from the root.
    if (decodedSize - written > HuffmanBitwiseTail) {
      node = table[bits.Peek9()];
      bits.Position += nodes[node].Depth;
      // The peek reads missing bits as 0, so a code that runs past the body is caught here.
      if (bits.Position > bits.TotalBits) return -1;
    }
    while (node >= HuffmanLeaves) {
      if (bits.Position >= bits.TotalBits) return -1;
      node = nodes[node].Child[bits.Next()];
    }
    destination[written++] = static_cast<unsigned char>(node);
  }
  return static_cast<int64_t>(decodedSize);
}
