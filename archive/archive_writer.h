// Writing archives: the packer's library. A tree of folders and files (read
// from disk or made in memory) becomes one archive image in the format the
// archive reader opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArchiveTreeNode {
  std::string Name;  // UTF-8
  bool Directory = false;
  std::vector<unsigned char> Data;
  std::vector<ArchiveTreeNode> Children;
  uint64_t CreationTime = 0;  // Windows file times
  uint64_t LastWriteTime = 0;
};

enum ArchiveCoding {
  ArchiveCodingAuto = 0,  // whichever of the four below stores the fewest bytes
  ArchiveCodingStore,
  ArchiveCodingLz,
  ArchiveCodingHuffman,
  ArchiveCodingLzHuffman,
};

struct ArchiveWriteOptions {
  bool HasKeyString = false;  // false: the format's default key string
  std::string KeyString;      // cut to 63 bytes, as the reader cuts it
  bool NoKey = false;         // leave the archive unscrambled
  bool PlainTables = false;   // store the tables block uncoded
  uint32_t CodePage = 932;    // the code page names are written in
  uint8_t HuffmanSpan = 255;  // KiB of head and tail that Huffman codes; 255 the whole file
  int Coding = ArchiveCodingAuto;
};

bool BuildArchiveImage(const ArchiveTreeNode& root, const ArchiveWriteOptions& options,
                       std::vector<unsigned char>& out, std::string* error);
// The folder's contents become the root's children.
bool ReadFolderTree(const std::string& folder, ArchiveTreeNode* root, std::string* error);
bool PackArchiveFolder(const std::string& folder, const std::string& archivePath,
                       const ArchiveWriteOptions& options, std::string* error);
