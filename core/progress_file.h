// The progress file "file/system.dat": how far runs have come, per ship type
// and mode, stored as 800 scrambled lines.
#pragma once

enum { ProgressEntries = 800, ProgressShips = 8, ProgressModes = 5, ProgressSlots = 20 };

// Slots of one (ship, mode) row.
enum {
  ProgressSlotStage1 = 1,       // 1..5: stage N reached
  ProgressSlotAllCleared = 6,   // 1 all stages cleared, 2 without a continue
  ProgressSlotSpare = 7,        // treated like slot 6; nothing marks it
  ProgressSlotBoss1 = 11,       // 11..15: the boss of stage N - 10 met
  ProgressSlotExtraBoss = 16,   // the extra boss met
};

// Index ship x 100 + mode x 20 + slot. Entry 0 holds the seed of the file last
// read; every other entry is 0 never, 1 at least once, 2 without a continue.
extern int ProgressTable[ProgressEntries];
// The running state of the scramble generator (reader and writer).
extern int ProgressScrambleState;

inline int ProgressIndex(int ship, int mode, int slot) {
  return ship * 100 + mode * 20 + slot;
}

// Reads the file; a missing file or a line that is not a number gives the
// default table silently; a value that does not decode to 0..2 is reported,
// reset and written back.
void LoadProgress();
// Writes the whole table with a new seed. 0, or -1 after reporting that the
// file could not be written (the old file then stays as it was).
int SaveProgress();
// The default table in memory: stage 1 reached for ships 0..4 in modes 0..3.
void ResetProgress();
// Marks one slot (never lowers it); slots 6 and 7 become 2 when no continue
// was used in the run.
void MarkProgress(int ship, int mode, int slot);
