/*
 * Gives the archive layer read-only file access and directory searches on POSIX calls.
 * OpenPlainFile records the size once, and from then on the PlainFile keeps its own Position and
 * Eof. Reads use pread at that position, so the descriptor's own offset never matters, and seeks
 * only move Position, clamped to 0..Size. A search splits its pattern into a folder and an
 * upper-case name pattern, then walks readdir entries, matching upper-cased names with
 * MatchWildcard and filling each FindRecord through stat. Times go from Unix seconds to 100 ns
 * file time, then to a local DateTimeRecord.
 */
#include "archive/plain_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "archive/archive_text.h"

namespace {

// Clamps base + offset to 0..size without overflowing.
uint64_t ClampedPosition(uint64_t base, int64_t offset, uint64_t size) {
  // Clamping base first means size - base below cannot wrap.
  if (base > size) base = size;
  if (offset < 0) {
    // Negating offset directly would overflow for INT64_MIN; -(offset + 1) + 1 gives the magnitude
    // safely, e.g. -5 gives 4 + 1 = 5.
    uint64_t back = static_cast<uint64_t>(-(offset + 1)) + 1;
    return back >= base ? 0 : base - back;
  }
  uint64_t forward = static_cast<uint64_t>(offset);
  // Comparing against the room left avoids computing base + forward, which could wrap; base 90,
  // size 100, offset 20 gives 20 >= 10, so 100.
  return forward >= size - base ? size : base + forward;
}

// One search in progress, handed out as the FindHandle and freed by CloseFindPlainFile.
struct PlainFind {
  DIR* Directory;
  std::string Folder;   // with a trailing '/', or empty for the current directory
  std::string Pattern;  // upper-case
};

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

void FillPlainFindRecord(const PlainFind& find, const char* name, FindRecord* out) {
  out->Name = name;
  out->Directory = 0;
  out->Size = 0;
  out->CreationTime = DateTimeRecord{};
  out->LastWriteTime = DateTimeRecord{};
  struct stat st;
  std::string path = find.Folder + name;
  // The fields are zeroed first, so an entry that stat cannot reach still yields its name with
  // zero size and times.
  if (stat(path.c_str(), &st) != 0) return;
  out->Directory = S_ISDIR(st.st_mode) ? 1 : 0;
  out->Size = out->Directory ? 0 : static_cast<uint64_t>(st.st_size);
  // The file system keeps no creation time we can rely on: the change time stands in.
  out->CreationTime = ConvertFileTime(UnixTimeToFileTime(st.st_ctim.tv_sec, st.st_ctim.tv_nsec));
  out->LastWriteTime = ConvertFileTime(UnixTimeToFileTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec));
}

// The next directory entry whose upper-case name matches the pattern.
int NextPlainMatch(PlainFind* find, FindRecord* out) {
  // Every entry readdir returns, "." and ".." included, goes through the same match; the loop ends
  // at the end of the directory or on a readdir error.
  while (dirent* e = readdir(find->Directory)) {
    // Name and pattern are both upper-cased, so the match ignores case, while the record keeps the
    // entry's own spelling.
    std::string upper = UpperCaseText(e->d_name, CodePageUtf8);
    if (MatchWildcard(reinterpret_cast<const unsigned char*>(upper.data()), upper.size(),
                      reinterpret_cast<const unsigned char*>(find->Pattern.data()),
                      find->Pattern.size(), CodePageUtf8) == 0) {
      FillPlainFindRecord(*find, e->d_name, out);
      return 0;
    }
  }
  return -1;
}

}  // namespace

PlainFile* OpenPlainFile(const char* path, int useCache, int blockFlag, int async) {
  if (path == nullptr) return nullptr;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  // Directories and other non-regular files are refused here, before any record is allocated.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  PlainFile* file = new (std::nothrow) PlainFile();
  if (file == nullptr) {
    close(fd);
    return nullptr;
  }
  file->Async = async;
  file->Descriptor = fd;
  // Size is fixed here, so later growth of the file is never read.
  file->Size = static_cast<uint64_t>(st.st_size);
  return file;
}

