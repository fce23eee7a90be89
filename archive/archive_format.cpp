/*
 * Opens archives, reads their tables block, and answers name and path lookups against it.
 * ReadArchiveTables checks the header, decodes the tables block into ArchiveRecord::Tables, and
 * records where the name, file and directory tables sit inside it. Every later lookup reads
 * little-endian records from that block after range checks. Paths resolve component by component
 * from the record's CurrentDirectory, matching upper-cased search names against name records by
 * length, parity and bytes. Keys come from a key string through CRC-32 and are XORed over data by
 * position, so SetArchiveRecordKey must run before a keyed tables block is read.
 */
#include "archive/archive_format.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "archive/archive_decoders.h"
#include "archive/archive_memory.h"
#include "archive/archive_text.h"
#include "archive/plain_file.h"

// Used when no key string is given, and appended to any key string shorter than 4 characters.
const char DefaultArchiveKeyString[] = "KSTRNARC";

namespace {

uint16_t LoadU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t LoadU32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t LoadU64(const unsigned char* p) {
  return LoadU32(p) | (static_cast<uint64_t>(LoadU32(p + 4)) << 32);
}

// True when `size` bytes at `offset` from the table position lie inside the block.
bool InTables(const ArchiveRecord& a, uint64_t table, uint64_t offset, uint64_t size) {
  // Compares offsets with the room left instead of adding them, so large values cannot wrap. A
  // record without a tables block fails every check.
  if (a.Tables == nullptr || table > a.TablesSize) return false;
  uint64_t room = a.TablesSize - table;
  return offset <= room && size <= room - offset;
}

bool IsArchiveSeparator(uint32_t ch) { return ch == '\\' || ch == '/'; }

const unsigned char* Bytes(const std::string& s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// Whether the text is exactly the given ASCII text, character by character.
bool TextIs(const ArchiveRecord& a, const std::string& text, const char* ascii) {
  size_t pos = 0;
  for (const char* c = ascii; *c != '\0'; c++) {
    if (pos >= text.size()) return false;
    size_t len = 0;
    uint32_t ch = ReadCharCode(Bytes(text) + pos, text.size() - pos, a.CodePage, &len);
    if (ch != static_cast<unsigned char>(*c)) return false;
    pos += len;
  }
  return pos == text.size();
}

// Position of the last separator, or npos.
size_t LastSeparator(const ArchiveRecord& a, const std::string& text) {
  size_t last = std::string::npos;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t len = 0;
    uint32_t ch = ReadCharCode(Bytes(text) + pos, text.size() - pos, a.CodePage, &len);
    if (IsArchiveSeparator(ch)) last = pos;
    pos += len;
  }
  return last;
}

// The first entry of the directory, in table order, whose name matches and
// whose directory attribute is as asked.
bool FindInDirectory(const ArchiveRecord& a, uint64_t directory, const ArchiveSearchName& search,
                     bool wantDirectory, ArchiveFileEntry* out) {
  // Rejects a directory whose entries would run past the file table. A directory's entries are
  // Count consecutive file entries starting at FirstEntry.
  ArchiveDirectoryEntry d;
  if (!ReadArchiveDirectoryWithEntries(a, directory, &d)) return false;
  for (uint64_t i = 0; i < d.Count; i++) {
    ArchiveFileEntry e;
    if (!ReadArchiveFileEntry(a, d.FirstEntry + i * ArchiveFileEntrySize, &e)) return false;
    bool isDirectory = (e.Attributes & ArchiveAttributeDirectory) != 0;
    // The search looks for one kind only, so a file and a directory with the same name do not
    // clash.
    if (isDirectory != wantDirectory) continue;
    if (!ArchiveNameMatches(a, e.NameOffset, search)) continue;
    *out = e;
    return true;
  }
  return false;
}

void FailOpen(ArchiveRecord* a) {
  if (a->File != nullptr) ClosePlainFile(a->File);
  ClearArchive(a);
}

// Header fields are little-endian at fixed offsets; HuffmanSpan is the single byte at offset 48.
ArchiveHeader ParseHeader(const unsigned char* head) {
  ArchiveHeader h;
  h.Magic = LoadU16(head);
  h.Version = LoadU16(head + 2);
  h.TablesSize = LoadU32(head + 4);
  h.DataOffset = LoadU64(head + 8);
  h.TablesOffset = LoadU64(head + 16);
  h.FileTableOffset = LoadU64(head + 24);
  h.DirectoryTableOffset = LoadU64(head + 32);
  h.CodePage = LoadU32(head + 40);
  h.Flags = LoadU32(head + 44);
  h.HuffmanSpan = head[48];
  return h;
}

// The tables block: stored as it is, or Huffman-coded over an LZ stream that
// runs to the end of the source; either way one run from position 0.
bool DecodeTablesBlock(ArchiveRecord* a, const ArchiveSource& source) {
  const ArchiveHeader& h = a->Header;
  // With the no-key flag the block is used as stored; otherwise it is descrambled starting from
  // key position 0.
  const ArchiveKey* key = a->NoKey ? nullptr : &a->Key;
  if (h.TablesOffset > source.Size) return false;
  // `stored` is everything from the tables offset to the end of the source; the coded forms carry
  // their own lengths.
  const uint64_t stored = source.Size - h.TablesOffset;
  if (h.Flags & ArchiveFlagPlainTables) {
    if (h.TablesSize > stored) return false;
    unsigned char* tables = AllocateArchiveBlock(a->Tables, h.TablesSize);
    return tables != nullptr &&
           ReadArchiveBytes(source, h.TablesOffset, tables, h.TablesSize, key, 0) == h.TablesSize;
  }
  std::unique_ptr<unsigned char[]> work;
  const unsigned char* coded = ViewArchiveBytes(source, h.TablesOffset, stored, key, 0, work);
  if (coded == nullptr) return false;
  const size_t codedSize = static_cast<size_t>(stored);
  // The first call asks only for the size; the second must fill exactly that many bytes.
  const int64_t lzSize = HuffmanDecode(coded, codedSize, nullptr, 0);
  std::unique_ptr<unsigned char[]> lz;
  if (lzSize < 0 || AllocateArchiveBlock(lz, static_cast<uint64_t>(lzSize)) == nullptr ||
      HuffmanDecode(coded, codedSize, lz.get(), static_cast<size_t>(lzSize)) != lzSize) {
    return false;
  }
  // The coded copy is freed once the LZ stream is decoded, so it is not held alongside the tables.
  work.reset();
  // The LZ stream's own decoded size must equal the tables size from the archive header.
  if (LzDecode(lz.get(), static_cast<size_t>(lzSize), nullptr, 0) != h.TablesSize) return false;
  unsigned char* tables = AllocateArchiveBlock(a->Tables, h.TablesSize);
  return tables != nullptr &&
         LzDecode(lz.get(), static_cast<size_t>(lzSize), tables, h.TablesSize) == h.TablesSize;
}

}  // namespace

