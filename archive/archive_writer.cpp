/*
 * Builds a whole archive image from a tree of named nodes, and packs a folder into an archive
 * file. PackArchiveFolder reads the folder with ReadFolderTree, has BuildArchiveImage lay it out,
 * and writes the image to a .part file that is then renamed. BuildArchiveImage has TableBuilder
 * assign names, entries and directory records, codes each file with EncodeFile and appends the
 * stored bytes in table order. File bytes are XORed with keys derived through a reader record over
 * the new tables; the tables are then coded unless plain, XORed unless NoKey, and placed after the
 * data.
 */
#include "archive/archive_writer.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "archive/archive_encoders.h"
#include "archive/archive_format.h"
#include "archive/archive_text.h"
#include "archive/plain_file.h"

namespace {

// Little-endian stores into bytes already sized in `out`; nothing is appended.
void PutU16(std::vector<unsigned char>& out, size_t at, uint64_t v) {
  for (int i = 0; i < 2; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutU32(std::vector<unsigned char>& out, size_t at, uint64_t v) {
  for (int i = 0; i < 4; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutU64(std::vector<unsigned char>& out, size_t at, uint64_t v) {
  for (int i = 0; i < 8; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

struct EntryBuild {
  uint64_t NameOffset = 0;
  const ArchiveTreeNode* Node = nullptr;  // null for the root's own entry
  // For a file, its offset in the data area; for a folder, its directory's offset in the directory
  // table.
  uint64_t DataOffset = 0;
  uint64_t Size = 0;
  uint64_t LzSize = ArchiveNone;
  uint64_t HuffmanSize = ArchiveNone;
  // The bytes written for the file after coding; EncodeFile may replace them with a coded form.
  std::vector<unsigned char> Stored;
};

struct DirectoryBuild {
  // Byte offsets: OwnEntry into the file table, Parent into the directory table (ArchiveNone for
  // the root), and FirstEntry into the file table where its children begin.
  uint64_t OwnEntry, Parent, Count, FirstEntry;
};

struct TableBuilder {
  uint32_t CodePage;
  std::vector<unsigned char> Names;
  std::vector<EntryBuild> Entries;
  std::vector<DirectoryBuild> Directories;
  std::string Error;

  // A name entry: the upper-case form and the name as given, each zero-padded
  // to the next multiple of 4 above the name's length.
  bool AddName(const std::string& utf8, uint64_t* offset) {
    std::string name;
    if (!ConvertTextCodePage(utf8, CodePageUtf8, CodePage, name)) {
      Error = "name cannot be written in code page " + std::to_string(CodePage) + ": " + utf8;
      return false;
    }
    std::string upper = UpperCaseText(name, CodePage);
    // Each form takes units*4 bytes with at least one zero byte: a 5-byte name gives 2 units, and
    // so does a 4-byte one.
    size_t units = name.size() / 4 + 1;
    if (units > 0xFFFF || name.size() >= ArchiveSearchNameSize) {
      Error = "name too long: " + utf8;
      return false;
    }
    // A byte sum of the upper-case form, kept to 16 bits; "AB" gives 0x41 + 0x42 = 0x83.
    uint32_t parity = 0;
    for (unsigned char c : upper) parity += c;
    *offset = Names.size();
    size_t at = Names.size();
    // The layout from the entry's start is the unit count, the sum, the upper form, then the name,
    // each form zero-padded.
    Names.resize(at + 4 + units * 8, 0);
    PutU16(Names, at, units);
    PutU16(Names, at + 2, parity & 0xFFFF);
    std::memcpy(&Names[at + 4], upper.data(), upper.size());
    std::memcpy(&Names[at + 4 + units * 4], name.data(), name.size());
    return true;
  }

  // Lays out the children of one directory consecutively, then their sub-directories.
  bool AddDirectory(const ArchiveTreeNode& node, size_t directoryIndex) {
    std::vector<const ArchiveTreeNode*> children;
    for (const ArchiveTreeNode& child : node.Children) children.push_back(&child);
    // Sorted by UTF-8 bytes, so the table order does not depend on the input's order.
    std::sort(children.begin(), children.end(),
              [](const ArchiveTreeNode* a, const ArchiveTreeNode* b) { return a->Name < b->Name; });
    for (size_t i = 1; i < children.size(); i++) {
      const ArchiveTreeNode* a = children[i - 1];
      for (size_t j = i; j < children.size(); j++) {
        const ArchiveTreeNode* b = children[j];
        // Every later sibling of the same kind is compared, not just the neighbour, since
        // case-folded names need not sort together: "a" sorts between "B" and "b".
        if (a->Directory == b->Directory &&
            UpperCaseText(a->Name, CodePageUtf8) == UpperCaseText(b->Name, CodePageUtf8)) {
          Error = "two entries differ only in letter case: " + a->Name + ", " + b->Name;
          return false;
        }
      }
    }
    // Set before any child is added, so this directory's children take consecutive entries from
    // here.
    Directories[directoryIndex].FirstEntry = Entries.size() * ArchiveFileEntrySize;
    Directories[directoryIndex].Count = children.size();
    size_t first = Entries.size();
    for (const ArchiveTreeNode* child : children) {
      EntryBuild e;
      e.Node = child;
      if (child->Name.empty()) {
        Error = "an entry has no name";
        return false;
      }
      if (!AddName(child->Name, &e.NameOffset)) return false;
      Entries.push_back(std::move(e));
    }
    // Sub-directories are laid out only after all siblings, so each directory's entries stay
    // contiguous.
    for (size_t i = 0; i < children.size(); i++) {
      if (!children[i]->Directory) continue;
      size_t index = Directories.size();
      Directories.push_back(
          {(first + i) * ArchiveFileEntrySize, directoryIndex * ArchiveDirectoryEntrySize, 0, 0});
      // The folder's entry points at its directory record, and the reader follows this offset.
      Entries[first + i].DataOffset = index * ArchiveDirectoryEntrySize;
      if (!AddDirectory(*children[i], index)) return false;
    }
    return true;
  }
};

// The Huffman layer over `carried` (the file, or its LZ stream): the code of
// the whole, or of the head and the tail followed by the uncoded middle.
std::vector<unsigned char> HuffmanLayer(const std::vector<unsigned char>& carried, uint8_t span,
                                        uint64_t* codeSize) {
  const size_t part = size_t{span} * 1024;
  std::vector<unsigned char> out;
  // With span 2 a part is 2048 bytes: a 10000-byte input codes its first and last 2048 bytes and
  // appends the middle 5904 raw, while 4096 bytes or fewer are coded whole.
  if (span == ArchiveWholeSpan || carried.size() <= part * 2) {
    out = HuffmanEncode(carried.data(), carried.size());
    *codeSize = out.size();
    return out;
  }
  std::vector<unsigned char> ends(carried.begin(), carried.begin() + part);
  ends.insert(ends.end(), carried.end() - part, carried.end());
  out = HuffmanEncode(ends.data(), ends.size());
  *codeSize = out.size();
  // codeSize counts only the code, so the reader can find where the raw middle begins.
  out.insert(out.end(), carried.begin() + part, carried.end() - part);
  return out;
}

void EncodeFile(EntryBuild* e, const ArchiveWriteOptions& options) {
  const std::vector<unsigned char>& data = e->Node->Data;
  // Stored starts as the raw file; a coding replaces it only when smaller, or when it is the one
  // asked for.
  e->Size = data.size();
  e->Stored = data;
  e->LzSize = e->HuffmanSize = ArchiveNone;
  // Coded files are decoded whole into memory, and the LZ header holds 32-bit sizes.
  if (data.empty() || data.size() > 0xFFFFFFF0u) return;
  const int coding = options.Coding;
  std::vector<unsigned char> lz;
  if (coding == ArchiveCodingAuto || coding == ArchiveCodingLz ||
      coding == ArchiveCodingLzHuffman) {
    lz = LzEncode(data.data(), data.size());
  }
  auto consider = [&](std::vector<unsigned char>&& stored, uint64_t lzSize, uint64_t huffmanSize,
                      bool forced) {
    // The test is strictly smaller, so on a tie the coding tried earlier stays: LZ, then Huffman,
    // then both.
    if (forced || stored.size() < e->Stored.size()) {
      e->Stored = std::move(stored);
      e->LzSize = lzSize;
      e->HuffmanSize = huffmanSize;
    }
  };
  if (coding == ArchiveCodingAuto || coding == ArchiveCodingLz) {
    // A copy, since lz is coded again below.
    consider(std::vector<unsigned char>(lz), lz.size(), ArchiveNone, coding == ArchiveCodingLz);
  }
  if (coding == ArchiveCodingAuto || coding == ArchiveCodingHuffman) {
    uint64_t h = 0;
    std::vector<unsigned char> stored = HuffmanLayer(data, options.HuffmanSpan, &h);
    consider(std::move(stored), ArchiveNone, h, coding == ArchiveCodingHuffman);
  }
  // The LZ stream must itself stay within the 32-bit limit before the Huffman layer goes over it.
  if ((coding == ArchiveCodingAuto || coding == ArchiveCodingLzHuffman) &&
      lz.size() <= 0xFFFFFFF0u) {
    uint64_t h = 0;
    std::vector<unsigned char> stored = HuffmanLayer(lz, options.HuffmanSpan, &h);
    consider(std::move(stored), lz.size(), h, coding == ArchiveCodingLzHuffman);
  }
}

uint64_t FileTimeOf(const struct timespec& t) { return UnixTimeToFileTime(t.tv_sec, t.tv_nsec); }

// Reads in 64 KiB pieces; a read error ends in false, and end of file in true.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  out.clear();
  unsigned char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    out.insert(out.end(), buffer, buffer + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

}  // namespace

bool BuildArchiveImage(const ArchiveTreeNode& root, const ArchiveWriteOptions& options,
                       std::vector<unsigned char>& out, std::string* error) {
  TableBuilder tables;
  tables.CodePage = AcceptCodePage(options.CodePage);
  // The root is entry 0 with an empty name and is directory 0, whose parent is ArchiveNone.
  EntryBuild rootEntry;
  if (!tables.AddName("", &rootEntry.NameOffset)) return false;
  tables.Entries.push_back(std::move(rootEntry));
  tables.Directories.push_back({0, ArchiveNone, 0, 0});
  if (!tables.AddDirectory(root, 0)) {
    if (error != nullptr) *error = tables.Error;
    return false;
  }

  // File data, in table order.
  std::vector<unsigned char> data;
  // The root (null node) and folders have no data; each file's offset is relative to the data
  // area, which starts after the header.
  for (EntryBuild& e : tables.Entries) {
    if (e.Node == nullptr || e.Node->Directory) continue;
    EncodeFile(&e, options);
    e.DataOffset = data.size();
    data.insert(data.end(), e.Stored.begin(), e.Stored.end());
  }

  // The tables block is the names, then the file table, then the directory table.
  const uint64_t fileTable = tables.Names.size();
  const uint64_t directoryTable = fileTable + tables.Entries.size() * ArchiveFileEntrySize;
  const uint64_t tablesSize =
      directoryTable + tables.Directories.size() * ArchiveDirectoryEntrySize;
  // The size goes in a 32-bit header field.
  if (tablesSize > 0xFFFFFFF0u) {
    if (error != nullptr) *error = "too many names for one archive";
    return false;
  }
  std::vector<unsigned char> block(tables.Names);
  block.resize(tablesSize, 0);
  for (size_t i = 0; i < tables.Entries.size(); i++) {
    const EntryBuild& e = tables.Entries[i];
    size_t at = fileTable + i * ArchiveFileEntrySize;
    // The root's entry has no node and is written as a directory.
    bool directory = e.Node == nullptr || e.Node->Directory;
    PutU64(block, at, e.NameOffset);
    PutU64(block, at + 8, directory ? ArchiveAttributeDirectory : 0x20);
    PutU64(block, at + 16, e.Node != nullptr ? e.Node->CreationTime : 0);
    PutU64(block, at + 24, e.Node != nullptr ? e.Node->LastWriteTime : 0);
    PutU64(block, at + 32, e.Node != nullptr ? e.Node->LastWriteTime : 0);
    PutU64(block, at + 40, e.DataOffset);
    PutU64(block, at + 48, directory ? 0 : e.Size);
    PutU64(block, at + 56, directory ? ArchiveNone : e.LzSize);
    PutU64(block, at + 64, directory ? ArchiveNone : e.HuffmanSize);
  }
  for (size_t i = 0; i < tables.Directories.size(); i++) {
    const DirectoryBuild& d = tables.Directories[i];
    size_t at = directoryTable + i * ArchiveDirectoryEntrySize;
    PutU64(block, at, d.OwnEntry);
    PutU64(block, at + 8, d.Parent);
    PutU64(block, at + 16, d.Count);
    PutU64(block, at + 24, d.FirstEntry);
  }

  // The reader's own record over the new tables gives each file's key.
  ArchiveRecord record;
  record.CodePage = tables.CodePage;
  record.Tables.reset(new unsigned char[block.size() + 1]);
  std::memcpy(record.Tables.get(), block.data(), block.size());
  record.TablesSize = block.size();
  record.FileTable = fileTable;
  record.DirectoryTable = directoryTable;
  // A given key string is cut to ArchiveKeyStringMax bytes, which also bounds the copy into
  // record.KeyString.
  const std::string keyString = options.HasKeyString
                                    ? options.KeyString.substr(0, ArchiveKeyStringMax)
                                    : std::string(DefaultArchiveKeyString);
  std::memcpy(record.KeyString, keyString.data(), keyString.size());
  record.KeyStringLength = static_cast<int>(keyString.size());
  MakeArchiveKey(record.KeyString, keyString.size(), &record.Key);

  if (!options.NoKey) {
    for (size_t i = 0; i < tables.Entries.size(); i++) {
      const EntryBuild& e = tables.Entries[i];
      if (e.Node == nullptr || e.Node->Directory || e.Stored.empty()) continue;
      // The directory that holds entry i.
      uint64_t directory = 0;
      const uint64_t offset = i * ArchiveFileEntrySize;
      // Finds the directory whose range of entries holds this one; entry 0, the root, lies in no
      // range but is never a file.
      for (size_t d = 0; d < tables.Directories.size(); d++) {
        const DirectoryBuild& dir = tables.Directories[d];
        if (offset >= dir.FirstEntry &&
            offset < dir.FirstEntry + dir.Count * ArchiveFileEntrySize) {
          directory = d * ArchiveDirectoryEntrySize;
          break;
        }
      }
      ArchiveFileEntry entry;
      ReadArchiveFileEntry(record, offset, &entry);
      std::string fileKeyString;
      MakeFileKeyString(record, directory, entry, &fileKeyString);
      ArchiveKey key;
      MakeArchiveKey(fileKeyString.data(), fileKeyString.size(), &key);
      // Position e.Size matches the reader's run position, and the length covers all stored bytes,
      // code and raw middle alike.
      XorArchiveData(&data[e.DataOffset], e.Stored.size(), static_cast<int64_t>(e.Size), key);
    }
  }

  std::vector<unsigned char> storedTables;
  if (options.PlainTables) {
    storedTables = block;
  } else {
    // The tables are LZ coded, and then the LZ stream is Huffman coded whole.
    std::vector<unsigned char> lz = LzEncode(block.data(), block.size());
    storedTables = HuffmanEncode(lz.data(), lz.size());
  }
  // The tables use the archive key at position 0, not a file key.
  if (!options.NoKey) XorArchiveData(storedTables.data(), storedTables.size(), 0, record.Key);

  out.assign(ArchiveHeaderSize, 0);
  PutU16(out, 0, ArchiveMagic);
  PutU16(out, 2, ArchiveVersion);
  // This is the size of the plain tables block, not of its stored form.
  PutU32(out, 4, tablesSize);
  PutU64(out, 8, ArchiveHeaderSize);
  // Where the stored tables begin: right after the file data.
  PutU64(out, 16, ArchiveHeaderSize + data.size());
  PutU64(out, 24, fileTable);
  PutU64(out, 32, directoryTable);
  PutU32(out, 40, tables.CodePage);
  PutU32(
      out, 44,
      (options.NoKey ? ArchiveFlagNoKey : 0) | (options.PlainTables ? ArchiveFlagPlainTables : 0));
  out[48] = options.HuffmanSpan;
  out.insert(out.end(), data.begin(), data.end());
  out.insert(out.end(), storedTables.begin(), storedTables.end());
  return true;
}

bool ReadFolderTree(const std::string& folder, ArchiveTreeNode* root, std::string* error) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    if (error != nullptr) *error = "cannot read folder " + folder;
    return false;
  }
  std::vector<std::string> names;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  // Sorted here for a stable reading order; AddDirectory sorts again by the same rule.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::string path = folder + "/" + name;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
      if (error != nullptr) *error = "cannot read " + path;
      return false;
    }
    ArchiveTreeNode node;
    node.Name = name;
    node.CreationTime = FileTimeOf(st.st_ctim);
    node.LastWriteTime = FileTimeOf(st.st_mtim);
    // stat follows symbolic links, so a link is taken as what it points to.
    if (S_ISDIR(st.st_mode)) {
      node.Directory = true;
      if (!ReadFolderTree(path, &node, error)) return false;
    } else if (S_ISREG(st.st_mode)) {
      if (!ReadWholeFile(path, node.Data)) {
        if (error != nullptr) *error = "cannot read " + path;
        return false;
      }
    } else {
      continue;  // sockets, devices and the like are not data
    }
    root->Children.push_back(std::move(node));
  }
  return true;
}

bool PackArchiveFolder(const std::string& folder, const std::string& archivePath,
                       const ArchiveWriteOptions& options, std::string* error) {
  ArchiveTreeNode root;
  root.Directory = true;
  std::vector<unsigned char> image;
  if (!ReadFolderTree(folder, &root, error) || !BuildArchiveImage(root, options, image, error)) {
    return false;
  }
  // Written beside the target and renamed, so a reader never sees half an archive.
  std::string temporary = archivePath + ".part";
  FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) {
    if (error != nullptr) *error = "cannot write " + temporary;
    return false;
  }
  bool ok = std::fwrite(image.data(), 1, image.size(), f) == image.size();
  // fclose is checked too, since buffered data may only be written, and fail, at close.
  ok = std::fclose(f) == 0 && ok;
  // On POSIX systems rename replaces an existing archive in one step.
  if (!ok || std::rename(temporary.c_str(), archivePath.c_str()) != 0) {
    // A failed write leaves no .part file behind.
    std::remove(temporary.c_str());
    if (error != nullptr) *error = "cannot write " + archivePath;
    return false;
  }
  return true;
}
