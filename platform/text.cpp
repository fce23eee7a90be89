// System fonts through fontconfig and SDL_ttf, drawn into the software back buffer.
#include "platform/call_log.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdarg>
#include <cstdio>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/platform_internal.h"

namespace {

// Used when OpenFont gets a size of zero or less, and as the size of the default font that
// DrawFormattedText opens.
constexpr int DefaultFontSize = 16;
// Once the cache holds this many strings, the least recently drawn one is dropped before a new one
// is added.
constexpr size_t TextCacheLimit = 128;

// One record per handle, kept until ReleaseFonts, so a handle stays valid even when its font
// failed to open.
struct FontRecord {
  TTF_Font* Font = nullptr;  // null when no usable font file was found: draws nothing
  // Outline width in pixels, clamped by OpenFont to 0..8; 0 draws no edge.
  int EdgeSize = 0;
};

// One rendered line in ARGB8888, packed rows of Width pixels, placed at the draw position plus the
// offset.
struct TextBlock {
  std::vector<uint32_t> Pixels;
  int Width = 0, Height = 0;
  int OffsetX = 0, OffsetY = 0;
};

struct CachedText {
  std::vector<TextBlock> Blocks;  // the edge first, then the letters
  // Position of this entry's key in TextAges, so a cache hit can move it to the front with one
  // splice.
  std::list<std::string>::iterator Age;
};

// Handle h names FontTable[h - 1].
std::vector<FontRecord> FontTable;
// 0 means not opened yet; DrawFormattedText opens it on first use.
int DefaultFont = 0;
bool TtfStarted = false;
std::unordered_map<std::string, CachedText> TextCache;
std::list<std::string> TextAges;  // most recently used first

// A matched pattern that carries no character set counts as not covering Japanese.
bool CoversJapanese(FcPattern* font) {
  FcCharSet* set = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch || set == nullptr) return false;
  // Hiragana a, katakana a and a common kanji.
  return FcCharSetHasChar(set, 0x3042) && FcCharSetHasChar(set, 0x30A2) && FcCharSetHasChar(set, 0x6F22);
}

// Writes path and index only on success; a pattern without an index gets 0, the first face of the
// file.
bool FileOf(FcPattern* font, std::string* path, int* index) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return false;
  int i = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &i) != FcResultMatch) i = 0;
  *path = reinterpret_cast<const char*>(file);
  *index = i;
  return true;
}

// The caller owns the returned pattern. A null or empty family leaves the family open, so
// fontconfig picks by language and weight alone.
FcPattern* MakeRequest(const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return nullptr;
  if (family != nullptr && *family != '\0') {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  }
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Config and default substitution fill in the fields that FcFontMatch and FcFontSort expect
  // before matching.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

// The asked face if it is installed and covers Japanese, else the closest font that does.
bool FindFontFile(const char* face, bool bold, std::string* path, int* index) {
  if (!FcInit()) return false;
  // The loop visits all three entries; the null one builds a request with no family, matching the
  // closest Japanese-capable font.
  const char* tries[] = {face, "Noto Sans CJK JP", nullptr};
  for (const char* family : tries) {
    FcPattern* request = MakeRequest(family, bold);
    if (request == nullptr) continue;
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, request, &result);
    // Short-circuiting means the path is written only for a font that covers Japanese.
    bool ok = match != nullptr && CoversJapanese(match) && FileOf(match, path, index);
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(request);
    if (ok) return true;
  }
  // Any installed font that covers Japanese.
  FcPattern* request = MakeRequest(nullptr, bold);
  if (request == nullptr) return false;
  FcResult result = FcResultNoMatch;
  // Sorted by closeness to the request; untrimmed, so every installed font is a candidate.
  FcFontSet* set = FcFontSort(nullptr, request, FcFalse, nullptr, &result);
  bool ok = false;
  if (set != nullptr) {
    for (int i = 0; i < set->nfont && !ok; i++) {
      // Merges the request with the candidate, giving the pattern that is read and then destroyed.
      FcPattern* font = FcFontRenderPrepare(nullptr, request, set->fonts[i]);
      if (font == nullptr) continue;
      ok = CoversJapanese(font) && FileOf(font, path, index);
      FcPatternDestroy(font);
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(request);
  return ok;
}

bool StartTtf() {
  if (TtfStarted) return true;
  // On failure TtfStarted stays false, so the next OpenFont tries again.
  if (TTF_Init() != 0) return false;
  TtfStarted = true;
  return true;
}

FontRecord* FindFont(int handle) {
  // Handles are 1-based: with three fonts, handle 3 is index 2, while 0, negatives and 4 give
  // null.
  if (handle <= 0 || handle > static_cast<int>(FontTable.size())) return nullptr;
  return &FontTable[handle - 1];
}

int OpenFont(const char* face, int size, int thickness, int edgeSize, int italic) {
  FontRecord record;
  // For example, 12 becomes 8 and -1 becomes 0.
  record.EdgeSize = edgeSize > 0 ? std::min(edgeSize, 8) : 0;
  std::string path;
  int index = 0;
  // Thickness 7 and up asks for bold; the default font's 4 stays regular.
  const bool bold = thickness >= 7;
  if (size <= 0) size = DefaultFontSize;
  if (size > 256) size = 256;
  if (StartTtf() && FindFontFile(face, bold, &path, &index)) {
    record.Font = TTF_OpenFontIndex(path.c_str(), size, index);
    if (record.Font != nullptr) {
      TTF_SetFontHinting(record.Font, TTF_HINTING_LIGHT);
      if (italic) TTF_SetFontStyle(record.Font, TTF_STYLE_ITALIC);
    }
  }
  // Pushed even when no font opened, so the handle exists but draws nothing.
  FontTable.push_back(record);
  return static_cast<int>(FontTable.size());
}

bool RenderLine(TTF_Font* font, const std::string& line, uint32_t colour, int outline, TextBlock* block) {
  // The colour is read as 0xRRGGBB with full opacity: 0xFF8000 gives red 255, green 128, blue 0.
  SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
              255};
  TTF_SetFontOutline(font, outline);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), c);
  // The outline is reset at once so the letters pass, which follows on the same font, draws
  // without it.
  TTF_SetFontOutline(font, 0);
  if (rendered == nullptr) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return false;
  block->Width = argb->w;
  block->Height = argb->h;
  block->Pixels.resize(static_cast<size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  // Rows are copied one at a time because the surface pitch may be wider than Width * 4 bytes.
  for (int y = 0; y < argb->h; y++) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(y) * argb->pitch);
    std::copy(row, row + argb->w, block->Pixels.begin() + static_cast<size_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return true;
}