uint32_t Crc32(const void* data, size_t count) {
  const Bytef* p = static_cast<const Bytef*>(data);
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes its lengths as uInt.
  while (count > 0) {
    // Example: a 3 GiB buffer goes in as three 1 GiB pieces, each folded into the running CRC.
    uInt n = count > 0x40000000u ? 0x40000000u : static_cast<uInt>(count);
    crc = crc32(crc, p, n);
    p += n;
    count -= n;
  }
  return static_cast<uint32_t>(crc);
}

void MakeArchiveKey(const char* keyString, size_t length, ArchiveKey* out) {
  std::string text;
  // A length of 0 means the string ends at its NUL. A null string gives empty text, which then
  // becomes the default string.
  if (keyString != nullptr) text.assign(keyString, length != 0 ? length : std::strlen(keyString));
  if (text.size() < 4) text += DefaultArchiveKeyString;
  size_t n = text.size();
  // Characters at even positions are hashed for key bytes 0-3 and those at odd positions for bytes
  // 4-6. Example: "abcde" hashes "ace", then "bd". The buffer is sized for the even half, which is
  // the larger.
  std::vector<unsigned char> work(n - n / 2);
  for (size_t i = 0; i < n; i += 2) work[i / 2] = static_cast<unsigned char>(text[i]);
  uint32_t c0 = Crc32(work.data(), n - n / 2);
  for (size_t i = 1; i < n; i += 2) work[i / 2] = static_cast<unsigned char>(text[i]);
  uint32_t c1 = Crc32(work.data(), n / 2);
  for (int i = 0; i < 4; i++) out->Bytes[i] = static_cast<unsigned char>(c0 >> (8 * i));
  for (int i = 0; i < 3; i++) out->Bytes[4 + i] = static_cast<unsigned char>(c1 >> (8 * i));
}

