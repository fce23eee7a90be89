// kestrin-shots: writes contact sheets of the game's pictures and screens to
// look at (the backgrounds, the late stages' layouts, stages 3 to 5 in play,
// the menus). Nothing here checks anything: the test suite does that.
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/resources.h"
#include "platform/platform.h"
#include "tools/shots/shots.h"

namespace fs = std::filesystem;

namespace {

// One sheet a user can ask for by Name on the command line: main calls Make to fill it, and Usage
// prints What beside the name.
struct SheetRow {
  const char* Name;
  bool (*Make)(ContactSheet&);
  const char* What;
};

// The menus sheet runs the whole game, which ends the platform: it goes last.
const SheetRow Sheets[] = {
    {"backgrounds", MakeBackgroundsSheet, "every stage background at a few scroll positions"},
    {"late", MakeLateLayoutsSheet, "the late stages' enemies and bosses laid out as their draws place them"},
    {"stages", MakeStagePlaySheet, "stages 3 to 5 played from their start with SHOT held"},
    {"menus", MakeMenusSheet, "a scripted run from the title through the menus into play"},
};

// A tile is a 640 x 480 frame at half size. Gap pixels of the background colour lie between tiles
// and around the sheet's edges.
constexpr int TileWidth = 320, TileHeight = 240, Columns = 4, Gap = 4;

void Usage() {
  std::fprintf(stderr, "usage: kestrin-shots [--dir GAMEDIR] [--out FOLDER] [SHEET...]\n"
                       "  GAMEDIR holds data/ (default build/gamedir); FOLDER default shots/\n"
                       "  sheets (default all):\n");
  for (const SheetRow& s : Sheets) std::fprintf(stderr, "    %-12s %s\n", s.Name, s.What);
}

// Tiles of the frames at half size (each tile the mean of 2 x 2 pixels), Columns a row.
bool WriteSheet(const ContactSheet& sheet, const fs::path& path) {
  // A sheet with no frames writes no file and counts as failed.
  if (sheet.Frames.empty()) return false;
  const int n = static_cast<int>(sheet.Frames.size());
  // Example: 6 frames give 4 columns and 2 rows, so 4*320 + 5*4 = 1300 wide and 2*240 + 3*4 = 492
  // high; 3 frames give 3 columns and one row.
  const int columns = n < Columns ? n : Columns;
  const int rows = (n + Columns - 1) / Columns;
  const int width = columns * TileWidth + (columns + 1) * Gap;
  const int height = rows * TileHeight + (rows + 1) * Gap;
  std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0xFF202020u);
  for (int k = 0; k < n; k++) {
    const std::vector<uint32_t>& src = sheet.Frames[k].Pixels;
    const int ox = Gap + (k % Columns) * (TileWidth + Gap);
    const int oy = Gap + (k / Columns) * (TileHeight + Gap);
    for (int y = 0; y < TileHeight; y++) {
      for (int x = 0; x < TileWidth; x++) {
        unsigned sum[3] = {0, 0, 0};
        for (int d = 0; d < 4; d++) {
          // d from 0 to 3 walks the 2 x 2 block: d / 2 is the row offset and d % 2 the column
          // offset, in a source row of 640 pixels.
          const uint32_t p = src[(2 * y + d / 2) * 640 + 2 * x + d % 2];
          // c = 0, 1, 2 takes red, green and blue from bits 16, 8 and 0.
          for (int c = 0; c < 3; c++) sum[c] += (p >> (16 - 8 * c)) & 255;
        }
        // Each channel is the mean of four values of at most 255, so it stays in one byte; alpha
        // is always opaque.
        out[static_cast<size_t>(oy + y) * width + ox + x] =
            0xFF000000u | (sum[0] / 4) << 16 | (sum[1] / 4) << 8 | (sum[2] / 4);
      }
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB words, little-endian
  // A row stride of 0 lets libpng take the stride from the width.
  return png_image_write_to_file(&image, path.c_str(), 0, out.data(), 0, nullptr) != 0;
}

}  // namespace

void KeepScreen(ContactSheet& sheet, const std::string& frameName) {
  ShotFrame f;
  f.Name = frameName;
  f.Pixels.resize(640 * 480);
  for (int y = 0; y < 480; y++) {
    for (int x = 0; x < 640; x++) {
      // A negative read is kept as black.
      const int p = ReadScreenPixel(x, y);
      f.Pixels[y * 640 + x] = p < 0 ? 0u : static_cast<uint32_t>(p);
    }
  }
  sheet.Frames.push_back(std::move(f));
}

void UseSoftwareHeadless(int maxFrames) {
  HeadlessOptions o;
  o.Enabled = 1;
  o.RenderMode = 1;
  o.MaxFrames = maxFrames;
  ConfigureHeadless(o);
}

bool StartDrawing() {
  UseSoftwareHeadless(-1);
  // If the platform fails to start, no pictures are loaded and the caller gets false.
  if (InitPlatform() != 0) return false;
  LoadImages();
  return true;
}

void StopDrawing() {
  for (int& h : ImageHandles) h = 0;
  EndPlatform();
  // Default options turn headless off again, so the next sheet starts from a clean configuration.
  ConfigureHeadless(HeadlessOptions());
}

int main(int argc, char** argv) {
  fs::path gameDir = "build/gamedir", outDir = "shots";
  std::vector<const SheetRow*> chosen;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    // A flag with no value after it falls through to the name lookup, and so to Usage.
    if ((arg == "--dir" || arg == "--out") && i + 1 < argc) {
      (arg == "--dir" ? gameDir : outDir) = argv[++i];
      continue;
    }
    const SheetRow* row = nullptr;
    for (const SheetRow& s : Sheets) {
      // Naming a sheet twice makes it run twice.
      if (arg == s.Name) row = &s;
    }
    if (row == nullptr) {
      Usage();
      return 2;
    }
    chosen.push_back(row);
  }
  // With no names given, every sheet runs in table order, so the menus sheet is last.
  if (chosen.empty()) {
    for (const SheetRow& s : Sheets) chosen.push_back(&s);
  }
  std::error_code ec;
  gameDir = fs::absolute(gameDir);
  outDir = fs::absolute(outDir);
  // Only data/img is checked here; a missing data set stops the run before any folder is made.
  if (!fs::is_directory(gameDir / "data" / "img")) {
    std::fprintf(stderr, "kestrin-shots: no data set in %s (build the game first)\n", gameDir.c_str());
    return 1;
  }
  fs::create_directories(outDir, ec);
  // A scratch folder of our own with the data set linked in: the menus sheet
  // plays the game, which writes its saved files where it runs.
  const fs::path work = fs::temp_directory_path() / ("kestrin-shots-" + std::to_string(::getpid()));
  fs::create_directories(work / "file", ec);
  fs::create_directories(work / "replay", ec);
  fs::create_directory_symlink(gameDir / "data", work / "data", ec);
  fs::current_path(work, ec);
  if (ec) {
    std::fprintf(stderr, "kestrin-shots: cannot use %s: %s\n", work.c_str(), ec.message().c_str());
    return 1;
  }
  int failed = 0;
  for (const SheetRow* s : chosen) {
    ContactSheet sheet;
    sheet.Name = s->Name;
    const fs::path path = outDir / (sheet.Name + ".png");
    // A failed sheet is reported and skipped, and the others still run; any failure makes the exit
    // status 1.
    if (!s->Make(sheet) || !WriteSheet(sheet, path)) {
      std::fprintf(stderr, "kestrin-shots: sheet %s failed\n", s->Name);
      failed = 1;
      continue;
    }
    // On success, prints the PNG's path and then its frame names in the order they were kept.
    std::printf("%s:", path.c_str());
    for (const ShotFrame& f : sheet.Frames) std::printf(" %s", f.Name.c_str());
    std::printf("\n");
  }
  // Leaves the scratch folder before deleting it.
  fs::current_path(outDir, ec);
  fs::remove_all(work, ec);
  return failed;
}