const CachedText& RenderText(int handle, const FontRecord& f, const char* text, unsigned colour,
                             unsigned edgeColour) {
  // For example, handle 2, white letters, black edge and "Hi" give "2:16777215:0:Hi".
  std::string key = std::to_string(handle) + ':' + std::to_string(colour) + ':' + std::to_string(edgeColour) +
                    ':' + text;
  auto found = TextCache.find(key);
  if (found != TextCache.end()) {
    TextAges.splice(TextAges.begin(), TextAges, found->second.Age);
    return found->second;
  }
  // Evicts from the back of TextAges, the least recently used key.
  if (TextCache.size() >= TextCacheLimit) {
    TextCache.erase(TextAges.back());
    TextAges.pop_back();
  }
  CachedText entry;
  const int skip = TTF_FontLineSkip(f.Font);
  std::string all = text;
  size_t start = 0;
  int lineNo = 0;
  // SDL_ttf draws one line at a time, so line breaks are laid out here.
  while (start <= all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Empty lines only advance lineNo, which leaves a blank gap of one line skip.
    if (!line.empty()) {
      if (f.EdgeSize > 0) {
        TextBlock edge;
        if (RenderLine(f.Font, line, edgeColour, f.EdgeSize, &edge)) {
          // An outlined render is larger by EdgeSize on each side, so it is moved up and left to
          // sit centred under the letters.
          edge.OffsetX = -f.EdgeSize;
          edge.OffsetY = lineNo * skip - f.EdgeSize;
          entry.Blocks.push_back(std::move(edge));
        }
      }
      TextBlock letters;
      if (RenderLine(f.Font, line, colour, 0, &letters)) {
        letters.OffsetY = lineNo * skip;
        entry.Blocks.push_back(std::move(letters));
      }
    }
    lineNo++;
    start = end + 1;
  }
  TextAges.push_front(key);
  entry.Age = TextAges.begin();
  // The reference stays valid until this key is evicted or ReleaseFonts clears the cache.
  return TextCache.emplace(key, std::move(entry)).first->second;
}

}  // namespace

void ReleaseFonts() {
  TextCache.clear();
  TextAges.clear();
  for (FontRecord& f : FontTable) {
    if (f.Font != nullptr) TTF_CloseFont(f.Font);
  }
  FontTable.clear();
  // All handles become invalid, and the default font is reopened on its next use.
  DefaultFont = 0;
  if (TtfStarted) TTF_Quit();
  TtfStarted = false;
}

int CreateSystemFont(const char* face, int size, int thickness, int fontType, int charSet, int edgeSize,
                     int italic, int handle) {
  // Only face, size, thickness, edge size and italic shape the font; the result is the new handle.
  return OpenFont(face, size, thickness, edgeSize, italic);
}

int DrawTextWithFont(int x, int y, const char* utf8Text, unsigned colour, int font, unsigned edgeColour,
                     int vertical) {
  // Logged before any check, so calls with bad handles or empty text are recorded too.
  if (CallLogActive()) {
    DrawCall c;
    c.Op = DrawOpText;
    c.Handle = font;
    c.X = x;
    c.Y = y;
    c.Colour = colour;
    c.Text = utf8Text ? utf8Text : "";
    LogDrawCall(c);
  }
  // Handles 0 and -1 draw nothing and report success; any other unknown handle returns -1.
  if (font == 0 || font == -1) return 0;
  FontRecord* f = FindFont(font);
  if (f == nullptr) return -1;
  if (utf8Text == nullptr || *utf8Text == '\0' || f->Font == nullptr || BackBuffer.empty()) return 0;
  // Colours are masked to 24 bits, so values differing only in the top byte share one cache entry.
  const CachedText& text = RenderText(font, *f, utf8Text, colour & 0xFFFFFFu, edgeColour & 0xFFFFFFu);
  for (const TextBlock& b : text.Blocks) {
    // Edge blocks come first in each line's pair, so the letters are blended over their outline.
    BlendArgbBlock(x + b.OffsetX, y + b.OffsetY, b.Pixels.data(), b.Width, b.Height, b.Width);
  }
  return 0;
}

int DrawFormattedText(int x, int y, unsigned colour, const char* format, ...) {
  if (format == nullptr) return -1;
  char buffer[1024];
  va_list args;
  va_start(args, format);
  // Output longer than 1023 characters is cut off.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (DefaultFont == 0) DefaultFont = OpenFont(nullptr, DefaultFontSize, 4, 0, 0);
  return DrawTextWithFont(x, y, buffer, colour, DefaultFont);
}
