/*
 * Serves the stream and search operations by looking, for each path, for an archive named after
 * one of its folders and reading from it, or else from the plain file system. One global state
 * under a recursive lock holds slots for open archives, shared by exact path with reference
 * counts, and slots for open files, whose handles carry a tag above the slot index. Open and find
 * calls take an archive reference through FindArchiveForPath and give it back on close or failure.
 * Archives left with no references stay open until CloseUnusedArchives runs, and the archive found
 * last is cached by folder so later paths under it skip the folder walk.
 */
#include "archive/archive_layer.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "archive/archive_stream.h"
#include "archive/archive_text.h"
#include "archive/plain_file.h"

namespace {

struct OpenArchiveSlot {
  // Counts the open files and searches using this archive; at 0 the slot is left open but
  // CloseUnusedArchives may close and free it.
  int ReferenceCount = 0;
  ArchiveRecord Archive;
  std::string Path;  // compared when an archive is shared
};

// Exactly one of File (Kind 0) and Stream (Kind 1) is in use for a slot.
struct OpenFileSlot {
  int Kind = 0;  // 1 a file inside an archive, 0 a plain file
  PlainFile* File = nullptr;
  // The open-archive slot whose reference this file holds, for Kind 1 only.
  int ArchiveIndex = -1;
  ArchiveStream Stream;
};

// The archive found last: later paths under the same folder skip the walk.
struct ArchiveCacheRecord {
  std::string Prefix;       // the folder the archive stands for; empty: no cache
  std::string ArchivePath;  // the archive file found for it
  // Only a hint for OpenOrShareArchive: the slot may since have been freed or reused, and the path
  // comparison there catches that.
  int Index = -1;
};

// Handed to callers cast to a FindHandle; ArchiveDirFindClose deletes it.
struct LayerFindHandle {
  int Kind = 0;  // 1 archive search, 0 plain search
  int ArchiveIndex = -1;
  // Owned by the handle; the archive reference at ArchiveIndex is held for as long as the search
  // lives.
  ArchiveFindState* State = nullptr;
  FindHandle Plain = -1;
};

struct ArchiveLayerState {
  OpenArchiveSlot* Archives[MaxOpenArchives] = {};
  int ArchiveCount = 0;
  OpenFileSlot* Files[MaxOpenFiles] = {};
  int FileCount = 0;
  ArchiveCacheRecord LastArchiveCache;
  std::string Extension;  // empty: the default
  std::string KeyString;
  bool KeyStringSet = false;
  // Recursive because locked functions call one another: FindArchiveForPath calls
  // OpenOrShareArchive, which may call CloseUnusedArchives, each taking the lock.
  std::recursive_mutex Lock;
  bool Initialised = false;
};

ArchiveLayerState Layer;

// Used whenever Extension is empty, so candidate archive names end in ".DXA" by default.
const char DefaultArchiveExtension[] = "DXA";

OpenFileSlot* FileSlotOf(StreamHandle handle) {
  // Handles are ArchiveFileHandleTag OR the slot index, so the low 28 bits give the index back:
  // 0xF0000005 gives slot 5.
  size_t index = static_cast<size_t>(handle & 0x0FFFFFFFu);
  if (index >= MaxOpenFiles) return nullptr;
  return Layer.Files[index];
}

// Never lowers a count below 0 and never closes the archive, so the record stays valid for a
// stream still being closed.
void DropArchiveReference(int index) {
  if (index < 0 || index >= MaxOpenArchives || Layer.Archives[index] == nullptr) return;
  if (Layer.Archives[index]->ReferenceCount > 0) Layer.Archives[index]->ReferenceCount--;
}

// Folds only ASCII letters; bytes from 0x80 up must match exactly, and both strings must end at
// the same point.
bool EqualIgnoringAsciiCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; i++) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return i == a.size() && b[i] == '\0';
}

