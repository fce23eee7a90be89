// Sweeps: short-lived actions over all enemy bullets or all enemies that
// outlive the code that starts them (a death clearing the screen of bullets,
// a burst start, a dying enemy's box, a dying parent marking its children).
#pragma once

#include "core/object_list.h"

struct StateHasher;

struct SweepRecord {
  unsigned char Active;           // 0 makes the next pass free it
  int SweepFrames;
  unsigned ParentSerial;          // kind 33: serial of the dying parent
  int Kind;                       // SweepKind
  double CentreX, CentreY;
  double BoxX1, BoxX2, BoxY1, BoxY2;
};

extern ObjectList<SweepRecord> SweepList;

enum {
  SweepBurstCancel = 1,    // small bullets to medal puffs, 11 frames
  SweepDeathCancel = 11,   // every bullet to medal puffs, 31 frames
  SweepTimeoutCancel = 12, // every bullet to plain puffs, 31 frames
  SweepBoxCancel = 31,     // small bullets inside the box, once
  SweepMarkChildren = 33,  // children of ParentSerial time out, once
};

// Every field 0.
void ResetSweep(SweepRecord* sweep);
// Appends a copy; the starter sets Active 1, Kind, and ParentSerial or the box.
void AddSweep(const SweepRecord* sweep);
// Starts a sweep of `kind` with every other field 0.
void StartSweep(int kind);
// Starts a SweepBoxCancel over x1..x2, y1..y2.
void StartBoxSweep(double x1, double x2, double y1, double y2);
// Starts a SweepMarkChildren for the children of the record with serial `parentSerial`.
void StartChildSweep(unsigned parentSerial);
// One frame of one active sweep; a kind the game does not know just ends.
void RunSweep(SweepRecord* sweep);
void ClearSweeps();

void HashSweeps(StateHasher& h);
