// The game's one random generator: MT19937 with the 1998 reference seeding.
// Replays depend on every output, so nothing here may change the sequence.
#include "platform/platform.h"

#include <cstring>

namespace {

constexpr int StateSize = 624;
constexpr int ShiftSize = 397;
constexpr uint32_t MatrixA = 0x9908b0dfu;
constexpr uint32_t UpperMask = 0x80000000u;
constexpr uint32_t LowerMask = 0x7fffffffu;
// The seed used when a number is drawn before any seeding.
constexpr uint32_t UnseededSeed = 4357u;

uint32_t MtWords[StateSize];
// RandomUnseededIndex marks "never seeded".
int MtIndex = RandomUnseededIndex;

void SeedGenerator(uint32_t s) {
  MtWords[0] = s;
  for (int i = 1; i < StateSize; i++) {
    MtWords[i] = 1812433253u * (MtWords[i - 1] ^ (MtWords[i - 1] >> 30)) + static_cast<uint32_t>(i);
  }
  MtIndex = StateSize;
}

void RefillWords() {
  static const uint32_t Mag01[2] = {0u, MatrixA};
  int k = 0;
  for (; k < StateSize - ShiftSize; k++) {
    uint32_t y = (MtWords[k] & UpperMask) | (MtWords[k + 1] & LowerMask);
    MtWords[k] = MtWords[k + ShiftSize] ^ (y >> 1) ^ Mag01[y & 1u];
  }
  for (; k < StateSize - 1; k++) {
    uint32_t y = (MtWords[k] & UpperMask) | (MtWords[k + 1] & LowerMask);
    MtWords[k] = MtWords[k + (ShiftSize - StateSize)] ^ (y >> 1) ^ Mag01[y & 1u];
  }
  uint32_t y = (MtWords[StateSize - 1] & UpperMask) | (MtWords[0] & LowerMask);
  MtWords[StateSize - 1] = MtWords[ShiftSize - 1] ^ (y >> 1) ^ Mag01[y & 1u];
  MtIndex = 0;
}

}  // namespace

int SeedRandom(int seed) {
  SeedGenerator(static_cast<uint32_t>(seed));
  return 0;
}

uint32_t NextRandom32() {
  if (MtIndex == RandomUnseededIndex) SeedGenerator(UnseededSeed);
  if (MtIndex >= StateSize) RefillWords();
  uint32_t y = MtWords[MtIndex++];
  y ^= (y >> 11);
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= (y >> 18);
  return y;
}

int RandomUpTo(int n) {
  // The high word of next x (n + 1) spreads the draw evenly over 0..n with no division.
  // n + 1 is taken modulo 2^32, as a 32-bit generator would: RandomUpTo(-1) is 0.
  uint64_t range = static_cast<uint32_t>(static_cast<uint32_t>(n) + 1u);
  uint64_t product = static_cast<uint64_t>(NextRandom32()) * range;
  return static_cast<int>(static_cast<uint32_t>(product >> 32));
}

void GetRandomState(RandomState* out) {
  if (out == nullptr) return;
  std::memcpy(out->Words, MtWords, sizeof MtWords);
  out->Index = MtIndex;
}

void SetRandomState(const RandomState& in) {
  std::memcpy(MtWords, in.Words, sizeof MtWords);
  MtIndex = in.Index;
  if (MtIndex < 0 || MtIndex > RandomUnseededIndex) MtIndex = RandomUnseededIndex;
}
