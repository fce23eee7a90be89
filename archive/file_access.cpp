/*
 * Routes every file open, read, directory change and search through one copy of a 13-entry
 * StreamOps table, which is either the archive layer's table, the plain-file table or a caller's
 * own. UsePlainFiles picks which default a null install restores, and SetUseArchive swaps the
 * installed copy only when that default was in force. Loader tables forward to the installed copy
 * or to memory streams, read at each call rather than at open. A fixed array of 32768 slots keeps
 * the layer's own file handles, numbered from 1, and path helpers fold ".", ".." and both
 * separators into '/'-joined absolute paths.
 */
#include "archive/file_access.h"

#include <cstring>
#include <memory>
#include <new>

#include "archive/archive_layer.h"
#include "archive/plain_file.h"
#include "platform/data_stream.h"
#include "platform/log.h"

namespace {

// ---- the plain table: plain read-only files behind stream handles ----------------------
PlainFile* AsPlain(StreamHandle handle) { return reinterpret_cast<PlainFile*>(handle); }

StreamHandle PlainOpenOp(const char* path, int useCache, int blockFlag, int async) {
  return reinterpret_cast<StreamHandle>(OpenPlainFile(path, useCache, blockFlag, async));
}
// Each plain wrapper answers handle 0 with -1 instead of handing a null PlainFile on to the
// plain-file functions.
int PlainCloseOp(StreamHandle h) { return h == 0 ? -1 : ClosePlainFile(AsPlain(h)); }
int64_t PlainTellOp(StreamHandle h) { return h == 0 ? -1 : TellPlainFile(AsPlain(h)); }
int PlainSeekOp(StreamHandle h, int64_t offset, int origin) {
  return h == 0 ? -1 : SeekPlainFile(AsPlain(h), offset, origin);
}
int64_t PlainReadOp(void* destination, size_t elementSize, size_t count, StreamHandle h) {
  if (h == 0) return -1;
  return static_cast<int64_t>(ReadPlainFile(destination, elementSize, count, AsPlain(h)));
}
int PlainEofOp(StreamHandle h) { return h == 0 ? -1 : IsPlainFileEof(AsPlain(h)); }
int PlainIdleOp(StreamHandle h) { return h == 0 ? -1 : CheckPlainFileIdle(AsPlain(h)); }

// Aggregate initialisation is positional, so both tables must list their functions in the field
// order of StreamOps.
constexpr StreamOps ArchiveTable = {
    ArchiveDirOpen,            // open
    ArchiveDirClose,           // close
    ArchiveDirTell,            // tell
    ArchiveDirSeek,            // seek
    ArchiveDirRead,            // read
    ArchiveDirEof,             // end-of-file test
    ArchiveDirIdleCheck,       // idle check
    ArchiveDirChangeDir,       // change directory
    ArchiveDirGetDir,          // get directory
    ArchiveDirGetDirWithSize,  // get directory with size
    ArchiveDirFindFirst,       // find first
    ArchiveDirFindNext,        // find next
    ArchiveDirFindClose,       // find close
};

constexpr StreamOps PlainTable = {
    PlainOpenOp,          // open
    PlainCloseOp,         // close
    PlainTellOp,          // tell
    PlainSeekOp,          // seek
    PlainReadOp,          // read
    PlainEofOp,           // end-of-file test
    PlainIdleOp,          // idle check
    ChangePlainDir,       // change directory
    GetPlainDir,          // get directory
    GetPlainDirWithSize,  // get directory with size
    FindFirstPlainFile,   // find first
    FindNextPlainFile,    // find next
    CloseFindPlainFile,   // find close
};

// The archive layer is in force from the start.
StreamOps InstalledOps = ArchiveTable;
// 0 makes ArchiveTable the default and 1 makes PlainTable the default; InstalledOps is only
// changed when a table is installed.
int UsePlainFiles = 0;

const StreamOps& DefaultTable() { return UsePlainFiles ? PlainTable : ArchiveTable; }

// Compares all 13 function pointers, so a caller's table holding the same functions counts as the
// default.
bool SameTable(const StreamOps& a, const StreamOps& b) {
  return a.Open == b.Open && a.Close == b.Close && a.Tell == b.Tell && a.Seek == b.Seek &&
         a.Read == b.Read && a.Eof == b.Eof && a.IdleCheck == b.IdleCheck &&
         a.ChangeDir == b.ChangeDir && a.GetDir == b.GetDir &&
         a.GetDirWithSize == b.GetDirWithSize && a.FindFirst == b.FindFirst &&
         a.FindNext == b.FindNext && a.FindClose == b.FindClose;
}

// ---- loader tables -----------------------------------------------------------------------
int64_t TellFileStream(uintptr_t s) { return InstalledOps.Tell(s); }
// These forward through InstalledOps as it stands at each call, so a stream opened under one table
// and used after a swap reaches the new table's functions.
int SeekFileStream(uintptr_t s, int64_t offset, int origin) {
  return InstalledOps.Seek(s, offset, origin);
}
int64_t ReadFileStream(void* destination, size_t elementSize, size_t count, uintptr_t s) {
  return InstalledOps.Read(destination, elementSize, count, s);
}
int IsFileStreamEof(uintptr_t s) { return InstalledOps.Eof(s); }
int CheckFileStreamIdle(uintptr_t s) { return InstalledOps.IdleCheck(s); }
int CloseFileStream(uintptr_t s) { return InstalledOps.Close(s); }

MemoryStream* AsMemory(uintptr_t s) { return reinterpret_cast<MemoryStream*>(s); }
int64_t TellMemoryOp(uintptr_t s) { return TellMemoryStream(AsMemory(s)); }
int SeekMemoryOp(uintptr_t s, int64_t offset, int origin) {
  return SeekMemoryStream(AsMemory(s), offset, origin);
}
int64_t ReadMemoryOp(void* destination, size_t elementSize, size_t count, uintptr_t s) {
  return ReadMemoryStream(destination, elementSize, count, AsMemory(s));
}
int IsMemoryEofOp(uintptr_t s) { return IsMemoryStreamEof(AsMemory(s)); }
int CheckMemoryIdleOp(uintptr_t s) { return CheckMemoryStreamIdle(AsMemory(s)); }
int FreeMemoryOp(uintptr_t s) { return FreeMemoryStream(AsMemory(s)); }

// Positional, in LoaderStreamOps field order: Tell, Seek, Read, Eof, IdleCheck, Close.
constexpr LoaderStreamOps FileLoaderOps = {TellFileStream,  SeekFileStream,      ReadFileStream,
                                           IsFileStreamEof, CheckFileStreamIdle, CloseFileStream};
constexpr LoaderStreamOps MemoryLoaderOps = {TellMemoryOp,  SeekMemoryOp,      ReadMemoryOp,
                                             IsMemoryEofOp, CheckMemoryIdleOp, FreeMemoryOp};

// ---- the layer's own file handles ----------------------------------------------------------
enum { MaxFileHandles = 32768 };

struct FileHandleRecord {
  int Kind = 0;  // 0 a stream, 1 a memory image
  StreamHandle Stream = 0;
  const void* Image = nullptr;
  std::unique_ptr<unsigned char[]> Copy;  // when the handle owns a copy of the image
  ReleaseImageFunction Release = nullptr;
  void* Argument = nullptr;
};

// Handle n lives in slot n-1, so 0 and negative numbers are never valid handles; a null slot is
// free.
std::unique_ptr<FileHandleRecord> FileHandles[MaxFileHandles];
bool FileAccessInitialised = false;

// A stream is closed through whatever table is installed now; an image's release function runs
// only while Image is set, before the owned copy is dropped. Always returns 0.
int DestroyFileHandle(FileHandleRecord* record) {
  if (record->Kind == 0) {
    if (record->Stream != 0) InstalledOps.Close(record->Stream);
    record->Stream = 0;
  } else if (record->Image != nullptr) {
    if (record->Release != nullptr) record->Release(record->Argument);
    record->Copy.reset();
    record->Image = nullptr;
  }
  return 0;
}

// Takes the first free slot by linear scan, so with slots 0 and 1 taken the new handle is 3. When
// all 32768 are taken, the record's stream or image is released and -1 returned.
int AddFileHandle(std::unique_ptr<FileHandleRecord> record) {
  for (int i = 0; i < MaxFileHandles; i++) {
    if (FileHandles[i] == nullptr) {
      FileHandles[i] = std::move(record);
      return i + 1;
    }
  }
  DestroyFileHandle(record.get());
  return -1;
}

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// Appends the components of `text` to `out` (a path without a trailing '/',
// empty for the root). Only names may use '\'; folders of the base are split at '/'.
bool AppendComponents(const char* text, bool backslashSeparates, std::string& out) {
  // Walks one component at a time; with out "" and text "a/./b/../c", out becomes "/a", stays
  // "/a", becomes "/a/b", is cut back to "/a", then ends as "/a/c".
  const char* p = text;
  while (*p != '\0') {
    const char* start = p;
    while (*p != '\0' && *p != '/' && !(backslashSeparates && *p == '\\')) p++;
    size_t length = static_cast<size_t>(p - start);
    if (*p != '\0') p++;
    // Empty components from doubled or trailing separators, and ".", add nothing.
    if (length == 0 || (length == 1 && start[0] == '.')) continue;
    if (length == 2 && start[0] == '.' && start[1] == '.') {
      // Cuts at the last '/'; at the root out is already empty and stays empty, so ".." never
      // climbs above it.
      size_t cut = out.rfind('/');
      out.resize(cut == std::string::npos ? 0 : cut);
      continue;
    }
    if (length > 1535) return false;
    out += '/';
    out.append(start, length);
    // Checked after appending; a size of 3072 or more leaves no byte for the terminating zero.
    if (out.size() >= FullPathCapacity) return false;
  }
  return true;
}

}  // namespace

