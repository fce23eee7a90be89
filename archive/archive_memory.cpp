/*
 * Holds an archive's whole image in memory, either a caller's buffer (used in place or copied) or
 * a file read whole at open, and XORs its file data in place with per-file keys. Both open
 * functions read the tables from the image. The file path leaves LoadPending set, and
 * CheckArchiveIdle later closes the load file and descrambles. DescrambleMemoryArchive gets every
 * file's run from CollectScrambledRuns, which rejects a bad tree before any byte changes, and then
 * XORs each run. Lookups wait for idle first, and ReleaseArchiveImage XORs a caller's in-place
 * image back.
 */
#include "archive/archive_memory.h"

#include <sched.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "archive/archive_text.h"
#include "archive/plain_file.h"

namespace {

// One file's stored bytes in the image, XORed as a run from `Position`.
struct ScrambledRun {
  uint64_t At;
  uint64_t Size;
  ArchiveKey Key;
  // Set to the file's decoded size, the same position the writer XORs each file with, so the
  // keystream lines up.
  int64_t Position;
};

// The run of a file's stored bytes: the file itself, its LZ stream, or its
// Huffman code followed by the uncoded middle of a partial span.
bool FindScrambledRun(const ArchiveRecord& a, const ArchiveFileEntry& e, ScrambledRun* run) {
  const bool lz = e.LzSize != ArchiveNone;
  const bool huffman = e.HuffmanSize != ArchiveNone;
  // The Huffman layer, when present, codes this many bytes: the LZ stream if there is one, else
  // the file.
  const uint64_t carried = lz ? e.LzSize : e.Size;
  uint64_t size = carried;
  if (huffman) {
    size = e.HuffmanSize;
    if (IsPartialHuffmanSpan(a.Header, carried)) {
      // Only the head and tail are coded, so the run is the code plus the raw middle; a 10000-byte
      // carried stream with 2048-byte spans adds 5904 bytes to the code's size.
      const uint64_t middle = carried - HuffmanSpanBytes(a.Header) * 2;
      if (middle > ArchiveNone - size) return false;
      size += middle;
    }
  }
  const uint64_t base = a.Header.DataOffset;
  // Checked by subtraction so that base plus the entry's offset cannot wrap past the image size.
  if (base > a.ImageSize || e.DataOffset > a.ImageSize - base) return false;
  run->At = base + e.DataOffset;
  if (size > a.ImageSize - run->At) return false;
  run->Size = size;
  run->Position = static_cast<int64_t>(e.Size);
  return true;
}

// Two runs over the same bytes would be XORed twice, with two keys.
bool RunsOverlap(std::vector<ScrambledRun> runs) {
  std::sort(runs.begin(), runs.end(),
            [](const ScrambledRun& x, const ScrambledRun& y) { return x.At < y.At; });
  for (size_t i = 1; i < runs.size(); i++) {
    // After sorting, At never decreases, so the difference cannot underflow; runs at 100 with size
    // 50 and at 140 overlap because 40 < 50.
    if (runs[i].At - runs[i - 1].At < runs[i - 1].Size) return true;
  }
  return false;
}

// Every file run under the directory, each checked against the image. Each
// directory and each file entry is visited once, and no more entries than the
// file table holds, so a table that loops or repeats itself, or folders that
// share an entry, end with false; so do two files whose stored bytes overlap.
bool CollectScrambledRuns(const ArchiveRecord& a, uint64_t directory,
                          std::vector<ScrambledRun>* runs) {
  if (a.FileTable > a.TablesSize) return false;
  // The most entries the file table can hold, spent as directories are read, so counts that add up
  // past it fail.
  uint64_t entriesLeft = (a.TablesSize - a.FileTable) / ArchiveFileEntrySize;
  std::unordered_set<uint64_t> entered;
  std::unordered_set<uint64_t> visitedEntries;
  std::vector<uint64_t> pending{directory};
  std::string keyString;
  while (!pending.empty()) {
    const uint64_t at = pending.back();
    pending.pop_back();
    ArchiveDirectoryEntry d;
    // A directory offset seen twice means a loop or a shared folder.
    if (!entered.insert(at).second || !ReadArchiveDirectoryWithEntries(a, at, &d)) return false;
    if (d.Count > entriesLeft) return false;
    entriesLeft -= d.Count;
    for (uint64_t i = 0; i < d.Count; i++) {
      const uint64_t entry = d.FirstEntry + i * ArchiveFileEntrySize;
      ArchiveFileEntry e;
      if (!visitedEntries.insert(entry).second || !ReadArchiveFileEntry(a, entry, &e)) return false;
      if (e.Attributes & ArchiveAttributeDirectory) {
        // A folder entry's data offset is its directory's offset in the directory table, read on a
        // later pass.
        pending.push_back(e.DataOffset);
        continue;
      }
      // Empty files have no stored bytes and get no run or key.
      if (e.Size == 0) continue;
      ScrambledRun run;
      if (!FindScrambledRun(a, e, &run)) return false;
      // The key depends on the directory holding the entry, so `at` is passed, not the starting
      // directory.
      if (MakeFileKeyString(a, at, e, &keyString) < 0) return false;
      MakeArchiveKey(keyString.data(), keyString.size(), &run.Key);
      runs->push_back(run);
    }
  }
  // Overlap is judged only once all runs are known; on false the vector is left filled and callers
  // drop it.
  return !RunsOverlap(*runs);
}

void FailMemoryOpen(ArchiveRecord* archive) {
  if (archive->LoadFile != nullptr) ClosePlainFile(archive->LoadFile);
  ClearArchive(archive);
}

}  // namespace