int ClosePlainFile(PlainFile* file) {
  if (file == nullptr) return -1;
  // A close interrupted by a signal still counts as done; any other failure returns before the
  // delete.
  if (close(file->Descriptor) != 0 && errno != EINTR) return -1;
  delete file;
  return 0;
}

int64_t TellPlainFile(PlainFile* file) { return static_cast<int64_t>(file->Position); }

int SeekPlainFile(PlainFile* file, int64_t offset, int origin) {
  uint64_t base;
  switch (origin) {
    case 0:
      base = 0;
      break;
    case 1:
      base = file->Position;
      break;
    case 2:
      base = file->Size;
      break;
    default:
      return -1;
  }
  // Origin 2 with offset -10 on a 100-byte file gives 90.
  file->Position = ClampedPosition(base, offset, file->Size);
  // Any successful seek clears Eof, even one that lands at the end.
  file->Eof = 0;
  return 0;
}

size_t ReadPlainFile(void* destination, size_t elementSize, size_t count, PlainFile* file) {
  if (elementSize == 0) return 0;
  uint64_t left = file->Position < file->Size ? file->Size - file->Position : 0;
  // Fewer bytes left than one element sets Eof and reads nothing: Size 10, Position 8, elementSize
  // 4 gives left 2.
  if (left < elementSize) {
    file->Eof = 1;
    return 0;
  }
  // Only whole elements are requested: left 10, elementSize 4, count 5 gives count 2, want 8.
  if (count > left / elementSize) count = static_cast<size_t>(left / elementSize);
  size_t want = elementSize * count;
  size_t done = 0;
  unsigned char* out = static_cast<unsigned char*>(destination);
  while (done < want) {
    ssize_t n =
        pread(file->Descriptor, out + done, want - done, static_cast<off_t>(file->Position + done));
    if (n < 0 && errno == EINTR) continue;
    // A zero return, meaning the file ended early, or an error other than EINTR stops the loop
    // with what was read so far.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Position moves by the bytes actually read, while the returned count rounds down to whole
  // elements.
  file->Position += done;
  return done / elementSize;
}

int IsPlainFileEof(PlainFile* file) { return file->Eof ? -1 : 0; }

// Reads complete before they return: there is never one pending.
int CheckPlainFileIdle(PlainFile*) { return 1; }

int ChangePlainDir(const char* path) { return path != nullptr && chdir(path) == 0 ? 0 : -1; }

int GetPlainDir(char* buffer) { return GetPlainDirWithSize(buffer, FullPathCapacity); }

int GetPlainDirWithSize(char* buffer, size_t capacity) {
  if (buffer == nullptr || capacity == 0) return -1;
  // The working directory is fetched into a local buffer of twice FullPathCapacity, then truncated
  // to fit the caller's capacity.
  char path[FullPathCapacity * 2];
  if (getcwd(path, sizeof path) == nullptr) {
    buffer[0] = '\0';
    return -1;
  }
  size_t n = std::strlen(path);
  if (n >= capacity) n = capacity - 1;
  std::memcpy(buffer, path, n);
  buffer[n] = '\0';
  return 0;
}

FindHandle FindFirstPlainFile(const char* pattern, FindRecord* out) {
  if (pattern == nullptr) return -1;
  std::string text = pattern;
  // The split falls at the last '/' or '\', and the folder part keeps its trailing separator.
  size_t cut = text.find_last_of("/\\");
  PlainFind* find = new (std::nothrow) PlainFind();
  if (find == nullptr) return -1;
  if (cut == std::string::npos) {
    find->Pattern = UpperCaseText(text, CodePageUtf8);
  } else {
    find->Folder = text.substr(0, cut + 1);
    // Only the folder part has its backslashes turned into '/'.
    for (char& c : find->Folder) c = IsSeparator(c) ? '/' : c;
    find->Pattern = UpperCaseText(text.substr(cut + 1), CodePageUtf8);
  }
  find->Directory = opendir(find->Folder.empty() ? "." : find->Folder.c_str());
  // A search succeeds only if at least one entry matches; with no match the directory is closed
  // and -1 is returned.
  if (find->Directory == nullptr || NextPlainMatch(find, out) != 0) {
    if (find->Directory != nullptr) closedir(find->Directory);
    delete find;
    return -1;
  }
  // The handle is the object's address; 0 and -1 are treated as invalid by the other find calls.
  return reinterpret_cast<FindHandle>(find);
}

int FindNextPlainFile(FindHandle handle, FindRecord* out) {
  if (handle == -1 || handle == 0) return -1;
  return NextPlainMatch(reinterpret_cast<PlainFind*>(handle), out);
}

int CloseFindPlainFile(FindHandle handle) {
  if (handle == -1 || handle == 0) return -1;
  PlainFind* find = reinterpret_cast<PlainFind*>(handle);
  closedir(find->Directory);
  delete find;
  return 0;
}

uint64_t UnixTimeToFileTime(int64_t seconds, int64_t nanoseconds) {
  const int64_t epochGap = 11644473600;  // seconds from 1601 to 1970
  // Times before 1601 have no file time and come out as 0.
  if (seconds < -epochGap) return 0;
  // 0 s and 500 ns give 11644473600 x 10^7 + 5.
  return static_cast<uint64_t>(seconds + epochGap) * 10000000u +
         static_cast<uint64_t>(nanoseconds / 100);
}

DateTimeRecord ConvertFileTime(uint64_t fileTime) {
  const int64_t epochGap = 11644473600;
  DateTimeRecord r{};
  // Sub-second parts are dropped here and recovered as milliseconds below.
  int64_t seconds = static_cast<int64_t>(fileTime / 10000000u) - epochGap;
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm;
  // If localtime_r fails, the record stays all zero.
  if (localtime_r(&t, &tm) == nullptr) return r;
  r.Year = tm.tm_year + 1900;
  r.Month = tm.tm_mon + 1;
  r.Day = tm.tm_mday;
  r.Hour = tm.tm_hour;
  r.Minute = tm.tm_min;
  r.Second = tm.tm_sec;
  // 12345678 units of 100 ns give 1234 whole milliseconds, and 1234 % 1000 = 234.
  r.Milliseconds = static_cast<int>((fileTime / 10000u) % 1000u);
  return r;
}

int MatchWildcard(const unsigned char* name, size_t nameSize, const unsigned char* pattern,
                  size_t patternSize, uint32_t codePage) {
  size_t np = 0, pp = 0;
  while (pp < patternSize) {
    size_t pl = 0;
    uint32_t pc = ReadCharCode(pattern + pp, patternSize - pp, codePage, &pl);
    if (pc == '*') {
      // Consecutive stars collapse into one.
      while (pp < patternSize) {
        pc = ReadCharCode(pattern + pp, patternSize - pp, codePage, &pl);
        if (pc != '*') break;
        pp += pl;
      }
      // A star that ends the pattern matches the rest of the name.
      if (pp >= patternSize) return 0;
      // The star takes the shortest run up to the next pattern character,
      // sought literally, and never tries a later occurrence.
      while (np < nameSize) {
        size_t nl = 0;
        uint32_t nc = ReadCharCode(name + np, nameSize - np, codePage, &nl);
        if (nc == pc) break;
        np += nl;
      }
      if (np >= nameSize) return -1;
      size_t nl = 0;
      ReadCharCode(name + np, nameSize - np, codePage, &nl);
      np += nl;
      pp += pl;
      continue;
    }
    if (np >= nameSize) return -1;
    size_t nl = 0;
    uint32_t nc = ReadCharCode(name + np, nameSize - np, codePage, &nl);
    // A '?' takes exactly one character, whatever its byte length in the code page.
    if (pc != '?' && pc != nc) return -1;
    np += nl;
    pp += pl;
  }
  // The whole name must be used up, so "A" does not match "AB".
  return np == nameSize ? 0 : -1;
}