void WriteLogLine(const char* text) {
  WriteLogText(text);
  WriteLogText("\n");
}

// ---- settings --------------------------------------------------------------------------------

int SetUseArchive(int flag) {
  // The platform's data reader is set on every call, even when the setting already matches.
  SetDataFileReader(flag != 0 ? ReadDataFileThroughStreams : nullptr);
  // Returns early when the setting already matches: flag nonzero with UsePlainFiles 0, or flag 0
  // with UsePlainFiles 1.
  if ((flag != 0) == (UsePlainFiles == 0)) return 0;
  // Must be read before UsePlainFiles flips, since DefaultTable changes with it; a caller's own
  // table stays installed across the switch.
  bool defaultInstalled = IsDefaultStreamOps() == 1;
  UsePlainFiles = flag == 0 ? 1 : 0;
  if (defaultInstalled) InstallStreamOps(nullptr);
  return 0;
}

int SetArchiveExtension(const char* extension) { return SetArchiveLayerExtension(extension); }

int SetArchiveKeyString(const char* keyString) {
  SetArchiveLayerKeyString(keyString);
  return 0;
}

// ---- tables and dispatchers -----------------------------------------------------------------

void InstallStreamOps(const StreamOps* table) {
  // Copies the table by value, so the caller's table need not outlive this call.
  InstalledOps = table != nullptr ? *table : DefaultTable();
}

