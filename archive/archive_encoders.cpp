/*
 * Produces the streams that LzDecode and HuffmanDecode read back. LzEncode chooses the least used
 * byte value as its escape and finds matches through hash chains over 4-byte prefixes. It emits a
 * match only when the match is shorter than its bytes as literals, and it fills the header's sizes
 * last. HuffmanEncode scales byte counts to 16-bit weights and builds the tree with the decoder's
 * own BuildHuffmanTree. It writes the header most significant bit first and packs each code least
 * significant bit first.
 */
#include "archive/archive_encoders.h"

#include <cstdint>
#include <cstring>

#include "archive/archive_decoders.h"

namespace {

// LzMaxMatch is 4 + 31 + 255*32, the most the code byte and its extra byte can express. The 2^20
// window keeps every offset within 3 bytes.
enum {
  LzMinMatch = 4,
  LzMaxMatch = 8195,
  LzMaxHashBits = 16,
  LzWindowBits = 20,  // how far back the packer looks; the format reaches 16 MiB
  LzChainDepth = 48,
};

void PutU32(std::vector<unsigned char>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

uint32_t HashFour(const unsigned char* p, int bits) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return (v * 2654435761u) >> (32 - bits);
}

int OffsetWidth(size_t offset) { return offset < 0x100 ? 1 : offset < 0x10000 ? 2 : 3; }

// Bytes a match takes in the body.
size_t MatchCost(size_t length, size_t distance) {
  // Counts the escape byte, the code byte, an extra length byte from length 36 on, and the offset
  // bytes. Example: length 4 at distance 300 costs 2 + 0 + 2 = 4, no gain over 4 literals, so it
  // is rejected; length 5 is taken.
  return 2 + (length - LzMinMatch >= 32 ? 1 : 0) + OffsetWidth(distance - 1);
}

// Writes bits the header's way: the most significant bit first.
struct HeaderBitWriter {
  std::vector<unsigned char>& Out;
  int Used = 8;
  void Put(uint64_t value, int count) {
    for (int i = count - 1; i >= 0; i--) {
      if (Used == 8) {
        Out.push_back(0);
        Used = 0;
      }
      if ((value >> i) & 1) Out.back() |= static_cast<unsigned char>(0x80 >> Used);
      Used++;
    }
  }
};

int BitLength(uint64_t v) {
  int n = 0;
  while (v != 0) {
    n++;
    v >>= 1;
  }
  return n;
}

// The 2-bit-unit width field for a weight or difference.
int WidthCode(uint32_t v) {
  int bits = BitLength(v);
  int d = (bits + 1) / 2 - 1;
  return d < 0 ? 0 : d;
}

}  // namespace

std::vector<unsigned char> LzEncode(const unsigned char* data, size_t size) {
  size_t counts[256] = {};
  for (size_t i = 0; i < size; i++) counts[data[i]]++;
  // Ties go to the lowest value. If some value never occurs it becomes the escape, and no literal
  // then needs doubling.
  int escape = 0;
  for (int v = 1; v < 256; v++) {
    if (counts[v] < counts[escape]) escape = v;
  }
  std::vector<unsigned char> out(LzHeaderSize);
  out.reserve(size / 2 + 64);
  out[8] = static_cast<unsigned char>(escape);

  // Positions fit 32 bits: the LZ header holds 32-bit sizes. Small inputs get
  // small hash tables.
  const uint32_t none = 0xFFFFFFFFu;
  int hashBits = 8;
  while (hashBits < LzMaxHashBits && (size_t{1} << hashBits) < size) hashBits++;
  const size_t window = size_t{1} << LzWindowBits;
  std::vector<uint32_t> head(size_t{1} << hashBits, none);
  // `previous` links each position to the older one with the same hash. It is indexed modulo the
  // window, so a smaller input needs only `size` entries.
  std::vector<uint32_t> previous(size < window ? size : window, none);
  auto insert = [&](size_t pos) {
    if (pos + LzMinMatch > size) return;
    uint32_t h = HashFour(data + pos, hashBits);
    previous[pos & (window - 1)] = head[h];
    head[h] = static_cast<uint32_t>(pos);
  };

  size_t pos = 0;
  while (pos < size) {
    size_t bestLength = 0, bestDistance = 0;
    if (pos + LzMinMatch <= size) {
      size_t limit = size - pos < LzMaxMatch ? size - pos : static_cast<size_t>(LzMaxMatch);
      uint32_t candidate = head[HashFour(data + pos, hashBits)];
      for (int depth = 0; depth < LzChainDepth && candidate != none; depth++) {
        size_t c = static_cast<size_t>(candidate);
        size_t distance = pos - c;
        // Chains run from newer to older positions, so once one candidate is outside the window
        // all later ones are too.
        if (distance > window - 1) break;
        if (data[c + bestLength] == data[pos + bestLength]) {
          size_t n = 0;
          while (n < limit && data[c + n] == data[pos + n]) n++;
          if (n > bestLength) {
            bestLength = n;
            bestDistance = distance;
            if (n == limit) break;
          }
        }
        candidate = previous[c & (window - 1)];
      }
    }
    if (bestLength >= LzMinMatch && bestLength > MatchCost(bestLength, bestDistance)) {
      // Example: length 9 at distance 300 with escape 0x10 gives 5<<3 | 1 = 0x29, which is stored
      // as 0x2A because it is at or above the escape.
      size_t code = ((bestLength - LzMinMatch) & 31) << 3;
      bool extended = bestLength - LzMinMatch >= 32;
      if (extended) code |= 4;
      size_t offset = bestDistance - 1;
      int width = OffsetWidth(offset);
      code |= static_cast<size_t>(width - 1);
      // The highest code, 254, becomes 255, so the shift always fits in a byte.
      if (code >= static_cast<size_t>(escape)) code++;
      out.push_back(static_cast<unsigned char>(escape));
      out.push_back(static_cast<unsigned char>(code));
      if (extended) out.push_back(static_cast<unsigned char>((bestLength - LzMinMatch) >> 5));
      for (int i = 0; i < width; i++) out.push_back(static_cast<unsigned char>(offset >> (8 * i)));
      // Every covered position enters the chains so that later matches can start inside this one.
      for (size_t i = 0; i < bestLength; i++) insert(pos + i);
      pos += bestLength;
    } else {
      out.push_back(data[pos]);
      if (data[pos] == escape) out.push_back(data[pos]);
      insert(pos);
      pos++;
    }
  }
  PutU32(out, 0, static_cast<uint32_t>(size));
  PutU32(out, 4, static_cast<uint32_t>(out.size()));
  return out;
}

