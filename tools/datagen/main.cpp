// kestrin-datagen OUTDIR: writes the game's default data set (pictures under
// OUTDIR/data/img, sound effects under OUTDIR/data/se, music under
// OUTDIR/data/bgm). Everything is drawn and synthesised from code with fixed
// seeds, so two runs give the same bytes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/datagen/data_list.h"
#include "tools/datagen/groups.h"

namespace fs = std::filesystem;
using namespace datagen;

namespace {

// Each job is known by its output path, which is used both to create its folder and in log lines;
// Run returns false and puts a reason into its string when the file could not be made.
struct Job {
  std::string What;
  std::function<bool(std::string&)> Run;
};

// Reads only the first 24 bytes: the 8-byte PNG signature, then the first chunk's length and type,
// then the width and height as big-endian 32-bit numbers at bytes 16 to 23. It fails when the file
// is shorter than 24 bytes or the signature differs.
bool ReadPngSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
  static const unsigned char sig[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
  for (int i = 0; i < 8; i++)
    if (b[i] != sig[i]) return false;
  // Example: bytes 00 00 01 68 give 256 + 104 = 360.
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}

// Every file of the load list must exist with at least the size its cuts need.
int CheckDataSet(const fs::path& root) {
  // Every problem is counted and reported instead of stopping at the first, so one run lists them
  // all.
  int faults = 0;
  auto checkPicture = [&](const std::string& rel, int needW, int needH) {
    std::string path = (root / "data" / "img" / rel).string();
    int w = 0, h = 0;
    if (!ReadPngSize(path, w, h)) {
      std::fprintf(stderr, "missing or unreadable picture: %s\n", path.c_str());
      faults++;
    } else if (w < needW || h < needH) {
      std::fprintf(stderr, "%s is %dx%d, its cuts need %dx%d\n", path.c_str(), w, h, needW, needH);
      faults++;
    }
  };
  for (const auto& p : NeededPictures) checkPicture(p.Path, p.Width, p.Height);
  // A folder entry stands for Count numbered files, e.g. Count 3 checks Folder0.PNG, Folder1.PNG
  // and Folder2.PNG, each against the same size.
  for (const auto& f : NeededFolders)
    for (int n = 0; n < f.Count; n++) checkPicture(std::string(f.Folder) + std::to_string(n) + ".PNG", f.Width, f.Height);
  for (const char* s : SoundNames) {
    fs::path p = root / "data" / "se" / (std::string(s) + ".wav");
    // exists is tested first so file_size is not asked about a missing path; a sound under 100
    // bytes (music under 10000) is treated as missing.
    if (!fs::exists(p) || fs::file_size(p) < 100) {
      std::fprintf(stderr, "missing sound: %s\n", p.string().c_str());
      faults++;
    }
  }
  for (const char* m : MusicNames) {
    fs::path p = root / "data" / "bgm" / m;
    if (!fs::exists(p) || fs::file_size(p) < 10000) {
      std::fprintf(stderr, "missing music: %s\n", p.string().c_str());
      faults++;
    }
  }
  return faults;
}

// The pictures enlarged and stacked over a plain background, for looking at
// art. An entry "a.png+b.png@x,y,w,h" lays b over a and shows only that region.
int WritePreview(const std::vector<std::string>& inputs, const std::string& out, double scale, unsigned bg) {
  // W and H are the shown region; without a crop they become the first layer's size.
  struct Entry {
    std::vector<cairo_surface_t*> Layers;
    double X = 0, Y = 0, W = 0, H = 0;
  };
  std::vector<Entry> entries;
  double w = 0, h = 0;
  // Taken by value so the crop part can be cut off the string.
  for (std::string in : inputs) {
    Entry e;
    size_t at = in.find('@');
    bool cropped = at != std::string::npos;
    if (cropped) {
      // Fields that sscanf cannot read keep their initial 0.
      std::sscanf(in.c_str() + at + 1, "%lf,%lf,%lf,%lf", &e.X, &e.Y, &e.W, &e.H);
      in = in.substr(0, at);
    }
    size_t start = 0;
    // Splits on '+': "a.png+b.png" loads a.png, then b.png. An unreadable layer is reported and
    // skipped; the entry is dropped only when no layer loads.
    while (start <= in.size()) {
      size_t plus = in.find('+', start);
      std::string file = in.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
      cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
      if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        cairo_surface_destroy(s);
      } else {
        e.Layers.push_back(s);
      }
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    if (e.Layers.empty()) continue;
    if (!cropped) {
      e.W = cairo_image_surface_get_width(e.Layers[0]);
      e.H = cairo_image_surface_get_height(e.Layers[0]);
    }
    // The canvas is as wide as the widest entry and stacks the entries with a 4-pixel gap, e.g.
    // 360x140 and 400x36 give 400 by 144 + 40 = 184 before scaling.
    w = std::max(w, e.W);
    h += e.H + 4;
    entries.push_back(e);
  }
  if (entries.empty()) return 1;
  Canvas c = MakeCanvas(static_cast<int>(w * scale), static_cast<int>(h * scale));
  SetColour(c.Cr, Hex(bg));
  cairo_paint(c.Cr);
  // Scaling comes after the background paint, and every later position is in unscaled picture
  // pixels.
  cairo_scale(c.Cr, scale, scale);
  double y = 0;
  for (auto& e : entries) {
    cairo_save(c.Cr);
    cairo_rectangle(c.Cr, 0, y, e.W, e.H);
    cairo_clip(c.Cr);
    for (auto* s : e.Layers) {
      // The offset puts the region's top-left corner at (0, y), and the clip keeps it to W by H;
      // nearest filtering keeps enlarged pixels sharp.
      cairo_set_source_surface(c.Cr, s, -e.X, y - e.Y);
      cairo_pattern_set_filter(cairo_get_source(c.Cr), CAIRO_FILTER_NEAREST);
      cairo_paint(c.Cr);
      // Each layer is freed right after it is painted, as the entries are not used again.
      cairo_surface_destroy(s);
    }
    cairo_restore(c.Cr);
    y += e.H + 4;
  }
  bool ok = SaveCanvas(c, out);
  FreeCanvas(c);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool checkOnly = false;
  bool verbose = false;
  std::string out, previewOut;
  std::vector<std::string> previewInputs;
  double previewScale = 1;
  unsigned previewBg = 0x202830;
  // Any argument that is not an option becomes OUTDIR, and a later one replaces an earlier one.
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--check") checkOnly = true;
    else if (a == "--verbose") verbose = true;
    else if (a == "--preview" && i + 3 < argc) {
      // --preview OUT.png SCALE BGHEX PICTURE.png...: pictures enlarged over a
      // plain background, for looking at small art.
      previewOut = argv[++i];
      previewScale = std::atof(argv[++i]);
      previewBg = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 16));
      while (i + 1 < argc) previewInputs.push_back(argv[++i]);
      out = "-";
    } else out = a;
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: kestrin-datagen [--check] [--verbose] OUTDIR\n");
    return 2;
  }
  fs::path root(out);
  // A preview returns before anything is generated or checked.
  if (!previewOut.empty()) return WritePreview(previewInputs, previewOut, previewScale, previewBg);
  if (checkOnly) {
    int faults = CheckDataSet(root);
    if (faults) std::fprintf(stderr, "%d faults in the data set\n", faults);
    return faults ? 1 : 0;
  }

  auto start = std::chrono::steady_clock::now();
  std::vector<Job> jobs;

  // Music first: the longest jobs, so they start while the pictures are drawn.
  for (const auto& m : MusicJobs()) {
    std::string path = (root / "data" / "bgm" / m.File).string();
    jobs.push_back({path, [m, path](std::string& err) { return WriteMusic(m, path, err); }});
  }
  PictureList pictures;
  AddFontPictures(pictures);
  AddShipPictures(pictures);
  AddExtraShipPictures(pictures);
  AddShotPictures(pictures);
  AddBulletPictures(pictures);
  AddEffectPictures(pictures);
  AddItemPictures(pictures);
  AddEnemyPictures(pictures);
  AddExtraKindPictures(pictures);
  AddStage2KindPictures(pictures);
  AddBossPictures(pictures);
  AddBackgroundPictures(pictures);
  AddExtraBackgroundPictures(pictures);
  AddUiPictures(pictures);
  AddScreenExtraPictures(pictures);
  AddMenuExtraPictures(pictures);
  AddShotExtraPictures(pictures);
  AddBossExtraPictures(pictures);
  AddLateKindPictures(pictures);
  std::set<std::string> seen;
  for (auto& p : pictures) {
    // A path listed twice stops the run before any file is written, as two jobs would write the
    // same file.
    if (!seen.insert(p.Path).second) {
      std::fprintf(stderr, "picture listed twice: %s\n", p.Path.c_str());
      return 1;
    }
    std::string path = (root / "data" / "img" / p.Path).string();
    // The pointer into pictures stays valid because the list is not changed after this loop and
    // outlives the workers, which are joined in main.
    PictureJob* job = &p;
    jobs.push_back({path, [job, path](std::string& err) {
                      Canvas c = MakeCanvas(job->Width, job->Height);
                      job->Draw(c);
                      // A drawing error in the cairo context is caught before anything is saved.
                      bool ok = cairo_status(c.Cr) == CAIRO_STATUS_SUCCESS && SaveCanvas(c, path);
                      FreeCanvas(c);
                      if (!ok) err = "cannot draw or write";
                      return ok;
                    }});
  }
  for (const auto& s : SoundJobs()) {
    std::string path = (root / "data" / "se" / (s.Name + ".wav")).string();
    // The synth is copied out because SoundJobs() returns a temporary that is gone before the job
    // runs.
    auto synth = s.Synth;
    jobs.push_back({path, [synth, path](std::string& err) {
                      bool ok = WriteWav(path, synth());
                      if (!ok) err = "cannot write";
                      return ok;
                    }});
  }

  // Folders first, so the jobs only write files.
  for (const auto& j : jobs) {
    std::error_code ec;
    // Errors come back in ec instead of being thrown, and a folder that already exists is not an
    // error.
    fs::create_directories(fs::path(j.What).parent_path(), ec);
    if (ec) {
      std::fprintf(stderr, "cannot create the folder of %s: %s\n", j.What.c_str(), ec.message().c_str());
      return 1;
    }
  }

  // The atomic counter hands each job index to exactly one worker; a worker stops once the index
  // reaches the job count. The mutex keeps log lines from different threads from mixing.
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logMutex;
  auto worker = [&]() {
    for (;;) {
      size_t i = next++;
      if (i >= jobs.size()) return;
      std::string err;
      auto jobStart = std::chrono::steady_clock::now();
      bool ok = jobs[i].Run(err);
      if (verbose) {
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - jobStart).count();
        std::lock_guard<std::mutex> lock(logMutex);
        std::printf("%6.2f s  %s\n", took, jobs[i].What.c_str());
      }
      if (!ok) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::fprintf(stderr, "%s: %s\n", jobs[i].What.c_str(), err.c_str());
        failures++;
      }
    }
  };
  // hardware_concurrency may report 0, so the count is held between 1 and 16.
  unsigned threads = std::thread::hardware_concurrency();
  if (threads < 1) threads = 1;
  if (threads > 16) threads = 16;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; t++) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  // Cairo's static caches are released only after every worker has been joined, since the threads
  // draw with cairo.
  cairo_debug_reset_static_data();

  if (failures) {
    std::fprintf(stderr, "%d files could not be made\n", failures.load());
    return 1;
  }
  // The same check as --check runs after generation, so a listed file that no job wrote fails the
  // run.
  int faults = CheckDataSet(root);
  if (faults) {
    std::fprintf(stderr, "%d faults in the data set\n", faults);
    return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("kestrin-datagen: %zu files written to %s in %.1f s\n", jobs.size(), root.string().c_str(), seconds);
  return 0;
}
