// The archive file: a tree of directories and files, each stored plain,
// LZ-coded, Huffman-coded or both, the whole scrambled with a 7-byte XOR key
// made from a key string. This file opens an archive, derives its keys and
// finds paths inside it.
//
// Archives are outside input: every size, offset and count read from one is
// checked before use, and a damaged archive only ever fails to open or fails
// to find a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct PlainFile;

enum {
  ArchiveMagic = 0x5844,  // "DX"
  ArchiveVersion = 8,
  ArchiveHeaderSize = 64,
  ArchiveFileEntrySize = 72,
  ArchiveDirectoryEntrySize = 32,
  ArchiveAttributeDirectory = 0x10,
  ArchiveFlagNoKey = 1,        // not scrambled
  ArchiveFlagPlainTables = 2,  // the tables block is stored uncoded
  ArchiveWholeSpan = 255,      // Huffman coding covers the whole of each file
  ArchiveKeySize = 7,
  ArchiveKeyStringMax = 63,
  FileKeyStringLimit = 2040,
  ArchiveSearchNameSize = 1024,
};
// "None" in the 64-bit fields: an uncoded size, the root's parent.
constexpr uint64_t ArchiveNone = ~uint64_t{0};

// The key string archives are opened with when none is set.
extern const char DefaultArchiveKeyString[];

struct ArchiveHeader {
  uint16_t Magic;
  uint16_t Version;
  uint32_t TablesSize;
  uint64_t DataOffset;
  uint64_t TablesOffset;
  uint64_t FileTableOffset;
  uint64_t DirectoryTableOffset;
  uint32_t CodePage;
  uint32_t Flags;
  uint8_t HuffmanSpan;  // in KiB
};

struct ArchiveFileEntry {
  uint64_t NameOffset;
  uint64_t Attributes;
  uint64_t CreationTime;
  uint64_t AccessTime;
  uint64_t LastWriteTime;
  uint64_t DataOffset;  // a directory: its ArchiveDirectoryEntry's offset
  uint64_t Size;
  uint64_t LzSize;       // ArchiveNone when not LZ-coded
  uint64_t HuffmanSize;  // ArchiveNone when not Huffman-coded
};

struct ArchiveDirectoryEntry {
  uint64_t OwnEntry;
  uint64_t Parent;  // ArchiveNone for the root
  uint64_t Count;
  uint64_t FirstEntry;
};

struct ArchiveKey {
  unsigned char Bytes[ArchiveKeySize];
};

// The search form of one path component.
struct ArchiveSearchName {
  unsigned char Name[ArchiveSearchNameSize];
  uint16_t Parity;
  uint16_t Length;  // in 4-byte units; 0 for a component too long to be in any archive
};

struct ArchiveRecord {
  ArchiveHeader Header{};
  uint32_t CodePage = 0;
  PlainFile* File = nullptr;    // an archive read from its file
  unsigned char* Image = nullptr;  // an archive held whole in memory: the image streams read
  std::unique_ptr<unsigned char[]> Tables;  // the decoded tables block
  uint64_t TablesSize = 0;
  uint64_t NameTable = 0, FileTable = 0, DirectoryTable = 0;  // positions in the block
  uint64_t CurrentDirectory = 0;                              // offset in the directory table
  std::string Path;
  uint8_t NoKey = 0;
  ArchiveKey Key{};
  char KeyString[ArchiveKeyStringMax + 1] = {};
  int KeyStringLength = 0;
  // Held in memory.
  int InMemory = 0;
  int FromCaller = 0;  // the image came from the caller; 0 when read from a file here
  uint64_t ImageSize = 0;
  int Copied = 0;         // the record holds its own copy of the caller's image
  int LeftScrambled = 0;  // file data stays scrambled in the image and is descrambled per read
  const void* CallerImage = nullptr;            // the caller's image when a copy was made
  std::unique_ptr<unsigned char[]> OwnedImage;  // a copy, or an image read from a file
  int LoadPending = 0;  // a whole-file load still has to be finished
  PlainFile* LoadFile = nullptr;
};

// Where an archive's stored bytes are read from: its file, or its image in memory.
struct ArchiveSource {
  PlainFile* File = nullptr;
  const unsigned char* Image = nullptr;
  uint64_t Size = 0;  // of the file or the image
};
ArchiveSource FileSource(PlainFile* file);
ArchiveSource ImageSource(const unsigned char* image, uint64_t size);

uint32_t Crc32(const void* data, size_t count);

