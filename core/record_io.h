// Shared plumbing of the saved files: a number reader that behaves like the
// runtime's "%d" without its overflow, a name reader, and a writer that
// replaces a file only after the new contents were written completely.
#pragma once

#include <cstdio>
#include <string>

// Result of one number read.
enum RecordReadResult {
  RecordReadEnd = -1,     // the file ended before anything but white space and a sign
  RecordReadNothing = 0,  // the text there is not a number
  RecordReadNumber = 1,   // a number was read
};

// Skips white space, then reads an optional sign and decimal digits into
// *value. A number outside the int range counts as not a number: the files
// never hold one, and taking it would mean silently changing it.
RecordReadResult ReadRecordInt(std::FILE* file, int* value);

// Skips white space (blanks, tabs, line ends).
void SkipRecordSpace(std::FILE* file);

// Reads at most maxChars characters, stopping after a line feed, into out
// (NUL-terminated, so out holds maxChars + 1 bytes). Returns the number of
// characters read; at the end of the file that is 0 and out is left as it was.
int ReadRecordName(std::FILE* file, char* out, int maxChars);

// The name as the files hold it: exactly three printable characters. A name
// cut short or holding blanks or control characters is filled with '_', the
// name entry's mark of an empty place, so the file always reads back entry
// for entry.
std::string RecordNameText(const char* name);

// Appends value in decimal followed by the separator character.
void AppendRecordInt(std::string& text, int value, char separator);

// Writes text to a temporary file beside path and renames it over path once
// every byte was written, flushed and synced. Returns 0, or -1 when anything
// failed; then the old file is untouched and the temporary file removed.
int WriteRecordFile(const char* path, const std::string& text);

// Test hook: when 0 or more, every write made through WriteRecordFile stops
// after this many bytes and fails, as a full disk or a crash would.
extern long long RecordWriteFailAfterBytes;

// A "Warning" box with an OK button.
void ShowRecordWarning(const char* text);
