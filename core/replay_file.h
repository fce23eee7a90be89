// Replay files "replay/replay1.dat" .. "replay/replay99.dat": the player's
// name, the run's RunRecord as a header and its InputLog, on one text line.
#pragma once

#include "core/game_state.h"

enum { ReplaySlots = 99 };

// RunRecord entries a replay header is read by.
enum {
  ReplayMode = 0, ReplayShip = 1, ReplayScore = 2, ReplayStage = 3, ReplayMisses = 4,
  ReplayAutoGuard = 5, ReplayPractice = 6, ReplayVariant = 9, ReplayContinues = 10,
  ReplayMaskShot = 20, ReplayMaskBurst = 21, ReplayMaskBomb = 22, ReplayMaskFullAuto = 23,
  ReplayYear = 30, ReplayMonth = 31, ReplayDay = 32,
};

// The scan result of one slot.
struct ReplayListEntry {
  unsigned char NoData;      // 1: the file is missing or its header is not a playable one
  int Header[RunRecordSize];
  char Name[4];
};

// "replay/replay" + (slot + 1) + ".dat" into out (at least 32 bytes).
void MakeReplayPath(int slot, char* out, int size);
// 1 when a header could start a run: mode 0..3, ship 0..4 and, for a
// practice replay, a stage the practice select can start (1..5, 11..15, 16).
bool IsPlayableReplayHeader(const int* header);
// Fills entry from slot 0..98; 1 when the file opened and its whole header
// read and is playable, else 0 (entry.NoData is then 1).
int ProbeReplay(ReplayListEntry& entry, int slot);
// Reads the slot's pad words into log (InputLogSize words); words the file
// lacks are 0. Returns 0, or -1 after reporting that the file could not be read.
int LoadReplay(int* log, int slot);
// Writes PlayerName, RunRecord and InputLog as the replay of slot 0..98,
// replacing the old file only once the new one is complete. Returns 0, or -1
// after reporting that the file could not be made.
int SaveReplay(int slot);
