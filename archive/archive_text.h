// Text in an archive's own character code: names inside an archive are kept in
// the code page the archive was written with, while the game's paths are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum {
  CodePageShiftJis = 932,
  CodePageGbk = 936,
  CodePageUhc = 949,
  CodePageBig5 = 950,
  CodePageUtf16Le = 1200,
  CodePageUtf16Be = 1201,
  CodePageWestern = 1252,
  CodePageAscii = 32764,
  CodePageUtf32Le = 32766,
  CodePageUtf32Be = 32767,
  CodePageUtf8 = 65001,
};

// The code page an archive header's value stands for: unknown values mean Shift_JIS.
uint32_t AcceptCodePage(uint32_t codePage);
// Bytes per code unit: 1, 2 or 4.
int GetCodeUnitSize(uint32_t codePage);

// Reads one character of `text` (at most `available` bytes) and reports its
// length in bytes (never more than `available`, at least 1 when available > 0).
// Single-unit characters come back as their unit value, so ASCII compares as ASCII.
uint32_t ReadCharCode(const unsigned char* text, size_t available, uint32_t codePage,
                      size_t* length);
// Writes an ASCII character (below 0x80) in the code page; returns the bytes written.
size_t WriteAsciiChar(uint32_t ch, uint32_t codePage, unsigned char* out);
// Length in bytes of `text` up to its first zero character (or `limit`).
size_t GetTextLength(const unsigned char* text, size_t limit, uint32_t codePage);
// ASCII letters a-z become A-Z; every other character is copied unchanged.
std::string UpperCaseText(const std::string& text, uint32_t codePage);

// Converts between code pages (65001 is the game's own UTF-8). False when the
// text cannot be represented or is malformed.
bool ConvertTextCodePage(const std::string& in, uint32_t fromCodePage, uint32_t toCodePage,
                         std::string& out);