int MakeFileKeyString(const ArchiveRecord& archive, uint64_t directory,
                      const ArchiveFileEntry& entry, std::string* out) {
  std::string& s = *out;
  s.assign(archive.KeyString, static_cast<size_t>(archive.KeyStringLength));
  const size_t unit = static_cast<size_t>(GetCodeUnitSize(archive.CodePage));
  auto append = [&](const std::string& text) {
    // The string is capped at FileKeyStringLimit, and a name that does not fit is cut to whole
    // code units. Example: with 2-byte units and 5 bytes of room, 4 bytes are appended.
    size_t room = s.size() < FileKeyStringLimit ? FileKeyStringLimit - s.size() : 0;
    size_t n = text.size() < room ? text.size() : room / unit * unit;
    s.append(text, 0, n);
  };
  std::string name;
  // Appends the entry's upper-case name, then the name of each enclosing directory from the
  // innermost outward, stopping before the root. Returns the string's length, or -1 when any
  // record fails to read.
  if (!ReadArchiveName(archive, entry.NameOffset, true, &name)) return -1;
  append(name);
  // A chain longer than the directory table can hold loops.
  uint64_t maxSteps = archive.TablesSize / ArchiveDirectoryEntrySize + 1;
  for (uint64_t steps = 0;; steps++) {
    if (steps > maxSteps) return -1;
    ArchiveDirectoryEntry d;
    if (!ReadArchiveDirectoryEntry(archive, directory, &d)) return -1;
    // The root is the directory without a parent, and it adds no name.
    if (d.Parent == ArchiveNone) break;
    ArchiveFileEntry own;
    if (!ReadArchiveFileEntry(archive, d.OwnEntry, &own)) return -1;
    if (!ReadArchiveName(archive, own.NameOffset, true, &name)) return -1;
    append(name);
    directory = d.Parent;
  }
  return static_cast<int>(s.size());
}

void XorArchiveData(void* buffer, size_t size, int64_t position, const ArchiveKey& key) {
  unsigned char* p = static_cast<unsigned char*>(buffer);
  // The position picks the starting key byte. The double modulo keeps it in range for negative
  // positions, so -1 starts at the last key byte.
  int k = static_cast<int>(((position % ArchiveKeySize) + ArchiveKeySize) % ArchiveKeySize);
  for (size_t i = 0; i < size; i++) {
    p[i] ^= key.Bytes[k];
    if (++k == ArchiveKeySize) k = 0;
  }
}

size_t ReadAndDescramble(void* destination, size_t size, PlainFile* file, const ArchiveKey* key,
                         int64_t position) {
  // A zero size skips the read. `got` may be short at the end of the file, and only those bytes
  // are descrambled.
  size_t got = size == 0 ? 0 : ReadPlainFile(destination, 1, size, file);
  while (CheckPlainFileIdle(file) == 0) usleep(1000);
  if (key != nullptr) XorArchiveData(destination, got, position, *key);
  return got;
}

unsigned char* AllocateArchiveBlock(std::unique_ptr<unsigned char[]>& block, uint64_t size) {
  // One extra byte is allocated so that a zero size still yields a non-null block. Sizes whose
  // plus one cannot be represented are refused, and an allocation failure also returns null.
  if (size >= SIZE_MAX) return nullptr;
  block.reset(new (std::nothrow) unsigned char[static_cast<size_t>(size) + 1]);
  return block.get();
}

