#include "core/score_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/record_io.h"

ScoreEntry ScoreTable[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries];

namespace {

const char ScorePath[] = "file/score.dat";

bool IsScoreBlock(int mode, int group) {
  return mode >= 0 && mode < ScoreModes && group >= 0 && group < ScoreGroups;
}

// Blanks, tabs and line ends, then any lines that begin with '#'.
void SkipScoreComments(std::FILE* file) {
  SkipRecordSpace(file);
  for (;;) {
    int c = std::getc(file);
    if (c != '#') {
      if (c != EOF) std::ungetc(c, file);
      return;
    }
    while (c != EOF && c != '\n') c = std::getc(file);
    SkipRecordSpace(file);
  }
}

// The default of one place: "NON", 100000 down to 60000, stage 1; fields
// 6 to 9 keep what they hold.
void SetDefaultScoreEntry(ScoreEntry& entry, int group, int mode, int place) {
  std::memcpy(entry.Name, "NON", 4);
  entry.Fields[ScoreFieldScore] = 100000 - 10000 * place;
  entry.Fields[ScoreFieldShip] = group == ScoreGroupTotal ? place % 2 : group - 1;
  entry.Fields[2] = 0;
  entry.Fields[ScoreFieldStage] = 1;
  entry.Fields[ScoreFieldMode] = mode;
  entry.Fields[5] = 1;
}

enum ScoreReadResult { ScoreFileWhole, ScoreFileShort, ScoreFileBad };

// Reads one entry; a short entry is left as it was before the read.
ScoreReadResult ReadScoreEntry(std::FILE* file, ScoreEntry& entry) {
  ScoreEntry read = entry;
  if (ReadRecordName(file, read.Name, 3) == 0) return ScoreFileShort;
  SkipScoreComments(file);
  for (int field = 0; field < ScoreFields; field++) {
    RecordReadResult result = ReadRecordInt(file, &read.Fields[field]);
    if (result == RecordReadNothing) return ScoreFileBad;
    if (result == RecordReadEnd) return ScoreFileShort;
    SkipRecordSpace(file);  // "%d\n": the line end and any blank lines after it
  }
  // A ship type indexes the ship names and pictures.
  int ship = read.Fields[ScoreFieldShip];
  if (ship < 0 || ship > 4) read.Fields[ScoreFieldShip] = 0;
  entry = read;
  return ScoreFileWhole;
}

// Reads the entries in file order into table. At the end of the file the
// entry cut short and every one after it take their defaults.
ScoreReadResult ReadScoreFile(std::FILE* file,
                              ScoreEntry (&table)[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries]) {
  ScoreReadResult status = ScoreFileWhole;
  for (int group = 0; group < ScoreGroups; group++) {
    for (int mode = 0; mode < ScoreModes; mode++) {
      for (int place = 0; place < ScorePlaces; place++) {
        ScoreEntry& entry = table[group][mode][place];
        if (status == ScoreFileWhole) status = ReadScoreEntry(file, entry);
        if (status == ScoreFileBad) return status;
        if (status == ScoreFileShort) SetDefaultScoreEntry(entry, group, mode, place);
      }
    }
  }
  return status;
}

}  // namespace

void LoadScores() {
  std::FILE* file = std::fopen(ScorePath, "r");
  if (file == nullptr) {
    ResetScores();
    return;
  }
  static ScoreEntry loaded[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries];
  std::memcpy(loaded, ScoreTable, sizeof loaded);
  ScoreReadResult status = ReadScoreFile(file, loaded);
  std::fclose(file);
  if (status == ScoreFileBad) {
    ResetScores();
    return;
  }
  std::memcpy(ScoreTable, loaded, sizeof loaded);
  // Place 5 must be the lowest and place 1 the highest: a run enters over
  // place 5 and the HUD shows place 1. Equal scores keep the file's order.
  for (int group = 0; group < ScoreGroups; group++) {
    for (int mode = 0; mode < ScoreModes; mode++) InsertScore(mode, group);
  }
  if (status == ScoreFileShort) SaveScores();
}

void ResetScores() {
  for (int group = 0; group < ScoreGroups; group++) {
    for (int mode = 0; mode < ScoreModes; mode++) {
      for (int place = 0; place < ScorePlaces; place++) {
        SetDefaultScoreEntry(ScoreTable[group][mode][place], group, mode, place);
      }
    }
  }
  SaveScores();
}

int SaveScores() {
  std::string text;
  text.reserve(ScoreGroups * ScoreModes * ScorePlaces * 80);
  for (int group = 0; group < ScoreGroups; group++) {
    for (int mode = 0; mode < ScoreModes; mode++) {
      for (int place = 0; place < ScorePlaces; place++) {
        const ScoreEntry& entry = ScoreTable[group][mode][place];
        text += RecordNameText(entry.Name);
        text += '\n';
        for (int value : entry.Fields) AppendRecordInt(text, value, '\n');
      }
    }
  }
  if (WriteRecordFile(ScorePath, text) != 0) {
    ShowRecordWarning("score.datが作成できませんでした。");
    return -1;
  }
  return 0;
}

int InsertScore(int mode, int group) {
  if (!IsScoreBlock(mode, group)) return ScorePlaces;
  ScoreEntry* block = ScoreTable[group][mode];
  // Four bubble passes, swapping only when the upper score is strictly lower,
  // following where the entry of place 5 goes.
  int newPlace = ScorePlaces - 1;
  for (int pass = 0; pass < 4; pass++) {
    for (int i = 0; i < 4; i++) {
      if (block[i].Fields[ScoreFieldScore] < block[i + 1].Fields[ScoreFieldScore]) {
        ScoreEntry upper = block[i];
        block[i] = block[i + 1];
        block[i + 1] = upper;
        if (newPlace == i + 1) {
          newPlace = i;
        } else if (newPlace == i) {
          newPlace = i + 1;
        }
      }
    }
  }
  return newPlace + 1;
}

int EnterScore(int mode, int group, const char* name, int score, int ship, int stage) {
  if (!IsScoreBlock(mode, group)) return ScorePlaces + 1;
  ScoreEntry& last = ScoreTable[group][mode][ScorePlaces - 1];
  if (score <= last.Fields[ScoreFieldScore]) return ScorePlaces + 1;
  std::string text = RecordNameText(name);
  std::memcpy(last.Name, text.c_str(), 4);
  last.Fields[ScoreFieldScore] = score;
  last.Fields[ScoreFieldShip] = ship;
  last.Fields[ScoreFieldStage] = stage;
  return InsertScore(mode, group);
}