int OpenArchiveFromMemory(ArchiveRecord* archive, void* image, uint64_t size, int copy,
                          int leftScrambled, const char* keyString, const char* path) {
  if (IsArchiveInUse(*archive) || image == nullptr) return -1;
  SetArchiveRecordKey(archive, keyString);
  archive->Path = path != nullptr ? path : "";
  unsigned char* used = static_cast<unsigned char*>(image);
  if (copy) {
    if (AllocateArchiveBlock(archive->OwnedImage, size) == nullptr) {
      FailMemoryOpen(archive);
      return -1;
    }
    std::memcpy(archive->OwnedImage.get(), image, static_cast<size_t>(size));
    archive->CallerImage = image;
    used = archive->OwnedImage.get();
  }
  if (!ReadArchiveTables(archive, ImageSource(used, size))) {
    FailMemoryOpen(archive);
    return -1;
  }
  // The platform's own images name their files in code page 932.
  archive->Header.CodePage = 0;
  archive->CodePage = CodePageShiftJis;
  archive->Image = used;
  archive->ImageSize = size;
  archive->InMemory = 1;
  archive->FromCaller = 1;
  archive->Copied = copy ? 1 : 0;
  // With a copy, the request to stay scrambled is dropped, so the record's own copy is always
  // descrambled in place.
  archive->LeftScrambled = leftScrambled && !copy ? 1 : 0;
  // A failure here leaves the image unchanged, because all runs are checked before any XOR, so the
  // caller's buffer is as it was.
  if (!archive->NoKey && !archive->LeftScrambled && DescrambleMemoryArchive(archive, 0) != 0) {
    FailMemoryOpen(archive);
    return -1;
  }
  return 0;
}

int OpenArchiveFromFileToMemory(ArchiveRecord* archive, const char* path, const char* keyString,
                                int async) {
  if (IsArchiveInUse(*archive)) return -1;
  SetArchiveRecordKey(archive, keyString);
  PlainFile* file = OpenPlainFile(path, 0, 1, async);
  if (file == nullptr) {
    ClearArchive(archive);
    return -1;
  }
  archive->LoadFile = file;
  archive->Path = path;
  const uint64_t size = file->Size;
  unsigned char* image = AllocateArchiveBlock(archive->OwnedImage, size);
  if (image == nullptr || ReadArchiveBytes(FileSource(file), 0, image, size, nullptr, 0) != size ||
      !ReadArchiveTables(archive, ImageSource(image, size))) {
    FailMemoryOpen(archive);
    return -1;
  }
  archive->Image = image;
  archive->ImageSize = size;
  archive->InMemory = 1;
  // Marks the image as not yet descrambled; CheckArchiveIdle clears this once the read is done.
  archive->LoadPending = 1;
  // The load's end descrambles the image, so its tree is checked now, while the open can still fail.
  std::vector<ScrambledRun> runs;
  if (!archive->NoKey && !CollectScrambledRuns(*archive, 0, &runs)) {
    FailMemoryOpen(archive);
    return -1;
  }
  if (!async) WaitArchiveIdle(archive);
  return 0;
}

int DescrambleMemoryArchive(ArchiveRecord* archive, uint64_t directory) {
  if (!archive->InMemory || archive->NoKey) return -1;
  std::vector<ScrambledRun> runs;
  // All runs are gathered and checked before the first XOR, so a bad tree leaves the image
  // untouched.
  if (!CollectScrambledRuns(*archive, directory, &runs)) return -1;
  for (const ScrambledRun& run : runs) {
    // XOR is its own inverse, so this same call scrambles an image back.
    XorArchiveData(archive->Image + run.At, static_cast<size_t>(run.Size), run.Position, run.Key);
  }
  return 0;
}

int CheckArchiveIdle(ArchiveRecord* archive) {
  if (!archive->LoadPending) return 1;
  if (CheckPlainFileIdle(archive->LoadFile) == 0) return 0;
  ClosePlainFile(archive->LoadFile);
  archive->LoadFile = nullptr;
  if (!archive->NoKey) DescrambleMemoryArchive(archive, 0);
  archive->LoadPending = 0;
  return 1;
}

void WaitArchiveIdle(ArchiveRecord* archive) {
  while (CheckArchiveIdle(archive) == 0) sched_yield();
}

const unsigned char* GetArchiveFileImage(ArchiveRecord* archive) {
  WaitArchiveIdle(archive);
  return archive->InMemory ? archive->Image : nullptr;
}

int GetArchiveFileInfo(ArchiveRecord* archive, uint32_t codePage, const char* name,
                       uint64_t* position, uint64_t* size) {
  if (name == nullptr) return -1;
  std::string path = name;
  if (codePage != archive->CodePage &&
      !ConvertTextCodePage(std::string(name), codePage, archive->CodePage, path)) {
    return -1;
  }
  WaitArchiveIdle(archive);
  ArchiveFileEntry e;
  uint64_t directory = 0;
  if (!FindArchiveEntry(archive, path, &e, &directory)) return -1;
  *position = archive->Header.DataOffset + e.DataOffset;
  *size = e.Size;
  return 0;
}

int CloseAndClearArchive(ArchiveRecord* archive) {
  CloseArchive(archive);
  ClearArchive(archive);
  return 0;
}

void ReleaseArchiveImage(ArchiveRecord* archive) {
  WaitArchiveIdle(archive);
  // Only a caller's buffer that was used in place and descrambled at open is XORed back; copies
  // and file loads belong to the record.
  const bool descrambledInPlace = archive->FromCaller && !archive->Copied &&
                                  !archive->LeftScrambled && !archive->NoKey;
  if (descrambledInPlace) DescrambleMemoryArchive(archive, 0);
}