// A directory that happens to carry an archive's name is not taken as an archive.
bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The archive file for a candidate name in a folder. Names of archives are
// compared without regard to case, as on the file systems the archives come from.
bool ResolveArchiveFile(const std::string& folder, const std::string& name, std::string* out) {
  // The folder always ends in '/', so plain concatenation gives the path; the exact name is tried
  // first to spare a directory scan.
  if (IsRegularFile(folder + name)) {
    *out = folder + name;
    return true;
  }
  // The first entry in readdir order that matches without regard to ASCII case wins when several
  // differ only in case.
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  while (dirent* e = readdir(dir)) {
    if (EqualIgnoringAsciiCase(name, e->d_name) && IsRegularFile(folder + e->d_name)) {
      *out = folder + e->d_name;
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}

// Converts the path after an archive's folder to the archive's code page.
int FinishArchiveForPath(int index, const std::string& inner, std::string* innerPath) {
  // On success the reference taken by the caller's lookup stays held for the caller; on failure it
  // is dropped here, so callers never drop it themselves.
  const ArchiveRecord& archive = Layer.Archives[index]->Archive;
  // The converted inner path must stay under ArchiveInnerPathCapacity (1536) bytes.
  if (!ConvertTextCodePage(inner, CodePageUtf8, archive.CodePage, *innerPath) ||
      innerPath->size() >= ArchiveInnerPathCapacity) {
    DropArchiveReference(index);
    return -1;
  }
  return 0;
}

void FillArchiveFindRecord(const ArchiveRecord& a, const ArchiveFileEntry& e, FindRecord* out) {
  std::string stored;
  ReadArchiveName(a, e.NameOffset, false, &stored);
  // Names are reported in UTF-8; when conversion fails the stored bytes are passed through
  // unchanged.
  if (!ConvertTextCodePage(stored, a.CodePage, CodePageUtf8, out->Name)) out->Name = stored;
  out->Directory = (e.Attributes & ArchiveAttributeDirectory) ? 1 : 0;
  out->Size = e.Size;
  out->CreationTime = ConvertFileTime(e.CreationTime);
  out->LastWriteTime = ConvertFileTime(e.LastWriteTime);
}

bool MatchesPattern(const ArchiveRecord& a, const std::string& upperName,
                    const std::string& pattern) {
  // MatchWildcard gives 0 for a match; both name and pattern are upper-case, so matching ignores
  // case.
  return MatchWildcard(reinterpret_cast<const unsigned char*>(upperName.data()), upperName.size(),
                       reinterpret_cast<const unsigned char*>(pattern.data()), pattern.size(),
                       a.CodePage) == 0;
}

// "." or ".." in the archive's code page.
std::string DotName(const ArchiveRecord& a, int dots) {
  std::string out;
  unsigned char buf[4];
  for (int i = 0; i < dots; i++) {
    // '.' is written in the code page's own encoding, which may take more than one byte, hence the
    // 4-byte buffer.
    size_t n = WriteAsciiChar('.', a.CodePage, buf);
    out.append(reinterpret_cast<const char*>(buf), n);
  }
  return out;
}

}  // namespace

// ---- archives -----------------------------------------------------------------------

int OpenOrShareArchive(const std::string& path, int hint) {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  // The hint, usually the cached index, spares the scan when its slot still holds the same path.
  if (hint >= 0 && hint < MaxOpenArchives && Layer.Archives[hint] != nullptr &&
      Layer.Archives[hint]->Path == path) {
    Layer.Archives[hint]->ReferenceCount++;
    return hint;
  }
  for (int i = 0; i < MaxOpenArchives; i++) {
    // Paths are compared exactly, so an archive is shared only under the identical full path, and
    // an open archive keeps the key it was opened with even after the key string changes.
    if (Layer.Archives[i] != nullptr && Layer.Archives[i]->Path == path) {
      Layer.Archives[i]->ReferenceCount++;
      return i;
    }
  }
  // When the table is full, archives without references are closed first; only if none was freed
  // does the open fail.
  if (Layer.ArchiveCount >= MaxOpenArchives) {
    CloseUnusedArchives();
    if (Layer.ArchiveCount >= MaxOpenArchives) return -1;
  }
  OpenArchiveSlot* slot = new (std::nothrow) OpenArchiveSlot();
  if (slot == nullptr) return -1;
  if (OpenArchiveFromFile(&slot->Archive, path.c_str(),
                          Layer.KeyStringSet ? Layer.KeyString.c_str() : nullptr) != 0) {
    delete slot;
    return -1;
  }
  // ArchiveCount counts the non-null slots and is below MaxOpenArchives here, so this search
  // always reaches a free slot.
  int index = 0;
  while (Layer.Archives[index] != nullptr) index++;
  slot->Path = path;
  slot->ReferenceCount = 1;
  Layer.Archives[index] = slot;
  Layer.ArchiveCount++;
  return index;
}

int CloseUnusedArchives() {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  // Returns the number of archives open before closing, not the number closed: with 3 open and 1
  // unused it returns 3.
  int looked = 0;
  for (int i = 0; i < MaxOpenArchives; i++) {
    OpenArchiveSlot* slot = Layer.Archives[i];
    if (slot == nullptr) continue;
    looked++;
    if (slot->ReferenceCount >= 1) continue;
    CloseArchive(&slot->Archive);
    delete slot;
    Layer.Archives[i] = nullptr;
    Layer.ArchiveCount--;
  }
  return looked;
}

int CountOpenArchives() {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  return Layer.ArchiveCount;
}

int FindArchiveForPath(const char* path, int* archiveIndex, std::string* innerPath) {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  std::string full;
  if (path == nullptr || MakeFullPath(path, full, nullptr) != 0) return -1;

  ArchiveCacheRecord& cache = Layer.LastArchiveCache;
  const size_t n = cache.Prefix.size();
  // The character after the prefix must be '/', so a cached /game/data does not match
  // /game/database/x.png and /game/data itself is not served.
  if (n != 0 && full.size() > n && full.compare(0, n, cache.Prefix) == 0 && full[n] == '/') {
    int index = OpenOrShareArchive(cache.ArchivePath, cache.Index);
    if (index < 0) return -1;
    *archiveIndex = index;
    return FinishArchiveForPath(index, full.substr(n + 1), innerPath);
  }

  // Shortest folder first: for /game/data/img/x.png the candidates are
  // /game.dat, /game/data.dat and /game/data/img.dat; the first that opens wins.
  const std::string extension =
      Layer.Extension.empty() ? std::string(DefaultArchiveExtension) : Layer.Extension;
  std::string prefix = "/";
  size_t pos = 1;
  for (;;) {
    size_t separator = full.find('/', pos);
    if (separator == std::string::npos) return -1;  // the file's own name is never tried
    std::string component = full.substr(pos, separator - pos);
    // An empty component, as in "/a//b", ends the search with no archive.
    if (component.empty()) return -1;
    std::string archivePath;
    // For full path /a/b/c.png this tries "a.<extension>" in "/", then "b.<extension>" in "/a/";
    // an archive that fails to open moves the search on to the next, longer folder.
    if (ResolveArchiveFile(prefix, component + "." + extension, &archivePath)) {
      int index = OpenOrShareArchive(archivePath, -1);
      if (index >= 0) {
        // The cache records the folder the archive stands for, without the trailing '/', for the
        // test above.
        cache.Prefix = prefix + component;
        cache.ArchivePath = archivePath;
        cache.Index = index;
        *archiveIndex = index;
        return FinishArchiveForPath(index, full.substr(separator + 1), innerPath);
      }
    }
    prefix += component + "/";
    pos = separator + 1;
  }
}

// ---- the stream operations ------------------------------------------------------

StreamHandle ArchiveDirOpen(const char* path, int useCache, int blockFlag, int async) {
  if (!Layer.Initialised) InitArchiveLayer();
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  // FileCount counts the non-null file slots, so below MaxOpenFiles the free-slot search that
  // follows always ends inside the table.
  if (Layer.FileCount >= MaxOpenFiles) {
    WriteLogLine("同時に開けるファイルの数が限界を超えました");
    return 0;
  }
  int index = 0;
  while (Layer.Files[index] != nullptr) index++;
  OpenFileSlot* slot = new (std::nothrow) OpenFileSlot();
  if (slot == nullptr) {
    WriteLogLine("ファイルの情報を格納するメモリの確保に失敗しました");
    return 0;
  }
  int archiveIndex = -1;
  std::string inner;
  // When the path's archive does not hold the file, its reference is dropped and the plain file is
  // opened instead.
  if (FindArchiveForPath(path, &archiveIndex, &inner) == 0) {
    if (ArchiveStreamOpen(&slot->Stream, &Layer.Archives[archiveIndex]->Archive, inner, async) ==
        0) {
      slot->Kind = 1;
      slot->ArchiveIndex = archiveIndex;
    } else {
      DropArchiveReference(archiveIndex);
    }
  }
  if (slot->Kind != 1) {
    slot->Kind = 0;
    slot->File = OpenPlainFile(path, useCache, blockFlag, async);
    if (slot->File == nullptr) {
      delete slot;
      return 0;
    }
  }
  Layer.Files[index] = slot;
  Layer.FileCount++;
  // The tag keeps every valid handle nonzero, even for slot 0, so 0 can stand for failure.
  return ArchiveFileHandleTag | static_cast<StreamHandle>(index);
}

int ArchiveDirClose(StreamHandle handle) {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  OpenFileSlot* slot = FileSlotOf(handle);
  if (slot == nullptr) return -1;
  if (slot->Kind == 1) {
    // Dropping the reference before closing the stream is harmless: a count of 0 only lets
    // CloseUnusedArchives free the archive later, under the same lock.
    DropArchiveReference(slot->ArchiveIndex);
    ArchiveStreamClose(&slot->Stream);
  } else {
    ClosePlainFile(slot->File);
  }
  delete slot;
  Layer.Files[handle & 0x0FFFFFFFu] = nullptr;
  Layer.FileCount--;
  return 0;
}

int64_t ArchiveDirTell(StreamHandle handle) {
  OpenFileSlot* slot = FileSlotOf(handle);
  if (slot == nullptr) return -1;
  if (slot->Kind == 1) return static_cast<int64_t>(ArchiveStreamTell(&slot->Stream));
  return TellPlainFile(slot->File);
}

int ArchiveDirSeek(StreamHandle handle, int64_t offset, int origin) {
  OpenFileSlot* slot = FileSlotOf(handle);
  if (slot == nullptr) return -1;
  if (slot->Kind == 1) return ArchiveStreamSeek(&slot->Stream, offset, origin);
  return SeekPlainFile(slot->File, offset, origin);
}

int64_t ArchiveDirRead(void* destination, size_t elementSize, size_t count, StreamHandle handle) {
  OpenFileSlot* slot = FileSlotOf(handle);
  if (slot == nullptr) return -1;
  if (slot->Kind == 0) {
    return static_cast<int64_t>(ReadPlainFile(destination, elementSize, count, slot->File));
  }
  if (elementSize == 0) return 0;
  // Clamps count so elementSize * count cannot overflow size_t.
  if (count > SIZE_MAX / elementSize) count = SIZE_MAX / elementSize;
  size_t got = ArchiveStreamRead(&slot->Stream, destination, elementSize * count);
  // Only whole elements are counted: with elementSize 4 and 10 bytes read, 2 is returned and the
  // last 2 bytes go uncounted.
  return static_cast<int64_t>(got / elementSize);
}

int ArchiveDirEof(StreamHandle handle) {
  OpenFileSlot* slot = FileSlotOf(handle);
  if (slot == nullptr) return -1;
  // An archive stream reports -1 at its end and 0 before it; a plain file's answer is passed
  // through.
  if (slot->Kind == 1) return ArchiveStreamEof(&slot->Stream) ? -1 : 0;
  return IsPlainFileEof(slot->File);
}

int ArchiveDirIdleCheck(StreamHandle handle) {
  OpenFileSlot* slot = FileSlotOf(handle);
  if (slot == nullptr) return -1;
  if (slot->Kind == 1) return ArchiveStreamIdleCheck(&slot->Stream);
  return CheckPlainFileIdle(slot->File);
}

int ArchiveDirChangeDir(const char* path) {
  // Only the plain file system's current directory changes; archive lookups start from the full
  // path made from it.
  ChangePlainDir(path);
  return 0;
}

int ArchiveDirGetDir(char* buffer) {
  GetPlainDir(buffer);
  return 0;
}

int ArchiveDirGetDirWithSize(char* buffer, size_t capacity) {
  GetPlainDirWithSize(buffer, capacity);
  return 0;
}

int GetOpenFileKind(StreamHandle handle) {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  OpenFileSlot* slot = FileSlotOf(handle);
  return slot == nullptr ? -1 : slot->Kind;
}

// ---- searches ------------------------------------------------------------------------

void SplitArchivePath(const ArchiveRecord& archive, const std::string& path, std::string* filePart,
                      std::string* directoryPart) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(path.data());
  size_t cut = std::string::npos, cutLength = 0, pos = 0;
  while (pos < path.size()) {
    size_t len = 0;
    // Walks whole characters in the archive's code page, so a byte inside a multi-byte character
    // is never taken for a separator.
    uint32_t ch = ReadCharCode(p + pos, path.size() - pos, archive.CodePage, &len);
    if (ch == '/' || ch == '\\' || ch == ':') {
      cut = pos;
      cutLength = len;
    }
    pos += len;
  }
  // The cut is at the last separator: "IMG\X.PNG" gives directory "IMG" and file "X.PNG"; with no
  // separator the whole path is the file part and the current directory is searched.
  if (cut == std::string::npos) {
    *filePart = path;
    directoryPart->clear();
  } else {
    *filePart = path.substr(cut + cutLength);
    *directoryPart = path.substr(0, cut);
  }
}