int IsDefaultStreamOps() { return SameTable(InstalledOps, DefaultTable()) ? 1 : 0; }

// The pointer stays the same for the program's life, but what it points at changes with each
// install.
const StreamOps* GetStreamOps() { return &InstalledOps; }

void SetUserStreamOps(const StreamOps* table) { InstallStreamOps(table); }

const StreamOps* GetArchiveStreamOps() { return &ArchiveTable; }
const StreamOps* GetPlainStreamOps() { return &PlainTable; }

StreamHandle OpenStream(const char* path, int useCache, int blockFlag, int async) {
  return InstalledOps.Open(path, useCache, blockFlag, async);
}

int ChangeCurrentDir(const char* path) { return InstalledOps.ChangeDir(path); }

// GetDir receives no capacity, so without GetDirWithSize the buffer must hold FullPathCapacity
// bytes.
int GetCurrentDir(char* buffer, size_t capacity) {
  if (InstalledOps.GetDirWithSize != nullptr) return InstalledOps.GetDirWithSize(buffer, capacity);
  return InstalledOps.GetDir(buffer);
}

const LoaderStreamOps* GetFileLoaderStreamOps() { return &FileLoaderOps; }
const LoaderStreamOps* GetMemoryLoaderStreamOps() { return &MemoryLoaderOps; }

