#include "archive/archive_format.h"

#include <unistd.h>

#include <cstring>
#include <new>
#include <vector>

#include "archive/archive_decoders.h"
#include "archive/archive_text.h"
#include "archive/plain_file.h"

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
  if (a.Tables == nullptr || table > a.TablesSize) return false;
  uint64_t room = a.TablesSize - table;
  return offset <= room && size <= room - offset;
}

// A directory whose entries all lie inside the file table.
bool ReadDirectoryWithEntries(const ArchiveRecord& a, uint64_t offset, ArchiveDirectoryEntry* d) {
  if (!ReadArchiveDirectoryEntry(a, offset, d)) return false;
  if (a.FileTable > a.TablesSize) return false;
  uint64_t room = a.TablesSize - a.FileTable;
  if (d->FirstEntry > room) return false;
  return d->Count <= (room - d->FirstEntry) / ArchiveFileEntrySize;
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
  ArchiveDirectoryEntry d;
  if (!ReadDirectoryWithEntries(a, directory, &d)) return false;
  for (uint64_t i = 0; i < d.Count; i++) {
    ArchiveFileEntry e;
    if (!ReadArchiveFileEntry(a, d.FirstEntry + i * ArchiveFileEntrySize, &e)) return false;
    bool isDirectory = (e.Attributes & ArchiveAttributeDirectory) != 0;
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

}  // namespace

uint32_t Crc32(const void* data, size_t count) {
  static const struct CrcTable {
    uint32_t Values[256];
    CrcTable() {
      for (uint32_t i = 0; i < 256; i++) {
        uint32_t c = i;
        for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        Values[i] = c;
      }
    }
  } table;
  const unsigned char* p = static_cast<const unsigned char*>(data);
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < count; i++) crc = table.Values[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void MakeArchiveKey(const char* keyString, size_t length, ArchiveKey* out) {
  std::string text;
  if (keyString != nullptr) text.assign(keyString, length != 0 ? length : std::strlen(keyString));
  if (text.size() < 4) text += DefaultArchiveKeyString;
  size_t n = text.size();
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
    size_t room = s.size() < FileKeyStringLimit ? FileKeyStringLimit - s.size() : 0;
    size_t n = text.size() < room ? text.size() : room / unit * unit;
    s.append(text, 0, n);
  };
  std::string name;
  if (!ReadArchiveName(archive, entry.NameOffset, true, &name)) return -1;
  append(name);
  // A chain longer than the directory table can hold loops.
  uint64_t maxSteps = archive.TablesSize / ArchiveDirectoryEntrySize + 1;
  for (uint64_t steps = 0;; steps++) {
    if (steps > maxSteps) return -1;
    ArchiveDirectoryEntry d;
    if (!ReadArchiveDirectoryEntry(archive, directory, &d)) return -1;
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
  int k = static_cast<int>(((position % ArchiveKeySize) + ArchiveKeySize) % ArchiveKeySize);
  for (size_t i = 0; i < size; i++) {
    p[i] ^= key.Bytes[k];
    if (++k == ArchiveKeySize) k = 0;
  }
}

size_t ReadAndDescramble(void* destination, size_t size, PlainFile* file, const ArchiveKey* key,
                         int64_t position) {
  size_t got = size == 0 ? 0 : ReadPlainFile(destination, 1, size, file);
  while (CheckPlainFileIdle(file) == 0) usleep(1000);
  if (key != nullptr) XorArchiveData(destination, got, position, *key);
  return got;
}

int OpenArchiveFromFile(ArchiveRecord* archive, const char* path, const char* keyString) {
  if (archive->File != nullptr) return -1;
  archive->Header = ArchiveHeader{};
  PlainFile* file = OpenPlainFile(path, 0, 1, 0);
  if (file == nullptr) return -1;
  archive->File = file;
  archive->Path = path;

  const char* key = keyString != nullptr ? keyString : DefaultArchiveKeyString;
  size_t keyLength = strnlen(key, ArchiveKeyStringMax);
  std::memcpy(archive->KeyString, key, keyLength);
  archive->KeyString[keyLength] = '\0';
  archive->KeyStringLength = static_cast<int>(keyLength);
  MakeArchiveKey(archive->KeyString, keyLength, &archive->Key);

  unsigned char head[ArchiveHeaderSize];
  if (ReadAndDescramble(head, 4, file, nullptr, 0) != 4 || LoadU16(head) != ArchiveMagic ||
      LoadU16(head + 2) != ArchiveVersion) {
    FailOpen(archive);
    return -1;
  }
  if (ReadAndDescramble(head + 4, ArchiveHeaderSize - 4, file, nullptr, 0) !=
      ArchiveHeaderSize - 4) {
    FailOpen(archive);
    return -1;
  }
  ArchiveHeader& h = archive->Header;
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
  archive->NoKey = (h.Flags & ArchiveFlagNoKey) ? 1 : 0;
  archive->CodePage = AcceptCodePage(h.CodePage);
  const ArchiveKey* tablesKey = archive->NoKey ? nullptr : &archive->Key;

  if (h.TablesOffset > file->Size) {
    FailOpen(archive);
    return -1;
  }
  uint64_t stored = file->Size - h.TablesOffset;
  SeekPlainFile(file, static_cast<int64_t>(h.TablesOffset), 0);
  if (h.Flags & ArchiveFlagPlainTables) {
    if (h.TablesSize > stored) {
      FailOpen(archive);
      return -1;
    }
    archive->Tables.reset(new (std::nothrow) unsigned char[h.TablesSize + 1]);
    if (archive->Tables == nullptr || ReadAndDescramble(archive->Tables.get(), h.TablesSize, file,
                                                        tablesKey, 0) != h.TablesSize) {
      FailOpen(archive);
      return -1;
    }
  } else {
    std::unique_ptr<unsigned char[]> coded(new (std::nothrow) unsigned char[stored + 1]);
    if (coded == nullptr || ReadAndDescramble(coded.get(), stored, file, tablesKey, 0) != stored) {
      FailOpen(archive);
      return -1;
    }
    int64_t lzSize = HuffmanDecode(coded.get(), stored, nullptr, 0);
    if (lzSize < 0) {
      FailOpen(archive);
      return -1;
    }
    std::unique_ptr<unsigned char[]> lz(new (std::nothrow) unsigned char[lzSize + 1]);
    if (lz == nullptr ||
        HuffmanDecode(coded.get(), stored, lz.get(), static_cast<size_t>(lzSize)) != lzSize) {
      FailOpen(archive);
      return -1;
    }
    coded.reset();
    if (LzDecode(lz.get(), static_cast<size_t>(lzSize), nullptr, 0) != h.TablesSize) {
      FailOpen(archive);
      return -1;
    }
    archive->Tables.reset(new (std::nothrow) unsigned char[h.TablesSize + 1]);
    if (archive->Tables == nullptr ||
        LzDecode(lz.get(), static_cast<size_t>(lzSize), archive->Tables.get(), h.TablesSize) !=
            h.TablesSize) {
      FailOpen(archive);
      return -1;
    }
  }
  archive->TablesSize = h.TablesSize;
  archive->NameTable = 0;
  archive->FileTable = h.FileTableOffset;
  archive->DirectoryTable = h.DirectoryTableOffset;
  archive->CurrentDirectory = 0;
  ArchiveDirectoryEntry root;
  if (!ReadDirectoryWithEntries(*archive, 0, &root)) {
    FailOpen(archive);
    return -1;
  }
  return 0;
}

int CloseArchive(ArchiveRecord* archive) {
  if (archive->File == nullptr) return 0;
  ClosePlainFile(archive->File);
  ClearArchive(archive);
  return 0;
}

void ClearArchive(ArchiveRecord* archive) { *archive = ArchiveRecord{}; }

bool ReadArchiveFileEntry(const ArchiveRecord& a, uint64_t offset, ArchiveFileEntry* out) {
  if (!InTables(a, a.FileTable, offset, ArchiveFileEntrySize)) return false;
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
  out->OwnEntry = LoadU64(p);
  out->Parent = LoadU64(p + 8);
  out->Count = LoadU64(p + 16);
  out->FirstEntry = LoadU64(p + 24);
  return true;
}

bool ReadArchiveName(const ArchiveRecord& a, uint64_t nameOffset, bool upperCase,
                     std::string* out) {
  if (!InTables(a, a.NameTable, nameOffset, 4)) return false;
  const unsigned char* p = a.Tables.get() + a.NameTable + nameOffset;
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
    if (ch == 0 || IsArchiveSeparator(ch)) break;
    unsigned char buf[4];
    const unsigned char* from = name + pos;
    if (ch >= 'a' && ch <= 'z') {
      WriteAsciiChar(ch - 'a' + 'A', archive.CodePage, buf);
      from = buf;
    }
    for (size_t i = 0; i < len; i++) {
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
  size_t padded = (n / 4 + 1) * 4;
  std::memset(out->Name + n, 0, padded - n);
  out->Parity = static_cast<uint16_t>(parity);
  out->Length = tooLong ? 0 : static_cast<uint16_t>(n / 4 + 1);
}

bool ArchiveNameMatches(const ArchiveRecord& a, uint64_t nameOffset,
                        const ArchiveSearchName& search) {
  if (search.Length == 0 || !InTables(a, a.NameTable, nameOffset, 4)) return false;
  const unsigned char* p = a.Tables.get() + a.NameTable + nameOffset;
  if (LoadU16(p) != search.Length || LoadU16(p + 2) != search.Parity) return false;
  uint64_t bytes = uint64_t{search.Length} * 4;
  if (!InTables(a, a.NameTable, nameOffset + 4, bytes)) return false;
  return std::memcmp(p + 4, search.Name, static_cast<size_t>(bytes)) == 0;
}

int EnterArchiveDir(ArchiveRecord* archive, const ArchiveSearchName& search) {
  ArchiveFileEntry e;
  if (!FindInDirectory(*archive, archive->CurrentDirectory, search, true, &e)) return -1;
  ArchiveDirectoryEntry d;
  if (!ReadDirectoryWithEntries(*archive, e.DataOffset, &d)) return -1;
  archive->CurrentDirectory = e.DataOffset;
  return 0;
}

int ChangeArchiveDir(ArchiveRecord* archive, const std::string& path, int restoreOnFailure,
                     ArchiveSearchName* out) {
  if (TextIs(*archive, path, ".")) return 0;
  if (TextIs(*archive, path, "\\") || TextIs(*archive, path, "/")) {
    archive->CurrentDirectory = 0;
    return 0;
  }
  if (TextIs(*archive, path, "..")) {
    ArchiveDirectoryEntry current, parent;
    if (!ReadArchiveDirectoryEntry(*archive, archive->CurrentDirectory, &current) ||
        current.Parent == ArchiveNone ||
        !ReadDirectoryWithEntries(*archive, current.Parent, &parent)) {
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
    if (EnterArchiveDir(archive, search) != 0) {
      if (restoreOnFailure) archive->CurrentDirectory = saved;
      if (out != nullptr) *out = search;
      return -1;
    }
    if (pos < path.size()) {
      ReadCharCode(Bytes(path) + pos, path.size() - pos, archive->CodePage, &len);
      pos += len;  // the separator that closes this component
    }
  }
  if (out != nullptr && haveSearch) *out = search;
  return 0;
}

bool FindArchiveEntry(ArchiveRecord* archive, const std::string& path, ArchiveFileEntry* entry,
                      uint64_t* directory) {
  const uint64_t saved = archive->CurrentDirectory;
  ArchiveSearchName search;
  size_t consumed = 0;
  bool found = false;
  size_t cut = LastSeparator(*archive, path);
  if (cut == std::string::npos) {
    MakeArchiveSearchName(*archive, Bytes(path), path.size(), &search, &consumed);
    found = FindInDirectory(*archive, archive->CurrentDirectory, search, false, entry);
  } else {
    size_t separatorLength = 0;
    ReadCharCode(Bytes(path) + cut, path.size() - cut, archive->CodePage, &separatorLength);
    std::string folders = path.substr(0, cut + separatorLength);
    std::string last = path.substr(cut + separatorLength);
    if (ChangeArchiveDir(archive, folders, 0, nullptr) == 0) {
      MakeArchiveSearchName(*archive, Bytes(last), last.size(), &search, &consumed);
      ArchiveFileEntry ignored;
      // A path that ends in a directory's name names no file.
      if (!FindInDirectory(*archive, archive->CurrentDirectory, search, true, &ignored)) {
        found = FindInDirectory(*archive, archive->CurrentDirectory, search, false, entry);
      }
    }
  }
  if (found) *directory = archive->CurrentDirectory;
  archive->CurrentDirectory = saved;
  return found;
}