ArchiveFindState* FindFirstArchiveEntry(ArchiveRecord* archive, const std::string& path,
                                        FindRecord* out) {
  std::string filePart, directoryPart;
  SplitArchivePath(*archive, path, &filePart, &directoryPart);
  filePart = UpperCaseText(filePart, archive->CodePage);
  directoryPart = UpperCaseText(directoryPart, archive->CodePage);
  uint64_t directory = archive->CurrentDirectory;
  if (!directoryPart.empty()) {
    // The search's directory is read after the change and the current directory is then restored,
    // so a search never moves it, whether the change succeeds or fails.
    const uint64_t saved = archive->CurrentDirectory;
    int result = ChangeArchiveDir(archive, directoryPart, 1, nullptr);
    directory = archive->CurrentDirectory;
    archive->CurrentDirectory = saved;
    if (result != 0) return nullptr;
  }
  // Index starts at 0; the first match is found at once, so a search that matches nothing fails
  // here and returns no state.
  ArchiveFindState* state = new (std::nothrow) ArchiveFindState{archive, filePart, directory, 0};
  if (state == nullptr) return nullptr;
  if (FindNextArchiveEntry(state, out) != 0) {
    delete state;
    return nullptr;
  }
  // FindNextArchiveEntry leaves Index on the candidate it returned; stepping past it makes the
  // next call resume after it.
  state->Index++;
  return state;
}

