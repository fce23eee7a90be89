// Archives held whole in memory: an image handed over by the caller (used in
// place or copied), or one read whole from a file at open. The reader works on
// the image as it does on a file. A scrambled image has its file data
// descrambled in place once, at open, so streams decode straight from it,
// unless the caller asks for it to stay scrambled (then each read descrambles
// what it copies); a caller's image is scrambled back when the archive closes.
//
// Images are outside input like archive files: every offset and size in one is
// checked against the image before use.
#pragma once

#include <cstdint>

#include "archive/archive_format.h"

// 0, or -1 (nothing kept, the caller's image untouched). The record must be
// clear. With `copy` the reader works on its own copy and never writes to
// `image`. Names are looked up in code page 932 whatever the header says.
int OpenArchiveFromMemory(ArchiveRecord* archive, void* image, uint64_t size, int copy,
                          int leftScrambled, const char* keyString, const char* path);
// Reads the whole file into an image the record owns. Without `async` the
// load is finished before it returns; with it, the first operation on the
// archive (or `CheckArchiveIdle`) finishes it.
int OpenArchiveFromFileToMemory(ArchiveRecord* archive, const char* path, const char* keyString,
                                int async);
// XORs the stored data of every file under the directory with its key, which
// both descrambles and scrambles again. -1 for an archive that is not in
// memory or not scrambled, or a directory tree that does not lie wholly inside
// the image, loops, shares a file entry between folders or lets two files'
// stored bytes overlap; the image is then left as it was.
int DescrambleMemoryArchive(ArchiveRecord* archive, uint64_t directory);
// 1 when no load is pending (finishing one whose read is done), 0 while one is in progress.
int CheckArchiveIdle(ArchiveRecord* archive);
// Returns once no load is pending; every operation on an archive begins with it.
void WaitArchiveIdle(ArchiveRecord* archive);
// The image of an archive in memory, else null.
const unsigned char* GetArchiveFileImage(ArchiveRecord* archive);
// Where a file's stored data begins in the archive and its size. The name is in
// `codePage` and converted to the archive's. -1 when the archive holds no such file.
int GetArchiveFileInfo(ArchiveRecord* archive, uint32_t codePage, const char* name,
                       uint64_t* position, uint64_t* size);
int CloseAndClearArchive(ArchiveRecord* archive);
// Closing an archive in memory: a pending load is finished and a caller's image
// that was descrambled in place is scrambled back. The record's own images go
// with the record.
void ReleaseArchiveImage(ArchiveRecord* archive);
