/*
 * Describes the code pages an archive name may use, with each one's unit size and iconv name, and
 * reads, measures, upper-cases and converts text in them. ReadCharCode splits text into
 * characters, treating lead bytes of the double-byte pages as the first half of a pair.
 * UpperCaseText rewrites only ASCII a-z through WriteAsciiChar and copies every other character's
 * bytes. ConvertTextCodePage hands the work to iconv by the table's names.
 */
#include "archive/archive_text.h"

#include <iconv.h>

#include <cerrno>

namespace {

struct CodePageRow {
  uint32_t CodePage;
  // Bytes per code unit; GetTextLength needs a whole zero unit to end the text.
  int UnitSize;
  const char* IconvName;
};

// One row per code page an archive may be written in.
const CodePageRow CodePageTable[] = {
    {CodePageShiftJis, 1, "CP932"},   {CodePageGbk, 1, "CP936"},
    {CodePageUhc, 1, "CP949"},        {CodePageBig5, 1, "CP950"},
    {CodePageUtf16Le, 2, "UTF-16LE"}, {CodePageUtf16Be, 2, "UTF-16BE"},
    {CodePageWestern, 1, "CP1252"},   {CodePageAscii, 1, "ASCII"},
    {CodePageUtf32Le, 4, "UTF-32LE"}, {CodePageUtf32Be, 4, "UTF-32BE"},
    {CodePageUtf8, 1, "UTF-8"},
};

const CodePageRow* FindCodePage(uint32_t codePage) {
  for (const CodePageRow& row : CodePageTable) {
    if (row.CodePage == codePage) return &row;
  }
  return nullptr;
}

// Lead bytes of the double-byte code pages: a separator byte after one of
// these is the second half of a character, not a separator.
bool IsLeadByte(unsigned char b, uint32_t codePage) {
  switch (codePage) {
    case CodePageShiftJis:
      return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case CodePageGbk:
    case CodePageUhc:
    case CodePageBig5:
      return b >= 0x81 && b <= 0xFE;
    default:
      return false;
  }
}

}  // namespace

uint32_t AcceptCodePage(uint32_t codePage) {
  // An unlisted value such as 437 comes back as 932.
  return FindCodePage(codePage) != nullptr ? codePage : static_cast<uint32_t>(CodePageShiftJis);
}

int GetCodeUnitSize(uint32_t codePage) {
  const CodePageRow* row = FindCodePage(codePage);
  return row != nullptr ? row->UnitSize : 1;
}

uint32_t ReadCharCode(const unsigned char* text, size_t available, uint32_t codePage,
                      size_t* length) {
  *length = 0;
  // Empty text reads as character 0 with length 0, the one case where the length is 0.
  if (available == 0) return 0;
  size_t want = 1;
  uint32_t code = 0;
  switch (codePage) {
    case CodePageUtf16Le:
    case CodePageUtf16Be: {
      if (available < 2) break;
      bool le = codePage == CodePageUtf16Le;
      uint32_t unit = le ? (text[0] | (text[1] << 8)) : ((text[0] << 8) | text[1]);
      want = 2;
      code = unit;
      // A high surrogate followed by a valid low one joins into one code point: D83D DE00 gives
      // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a lone one comes back as its unit with length 2.
      if (unit >= 0xD800 && unit <= 0xDBFF && available >= 4) {
        uint32_t low = le ? (text[2] | (text[3] << 8)) : ((text[2] << 8) | text[3]);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          want = 4;
          code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
      }
      *length = want;
      return code;
    }
    case CodePageUtf32Le:
    case CodePageUtf32Be:
      if (available < 4) break;
      *length = 4;
      if (codePage == CodePageUtf32Le) {
        return text[0] | (text[1] << 8) | (text[2] << 16) | (static_cast<uint32_t>(text[3]) << 24);
      }
      return (static_cast<uint32_t>(text[0]) << 24) | (text[1] << 16) | (text[2] << 8) | text[3];
    case CodePageUtf8: {
      // UTF-8 yields the raw bytes packed big-endian rather than a code point, so C3 A9 reads as
      // 0xC3A9; continuation bytes are not checked, and a byte below 0xC0 stands alone.
      unsigned char b = text[0];
      if (b >= 0xF0)
        want = 4;
      else if (b >= 0xE0)
        want = 3;
      else if (b >= 0xC0)
        want = 2;
      // A sequence cut short by the end of the text takes only the bytes that are left.
      if (want > available) want = available;
      code = b;
      for (size_t i = 1; i < want; i++) code = (code << 8) | text[i];
      *length = want;
      return code;
    }
    default:
      // A zero after a lead byte is not taken as its second half, so the terminator stays a
      // character of its own.
      if (IsLeadByte(text[0], codePage) && available >= 2 && text[1] != 0) {
        *length = 2;
        return (static_cast<uint32_t>(text[0]) << 8) | text[1];
      }
      *length = 1;
      return text[0];
  }
  // A unit cut short by the end of the text: take what is left as one character.
  *length = available;
  // Reached only for UTF-16 or UTF-32 text with fewer bytes than one unit.
  return 0xFFFFFFFFu;
}