int FindNextArchiveEntry(ArchiveFindState* state, FindRecord* out) {
  const ArchiveRecord& a = *state->Archive;
  ArchiveDirectoryEntry d;
  if (!ReadArchiveDirectoryEntry(a, state->Directory, &d)) return -1;
  const bool root = d.Parent == ArchiveNone;
  // Entries in table order, then "." and, below the root, "..".
  const uint64_t candidates = d.Count + (root ? 1 : 2);
  // For a non-root directory with 3 entries the candidates are 0 to 2 (entries), 3 (".") and 4
  // (".."); the root has only 0 to 3.
  for (uint64_t i = state->Index; i < candidates; i++) {
    if (i < d.Count) {
      ArchiveFileEntry e;
      std::string upper;
      if (!ReadArchiveFileEntry(a, d.FirstEntry + i * ArchiveFileEntrySize, &e) ||
          !ReadArchiveName(a, e.NameOffset, true, &upper)) {
        // A damaged entry or name ends the search: Index is set past all candidates and -1 is
        // returned.
        break;
      }
      if (!MatchesPattern(a, upper, state->Pattern)) continue;
      FillArchiveFindRecord(a, e, out);
    } else {
      // Dot names are matched in the archive's code page but reported as ASCII, which is also
      // their UTF-8 form.
      int dots = i == d.Count ? 1 : 2;
      if (!MatchesPattern(a, DotName(a, dots), state->Pattern)) continue;
      out->Name = dots == 1 ? "." : "..";
      out->Directory = 1;
      out->Size = 0;
      out->CreationTime = DateTimeRecord{};
      out->LastWriteTime = DateTimeRecord{};
    }
    // Index is left on the match itself; the callers step it forward.
    state->Index = i;
    return 0;
  }
  state->Index = candidates;
  return -1;
}