ArchiveSource FileSource(PlainFile* file) {
  ArchiveSource source;
  source.File = file;
  source.Size = file->Size;
  return source;
}

ArchiveSource ImageSource(const unsigned char* image, uint64_t size) {
  ArchiveSource source;
  source.Image = image;
  source.Size = size;
  return source;
}

uint64_t ReadArchiveBytes(const ArchiveSource& source, uint64_t at, void* destination,
                          uint64_t size, const ArchiveKey* key, int64_t position) {
  // Reads are clamped to the end of the source and the count actually read is returned, so callers
  // compare it with what they asked for.
  if (at > source.Size) return 0;
  if (size > source.Size - at) size = source.Size - at;
  if (source.Image == nullptr) {
    if (source.File->Position != at) SeekPlainFile(source.File, static_cast<int64_t>(at), 0);
    return ReadAndDescramble(destination, static_cast<size_t>(size), source.File, key, position);
  }
  std::memcpy(destination, source.Image + at, static_cast<size_t>(size));
  // The image bytes are copied first, so the image itself is never descrambled in place.
  if (key != nullptr) XorArchiveData(destination, static_cast<size_t>(size), position, *key);
  return size;
}

const unsigned char* ViewArchiveBytes(const ArchiveSource& source, uint64_t at, uint64_t size,
                                      const ArchiveKey* key, int64_t position,
                                      std::unique_ptr<unsigned char[]>& work) {
  // Unlike ReadArchiveBytes, this requires the whole range to lie inside the source.
  if (at > source.Size || size > source.Size - at) return nullptr;
  // An unkeyed image is returned in place. Otherwise the bytes go into `work`, and the returned
  // pointer is valid only while `work` holds them.
  if (source.Image != nullptr && key == nullptr) return source.Image + at;
  unsigned char* out = AllocateArchiveBlock(work, size);
  if (out == nullptr || ReadArchiveBytes(source, at, out, size, key, position) != size) {
    return nullptr;
  }
  return out;
}

bool IsArchiveInUse(const ArchiveRecord& archive) {
  return archive.File != nullptr || archive.Image != nullptr;
}

void SetArchiveRecordKey(ArchiveRecord* archive, const char* keyString) {
  const char* key = keyString != nullptr ? keyString : DefaultArchiveKeyString;
  size_t keyLength = strnlen(key, ArchiveKeyStringMax);
  std::memcpy(archive->KeyString, key, keyLength);
  archive->KeyString[keyLength] = '\0';
  archive->KeyStringLength = static_cast<int>(keyLength);
  MakeArchiveKey(archive->KeyString, keyLength, &archive->Key);
}

bool ReadArchiveTables(ArchiveRecord* archive, const ArchiveSource& source) {
  unsigned char head[ArchiveHeaderSize];
  // Magic and version are checked from the first 4 bytes before the rest is read. The header is
  // always read without the key.
  if (ReadArchiveBytes(source, 0, head, 4, nullptr, 0) != 4 || LoadU16(head) != ArchiveMagic ||
      LoadU16(head + 2) != ArchiveVersion) {
    return false;
  }
  if (ReadArchiveBytes(source, 4, head + 4, ArchiveHeaderSize - 4, nullptr, 0) !=
      ArchiveHeaderSize - 4) {
    return false;
  }
  archive->Header = ParseHeader(head);
  archive->NoKey = (archive->Header.Flags & ArchiveFlagNoKey) ? 1 : 0;
  archive->CodePage = AcceptCodePage(archive->Header.CodePage);
  // TablesSize is set only after the block decodes. Every lookup range-checks against it.
  if (!DecodeTablesBlock(archive, source)) return false;
  archive->TablesSize = archive->Header.TablesSize;
  // The name table starts at the beginning of the block; the file and directory tables sit at the
  // header's offsets within it.
  archive->NameTable = 0;
  archive->FileTable = archive->Header.FileTableOffset;
  archive->DirectoryTable = archive->Header.DirectoryTableOffset;
  archive->CurrentDirectory = 0;
  ArchiveDirectoryEntry root;
  // The root is the directory entry at offset 0. An archive whose root entry run does not fit is
  // refused.
  return ReadArchiveDirectoryWithEntries(*archive, 0, &root);
}