size_t WriteAsciiChar(uint32_t ch, uint32_t codePage, unsigned char* out) {
  switch (codePage) {
    case CodePageUtf16Le:
      out[0] = static_cast<unsigned char>(ch);
      out[1] = 0;
      return 2;
    case CodePageUtf16Be:
      out[0] = 0;
      out[1] = static_cast<unsigned char>(ch);
      return 2;
    case CodePageUtf32Le:
      out[0] = static_cast<unsigned char>(ch);
      out[1] = out[2] = out[3] = 0;
      return 4;
    case CodePageUtf32Be:
      out[0] = out[1] = out[2] = 0;
      out[3] = static_cast<unsigned char>(ch);
      return 4;
    default:
      out[0] = static_cast<unsigned char>(ch);
      return 1;
  }
}

size_t GetTextLength(const unsigned char* text, size_t limit, uint32_t codePage) {
  size_t unit = static_cast<size_t>(GetCodeUnitSize(codePage));
  size_t n = 0;
  // Only whole units are examined: with UTF-16, a limit of 5 and no zero, the result is 4.
  while (n + unit <= limit) {
    bool zero = true;
    for (size_t i = 0; i < unit; i++) zero = zero && text[n + i] == 0;
    if (zero) return n;
    n += unit;
  }
  return n;
}

std::string UpperCaseText(const std::string& text, uint32_t codePage) {
  std::string out;
  out.reserve(text.size());
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t len = 0;
    uint32_t ch = ReadCharCode(p + pos, text.size() - pos, codePage, &len);
    // The comparison works in every code page because single units come back as their value; the
    // second byte of a Shift_JIS pair is never touched.
    if (ch >= 'a' && ch <= 'z') {
      unsigned char buf[4];
      size_t w = WriteAsciiChar(ch - 'a' + 'A', codePage, buf);
      out.append(reinterpret_cast<const char*>(buf), w);
    } else {
      out.append(text, pos, len);
    }
    pos += len;
  }
  return out;
}

bool ConvertTextCodePage(const std::string& in, uint32_t fromCodePage, uint32_t toCodePage,
                         std::string& out) {
  out.clear();
  if (fromCodePage == toCodePage) {
    out = in;
    return true;
  }
  const CodePageRow* from = FindCodePage(fromCodePage);
  const CodePageRow* to = FindCodePage(toCodePage);
  if (from == nullptr || to == nullptr) return false;
  // Both code pages are known here, so empty input succeeds with empty output without opening
  // iconv.
  if (in.empty()) return true;
  iconv_t cd = iconv_open(to->IconvName, from->IconvName);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result(in.size() * 4 + 16, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = &result[0];
  size_t outLeft = result.size();
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
      // Out of room: the buffer grows, and the pointer is reset from the count already written,
      // since resizing may move the storage.
      if (errno == E2BIG) {
        size_t used = result.size() - outLeft;
        result.resize(result.size() * 2);
        outPtr = &result[used];
        outLeft = result.size() - used;
        continue;
      }
      // Any other error, such as an invalid or incomplete sequence, fails the whole conversion.
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  if (!ok) return false;
  result.resize(result.size() - outLeft);
  out = result;
  return true;
}