FindHandle ArchiveDirFindFirst(const char* pattern, FindRecord* out) {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  // The archive's reference taken by the lookup is held by this handle until ArchiveDirFindClose.
  LayerFindHandle* handle = new (std::nothrow) LayerFindHandle();
  if (handle == nullptr) return -1;
  int index = -1;
  std::string inner;
  if (FindArchiveForPath(pattern, &index, &inner) == 0) {
    handle->Kind = 1;
    handle->ArchiveIndex = index;
    // When no entry matches, the reference is dropped and no handle is returned, rather than
    // falling back to the plain file system.
    handle->State = FindFirstArchiveEntry(&Layer.Archives[index]->Archive, inner, out);
    if (handle->State == nullptr) {
      DropArchiveReference(index);
      delete handle;
      return -1;
    }
  } else {
    handle->Plain = FindFirstPlainFile(pattern, out);
    if (handle->Plain == -1) {
      delete handle;
      return -1;
    }
  }
  return reinterpret_cast<FindHandle>(handle);
}

int ArchiveDirFindNext(FindHandle handle, FindRecord* out) {
  // Both -1 and 0 are rejected, since neither can be a handle made from a pointer.
  if (handle == -1 || handle == 0) return -1;
  LayerFindHandle* h = reinterpret_cast<LayerFindHandle*>(handle);
  if (h->Kind == 0) return FindNextPlainFile(h->Plain, out);
  if (FindNextArchiveEntry(h->State, out) != 0) return -1;
  // Steps past the returned candidate, as FindFirstArchiveEntry does.
  h->State->Index++;
  return 0;
}

