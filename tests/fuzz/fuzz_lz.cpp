// libFuzzer target: the LZ decoder on any bytes, and the encoder's output read back.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "archive/archive_decoders.h"
#include "archive/archive_encoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int64_t n = LzDecode(data, size, nullptr, 0);
  if (n >= 0) {
    // Exactly the reported size, so a write past it is caught.
    std::unique_ptr<unsigned char[]> out(new unsigned char[static_cast<size_t>(n) + 0]);
    int64_t r = LzDecode(data, size, out.get(), static_cast<size_t>(n));
    if (r != -1 && r != n) std::abort();
  }
  std::vector<unsigned char> coded = LzEncode(data, size);
  std::vector<unsigned char> back(size);
  if (LzDecode(coded.data(), coded.size(), back.data(), back.size()) !=
          static_cast<int64_t>(size) ||
      (size != 0 && std::memcmp(back.data(), data, size) != 0)) {
    std::abort();
  }
  return 0;
}
