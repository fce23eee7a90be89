// The ranking file "file/score.dat": the five best scores of each mode, over
// all ship types (group TOTAL) and per ship type.
#pragma once

// One ranking entry: ten integers and a name of three characters.
enum {
  ScoreFieldScore = 0,
  ScoreFieldShip = 1,    // ship type 0..4
  ScoreFieldStage = 3,   // 1..5 stage reached, 6 all stages, 7 "ALL!"
  ScoreFieldMode = 4,
  ScoreFields = 10,
};
struct ScoreEntry {
  int Fields[ScoreFields];
  char Name[4];
};

// Group 0 is TOTAL, group 1 + s ship type s. Mode blocks 0..3 are the modes
// (block 4 is unused); places 1..5 are entries 0..4 (entry 5 is unused).
enum {
  ScoreGroups = 6, ScoreModeBlocks = 5, ScoreBlockEntries = 6,
  ScoreModes = 4, ScorePlaces = 5, ScoreGroupTotal = 0,
};
extern ScoreEntry ScoreTable[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries];

// Reads the file. A missing file, or one holding something that is not a
// number, is replaced by the defaults and written at once. A file that ends
// early keeps every whole entry before the end; the rest take their defaults
// and the file is written again. Each block is sorted, highest score first.
void LoadScores();
// The default ranking, then SaveScores.
void ResetScores();
// Writes the whole table. 0, or -1 after reporting that the file could not be
// written (the old file then stays as it was).
int SaveScores();
// Sorts block (group, mode) by score, highest first, and returns the place
// (1..5) that the entry which was in place 5 has now. Equal scores keep their order.
int InsertScore(int mode, int group);
// The ranking entry of a run in one block: when score is strictly above
// place 5, place 5 takes the name, score, ship type and stage (keeping its
// other fields) and the new place 1..5 is returned; otherwise 6 (out of rank).
int EnterScore(int mode, int group, const char* name, int score, int ship, int stage);