std::vector<unsigned char> HuffmanEncode(const unsigned char* data, size_t size) {
  uint64_t counts[HuffmanLeaves] = {};
  for (size_t i = 0; i < size; i++) counts[data[i]]++;
  uint64_t most = 0;
  for (uint64_t c : counts) most = c > most ? c : most;
  // Weights are 16 bits: scale down, but keep every value that occurs above 0.
  uint16_t weights[HuffmanLeaves];
  for (int v = 0; v < HuffmanLeaves; v++) {
    uint64_t w = counts[v];
    if (most > 0xFFFF) {
      w = counts[v] * 0xFFFF / most;
      if (w == 0 && counts[v] != 0) w = 1;
    }
    weights[v] = static_cast<uint16_t>(w);
  }
  std::vector<HuffmanNode> nodes(HuffmanNodes);
  // The tree is built from the weights, not the counts, because the decoder sees only the weights;
  // both sides then derive the same codes.
  BuildHuffmanTree(weights, nodes.data());

  uint64_t codedBits = 0;
  for (int v = 0; v < HuffmanLeaves; v++)
    codedBits += counts[v] * static_cast<uint64_t>(nodes[v].Depth);
  uint64_t codedBytes = (codedBits + 7) / 8;

  std::vector<unsigned char> out;
  HeaderBitWriter header{out};
  // Example: size 1000 has 10 bits, so 9 goes in 6 bits, then 1000 in 10 bits. Size 0 uses a = 0
  // and a single 0 bit.
  int a = BitLength(size) - 1;
  if (a < 0) a = 0;
  header.Put(static_cast<uint64_t>(a), 6);
  header.Put(size, a + 1);
  int c = BitLength(codedBytes) - 1;
  if (c < 0) c = 0;
  header.Put(static_cast<uint64_t>(c), 6);
  header.Put(codedBytes, c + 1);
  int d = WidthCode(weights[0]);
  header.Put(static_cast<uint64_t>(d), 3);
  header.Put(0, 1);
  header.Put(weights[0], (d + 1) * 2);
  for (int v = 1; v < HuffmanLeaves; v++) {
    bool minus = weights[v] < weights[v - 1];
    uint32_t delta = minus ? weights[v - 1] - weights[v] : weights[v] - weights[v - 1];
    d = WidthCode(delta);
    header.Put(static_cast<uint64_t>(d), 3);
    header.Put(minus ? 1 : 0, 1);
    header.Put(delta, (d + 1) * 2);
  }

  // Each leaf's code, root first, as bytes of 0 and 1.
  std::vector<unsigned char> codes[HuffmanLeaves];
  for (int v = 0; v < HuffmanLeaves; v++) {
    if (counts[v] == 0) continue;
    std::vector<unsigned char>& code = codes[v];
    code.resize(static_cast<size_t>(nodes[v].Depth));
    int node = v;
    // Walking from leaf to root yields the bits in reverse, so they are stored from the end.
    for (size_t i = code.size(); i-- > 0;) {
      code[i] = static_cast<unsigned char>(nodes[node].Bit);
      node = nodes[node].Parent;
    }
  }
  size_t start = out.size();
  out.resize(start + codedBytes, 0);
  uint64_t bit = 0;
  for (size_t i = 0; i < size; i++) {
    for (unsigned char b : codes[data[i]]) {
      // The body starts on the byte after the header, where the decoder rounds up to. Out is
      // zero-filled, so only 1 bits are set.
      if (b) out[start + (bit >> 3)] |= static_cast<unsigned char>(1u << (bit & 7));
      bit++;
    }
  }
  return out;
}