// ---- memory streams -------------------------------------------------------------------------

MemoryStream* CreateMemoryStream(const void* data, uint32_t size) {
  // Value-initialisation zeroes Position and Eof; the bytes are not copied, so they must outlive
  // the stream.
  MemoryStream* stream = new (std::nothrow) MemoryStream();
  if (stream == nullptr) return nullptr;
  stream->Data = static_cast<const unsigned char*>(data);
  stream->Size = size;
  return stream;
}

int64_t TellMemoryStream(MemoryStream* stream) { return stream->Position; }

int SeekMemoryStream(MemoryStream* stream, int64_t offset, int origin) {
  // Origin 1 counts from Position, 2 from Size, anything else from 0 with the offset dropped, so
  // an unknown origin rewinds.
  int64_t base = origin == 1 ? stream->Position : origin == 2 ? stream->Size : 0;
  if (origin != 0 && origin != 1 && origin != 2) offset = 0;
  // Clamped into [0, Size]: with Size 100 and Position 40, Seek(-60, 1) lands at 0 and Seek(10, 2)
  // at 100. Eof is cleared and 0 returned in every case.
  int64_t target = offset < -base ? 0 : base + offset;
  if (target > static_cast<int64_t>(stream->Size)) target = stream->Size;
  stream->Position = static_cast<uint32_t>(target);
  stream->Eof = 0;
  return 0;
}

int64_t ReadMemoryStream(void* destination, size_t elementSize, size_t count,
                         MemoryStream* stream) {
  // Eof is set only by a read that starts at or past the end, not by the read that reaches it.
  if (stream->Position >= stream->Size) {
    stream->Eof = 1;
    return 0;
  }
  if (elementSize == 0) return 0;
  size_t left = stream->Size - stream->Position;
  size_t bytes;
  // With Size 10, Position 3 and elementSize 4, asking for 3 gives count 1 and 4 bytes; the next
  // such read finds 3 bytes left, copies them and still reports 1.
  if (count > left / elementSize) {
    // Fewer bytes than asked: whole elements, or everything left as one element.
    count = left / elementSize;
    if (count == 0) {
      bytes = left;
      count = 1;
    } else {
      bytes = count * elementSize;
    }
  } else {
    bytes = count * elementSize;
  }
  std::memcpy(destination, stream->Data + stream->Position, bytes);
  stream->Position += static_cast<uint32_t>(bytes);
  stream->Eof = 0;
  return static_cast<int64_t>(count);
}

int IsMemoryStreamEof(MemoryStream* stream) { return stream->Eof ? 1 : 0; }
// A memory stream never has a read pending, so it always reports 1.
int CheckMemoryStreamIdle(MemoryStream*) { return 1; }

int FreeMemoryStream(MemoryStream* stream) {
  delete stream;
  return 0;
}

// ---- paths --------------------------------------------------------------------------------

int MakeFullPath(const char* name, std::string& out, const char* baseDir) {
  std::string base;
  if (baseDir != nullptr) {
    base = baseDir;
  } else {
    // Zeroed so that a table that writes nothing leaves an empty base, which resolves to "/".
    char buffer[FullPathCapacity] = {};
    GetCurrentDir(buffer, sizeof buffer);
    base = buffer;
  }
  std::string result;
  // A name starting with '/' or '\' ignores the base. With base "/data" and name "..\img/a.png",
  // the result is "/img/a.png". The base is split only at '/'.
  if (name == nullptr || !IsPathSeparator(name[0])) {
    if (!AppendComponents(base.c_str(), false, result)) return -1;
  }
  if (name != nullptr && !AppendComponents(name, true, result)) return -1;
  if (result.empty()) result = "/";
  // On failure -1 is returned before this line, so out keeps its old contents.
  out = result;
  return 0;
}