int ArchiveDirFindClose(FindHandle handle) {
  if (handle == -1 || handle == 0) return -1;
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  LayerFindHandle* h = reinterpret_cast<LayerFindHandle*>(handle);
  if (h->Kind == 1) {
    // The state is deleted before the reference is dropped, while the archive it points to is
    // still held.
    delete h->State;
    DropArchiveReference(h->ArchiveIndex);
  } else {
    CloseFindPlainFile(h->Plain);
  }
  delete h;
  return 0;
}

// ---- settings and lifetime ---------------------------------------------------------

int InitArchiveLayer() {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  // A second start is refused with -1; a start also closes archives left unused.
  if (Layer.Initialised) return -1;
  CloseUnusedArchives();
  Layer.Initialised = true;
  return 0;
}

int TerminateArchiveLayer() {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  if (!Layer.Initialised) return -1;
  // Only archives without references are closed; archives still used by open files or searches
  // stay open.
  CloseUnusedArchives();
  Layer.Initialised = false;
  return 0;
}

int SetArchiveLayerExtension(const char* extension) {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  // Counted in UTF-16 units, as the format's tools count them.
  size_t units = 0;
  if (extension != nullptr) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(extension); *p; p++) {
      // Counts UTF-8 lead bytes, skipping continuation bytes (10xxxxxx); a 4-byte sequence counts
      // 2 as a surrogate pair: "dat" is 3 units, one 4-byte character is 2.
      if ((*p & 0xC0) != 0x80) units += *p >= 0xF0 ? 2 : 1;
    }
  }
  // Null, empty or over 63 units reverts to the default extension.
  if (units >= 1 && units <= 63) {
    Layer.Extension = extension;
  } else {
    Layer.Extension.clear();
  }
  // The archive found last was found under the old extension.
  Layer.LastArchiveCache = ArchiveCacheRecord{};
  return 0;
}

int SetArchiveLayerKeyString(const char* keyString) {
  std::lock_guard<std::recursive_mutex> guard(Layer.Lock);
  // With no key string set, archives are opened with a null key string.
  if (keyString == nullptr) {
    Layer.KeyStringSet = false;
    Layer.KeyString.clear();
    return 0;
  }
  // Cut to 63 bytes; archives already open keep their keys, since they are shared by path alone.
  Layer.KeyString.assign(keyString, strnlen(keyString, ArchiveKeyStringMax));
  Layer.KeyStringSet = true;
  return 0;
}
