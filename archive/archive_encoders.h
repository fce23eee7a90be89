// The packer's side of the two coders: what they write, the decoders read back.
#pragma once

#include <cstddef>
#include <vector>

// An LZ stream of the data (at most 0xFFFFFFFF bytes): its 9-byte header, then
// literals and matches with the least used byte value as the escape.
std::vector<unsigned char> LzEncode(const unsigned char* data, size_t size);

// A Huffman stream of the data: the bit-packed header of 256 weights, then the
// codes of the bytes.
std::vector<unsigned char> HuffmanEncode(const unsigned char* data, size_t size);
