/*
 * Reads and writes the text numbers and names of the saved files through stdio, and writes those
 * files whole. Readers skip white space and push back the first character they do not use, so
 * successive calls walk a file token by token. Writers build the full text in memory first.
 * WriteRecordFile then puts it in a temporary file and renames that file over the target.
 */
#include "core/record_io.h"

#include <charconv>
#include <cstdint>
#include <unistd.h>

#include "platform/platform.h"

// -1 turns the hook off.
long long RecordWriteFailAfterBytes = -1;

namespace {

bool IsRecordSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void SkipRecordSpace(std::FILE* file) {
  int c = std::getc(file);
  while (c != EOF && IsRecordSpace(c)) c = std::getc(file);
  if (c != EOF) std::ungetc(c, file);
}

// A sign followed by a non-digit is consumed, and the result is Nothing. "2147483648" is out of
// range, while "-2147483648" reads as INT_MIN. Digits past the limit are still consumed but no
// longer added up.
RecordReadResult ReadRecordInt(std::FILE* file, int* value) {
  SkipRecordSpace(file);
  int c = std::getc(file);
  if (c == EOF) return RecordReadEnd;
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = (c == '-');
    c = std::getc(file);
    // A file cut just after a sign has ended; it does not hold a bad number.
    if (c == EOF) return RecordReadEnd;
  }
  if (c < '0' || c > '9') {
    if (c != EOF) std::ungetc(c, file);
    return RecordReadNothing;
  }
  // The magnitude is kept just past the int range so it cannot overflow.
  const int64_t limit = int64_t(INT32_MAX) + 1;
  int64_t magnitude = 0;
  while (c >= '0' && c <= '9') {
    if (magnitude <= limit) magnitude = magnitude * 10 + (c - '0');
    c = std::getc(file);
  }
  if (c != EOF) std::ungetc(c, file);
  if (magnitude > limit || (!negative && magnitude == limit)) return RecordReadNothing;
  *value = negative ? int(-magnitude) : int(magnitude);
  return RecordReadNumber;
}

// The stack buffer caps the length at 15. A line feed counts and is copied.
int ReadRecordName(std::FILE* file, char* out, int maxChars) {
  int count = 0;
  char text[16] = {};
  if (maxChars > 15) maxChars = 15;
  while (count < maxChars) {
    int c = std::getc(file);
    if (c == EOF) break;
    text[count++] = char(c);
    if (c == '\n') break;
  }
  if (count == 0) return 0;
  for (int i = 0; i < count; i++) out[i] = text[i];
  out[count] = '\0';
  return count;
}

// For example, "ab" gives "ab_" and "a b" gives "a_b".
std::string RecordNameText(const char* name) {
  std::string text = "___";
  for (int i = 0; i < 3 && name[i] != '\0'; i++) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c > ' ' && c < 127) text[i] = char(c);
  }
  return text;
}

// 16 bytes hold any int, which needs at most 11 characters.
void AppendRecordInt(std::string& text, int value, char separator) {
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
  text.push_back(separator);
}

int WriteRecordFile(const char* path, const std::string& text) {
  std::string temporary = std::string(path) + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return -1;
  bool ok = true;
  size_t length = text.size();
  // The injected failure writes only part of the text and marks the write as failed, so the
  // temporary file is removed.
  if (RecordWriteFailAfterBytes >= 0 && (long long)length > RecordWriteFailAfterBytes) {
    length = size_t(RecordWriteFailAfterBytes);
    ok = false;
  }
  if (std::fwrite(text.data(), 1, length, file) != length) ok = false;
  if (std::fflush(file) != 0) ok = false;
  // The data must be on disk before the rename makes it the file.
  if (ok && ::fsync(::fileno(file)) != 0) ok = false;
  if (std::fclose(file) != 0) ok = false;
  if (ok && std::rename(temporary.c_str(), path) != 0) ok = false;
  if (!ok) std::remove(temporary.c_str());
  return ok ? 0 : -1;
}

void ShowRecordWarning(const char* text) {
  MessageBoxA(nullptr, text, "Warning", MbOk);
}
