// One file opened for reading inside an open archive. A coded file is decoded
// whole at open, so loaders that seek and read in small pieces never decode
// twice; a stored file is read from the archive on demand and descrambled as
// it is read. Each stream of an archive file has its own handle on the file;
// streams of an archive in memory read its image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "archive/archive_format.h"

struct ArchiveStream {
  ArchiveRecord* Archive = nullptr;
  ArchiveFileEntry Entry{};
  std::unique_ptr<unsigned char[]> Decoded;  // the whole file; null for a stored file
  std::unique_ptr<unsigned char[]> Work;     // coded bytes while they are decoded
  PlainFile* OwnFile = nullptr;  // null in an archive held in memory
  uint8_t NoKey = 0;
  ArchiveKey Key{};
  int Eof = 0;
  uint64_t Position = 0;  // in the decoded file, 0..size
  int Async = 0;
  // Reads finish before they return on this platform, so nothing is ever left
  // pending between calls; the fields are kept for the idle check's contract.
  int Pending = 0;
  uint64_t DataPosition = 0;  // where the file's stored bytes begin in the archive
  void* PendingDestination = nullptr;
  uint64_t PendingSize = 0;
};

// 0, or -1 when the file is not in the archive, its stored bytes do not fit
// the archive or do not decode, or a resource fails.
int ArchiveStreamOpen(ArchiveStream* stream, ArchiveRecord* archive, const std::string& path,
                      int async);
// Bytes delivered: 0 at the end (the first such read sets the end-of-file flag).
size_t ArchiveStreamRead(ArchiveStream* stream, void* destination, size_t count);
// origin 1 from the position, 2 from the end, any other from the start; clamped.
int ArchiveStreamSeek(ArchiveStream* stream, int64_t offset, int origin);
uint64_t ArchiveStreamTell(ArchiveStream* stream);
int ArchiveStreamEof(ArchiveStream* stream);
int ArchiveStreamIdleCheck(ArchiveStream* stream);
int ArchiveStreamClose(ArchiveStream* stream);
