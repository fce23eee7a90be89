// The file access layer: the one road by which the platform's loaders read
// data files. Every open, read and search goes through `StreamOps`, a table of
// 13 operations; the archive layer's table is in force by default, and a table
// of plain read-only files is the other default.
//
// Paths are UTF-8 and may use '/' or '\' between folders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---- the settings the game gives the layer at start-up ----------------------------
// 1: data files are sought in archives first (and the platform's data reader goes
// through this layer); 0: plain files only. Returns 0.
int SetUseArchive(int flag);
// The extension archive files are looked for with ("dat": data.dat holds data/...).
// 1 to 63 characters; anything else restores the default "DXA".
int SetArchiveExtension(const char* extension);
// The key string archives are opened with, cut to 63 bytes; null restores the
// format's default key string.
int SetArchiveKeyString(const char* keyString);

// ---- the stream operation table ------------------------------------------------------
// A stream handle is 0 when an open fails. A find handle is -1 when a search fails.
using StreamHandle = uintptr_t;
using FindHandle = intptr_t;

// Capacity of a full path, in bytes, the terminating zero included.
enum { FullPathCapacity = 3072 };

struct DateTimeRecord {
  int Year, Month, Day, Hour, Minute, Second, Milliseconds;
};

// What a directory search reports for each entry it finds.
struct FindRecord {
  std::string Name;
  int Directory;  // 1 for a directory
  uint64_t Size;
  DateTimeRecord CreationTime;
  DateTimeRecord LastWriteTime;
};

struct StreamOps {
  StreamHandle (*Open)(const char* path, int useCache, int blockFlag, int async);
  int (*Close)(StreamHandle handle);
  int64_t (*Tell)(StreamHandle handle);
  int (*Seek)(StreamHandle handle, int64_t offset, int origin);  // origin 0 start, 1 current, 2 end
  int64_t (*Read)(void* destination, size_t elementSize, size_t count, StreamHandle handle);
  int (*Eof)(StreamHandle handle);        // -1 after a read met the end, else 0
  int (*IdleCheck)(StreamHandle handle);  // 1 no read pending
  int (*ChangeDir)(const char* path);
  int (*GetDir)(char* buffer);  // buffer of FullPathCapacity bytes
  int (*GetDirWithSize)(char* buffer, size_t capacity);
  FindHandle (*FindFirst)(const char* pattern, FindRecord* out);
  int (*FindNext)(FindHandle handle, FindRecord* out);
  int (*FindClose)(FindHandle handle);
};

// null installs the default table of the current setting.
void InstallStreamOps(const StreamOps* table);
int IsDefaultStreamOps();
const StreamOps* GetStreamOps();
// A caller's table (paths in the program's narrow code, which is UTF-8 here, so
// it is installed as it stands); null installs the default table.
void SetUserStreamOps(const StreamOps* table);
// The two default tables.
const StreamOps* GetArchiveStreamOps();
const StreamOps* GetPlainStreamOps();

// Dispatchers over the installed table.
StreamHandle OpenStream(const char* path, int useCache, int blockFlag, int async);
int ChangeCurrentDir(const char* path);
int GetCurrentDir(char* buffer, size_t capacity);

// ---- what loaders use on an opened stream ---------------------------------------------
struct LoaderStreamOps {
  int64_t (*Tell)(uintptr_t stream);
  int (*Seek)(uintptr_t stream, int64_t offset, int origin);
  int64_t (*Read)(void* destination, size_t elementSize, size_t count, uintptr_t stream);
  int (*Eof)(uintptr_t stream);
  int (*IdleCheck)(uintptr_t stream);
  int (*Close)(uintptr_t stream);
};
// On a StreamHandle from OpenStream.
const LoaderStreamOps* GetFileLoaderStreamOps();
// On a MemoryStream* cast to uintptr_t.
const LoaderStreamOps* GetMemoryLoaderStreamOps();

// A read-only view of bytes the stream does not own.
struct MemoryStream {
  const unsigned char* Data;
  uint32_t Size;
  uint32_t Position;
  int Eof;
};
MemoryStream* CreateMemoryStream(const void* data, uint32_t size);
int64_t TellMemoryStream(MemoryStream* stream);
int SeekMemoryStream(MemoryStream* stream, int64_t offset, int origin);
int64_t ReadMemoryStream(void* destination, size_t elementSize, size_t count, MemoryStream* stream);
int IsMemoryStreamEof(MemoryStream* stream);
int CheckMemoryStreamIdle(MemoryStream* stream);
int FreeMemoryStream(MemoryStream* stream);

// ---- paths -------------------------------------------------------------------------------
// Makes `name` absolute against `baseDir` (the current directory when null),
// resolving "." and ".." and writing '/' between folders. -1 when a component
// is longer than 1535 bytes or the result does not fit FullPathCapacity.
int MakeFullPath(const char* name, std::string& out, const char* baseDir);

// One line of the layer's log: the platform's log, which is written only while it is switched on.
void WriteLogLine(const char* text);

// ---- start and end ---------------------------------------------------------------------
int InitFileAccess();
int TerminateFileAccess();

// File handles of the layer's own: a stream opened through StreamOps (kind 0),
// or a memory image with a release function (kind 1).
using ReleaseImageFunction = void (*)(void* argument);
int OpenFileHandle(const char* path);
int OpenMemoryFileHandle(const void* image, size_t size, int copy, ReleaseImageFunction release,
                         void* argument);
int CloseFileHandle(int handle);

// The platform's data reader while archives are in use: the whole file at `path`
// through the installed table, or the plain file when no stream opens.
bool ReadDataFileThroughStreams(const char* path, std::vector<unsigned char>& out);
