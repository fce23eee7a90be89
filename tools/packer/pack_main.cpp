// kestrin-pack: packs a folder's contents into one data archive.
//
//   kestrin-pack [options] OUT.dat DIR
//
// The archive's key string defaults to the one this build of the game opens
// its archives with.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "archive/archive_writer.h"

namespace {

void PrintUsage() {
  std::fprintf(stderr,
               "usage: kestrin-pack [options] OUT.dat DIR\n"
               "Packs the contents of DIR into the archive OUT.dat (DIR itself is the root).\n"
               "options:\n"
               "  --key KEY          key string to scramble with (default: the game's own)\n"
               "  --default-key      use the format's built-in default key string\n"
               "  --no-key           do not scramble\n"
               "  --plain-tables     store the tables block uncoded\n"
               "  --code-page N      code page of the names (default 932)\n"
               "  --huffman-span K   KiB of head and tail that Huffman codes, 0-254, or 255\n"
               "                     for whole files (default 255)\n"
               "  --coding MODE      auto, store, lz, huffman or lz+huffman (default auto)\n");
}

// Accepts only a whole base-10 number. Empty text, trailing characters such as in "12x", or a
// value outside [low, high] returns false and leaves *out untouched.
bool ParseNumber(const char* text, long low, long high, long* out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  *out = v;
  return true;
}

}  // namespace

// Options and the two positionals may be interleaved. The archive is written only after every
// argument has parsed.
int main(int argc, char** argv) {
  ArchiveWriteOptions options;
  // By default the archive is scrambled with this build's key. --key replaces the key, and
  // --default-key clears HasKeyString. --no-key sets a separate flag and leaves the key fields
  // unchanged.
  options.HasKeyString = true;
  options.KeyString = KESTRIN_ARCHIVE_KEY;
  const char* positional[2] = {nullptr, nullptr};
  int count = 0;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    // An option that needs a value but comes last falls through to the bad-option branch and exits
    // with 2. So does a --code-page or --huffman-span value that ParseNumber rejects.
    bool hasValue = i + 1 < argc;
    long number = 0;
    if (a == "--help" || a == "-h") {
      PrintUsage();
      return 0;
    } else if (a == "--key" && hasValue) {
      options.HasKeyString = true;
      options.KeyString = argv[++i];
    } else if (a == "--default-key") {
      options.HasKeyString = false;
    } else if (a == "--no-key") {
      options.NoKey = true;
    } else if (a == "--plain-tables") {
      options.PlainTables = true;
    } else if (a == "--code-page" && hasValue &&
               ParseNumber(argv[i + 1], 0, 0xFFFFFFFFL, &number)) {
      options.CodePage = static_cast<uint32_t>(number);
      i++;
    } else if (a == "--huffman-span" && hasValue && ParseNumber(argv[i + 1], 0, 255, &number)) {
      options.HuffmanSpan = static_cast<uint8_t>(number);
      i++;
    } else if (a == "--coding" && hasValue) {
      std::string mode = argv[++i];
      if (mode == "auto")
        options.Coding = ArchiveCodingAuto;
      else if (mode == "store")
        options.Coding = ArchiveCodingStore;
      else if (mode == "lz")
        options.Coding = ArchiveCodingLz;
      else if (mode == "huffman")
        options.Coding = ArchiveCodingHuffman;
      else if (mode == "lz+huffman")
        options.Coding = ArchiveCodingLzHuffman;
      else {
        std::fprintf(stderr, "kestrin-pack: unknown coding %s\n", mode.c_str());
        return 2;
      }
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      std::fprintf(stderr, "kestrin-pack: bad option %s\n", a.c_str());
      PrintUsage();
      return 2;
    } else if (count < 2) {
      // The first positional is the output archive and the second is the folder.
      positional[count++] = argv[i];
    } else {
      // A third positional is a usage error.
      PrintUsage();
      return 2;
    }
  }
  if (count != 2) {
    PrintUsage();
    return 2;
  }
  // This only warns; packing goes ahead with the key string as given.
  if (options.HasKeyString && options.KeyString.size() > 63) {
    std::fprintf(stderr, "kestrin-pack: key strings are cut to their first 63 bytes\n");
  }
  // Trailing slashes are trimmed, so "assets//" becomes "assets". A lone "/" is kept because the
  // loop stops at one character.
  std::string folder = positional[1];
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::string error;
  // A packing failure exits with 1, which is distinct from exit code 2 for bad usage.
  if (!PackArchiveFolder(folder, positional[0], options, &error)) {
    std::fprintf(stderr, "kestrin-pack: %s\n", error.c_str());
    return 1;
  }
  std::printf("packed %s into %s\n", folder.c_str(), positional[0]);
  return 0;
}