// Short key strings (under 4 bytes) are extended with the default key string.
// A length of 0 means up to the terminating zero.
void MakeArchiveKey(const char* keyString, size_t length, ArchiveKey* out);
// The key string of one file: the archive's key string, the file's upper-case
// name, then the names of the directories that hold it, innermost first.
// -1 when the directory table is damaged (a parent chain that loops).
int MakeFileKeyString(const ArchiveRecord& archive, uint64_t directory,
                      const ArchiveFileEntry& entry, std::string* out);
// XORs `size` bytes as a run that begins at stream position `position`.
void XorArchiveData(void* buffer, size_t size, int64_t position, const ArchiveKey& key);
// Reads from the file's position and descrambles (when a key is given) as a run
// from `position`. Returns the bytes read: fewer than `size` on a short read.
size_t ReadAndDescramble(void* destination, size_t size, PlainFile* file, const ArchiveKey* key,
                         int64_t position);

// A buffer of `size` bytes (one spare, so an empty one is not null); null when
// it cannot be had. Sizes come from archives, so failure is an answer, not a fault.
unsigned char* AllocateArchiveBlock(std::unique_ptr<unsigned char[]>& block, uint64_t size);
// Reads `size` bytes at `at` of the source, descrambled (when a key is given)
// as a run from `position`. Returns the bytes delivered: fewer past the source's end.
uint64_t ReadArchiveBytes(const ArchiveSource& source, uint64_t at, void* destination,
                          uint64_t size, const ArchiveKey* key, int64_t position);
// The same bytes as one readable block: straight from an image when nothing is
// to be descrambled, else read into `work`. null when they do not fit the
// source or the work buffer cannot be had.
const unsigned char* ViewArchiveBytes(const ArchiveSource& source, uint64_t at, uint64_t size,
                                      const ArchiveKey* key, int64_t position,
                                      std::unique_ptr<unsigned char[]>& work);

// 0, or -1 (the record is then left clear). The record must be clear.
int OpenArchiveFromFile(ArchiveRecord* archive, const char* path, const char* keyString);
// True when the record holds an open archive, from a file or in memory.
bool IsArchiveInUse(const ArchiveRecord& archive);
// Keeps the key string (the default one for null), cut to 63 bytes, and makes the archive's key.
void SetArchiveRecordKey(ArchiveRecord* archive, const char* keyString);
// Reads the header and decodes the tables block from the source: false for
// anything that is not a whole archive of this format.
bool ReadArchiveTables(ArchiveRecord* archive, const ArchiveSource& source);
int CloseArchive(ArchiveRecord* archive);
void ClearArchive(ArchiveRecord* archive);
// Whether the Huffman layer over `carried` bytes codes only their head and
// tail (the header's span each) and stores the middle uncoded.
bool IsPartialHuffmanSpan(const ArchiveHeader& header, uint64_t carried);
// Bytes of the head and of the tail that a partial span codes.
uint64_t HuffmanSpanBytes(const ArchiveHeader& header);

// Reading the tables; false for an offset outside the block.
bool ReadArchiveFileEntry(const ArchiveRecord& archive, uint64_t offset, ArchiveFileEntry* out);
bool ReadArchiveDirectoryEntry(const ArchiveRecord& archive, uint64_t offset,
                               ArchiveDirectoryEntry* out);
// A directory whose entries all lie inside the file table.
bool ReadArchiveDirectoryWithEntries(const ArchiveRecord& archive, uint64_t offset,
                                     ArchiveDirectoryEntry* out);
// A name from the name table in the archive's code page: the upper-case form
// or the name as stored, up to its first zero character.
bool ReadArchiveName(const ArchiveRecord& archive, uint64_t nameOffset, bool upperCase,
                     std::string* out);

// Paths inside an archive are in its code page; '\' and '/' both separate.
void MakeArchiveSearchName(const ArchiveRecord& archive, const unsigned char* name, size_t size,
                           ArchiveSearchName* out, size_t* consumed);
bool ArchiveNameMatches(const ArchiveRecord& archive, uint64_t nameOffset,
                        const ArchiveSearchName& search);
int EnterArchiveDir(ArchiveRecord* archive, const ArchiveSearchName& search);
int ChangeArchiveDir(ArchiveRecord* archive, const std::string& path, int restoreOnFailure,
                     ArchiveSearchName* out);
// The file's entry and the offset of the directory that holds it; false when
// the path names no file. Never changes the current directory.
bool FindArchiveEntry(ArchiveRecord* archive, const std::string& path, ArchiveFileEntry* entry,
                      uint64_t* directory);
