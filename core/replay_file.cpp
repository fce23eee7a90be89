/*
 * Lists, loads and saves the replay slots, each a text file holding a three-character name, the
 * run record and the input log. ProbeReplay fills one list entry and accepts a slot only when the
 * header is complete and its mode, ship and practice stage are in range. LoadReplay skips the
 * header and fills the caller's log. It zeroes whatever the file lacks and zeroes the rest when
 * reading fails. SaveReplay writes the current name, RunRecord and InputLog through
 * WriteRecordFile.
 */
#include "core/replay_file.h"

#include <cstdio>
#include <string>

#include "core/record_io.h"

namespace {

const char ReadFailedText[] = "ファイルの読み込みに失敗しました。";
const char CreateFailedText[] = "ファイルが開けませんでした。作成を中止します。";

bool IsReplaySlot(int slot) { return slot >= 0 && slot < ReplaySlots; }

bool IsPracticeStart(int stage) {
  return (stage >= 1 && stage <= 5) || (stage >= 11 && stage <= 16);
}

void ClearLogFrom(int* log, int first) {
  for (int i = first; i < InputLogSize; i++) log[i] = 0;
}

}  // namespace

// Slot 0 maps to replay1.dat.
void MakeReplayPath(int slot, char* out, int size) {
  std::snprintf(out, size_t(size), "replay/replay%d.dat", slot + 1);
}

// Accepts modes 0..3 and ships 0..4. A practice run must start at stage 1..5 or 11..16.
bool IsPlayableReplayHeader(const int* header) {
  if (header[ReplayMode] < 0 || header[ReplayMode] > 3) return false;
  if (header[ReplayShip] < 0 || header[ReplayShip] > 4) return false;
  if (header[ReplayPractice] == 1 && !IsPracticeStart(header[ReplayStage])) return false;
  return true;
}

// Returns 1, with NoData 0, only when the name is three characters, every header field reads as a
// number and the header is playable. A slot out of range is never opened and counts as empty.
int ProbeReplay(ReplayListEntry& entry, int slot) {
  char path[32];
  MakeReplayPath(slot, path, sizeof path);
  std::FILE* file = IsReplaySlot(slot) ? std::fopen(path, "r") : nullptr;
  if (file == nullptr) {
    entry.NoData = 1;
    return 0;
  }
  entry.NoData = 0;
  // A header cut short would show fields of some other replay: it counts as
  // incomplete, like one holding something that is not a number.
  if (ReadRecordName(file, entry.Name, 3) < 3) entry.NoData = 1;
  for (int i = 0; i < RunRecordSize && entry.NoData == 0; i++) {
    if (ReadRecordInt(file, &entry.Header[i]) != RecordReadNumber) entry.NoData = 1;
  }
  std::fclose(file);
  if (entry.NoData == 0 && !IsPlayableReplayHeader(entry.Header)) entry.NoData = 1;
  return entry.NoData == 0 ? 1 : 0;
}

int LoadReplay(int* log, int slot) {
  char path[32];
  MakeReplayPath(slot, path, sizeof path);
  std::FILE* file = IsReplaySlot(slot) ? std::fopen(path, "r") : nullptr;
  if (file == nullptr) {
    ClearLogFrom(log, 0);
    ShowRecordWarning(ReadFailedText);
    return -1;
  }
  char name[4];
  ReadRecordName(file, name, 3);
  int header = 0;
  // Every header value goes into one scratch variable and is dropped. Only text that is not a
  // number fails; the end of the file does not.
  for (int i = 0; i < RunRecordSize; i++) {
    if (ReadRecordInt(file, &header) == RecordReadNothing) {
      std::fclose(file);
      ClearLogFrom(log, 0);
      ShowRecordWarning(ReadFailedText);
      return -1;
    }
  }
  // The log never holds words of another run: what the file lacks is 0.
  for (int i = 0; i < InputLogSize; i++) {
    RecordReadResult result = ReadRecordInt(file, &log[i]);
    if (result == RecordReadEnd) {
      ClearLogFrom(log, i);
      break;
    }
    if (result == RecordReadNothing) {
      std::fclose(file);
      ClearLogFrom(log, i);
      ShowRecordWarning(ReadFailedText);
      return -1;
    }
  }
  std::fclose(file);
  return 0;
}

// The name, each header value and each log word are each followed by a space. An invalid slot is
// reported as a failure without any write.
int SaveReplay(int slot) {
  char path[32];
  MakeReplayPath(slot, path, sizeof path);
  std::string text;
  text.reserve(size_t(InputLogSize) * 4 + RunRecordSize * 12 + 8);
  text += RecordNameText(PlayerName);
  text += ' ';
  for (int value : RunRecord) AppendRecordInt(text, value, ' ');
  for (int word : InputLog) AppendRecordInt(text, word, ' ');
  if (!IsReplaySlot(slot) || WriteRecordFile(path, text) != 0) {
    ShowRecordWarning(CreateFailedText);
    return -1;
  }
  return 0;
}
