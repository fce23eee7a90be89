// The archive layer: the default stream operations of the file access layer.
// A path is sought first in an archive named after one of its folders (with
// the extension "dat", data.dat beside the working folder holds data/img/x.png
// as IMG\X.PNG), and read from the plain file when no archive holds it. Open
// archives are shared by path with reference counts and stay open, unused,
// until the layer starts again or ends, or the archive table is full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "archive/archive_format.h"
#include "archive/file_access.h"

enum {
  MaxOpenArchives = 4096,
  MaxOpenFiles = 32768,
  ArchiveInnerPathCapacity = 1536,
};
constexpr StreamHandle ArchiveFileHandleTag = 0xF0000000u;

// The 13 stream operations, in StreamOps order.
StreamHandle ArchiveDirOpen(const char* path, int useCache, int blockFlag, int async);
int ArchiveDirClose(StreamHandle handle);
int64_t ArchiveDirTell(StreamHandle handle);
int ArchiveDirSeek(StreamHandle handle, int64_t offset, int origin);
int64_t ArchiveDirRead(void* destination, size_t elementSize, size_t count, StreamHandle handle);
int ArchiveDirEof(StreamHandle handle);
int ArchiveDirIdleCheck(StreamHandle handle);
int ArchiveDirChangeDir(const char* path);
int ArchiveDirGetDir(char* buffer);
int ArchiveDirGetDirWithSize(char* buffer, size_t capacity);
FindHandle ArchiveDirFindFirst(const char* pattern, FindRecord* out);
int ArchiveDirFindNext(FindHandle handle, FindRecord* out);
int ArchiveDirFindClose(FindHandle handle);

int InitArchiveLayer();
int TerminateArchiveLayer();
int SetArchiveLayerExtension(const char* extension);
int SetArchiveLayerKeyString(const char* keyString);

// 0 with the open-archive index (its reference count raised) and the path
// inside it in the archive's code page; -1 when no archive holds the path.
int FindArchiveForPath(const char* path, int* archiveIndex, std::string* innerPath);
int OpenOrShareArchive(const std::string& path, int hint);
int CloseUnusedArchives();
int CountOpenArchives();
// 1 when the handle's file is served from an archive, 0 for a plain file, -1 for none.
int GetOpenFileKind(StreamHandle handle);

// An archive search in progress.
struct ArchiveFindState {
  ArchiveRecord* Archive;
  std::string Pattern;  // upper-case, in the archive's code page
  uint64_t Directory;
  uint64_t Index;  // the next candidate
};
ArchiveFindState* FindFirstArchiveEntry(ArchiveRecord* archive, const std::string& path,
                                        FindRecord* out);
int FindNextArchiveEntry(ArchiveFindState* state, FindRecord* out);
void SplitArchivePath(const ArchiveRecord& archive, const std::string& path, std::string* filePart,
                      std::string* directoryPart);
