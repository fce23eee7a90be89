// The game's random generator: reference MT19937 outputs and the 0..n mapping
// that replays depend on.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/platform.h"

namespace {

// The first three outputs after seeding with 5489 must match these fixed values.
TEST(PlatformRandom, ReferenceOutputsForSeed5489) {
  SeedRandom(5489);
  EXPECT_EQ(NextRandom32(), 3499211612u);
  EXPECT_EQ(NextRandom32(), 581869302u);
  EXPECT_EQ(NextRandom32(), 3890346734u);
}

TEST(PlatformRandom, MatchesReferenceGeneratorAcrossRefills) {
  // std::mt19937 seeds with the same 1998 recurrence; 2000 draws cross several refills.
  for (uint32_t seed : {13u, 4357u, 0u, 0xFFFFFFFFu, 123456789u}) {
    // The seed goes in as an int, so 0xFFFFFFFF arrives as a negative number. It must still match
    // the reference seeded with the same 32 bits. MT19937 refills its 624-word state, so 2000
    // draws cross three refills.
    SeedRandom(static_cast<int>(seed));
    std::mt19937 reference(seed);
    for (int i = 0; i < 2000; i++) {
      ASSERT_EQ(NextRandom32(), static_cast<uint32_t>(reference())) << "seed " << seed << " draw " << i;
    }
  }
}

TEST(PlatformRandom, UnseededDrawsUseSeed4357) {
  RandomState unseeded{};
  // This Index marks the state as unseeded, and the first draw must then run as if seeded with
  // 4357.
  unseeded.Index = RandomUnseededIndex;
  SetRandomState(unseeded);
  std::mt19937 reference(4357u);
  for (int i = 0; i < 700; i++) ASSERT_EQ(NextRandom32(), static_cast<uint32_t>(reference()));
}

TEST(PlatformRandom, UpToIsHighWordOfProduct) {
  const int ns[] = {0, 1, 2, 5, 20, 359, 360, 65535, 1000000, 0x7FFFFFFE, 0x7FFFFFFF};
  SeedRandom(13);
  std::mt19937 reference(13u);
  for (int round = 0; round < 50; round++) {
    for (int n : ns) {
      uint64_t next = static_cast<uint32_t>(reference());
      int expected = static_cast<int>((next * (static_cast<uint64_t>(n) + 1)) >> 32);
      // RandomUpTo(n) is the high 32 bits of one draw times (n + 1), so it stays within 0..n. For
      // example, a draw of 0x80000000 with n 359 gives 180.
      int got = RandomUpTo(n);
      ASSERT_EQ(got, expected) << "n " << n;
      ASSERT_GE(got, 0);
      ASSERT_LE(got, n);
    }
  }
}

TEST(PlatformRandom, UpToZeroIsZeroButStillDraws) {
  SeedRandom(99);
  std::mt19937 reference(99u);
  // RandomUpTo(0) returns 0 yet still uses up a draw. After ten calls, the next output matches the
  // reference's eleventh.
  for (int i = 0; i < 10; i++) EXPECT_EQ(RandomUpTo(0), 0);
  for (int i = 0; i < 10; i++) reference();
  EXPECT_EQ(NextRandom32(), static_cast<uint32_t>(reference()));
}

TEST(PlatformRandom, StateRoundTripRepeatsTheSequence) {
  SeedRandom(7);
  // 620 draws leave 4 before a refill, so the ten draws after the save cross it.
  for (int i = 0; i < 620; i++) NextRandom32();  // close to a refill
  RandomState saved;
  GetRandomState(&saved);
  uint32_t first[10];
  for (uint32_t& v : first) v = NextRandom32();
  SetRandomState(saved);
  for (uint32_t v : first) EXPECT_EQ(NextRandom32(), v);
}

}  // namespace