int OpenArchiveFromFile(ArchiveRecord* archive, const char* path, const char* keyString) {
  // A record that already holds a file or an image is not reopened.
  if (IsArchiveInUse(*archive)) return -1;
  archive->Header = ArchiveHeader{};
  PlainFile* file = OpenPlainFile(path, 0, 1, 0);
  if (file == nullptr) return -1;
  archive->File = file;
  archive->Path = path;
  // The key is set before the tables are read because a keyed tables block is descrambled with it.
  SetArchiveRecordKey(archive, keyString);
  if (!ReadArchiveTables(archive, FileSource(file))) {
    FailOpen(archive);
    return -1;
  }
  return 0;
}

int CloseArchive(ArchiveRecord* archive) {
  if (!IsArchiveInUse(*archive)) return 0;
  if (archive->InMemory) {
    ReleaseArchiveImage(archive);
  } else {
    ClosePlainFile(archive->File);
  }
  ClearArchive(archive);
  return 0;
}

void ClearArchive(ArchiveRecord* archive) { *archive = ArchiveRecord{}; }

bool IsPartialHuffmanSpan(const ArchiveHeader& header, uint64_t carried) {
  // Spans are counted in KiB, and ArchiveWholeSpan never counts as partial. Example: HuffmanSpan 4
  // gives 4096-byte spans, so carrying more than 8192 bytes is partial.
  return header.HuffmanSpan != ArchiveWholeSpan && carried > HuffmanSpanBytes(header) * 2;
}

uint64_t HuffmanSpanBytes(const ArchiveHeader& header) {
  return uint64_t{header.HuffmanSpan} * 1024;
}

bool ReadArchiveFileEntry(const ArchiveRecord& a, uint64_t offset, ArchiveFileEntry* out) {
  if (!InTables(a, a.FileTable, offset, ArchiveFileEntrySize)) return false;
  // Nine little-endian 64-bit fields, read only after the whole entry is checked to lie in the
  // file table.
  const unsigned char* p = a.Tables.get() + a.FileTable + offset;
  out->NameOffset = LoadU64(p);
  out->Attributes = LoadU64(p + 8);
  out->CreationTime = LoadU64(p + 16);
  out->AccessTime = LoadU64(p + 24);
  out->LastWriteTime = LoadU64(p + 32);
  out->DataOffset = LoadU64(p + 40);
  out->Size = LoadU64(p + 48);
  out->LzSize = LoadU64(p + 56);
  out->HuffmanSize = LoadU64(p + 64);
  return true;
}

bool ReadArchiveDirectoryEntry(const ArchiveRecord& a, uint64_t offset,
                               ArchiveDirectoryEntry* out) {
  if (!InTables(a, a.DirectoryTable, offset, ArchiveDirectoryEntrySize)) return false;
  const unsigned char* p = a.Tables.get() + a.DirectoryTable + offset;
  // Parent is the parent's directory-table offset, or ArchiveNone at the root. OwnEntry is this
  // directory's own file entry.
  out->OwnEntry = LoadU64(p);
  out->Parent = LoadU64(p + 8);
  out->Count = LoadU64(p + 16);
  out->FirstEntry = LoadU64(p + 24);
  return true;
}

bool ReadArchiveDirectoryWithEntries(const ArchiveRecord& a, uint64_t offset,
                                     ArchiveDirectoryEntry* out) {
  if (!ReadArchiveDirectoryEntry(a, offset, out)) return false;
  if (a.FileTable > a.TablesSize) return false;
  uint64_t room = a.TablesSize - a.FileTable;
  if (out->FirstEntry > room) return false;
  // Dividing instead of multiplying keeps Count times the entry size from overflowing.
  return out->Count <= (room - out->FirstEntry) / ArchiveFileEntrySize;
}