// ---- start and end ------------------------------------------------------------------------

int InitFileAccess() {
  // A second call fails with -1 until TerminateFileAccess has run.
  if (FileAccessInitialised) return -1;
  WriteLogText("ファイルアクセス処理の初期化...");
  WriteLogLine("成功");
  FileAccessInitialised = true;
  return 0;
}

int TerminateFileAccess() {
  if (!FileAccessInitialised) return -1;
  // Every open handle is closed or released and its slot freed, so handle numbers start again from
  // 1.
  for (auto& record : FileHandles) {
    if (record == nullptr) continue;
    DestroyFileHandle(record.get());
    record.reset();
  }
  FileAccessInitialised = false;
  return 0;
}

int OpenFileHandle(const char* path) {
  // Opens with useCache 0, blockFlag 1 and async 0; the record's Kind keeps its default 0, a
  // stream.
  StreamHandle stream = OpenStream(path, 0, 1, 0);
  if (stream == 0) return -1;
  std::unique_ptr<FileHandleRecord> record(new (std::nothrow) FileHandleRecord());
  if (record == nullptr) {
    // Closes the stream itself, since no record exists to close it later.
    InstalledOps.Close(stream);
    return -1;
  }
  record->Stream = stream;
  return AddFileHandle(std::move(record));
}

int OpenMemoryFileHandle(const void* image, size_t size, int copy, ReleaseImageFunction release,
                         void* argument) {
  std::unique_ptr<FileHandleRecord> record(new (std::nothrow) FileHandleRecord());
  if (record == nullptr || image == nullptr) return -1;
  record->Kind = 1;
  record->Image = image;
  if (copy) {
    // One byte more than size is allocated; when this fails, -1 is returned and release is never
    // called.
    record->Copy.reset(new (std::nothrow) unsigned char[size + 1]);
    if (record->Copy == nullptr) return -1;
    std::memcpy(record->Copy.get(), image, size);
    record->Image = record->Copy.get();
  }
  // The release function runs on close even when the handle holds its own copy of the image.
  record->Release = release;
  record->Argument = argument;
  return AddFileHandle(std::move(record));
}

int CloseFileHandle(int handle) {
  // Only 1 to MaxFileHandles with a live slot is accepted; anything else, or a second close, gives
  // -1.
  if (handle < 1 || handle > MaxFileHandles || FileHandles[handle - 1] == nullptr) return -1;
  DestroyFileHandle(FileHandles[handle - 1].get());
  FileHandles[handle - 1].reset();
  return 0;
}

// ---- the platform's data reader -----------------------------------------------------------

bool ReadDataFileThroughStreams(const char* path, std::vector<unsigned char>& out) {
  out.clear();
  StreamHandle handle = OpenStream(path, 0, 1, 0);
  // When no stream opens, the plain file is read instead, so a file outside any archive still
  // loads.
  if (handle == 0) return ReadPlainDataFile(path, out);
  const LoaderStreamOps* ops = GetFileLoaderStreamOps();
  int64_t size = -1;
  // The size comes from seeking to the end and telling; if that seek fails, size stays -1 and
  // nothing is read.
  if (ops->Seek(handle, 0, 2) == 0) size = ops->Tell(handle);
  ops->Seek(handle, 0, 0);
  bool ok = size >= 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    size_t done = 0;
    while (done < out.size()) {
      int64_t n = ops->Read(out.data() + done, 1, out.size() - done, handle);
      // A read of 0 or an error stops the loop, so a stream that stops short cannot spin forever;
      // the size check below then fails.
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ok = done == out.size();
  }
  ops->Close(handle);
  // out is emptied on failure so a caller never sees a partial file.
  if (!ok) out.clear();
  return ok;
}
