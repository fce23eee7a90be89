// Helpers shared by the archive tests: temporary folders, files and small trees.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive_writer.h"

namespace archive_test {

using Bytes = std::vector<unsigned char>;

// Copies the characters byte for byte with no terminator, so a five-character string gives five
// bytes.
inline Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A fresh folder named after the running test, removed afterwards.
class TempFolder {
 public:
  // The name joins the process id, suite and test name, so separate tests and concurrent runs get
  // separate folders. A folder left under the same name is removed before it is created again.
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("kestrin_archive_") + std::to_string(::getpid()) + "_" +
                       info->test_suite_name() + "_" + info->name();
    // Parameterized test names contain '/', which would otherwise turn the name into a nested
    // path.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Path(const std::string& relative = "") const {
    return relative.empty() ? path_.string() : (path_ / relative).string();
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const Bytes& data) {
  // Parent folders are made first, and trunc drops any earlier contents of the file.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  // The extra parentheses keep this from parsing as a function declaration.
  return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Deterministic bytes without a pattern.
inline Bytes NoiseBytes(size_t n, uint32_t seed) {
  Bytes out(n);
  // Adding 1 gives seed 0 a nonzero start, and xorshift steps from a nonzero state stay nonzero.
  // Each output byte is the state's top byte.
  uint32_t x = seed * 2654435761u + 1;
  for (size_t i = 0; i < n; i++) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    out[i] = static_cast<unsigned char>(x >> 24);
  }
  return out;
}

// Text-like bytes that code well.
inline Bytes TextBytes(size_t n) {
  static const char* words[] = {"kestrin ", "bullet ", "stage ", "boss ", "data\n", "archive "};
  Bytes out;
  uint32_t i = 7;
  // Each word is chosen by the index mod 6, so the starting 7 picks "bullet ". The index then
  // takes a linear-congruential step and drops its low three bits. resize cuts the last word so
  // exactly n bytes remain, and n = 0 gives an empty vector.
  while (out.size() < n) {
    const char* w = words[i % 6];
    out.insert(out.end(), w, w + std::char_traits<char>::length(w));
    i = i * 1103515245u + 12345u;
    i >>= 3;
  }
  out.resize(n);
  return out;
}

inline ArchiveTreeNode File(const std::string& name, const Bytes& data) {
  ArchiveTreeNode n;
  n.Name = name;
  n.Data = data;
  return n;
}

inline ArchiveTreeNode Folder(const std::string& name, std::vector<ArchiveTreeNode> children) {
  ArchiveTreeNode n;
  n.Name = name;
  n.Directory = true;
  n.Children = std::move(children);
  return n;
}

inline ArchiveWriteOptions KeyedOptions(const std::string& key, int coding = ArchiveCodingAuto) {
  ArchiveWriteOptions o;
  o.HasKeyString = true;
  o.KeyString = key;
  o.Coding = coding;
  return o;
}

// Builds an archive image from the root's children and writes it to `path`.
inline Bytes WriteArchive(const std::string& path, std::vector<ArchiveTreeNode> children,
                          const ArchiveWriteOptions& options) {
  // EXPECT_TRUE reports a failed build with its error text but lets the test go on, so whatever
  // `image` holds is still written and returned.
  ArchiveTreeNode root = Folder("", std::move(children));
  Bytes image;
  std::string error;
  EXPECT_TRUE(BuildArchiveImage(root, options, image, &error)) << error;
  WriteBytes(path, image);
  return image;
}

inline uint64_t LoadU64(const Bytes& b, size_t at) {
  uint64_t v = 0;
  // Reads eight bytes little-endian, so b[at] ends lowest: 01 02 00 00 00 00 00 00 gives 513. The
  // caller must keep at + 8 within b.size().
  for (int i = 7; i >= 0; i--) v = (v << 8) | b[at + i];
  return v;
}

}  // namespace archive_test