bool ReadArchiveName(const ArchiveRecord& a, uint64_t nameOffset, bool upperCase,
                     std::string* out) {
  if (!InTables(a, a.NameTable, nameOffset, 4)) return false;
  const unsigned char* p = a.Tables.get() + a.NameTable + nameOffset;
  // A name record holds a 16-bit length in 4-byte units, a 16-bit parity, then two texts of that
  // length. upperCase selects the first text, otherwise the second.
  uint64_t bytes = uint64_t{LoadU16(p)} * 4;
  if (!InTables(a, a.NameTable, nameOffset + 4, bytes * 2)) return false;
  const unsigned char* text = p + 4 + (upperCase ? 0 : bytes);
  out->assign(reinterpret_cast<const char*>(text),
              GetTextLength(text, static_cast<size_t>(bytes), a.CodePage));
  return true;
}

void MakeArchiveSearchName(const ArchiveRecord& archive, const unsigned char* name, size_t size,
                           ArchiveSearchName* out, size_t* consumed) {
  size_t pos = 0, n = 0;
  uint32_t parity = 0;
  bool tooLong = false;
  while (pos < size) {
    size_t len = 0;
    uint32_t ch = ReadCharCode(name + pos, size - pos, archive.CodePage, &len);
    // A component ends at a NUL or a separator, and `consumed` stops just before it.
    if (ch == 0 || IsArchiveSeparator(ch)) break;
    unsigned char buf[4];
    const unsigned char* from = name + pos;
    // Only ASCII a-z are folded to upper case; all other characters are copied unchanged.
    if (ch >= 'a' && ch <= 'z') {
      WriteAsciiChar(ch - 'a' + 'A', archive.CodePage, buf);
      from = buf;
    }
    for (size_t i = 0; i < len; i++) {
      // One byte is always kept free. Past the limit the name is marked too long, but the rest of
      // the component is still consumed.
      if (n + 1 >= ArchiveSearchNameSize) {
        tooLong = true;
        break;
      }
      out->Name[n++] = from[i];
      parity += from[i];
    }
    pos += len;
  }
  *consumed = pos;
  // Padding to whole 4-byte units always adds at least one zero byte. Example: "ABC" pads to 4
  // bytes with Length 1; "ABCD" pads to 8 with Length 2. Parity is the byte sum modulo 2^16.
  size_t padded = (n / 4 + 1) * 4;
  std::memset(out->Name + n, 0, padded - n);
  out->Parity = static_cast<uint16_t>(parity);
  // A too-long name gets Length 0, which ArchiveNameMatches never matches.
  out->Length = tooLong ? 0 : static_cast<uint16_t>(n / 4 + 1);
}

bool ArchiveNameMatches(const ArchiveRecord& a, uint64_t nameOffset,
                        const ArchiveSearchName& search) {
  if (search.Length == 0 || !InTables(a, a.NameTable, nameOffset, 4)) return false;
  const unsigned char* p = a.Tables.get() + a.NameTable + nameOffset;
  // Length and parity filter out most names before any bytes are compared.
  if (LoadU16(p) != search.Length || LoadU16(p + 2) != search.Parity) return false;
  uint64_t bytes = uint64_t{search.Length} * 4;
  if (!InTables(a, a.NameTable, nameOffset + 4, bytes)) return false;
  // The search name is compared with the record's first text, padding included.
  return std::memcmp(p + 4, search.Name, static_cast<size_t>(bytes)) == 0;
}

int EnterArchiveDir(ArchiveRecord* archive, const ArchiveSearchName& search) {
  WaitArchiveIdle(archive);
  ArchiveFileEntry e;
  if (!FindInDirectory(*archive, archive->CurrentDirectory, search, true, &e)) return -1;
  ArchiveDirectoryEntry d;
  // A directory's file entry holds its directory-table offset in DataOffset, and that offset is
  // checked before it becomes current.
  if (!ReadArchiveDirectoryWithEntries(*archive, e.DataOffset, &d)) return -1;
  archive->CurrentDirectory = e.DataOffset;
  return 0;
}

