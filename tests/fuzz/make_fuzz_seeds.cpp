// Writes the seed corpora of the archive fuzz targets: small LZ and Huffman
// streams and small archives in each coding, scrambled and not.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "archive/archive_encoders.h"
#include "archive/archive_writer.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Exits with status 1 on any open failure, so a seed that cannot be written stops the run.
void Write(const std::string& path, const Bytes& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

// Takes the same pseudo-random step per word and picks one of the six words from bits 16 and up.
// The final resize cuts the last word, so the output is exactly n bytes.
Bytes Text(size_t n, unsigned seed) {
  static const char* words[] = {"kestrin ", "bullet ", "stage ", "boss ", "\n", "archive "};
  Bytes out;
  while (out.size() < n) {
    seed = seed * 1103515245u + 12345u;
    const char* w = words[(seed >> 16) % 6];
    while (*w) out.push_back(static_cast<unsigned char>(*w++));
  }
  out.resize(n);
  return out;
}

// Uses the same step as Text, and each byte is the low 8 bits of seed >> 16.
Bytes Noise(size_t n, unsigned seed) {
  Bytes out(n);
  for (unsigned char& b : out) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<unsigned char>(seed >> 16);
  }
  return out;
}

ArchiveTreeNode Node(const std::string& name, const Bytes& data) {
  ArchiveTreeNode n;
  n.Name = name;
  n.Data = data;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::string dir = argv[1];
  // The mkdir results go unchecked, and a folder that already exists is fine; a real failure shows
  // up in Write.
  for (const char* sub : {"/lz", "/huffman", "/archive"}) mkdir((dir + sub).c_str(), 0755);

  // Seven samples (empty, one byte, text, noise, 500 zeros), each written as seed0..seed6 in both
  // lz/ and huffman/.
  const std::vector<Bytes> samples = {{},           Bytes(1, 'a'), Text(17, 1),  Text(300, 2),
                                      Noise(64, 3), Bytes(500, 0), Text(1500, 4)};
  for (size_t i = 0; i < samples.size(); i++) {
    Write(dir + "/lz/seed" + std::to_string(i), LzEncode(samples[i].data(), samples[i].size()));
    Write(dir + "/huffman/seed" + std::to_string(i),
          HuffmanEncode(samples[i].data(), samples[i].size()));
  }

  // The tree holds the paths that the archive targets look up: IMG/X.PNG, d/e/f, a, and an empty
  // file.
  ArchiveTreeNode img;
  img.Name = "IMG";
  img.Directory = true;
  img.Children = {Node("X.PNG", Text(900, 5)), Node("n.bin", Noise(200, 6))};
  ArchiveTreeNode deep;
  deep.Name = "d";
  deep.Directory = true;
  ArchiveTreeNode e;
  e.Name = "e";
  e.Directory = true;
  e.Children = {Node("f", Text(40, 7))};
  deep.Children = {e};
  ArchiveTreeNode root;
  root.Directory = true;
  root.Children = {img, deep, Node("a", Text(2100, 8)), Node("empty", {})};

  // Five codings times three variants give archive/seed0 to seed14.
  int n = 0;
  for (int coding : {ArchiveCodingAuto, ArchiveCodingStore, ArchiveCodingLz, ArchiveCodingHuffman,
                     ArchiveCodingLzHuffman}) {
    for (int variant = 0; variant < 3; variant++) {
      ArchiveWriteOptions o;
      o.HasKeyString = true;
      // This is the same key string the archive fuzz targets open with.
      o.KeyString = "K3y9";
      o.Coding = coding;
      // Variant 0 is keyed, variant 1 is unkeyed with HuffmanSpan 1, and variant 2 is unkeyed with
      // plain tables.
      o.NoKey = variant != 0;
      o.PlainTables = variant == 2;
      o.HuffmanSpan = variant == 1 ? 1 : 255;
      Bytes image;
      std::string error;
      if (!BuildArchiveImage(root, o, image, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      Write(dir + "/archive/seed" + std::to_string(n++), image);
    }
  }
  return 0;
}
