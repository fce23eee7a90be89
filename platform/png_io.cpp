// PNG decoding from memory and PNG writing, both through libpng.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/platform_internal.h"

namespace {

// Pictures larger than this are refused rather than exhausting memory on a bad header.
constexpr uint32_t MaxPictureSide = 32768;
// Limit on the total pixel count; with the side limit alone a 32768 x 32768 header would still
// pass, and this cap refuses it.
constexpr uint64_t MaxPicturePixels = 64ull * 1024 * 1024;

// The read callback's state: the whole PNG in memory and how many bytes libpng has taken so far.
struct MemoryReader {
  const unsigned char* Data;
  size_t Size;
  size_t Offset;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // Offset only grows by counts that passed this check, so Size - Offset cannot wrap; a read past
  // the end raises a libpng error, which QuietError turns into a longjmp back into DecodePng.
  if (reader == nullptr || count > reader->Size - reader->Offset) {
    png_error(png, "truncated picture");
    return;
  }
  std::memcpy(out, reader->Data + reader->Offset, count);
  reader->Offset += count;
}

// Warnings are dropped; only errors stop decoding.
void QuietWarning(png_structp, png_const_charp) {}

// A bad picture is reported by the caller's -1, not by libpng on the terminal.
void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

// Decodes a whole PNG held in memory into width x height pixels of 0xAARRGGBB; on any failure it
// returns false with pixels empty and width and height left as they were.
bool DecodePng(const std::vector<unsigned char>& bytes, std::vector<uint32_t>& pixels, int* width,
               int* height) {
  pixels.clear();
  // The 8-byte signature is checked before libpng is set up, so short or non-PNG data fails at
  // once.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  MemoryReader reader{bytes.data(), bytes.size(), 0};
  // Declared before setjmp so a longjmp leaves them in a defined state.
  std::vector<unsigned char>* rgba = new std::vector<unsigned char>();
  std::vector<png_bytep>* rows = new std::vector<png_bytep>();
  // Volatile so its value after a longjmp is the last one stored; it becomes true only after the
  // final step, so any libpng error leaves it false.
  volatile bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int colourType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    // The pixel product is taken in 64 bits so a huge header cannot wrap before the comparison.
    if (w == 0 || h == 0 || w > MaxPictureSide || h > MaxPictureSide ||
        static_cast<uint64_t>(w) * h > MaxPicturePixels) {
      png_error(png, "picture too large");
    }
    // These transforms bring every colour type to 8-bit colour: 16-bit samples are stripped,
    // palettes expanded, 1/2/4-bit grey widened, tRNS turned into alpha and grey copied into R, G
    // and B.
    if (bitDepth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
      png_set_gray_to_rgb(png);
    }
    // Bytes B, G, R, A in memory are the pixel 0xAARRGGBB on a little-endian
    // machine, so the rows are decoded straight into the pixels there.
    const uint32_t probe = 1;
    unsigned char firstByte;
    std::memcpy(&firstByte, &probe, 1);
    // True on a little-endian machine, where the decoded rows can be written straight into the
    // pixel words.
    const bool direct = firstByte == 1;
    if (direct) png_set_bgr(png);
    // Adds an opaque 0xFF alpha after the colour for pictures without one, so each pixel is four
    // bytes.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image run all interlace passes itself.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // After the transforms each row must be exactly four bytes per pixel, or the row pointers
    // below would not match the buffers.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected layout");
    pixels.resize(static_cast<size_t>(w) * h);
    // On a big-endian machine the bytes go to a scratch buffer in R, G, B, A order and are
    // repacked afterwards.
    if (!direct) rgba->resize(static_cast<size_t>(w) * h * 4);
    unsigned char* rowBase = direct ? reinterpret_cast<unsigned char*>(pixels.data()) : rgba->data();
    rows->resize(h);
    for (png_uint_32 y = 0; y < h; y++) (*rows)[y] = rowBase + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    if (!direct) {
      const unsigned char* p = rgba->data();
      for (size_t i = 0; i < pixels.size(); i++, p += 4) {
        // Repacks one pixel: bytes 10 20 30 255 give 0xFF0A141E.
        pixels[i] = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
                    (static_cast<uint32_t>(p[1]) << 8) | p[2];
      }
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    ok = true;
  }
  // Reached both on success and after a longjmp, so the libpng structures and both vectors are
  // always freed.
  png_destroy_read_struct(&png, &info, nullptr);
  delete rgba;
  delete rows;
  // Drops any partly decoded pixels.
  if (!ok) pixels.clear();
  return ok;
}

// Writes pixels of 0xAARRGGBB as an 8-bit RGBA, non-interlaced PNG; false on bad arguments, a file
// that cannot be opened, a libpng error or a failing close.
bool WritePngFile(const char* path, const uint32_t* pixels, int width, int height) {
  if (path == nullptr || pixels == nullptr || width <= 0 || height <= 0) return false;
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  // One row buffer reused for every row.
  std::vector<unsigned char>* row = new std::vector<unsigned char>(static_cast<size_t>(width) * 4);
  volatile bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; y++) {
      const uint32_t* src = pixels + static_cast<size_t>(y) * width;
      unsigned char* d = row->data();
      for (int x = 0; x < width; x++, d += 4) {
        // Splits the word into R, G, B, A bytes: 0x80FF0000 becomes 255 0 0 128.
        d[0] = static_cast<unsigned char>(src[x] >> 16);
        d[1] = static_cast<unsigned char>(src[x] >> 8);
        d[2] = static_cast<unsigned char>(src[x]);
        d[3] = static_cast<unsigned char>(src[x] >> 24);
      }
      png_write_row(png, row->data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  delete row;
  // A failing close, such as a buffered write that could not be flushed, also turns the result
  // false.
  if (std::fclose(f) != 0) ok = false;
  return ok;
}