int ChangeArchiveDir(ArchiveRecord* archive, const std::string& path, int restoreOnFailure,
                     ArchiveSearchName* out) {
  WaitArchiveIdle(archive);
  // "." and ".." are special only when they are the whole path; inside a longer path they are
  // looked up as names.
  if (TextIs(*archive, path, ".")) return 0;
  if (TextIs(*archive, path, "\\") || TextIs(*archive, path, "/")) {
    archive->CurrentDirectory = 0;
    return 0;
  }
  if (TextIs(*archive, path, "..")) {
    ArchiveDirectoryEntry current, parent;
    if (!ReadArchiveDirectoryEntry(*archive, archive->CurrentDirectory, &current) ||
        current.Parent == ArchiveNone ||
        !ReadArchiveDirectoryWithEntries(*archive, current.Parent, &parent)) {
      return -1;
    }
    archive->CurrentDirectory = current.Parent;
    return 0;
  }
  const uint64_t saved = archive->CurrentDirectory;
  ArchiveSearchName search;
  bool haveSearch = false;
  size_t pos = 0;
  while (pos < path.size()) {
    size_t len = 0;
    uint32_t ch = ReadCharCode(Bytes(path) + pos, path.size() - pos, archive->CodePage, &len);
    if (IsArchiveSeparator(ch)) {
      // An empty component before a separator: back to the root.
      archive->CurrentDirectory = 0;
      pos += len;
      continue;
    }
    size_t consumed = 0;
    MakeArchiveSearchName(*archive, Bytes(path) + pos, path.size() - pos, &search, &consumed);
    haveSearch = true;
    pos += consumed;
    // Components are entered one at a time. Without restoreOnFailure, a failure leaves the last
    // directory reached as current, and `out` receives the name that failed.
    if (EnterArchiveDir(archive, search) != 0) {
      if (restoreOnFailure) archive->CurrentDirectory = saved;
      if (out != nullptr) *out = search;
      return -1;
    }
    // Skips the character that ended the component.
    if (pos < path.size()) {
      ReadCharCode(Bytes(path) + pos, path.size() - pos, archive->CodePage, &len);
      pos += len;  // the separator that closes this component
    }
  }
  // On success, `out` receives the search name of the last component.
  if (out != nullptr && haveSearch) *out = search;
  return 0;
}

bool FindArchiveEntry(ArchiveRecord* archive, const std::string& path, ArchiveFileEntry* entry,
                      uint64_t* directory) {
  WaitArchiveIdle(archive);
  const uint64_t saved = archive->CurrentDirectory;
  ArchiveSearchName search;
  size_t consumed = 0;
  bool found = false;
  // The path splits at its last separator: the part up to and including it names directories, and
  // the rest names the file. Example: "a/b/c.txt" splits into "a/b/" and "c.txt".
  size_t cut = LastSeparator(*archive, path);
  if (cut == std::string::npos) {
    MakeArchiveSearchName(*archive, Bytes(path), path.size(), &search, &consumed);
    found = FindInDirectory(*archive, archive->CurrentDirectory, search, false, entry);
  } else {
    size_t separatorLength = 0;
    ReadCharCode(Bytes(path) + cut, path.size() - cut, archive->CodePage, &separatorLength);
    std::string folders = path.substr(0, cut + separatorLength);
    std::string last = path.substr(cut + separatorLength);
    // No restore is requested here because the current directory is put back at the end in every
    // case.
    if (ChangeArchiveDir(archive, folders, 0, nullptr) == 0) {
      MakeArchiveSearchName(*archive, Bytes(last), last.size(), &search, &consumed);
      ArchiveFileEntry ignored;
      // A path that ends in a directory's name names no file.
      if (!FindInDirectory(*archive, archive->CurrentDirectory, search, true, &ignored)) {
        found = FindInDirectory(*archive, archive->CurrentDirectory, search, false, entry);
      }
    }
  }
  // `directory` is the directory-table offset that holds the entry, and the caller's current
  // directory is left as it was.
  if (found) *directory = archive->CurrentDirectory;
  archive->CurrentDirectory = saved;
  return found;
}
