// The default data set: the generator is deterministic, and the data set the
// build makes (build/gamedir) holds every file the game loads, each big
// enough for its cuts, with playable sounds and music.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/resources.h"
#include "tools/datagen/data_list.h"

namespace fs = std::filesystem;

namespace {

// The generator binary and the built data folder both sit under the build directory given by
// KESTRIN_BINARY_DIR. The tests only read the data set there and never write to it.
const std::string GeneratorPath = std::string(KESTRIN_BINARY_DIR) + "/tools/datagen/kestrin-datagen";
const fs::path GameData = fs::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";

// A missing or unreadable file yields an empty vector, which each caller then rejects through its
// size check.
std::vector<unsigned char> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A PNG's 8-byte signature is followed by the IHDR chunk's length and type (bytes 8-15), so width
// and height are the big-endian words at offsets 16 and 20. A file shorter than 24 bytes,
// including a missing one, returns false and leaves w and h untouched.
bool PngSize(const fs::path& p, int& w, int& h) {
  std::vector<unsigned char> b = ReadAll(p);
  static const unsigned char sig[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
  if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return false;
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}

struct Listed {
  const char* File;
  CutKind Cut;
  int Width, Height, Frames, Columns;
};

#define DATAGEN_TEST_ROW(name, file, cut, width, height, frames, columns) {file, cut, width, height, frames, columns},
const Listed ListedPictures[] = {KESTRIN_LISTED_PICTURES(DATAGEN_TEST_ROW)};
#undef DATAGEN_TEST_ROW

// The least picture size that the game's cut of it reads from.
void NeededSize(const Listed& p, int& w, int& h) {
  switch (p.Cut) {
    case CutAcross:
    case CutAcrossBack: w = p.Width * p.Frames; h = p.Height; break;
    case CutDown:
    case CutDownBack: w = p.Width; h = p.Height * p.Frames; break;
    // Grid rows are rounded up: 10 frames in 4 columns need (10 + 3) / 4 = 3 rows, so Width * 4
    // across by Height * 3 down.
    case CutGrid: w = p.Width * p.Columns; h = p.Height * ((p.Frames + p.Columns - 1) / p.Columns); break;
    case CutGlyphs: w = 16 * 26; h = 32; break;  // letters on row 0, digits and signs on row 1
    case CutDigits: w = 160; h = 16; break;
    case CutLifeGauge: w = 64; h = 16; break;
    // Any other cut only needs the picture to be there, which PngSize already checks.
    default: w = 1; h = 1; break;
  }
}

TEST(DatagenTest, TwoRunsWriteIdenticalFiles) {
  ASSERT_TRUE(fs::exists(GeneratorPath)) << GeneratorPath;
  // The process id keeps concurrent test runs in separate folders, and remove_all clears a folder
  // left by an earlier run with the same id.
  fs::path base = fs::temp_directory_path() / ("kestrin-datagen-test-" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::path a = base / "a", b = base / "b";
  for (const fs::path& out : {a, b}) {
    // The paths are single-quoted for the shell, and any nonzero exit status fails the test before
    // the comparison.
    std::string cmd = "'" + GeneratorPath + "' '" + out.string() + "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  size_t files = 0;
  // Each file under a must exist under b with the same bytes. Files found only under b are caught
  // by the separate count below.
  for (const auto& entry : fs::recursive_directory_iterator(a)) {
    if (!entry.is_regular_file()) continue;
    fs::path rel = fs::relative(entry.path(), a);
    ASSERT_TRUE(fs::exists(b / rel)) << rel;
    EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(b / rel)) << "differs between runs: " << rel;
    files++;
  }
  size_t filesB = 0;
  for (const auto& entry : fs::recursive_directory_iterator(b))
    if (entry.is_regular_file()) filesB++;
  EXPECT_EQ(files, filesB);
  // The lower bound stops a generator that writes almost nothing from passing, since two
  // near-empty runs would match trivially.
  EXPECT_GT(files, 390u);
  fs::remove_all(base);
}

TEST(DatagenTest, BuiltDataSetHoldsEveryPictureTheGameCuts) {
  // Against the game's own load table and against the generator's list.
  for (const auto& p : ListedPictures) {
    std::string file = p.File;
    // A numbered picture is one file per frame, named File plus the frame index plus ".PNG". Only
    // a readable PNG header is required here, not a size.
    if (p.Cut == CutNumbered) {
      for (int n = 0; n < p.Frames; n++) {
        fs::path path = GameData / "img" / (file + std::to_string(n) + ".PNG");
        int w = 0, h = 0;
        EXPECT_TRUE(PngSize(path, w, h)) << path;
      }
      continue;
    }
    int needW = 0, needH = 0, w = 0, h = 0;
    NeededSize(p, needW, needH);
    fs::path path = GameData / "img" / file;
    ASSERT_TRUE(PngSize(path, w, h)) << path;
    EXPECT_GE(w, needW) << file;
    EXPECT_GE(h, needH) << file;
  }
  // The generator's own lists give minimum sizes, and each NeededFolders entry names files 0 to
  // Count - 1.
  for (const auto& p : datagen::NeededPictures) {
    int w = 0, h = 0;
    fs::path path = GameData / "img" / p.Path;
    ASSERT_TRUE(PngSize(path, w, h)) << path;
    EXPECT_GE(w, p.Width) << p.Path;
    EXPECT_GE(h, p.Height) << p.Path;
  }
  for (const auto& f : datagen::NeededFolders)
    for (int n = 0; n < f.Count; n++) {
      int w = 0, h = 0;
      fs::path path = GameData / "img" / (std::string(f.Folder) + std::to_string(n) + ".PNG");
      ASSERT_TRUE(PngSize(path, w, h)) << path;
      EXPECT_GE(w, f.Width) << path;
      EXPECT_GE(h, f.Height) << path;
    }
}

TEST(DatagenTest, SoundsArePlayablePcm) {
  for (const char* name : datagen::SoundNames) {
    fs::path path = GameData / "se" / (std::string(name) + ".wav");
    std::vector<unsigned char> b = ReadAll(path);
    // 44 bytes is the canonical WAV header with the data chunk directly after a 16-byte fmt chunk.
    // The fixed offsets below assume that layout.
    ASSERT_GE(b.size(), 44u) << path;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << name;
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ") << name;
    EXPECT_EQ(b[20] | (b[21] << 8), 1) << name;   // PCM
    EXPECT_EQ(b[22] | (b[23] << 8), 1) << name;   // mono
    EXPECT_EQ(b[34] | (b[35] << 8), 16) << name;  // 16 bits
    uint32_t dataBytes = b[40] | (b[41] << 8) | (b[42] << 16) | (static_cast<uint32_t>(b[43]) << 24);
    // Header plus data size must equal the file size exactly, so no extra chunks or trailing bytes
    // are allowed.
    ASSERT_EQ(dataBytes + 44, b.size()) << name;
    int peak = 0;
    double energy = 0;
    size_t count = 0;
    // Samples are signed 16-bit little-endian. The i + 1 bound skips a stray odd byte, and max(1,
    // count) below avoids dividing by zero on empty data.
    for (size_t i = 44; i + 1 < b.size(); i += 2, count++) {
      int v = static_cast<int16_t>(b[i] | (b[i + 1] << 8));
      peak = std::max(peak, std::abs(v));
      energy += static_cast<double>(v) * v;
    }
    // Worked example: a peak of 30000 over an rms of 1000 gives a ratio of 30 and fails the ratio
    // check.
    double rms = std::sqrt(energy / std::max<size_t>(1, count));
    EXPECT_GT(peak, 8000) << name << " is nearly silent";
    // A lone spike scaled up to full level would mean a synthesis fault.
    EXPECT_LT(peak / std::max(1.0, rms), 15.0) << name << " is a click, not a sound";
  }
}

TEST(DatagenTest, MusicTracksAreMp3OfAtLeastHalfAMinute) {
  for (const char* name : datagen::MusicNames) {
    std::vector<unsigned char> b = ReadAll(GameData / "bgm" / name);
    // Walk the MPEG-2 layer III frames (22050 Hz, 576 samples each).
    size_t pos = 0, frames = 0;
    while (pos + 4 <= b.size()) {
      // The sync word is 0xFF followed by a byte with its top three bits set. Anything else, such
      // as a leading tag, ends the walk early, and the end check then fails.
      if (b[pos] != 0xFF || (b[pos + 1] & 0xE0) != 0xE0) break;
      // A version field of 2 means MPEG-2, a layer field of 1 means layer III, and rate index 0
      // under MPEG-2 means 22050 Hz.
      int version = (b[pos + 1] >> 3) & 3, layer = (b[pos + 1] >> 1) & 3;
      int bitrateIndex = b[pos + 2] >> 4, rateIndex = (b[pos + 2] >> 2) & 3, padding = (b[pos + 2] >> 1) & 1;
      ASSERT_EQ(version, 2) << name << ": not MPEG-2";
      ASSERT_EQ(layer, 1) << name << ": not layer III";
      ASSERT_EQ(rateIndex, 0) << name << ": not 22050 Hz";
      // These are the MPEG-2 layer III bitrates in kbit/s. Index 0 (free format) and index 15 map
      // to 0 and are rejected.
      static const int kbps[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
      ASSERT_GT(kbps[bitrateIndex], 0) << name;
      // Frame bytes are 72 * bitrate / sample rate, truncated, plus padding. For example, 64
      // kbit/s gives 4608000 / 22050 = 208, or 209 with the padding bit set.
      pos += 72 * kbps[bitrateIndex] * 1000 / 22050 + padding;
      frames++;
    }
    // A last frame that reaches past the end leaves pos above the size, so this check fails as
    // well.
    EXPECT_EQ(pos, b.size()) << name << ": stray bytes after the frames";
    // For example, 1149 frames of 576 samples at 22050 Hz come to about 30.01 seconds.
    double seconds = frames * 576.0 / 22050;
    EXPECT_GE(seconds, datagen::MusicMinSeconds) << name;
  }
}

}  // namespace
