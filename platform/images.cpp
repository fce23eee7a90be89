// Picture handles: loading through the data-file hook, cutting, sizes.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/data_stream.h"
#include "platform/platform_internal.h"
#include "platform/soft_renderer.h"

namespace {

// Handle h names PictureTable[h - 1]; 0 and -1 name nothing.
std::vector<PictureRecord> PictureTable;

// Pictures decoded ahead by PrefetchImageFiles, by path, until LoadImageFile takes them.
struct Prefetched {
  // Read false means the file could not be read, and Decoded false means the PNG failed to decode;
  // LoadImageFile gives -1 for either without reading the file again.
  bool Read = false;    // the file could be read
  bool Decoded = false; // and decoded
  std::shared_ptr<std::vector<uint32_t>> Pixels;
  int Width = 0, Height = 0;
};
// An entry leaves the table when LoadImageFile takes it; the next prefetch or ReleasePictures
// drops any that were never taken.
std::unordered_map<std::string, Prefetched> PrefetchTable;

// The new handle is the table size after the push, that is the index plus one.
int AddPicture(const PictureRecord& record) {
  PictureTable.push_back(record);
  return static_cast<int>(PictureTable.size());
}

}  // namespace

// Null for an out-of-range handle and for a record with no pixels.
const PictureRecord* FindPicture(int handle) {
  if (handle <= 0 || handle > static_cast<int>(PictureTable.size())) return nullptr;
  const PictureRecord& p = PictureTable[handle - 1];
  return p.Pixels ? &p : nullptr;
}

void ReleasePictures() {
  // Recorded draws point into the pixels.
  DiscardDraws();
  // Every handle issued so far becomes invalid, and new loads start again at handle 1.
  PictureTable.clear();
  PrefetchTable.clear();
}

void PrefetchImageFiles(const char* const* paths, int count) {
  PrefetchTable.clear();
  if (paths == nullptr || count <= 0) return;
  // The files are read here in order (the data-file hook is not shared across
  // threads); only the decoding runs in parallel.
  std::vector<std::string> names;
  std::vector<std::vector<unsigned char>> bytes;
  for (int i = 0; i < count; i++) {
    // Null paths and repeats are skipped, so each path is read and decoded once.
    if (paths[i] == nullptr || PrefetchTable.count(paths[i]) != 0) continue;
    Prefetched& entry = PrefetchTable[paths[i]];
    std::vector<unsigned char> data;
    entry.Read = ReadDataFile(paths[i], data);
    if (!entry.Read) continue;
    names.push_back(paths[i]);
    bytes.push_back(std::move(data));
  }
  std::vector<Prefetched*> entries;
  for (const std::string& name : names) entries.push_back(&PrefetchTable[name]);
  // The biggest files first, so no thread is left with a large one at the end.
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return bytes[a].size() > bytes[b].size(); });
  std::atomic<size_t> next{0};
  auto work = [&] {
    // Each thread claims the next slot through the atomic counter, so each file is decoded exactly
    // once, and a thread writes only to the entry it claimed.
    for (size_t k = next++; k < order.size(); k = next++) {
      const size_t i = order[k];
      Prefetched& e = *entries[i];
      e.Pixels = std::make_shared<std::vector<uint32_t>>();
      e.Decoded = DecodePng(bytes[i], *e.Pixels, &e.Width, &e.Height);
      // The file bytes are freed as soon as they are decoded, which lowers the peak memory.
      std::vector<unsigned char>().swap(bytes[i]);
    }
  };
  // Between 1 and 8 threads in all; a hardware_concurrency of 0 still gives 1. With 4 cores and 3
  // files, i runs over 1 and 2, so two extra threads start and the caller is the third.
  const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned i = 1; i < cores && i < entries.size(); i++) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
}

int LoadImageFile(const char* path, int flags) {
  if (path == nullptr) return -1;
  std::shared_ptr<std::vector<uint32_t>> pixels;
  int w = 0, h = 0;
  auto found = PrefetchTable.find(path);
  if (found != PrefetchTable.end()) {
    // Taken out of the table, so a second load of the same path reads the file again.
    Prefetched entry = std::move(found->second);
    PrefetchTable.erase(found);
    if (!entry.Read || !entry.Decoded) return -1;
    pixels = std::move(entry.Pixels);
    w = entry.Width;
    h = entry.Height;
  } else {
    std::vector<unsigned char> bytes;
    if (!ReadDataFile(path, bytes)) return -1;
    pixels = std::make_shared<std::vector<uint32_t>>();
    if (!DecodePng(bytes, *pixels, &w, &h)) return -1;
  }
  PictureRecord record;
  record.Pixels = pixels;
  record.Stride = w;
  record.Width = w;
  record.Height = h;
  return AddPicture(record);
}

int CreateImageFromPixels(const uint32_t* argb, int width, int height) {
  if (argb == nullptr || width <= 0 || height <= 0) return -1;
  // The product is taken in size_t so that width times height cannot overflow int.
  auto pixels = std::make_shared<std::vector<uint32_t>>(argb, argb + static_cast<size_t>(width) * height);
  PictureRecord record;
  record.Pixels = pixels;
  record.Stride = width;
  record.Width = width;
  record.Height = height;
  return AddPicture(record);
}

// The sub-picture shares its parent's pixels and stride, and origins add up, so a cut of a cut
// still addresses the first buffer. A parent of 100x50 cut at (90, 40) with size 20x20 clips to
// 10x10 at an origin of +90, +40; a rectangle wholly outside gives -1. The long long values keep
// srcX + width from overflowing.
int CutSubImage(int srcX, int srcY, int width, int height, int picture) {
  const PictureRecord* parent = FindPicture(picture);
  if (parent == nullptr || width <= 0 || height <= 0) return -1;
  // Clip the rectangle to the parent so a cut can never reach outside its pixels.
  long long x0 = srcX, y0 = srcY;
  long long x1 = x0 + width, y1 = y0 + height;
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > parent->Width) x1 = parent->Width;
  if (y1 > parent->Height) y1 = parent->Height;
  if (x1 <= x0 || y1 <= y0) return -1;
  PictureRecord record;
  record.Pixels = parent->Pixels;
  record.Stride = parent->Stride;
  record.OriginX = parent->OriginX + static_cast<int>(x0);
  record.OriginY = parent->OriginY + static_cast<int>(y0);
  record.Width = static_cast<int>(x1 - x0);
  record.Height = static_cast<int>(y1 - y0);
  return AddPicture(record);
}

int GetImageSize(int handle, int* width, int* height) {
  const PictureRecord* p = FindPicture(handle);
  // An invalid handle reports 0 by 0 and returns -1.
  if (width != nullptr) *width = p != nullptr ? p->Width : 0;
  if (height != nullptr) *height = p != nullptr ? p->Height : 0;
  return p != nullptr ? 0 : -1;
}
