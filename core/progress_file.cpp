#include "core/progress_file.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "core/game_state.h"
#include "core/record_io.h"

int ProgressTable[ProgressEntries];
int ProgressScrambleState;

namespace {

const char ProgressPath[] = "file/system.dat";

// The scramble's constants. Reader and writer must agree on them, so changing
// any of them makes every existing file unreadable. All arithmetic is done in
// unsigned 32 bits, where wrapping is defined.
const uint32_t SeedMask = 0x6B2E93D5u;
const uint32_t GeneratorMultiplier = 1103515245u;
const uint32_t GeneratorAddend = 12345u;
const int32_t OffsetModulus = 9973;
const int32_t OffsetAddend = 10007;  // so every offset is 35..19979
// A line missing from the file reads as 0 and decodes to offset x (this - 1);
// with this value that is never 0, 1 or 2 for any offset 35..19979 (checked
// for each one), so a file that ends early always fails the check.
const uint32_t MixMultiplier = 0x5BD1E996u;

int32_t ToSigned(uint32_t value) {
  if (value <= uint32_t(INT32_MAX)) return int32_t(value);
  return int32_t(value - 0x80000000u) - INT32_MAX - 1;
}

// Steps the generator and returns the offset of the next line.
uint32_t NextScrambleOffset() {
  uint32_t state = uint32_t(ProgressScrambleState) * GeneratorMultiplier + GeneratorAddend;
  ProgressScrambleState = ToSigned(state);
  int32_t offset = ProgressScrambleState % OffsetModulus + OffsetAddend;
  return uint32_t(offset);
}

int ScrambleProgressValue(int value, uint32_t offset) {
  return ToSigned((uint32_t(value) + offset) ^ (offset * MixMultiplier));
}

int UnscrambleProgressValue(int stored, uint32_t offset) {
  return ToSigned((uint32_t(stored) ^ (offset * MixMultiplier)) - offset);
}

// A small positive seed, new at every write.
int DrawProgressSeed() {
  static uint32_t lastSeed = 0;
  uint64_t ticks = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  uint64_t mixed = (ticks ^ uint64_t(std::time(nullptr))) * 0x9E3779B97F4A7C15ull;
  uint32_t seed = uint32_t((mixed >> 33) % 32767u) + 1;
  if (seed == lastSeed) seed = seed % 32767u + 1;
  lastSeed = seed;
  return int(seed);
}

}  // namespace

void ResetProgress() {
  for (int& entry : ProgressTable) entry = 0;
  for (int ship = 0; ship < 5; ship++) {
    for (int mode = 0; mode < 4; mode++) ProgressTable[ProgressIndex(ship, mode, ProgressSlotStage1)] = 1;
  }
}

void LoadProgress() {
  std::FILE* file = std::fopen(ProgressPath, "r");
  if (file == nullptr) {
    ResetProgress();
    return;
  }
  int loaded[ProgressEntries];
  for (int i = 0; i < ProgressEntries; i++) {
    int stored = 0;
    RecordReadResult result = ReadRecordInt(file, &stored);
    if (result == RecordReadNothing) {
      std::fclose(file);
      ResetProgress();
      return;
    }
    // A line past the end of the file reads as 0 and goes through the check.
    if (result == RecordReadEnd) stored = 0;
    if (i == 0) {
      int seed = ToSigned(uint32_t(stored) ^ SeedMask);
      ProgressScrambleState = seed;
      loaded[0] = seed;
      continue;
    }
    int value = UnscrambleProgressValue(stored, NextScrambleOffset());
    if (value < 0 || value > 2) {
      std::fclose(file);
      ShowRecordWarning("不正なデータがあります。初期化します");
      ResetProgress();
      SaveProgress();
      return;
    }
    loaded[i] = value;
  }
  std::fclose(file);
  for (int i = 0; i < ProgressEntries; i++) ProgressTable[i] = loaded[i];
}

int SaveProgress() {
  int seed = DrawProgressSeed();
  ProgressScrambleState = seed;
  std::string text;
  text.reserve(ProgressEntries * 12);
  AppendRecordInt(text, ToSigned(uint32_t(seed) ^ SeedMask), '\n');
  for (int i = 1; i < ProgressEntries; i++) {
    AppendRecordInt(text, ScrambleProgressValue(ProgressTable[i], NextScrambleOffset()), '\n');
  }
  if (WriteRecordFile(ProgressPath, text) != 0) {
    ShowRecordWarning("system.datが作成できません。");
    return -1;
  }
  return 0;
}

void MarkProgress(int ship, int mode, int slot) {
  // Slot 0 of the first row holds the seed; anything outside the table is no slot.
  if (ship < 0 || ship >= ProgressShips || mode < 0 || mode >= ProgressModes || slot < 1 ||
      slot >= ProgressSlots) {
    return;
  }
  int& entry = ProgressTable[ProgressIndex(ship, mode, slot)];
  if (entry == 0) entry = 1;
  if ((slot == ProgressSlotAllCleared || slot == ProgressSlotSpare) && ContinueCount == 0) entry = 2;
}
