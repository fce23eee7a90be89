/*
 * Supplies the shared drawing kit: colour arithmetic, a seeded generator, canvas setup and
 * release, frame sheets, value noise, direct pixel writes, blur and shape helpers. A picture is
 * made with MakeCanvas and drawn through its context, with DrawFrames clipping and centring each
 * frame in turn. SaveCanvas writes it and FreeCanvas releases it. PixelPainter and BlurSurface
 * touch the pixel bytes directly, so each flushes the surface before reading and marks it dirty
 * afterwards.
 */
#include "tools/datagen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace datagen {

// Unpacks 0xRRGGBB into channels in [0, 1]: 0xFF8020 gives (1, 128 / 255, 32 / 255).
Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

// Each channel is clamped, so factors above 1 saturate: (0.6, 0.2, 0) times 2 gives (1, 0.4, 0).
Rgb Scale(Rgb c, double f) {
  return {Clamp01(c.R * f), Clamp01(c.G * f), Clamp01(c.B * f)};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.R, c.G, c.B, alpha); }

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Clamped ease: a = 0, b = 10, v = 2.5 gives t = 0.25 and a result of 0.15625, while v outside [a,
// b] gives 0 or 1.
double SmoothStep(double a, double b, double v) {
  double t = Clamp01((v - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// Advances State by a fixed step and scrambles it with shifts and multiplies in unsigned 64-bit
// arithmetic, so equal seeds give equal sequences.
uint64_t Rng::Next() {
  uint64_t z = (State += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and scales them by 2^-53, so the result lies in [0, 1) and is exact in a
// double.
double Rng::Unit() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

int Rng::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

Canvas MakeCanvas(int width, int height) {
  Canvas c;
  c.Width = width;
  c.Height = height;
  c.Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  c.Cr = cairo_create(c.Surface);
  return c;
}

// Nulls the pointers afterwards, so a second call does nothing.
void FreeCanvas(Canvas& c) {
  if (c.Cr) cairo_destroy(c.Cr);
  if (c.Surface) cairo_surface_destroy(c.Surface);
  c.Cr = nullptr;
  c.Surface = nullptr;
}

// Flushing first moves pending drawing into the pixels the PNG writer reads. Any write failure
// returns false.
bool SaveCanvas(Canvas& c, const std::string& path) {
  cairo_surface_flush(c.Surface);
  return cairo_surface_write_to_png(c.Surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Places frame k by layout. LayoutBack reverses the order, so with count 4 and frameW 32, frame 0
// lands at x = 96. LayoutGrid fills rows of columns and needs columns above 0; with 3 columns,
// frame 4 lands at (frameW, frameH). The save and restore around each call keep clip, matrix and
// source changes from leaking into the next frame.
void DrawFrames(Canvas& c, int frameW, int frameH, int count, FrameLayout layout, int columns,
                const std::function<void(cairo_t*, int)>& draw) {
  cairo_t* cr = c.Cr;
  for (int k = 0; k < count; k++) {
    int fx = 0, fy = 0;
    switch (layout) {
      case LayoutAcross: fx = k * frameW; break;
      case LayoutBack: fx = (count - 1 - k) * frameW; break;
      case LayoutDown: fy = k * frameH; break;
      case LayoutGrid:
        fx = (k % columns) * frameW;
        fy = (k / columns) * frameH;
        break;
    }
    cairo_save(cr);
    cairo_rectangle(cr, fx, fy, frameW, frameH);
    cairo_clip(cr);
    cairo_translate(cr, fx + frameW / 2.0, fy + frameH / 2.0);
    cairo_new_path(cr);
    draw(cr, k);
    cairo_restore(cr);
  }
}

// Shuffles 0..255 by drawing an index below i + 1 for each i from the top down. It then copies the
// table into the upper half, so Perm[a] + b, at most 510, never needs wrapping.
Noise::Noise(uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 256; i++) Perm[i] = static_cast<uint32_t>(i);
  for (int i = 255; i > 0; i--) {
    int j = rng.Below(i + 1);
    std::swap(Perm[i], Perm[j]);
  }
  for (int i = 0; i < 256; i++) Perm[256 + i] = Perm[i];
}

// Negative cells wrap upward: v = -1 with period 8 gives 7. Without a period, cells repeat every
// 256.
static int WrapCell(int v, int period) {
  if (period <= 0) return v & 255;
  int m = v % period;
  if (m < 0) m += period;
  return m & 255;
}

// Blends the four surrounding lattice values, each in [0, 1], with eased weights; x = 2.5 uses
// cells 2 and 3 at weight 0.5. Because cells wrap, with periodX 4 the value at x = 4 equals the
// value at x = 0.
double Noise::At(double x, double y, int periodX, int periodY) const {
  double fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto value = [&](int cx, int cy) {
    int a = WrapCell(cx, periodX), b = WrapCell(cy, periodY);
    return Perm[Perm[a] + b] / 255.0;
  };
  double v00 = value(ix, iy), v10 = value(ix + 1, iy);
  double v01 = value(ix, iy + 1), v11 = value(ix + 1, iy + 1);
  double top = v00 + (v10 - v00) * tx;
  double bottom = v01 + (v11 - v01) * tx;
  return top + (bottom - top) * ty;
}

// Amplitudes halve from 0.5, and dividing by their total keeps the result in [0, 1]; three octaves
// total 0.875. Doubling the periods with the coordinates keeps every octave tiling over the same
// area.
double Noise::Fbm(double x, double y, int octaves, int periodX, int periodY) const {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; o++) {
    sum += amp * At(x, y, periodX, periodY);
    norm += amp;
    x *= 2;
    y *= 2;
    periodX *= 2;
    periodY *= 2;
    amp *= 0.5;
  }
  return sum / norm;
}

PixelPainter::PixelPainter(Canvas& c) : Target(c) {
  cairo_surface_flush(c.Surface);
  Data = cairo_image_surface_get_data(c.Surface);
  Stride = cairo_image_surface_get_stride(c.Surface);
}

// Tells cairo the bytes changed, so later drawing and saving see the painted pixels.
PixelPainter::~PixelPainter() { cairo_surface_mark_dirty(Target.Surface); }

void PixelPainter::Put(int x, int y, Rgb c, double alpha) {
  if (x < 0 || y < 0 || x >= Target.Width || y >= Target.Height) return;
  alpha = Clamp01(alpha);
  uint32_t a = static_cast<uint32_t>(std::lround(alpha * 255));
  auto channel = [&](double v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * a)); };
  uint32_t px = (a << 24) | (channel(c.R) << 16) | (channel(c.G) << 8) | channel(c.B);
  std::memcpy(Data + y * Stride + x * 4, &px, 4);
}

// Runs three rounds of a horizontal then a vertical box blur of width 2 * radius + 1, treating all
// four premultiplied channels alike.
void BlurSurface(cairo_surface_t* s, int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<int> line(std::max(w, h) * 4);
  std::vector<int> sum(4);
  for (int pass = 0; pass < 3; pass++) {
    for (int dir = 0; dir < 2; dir++) {
      int len = dir == 0 ? w : h, lines = dir == 0 ? h : w;
      for (int l = 0; l < lines; l++) {
        auto at = [&](int i) -> unsigned char* {
          return dir == 0 ? data + l * stride + i * 4 : data + i * stride + l * 4;
        };
        // Each line is copied out first, so the running sums read unblurred values while results
        // are written back in place.
        for (int i = 0; i < len; i++)
          for (int ch = 0; ch < 4; ch++) line[i * 4 + ch] = at(i)[ch];
        // Pixels beyond the ends count as zero while the divisor stays the full window, so edges
        // fade: with radius 1, pixel 0 becomes (p0 + p1) / 3, truncated.
        int window = radius * 2 + 1;
        for (int ch = 0; ch < 4; ch++) sum[ch] = 0;
        for (int i = -radius; i <= radius; i++) {
          int j = std::clamp(i, 0, len - 1);
          for (int ch = 0; ch < 4; ch++) sum[ch] += (i < 0 || i >= len) ? 0 : line[j * 4 + ch];
        }
        for (int i = 0; i < len; i++) {
          for (int ch = 0; ch < 4; ch++) at(i)[ch] = static_cast<unsigned char>(sum[ch] / window);
          int out = i - radius, in = i + radius + 1;
          for (int ch = 0; ch < 4; ch++) {
            if (out >= 0) sum[ch] -= line[out * 4 + ch];
            if (in < len) sum[ch] += line[in * 4 + ch];
          }
        }
      }
    }
  }
  cairo_surface_mark_dirty(s);
}

// Measures the clip in device space, which is the frame inside DrawFrames, and blurs only that
// rectangle, clamped to the canvas; an empty clip draws nothing. The layer's matrix is the canvas
// matrix shifted by the layer's corner. For the third 32-pixel frame of a strip, the clip starts
// at 64 and the frame centre 80 becomes 16 in the layer. Blur spreading past the rectangle is
// lost.
void BlurredLayer(Canvas& c, int radius, double alpha, const std::function<void(cairo_t*)>& draw) {
  // Only the clipped region (a frame of a sheet) needs a layer of its own.
  double x0, y0, x1, y1;
  cairo_save(c.Cr);
  cairo_identity_matrix(c.Cr);
  cairo_clip_extents(c.Cr, &x0, &y0, &x1, &y1);
  cairo_restore(c.Cr);
  int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  int ix1 = std::min(c.Width, static_cast<int>(std::ceil(x1))), iy1 = std::min(c.Height, static_cast<int>(std::ceil(y1)));
  if (ix1 <= ix0 || iy1 <= iy0) return;
  Canvas layer = MakeCanvas(ix1 - ix0, iy1 - iy0);
  cairo_matrix_t m;
  cairo_get_matrix(c.Cr, &m);
  m.x0 -= ix0;
  m.y0 -= iy0;
  cairo_set_matrix(layer.Cr, &m);
  draw(layer.Cr);
  BlurSurface(layer.Surface, radius);
  cairo_save(c.Cr);
  cairo_identity_matrix(c.Cr);
  cairo_set_source_surface(c.Cr, layer.Surface, ix0, iy0);
  cairo_paint_with_alpha(c.Cr, alpha);
  cairo_restore(c.Cr);
  FreeCanvas(layer);
}

// The radius is capped at half the shorter side, so w 10, h 30, r 8 gives 5. A new sub-path keeps
// the shape from joining earlier pieces of the path.
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
  cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
  cairo_close_path(cr);
}

void ChamferRectPath(cairo_t* cr, double x, double y, double w, double h, double c) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x + c, y);
  cairo_line_to(cr, x + w - c, y);
  cairo_line_to(cr, x + w, y + c);
  cairo_line_to(cr, x + w, y + h - c);
  cairo_line_to(cr, x + w - c, y + h);
  cairo_line_to(cr, x + c, y + h);
  cairo_line_to(cr, x, y + h - c);
  cairo_line_to(cr, x, y + c);
  cairo_close_path(cr);
}

// The light is at full alpha in the centre, 55% of it at 35% of the radius, and clear at the rim.
// Glow replaces the current path and leaves its gradient as the source, so callers set their own
// source afterwards.
void Glow(cairo_t* cr, double x, double y, double radius, Rgb colour, double alpha) {
  if (radius <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.R, colour.G, colour.B, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.35, colour.R, colour.G, colour.B, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.R, colour.G, colour.B, 0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * Pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void GlowEllipse(cairo_t* cr, double x, double y, double sx, double sy, Rgb colour, double alpha) {
  if (sx <= 0 || sy <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  Glow(cr, 0, 0, 1.0, colour, alpha);
  cairo_restore(cr);
}

// Draws a halo 1.6 times the radius at 0.55 * glow. The body's gradient focus sits a quarter
// radius up and left of centre, which makes the highlight.
void Orb(cairo_t* cr, double x, double y, double radius, Rgb colour, double glow) {
  Glow(cr, x, y, radius * 1.6, colour, 0.55 * glow);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - radius * 0.25, y - radius * 0.25, 0, x, y, radius);
  Rgb light = Mix(colour, Hex(0xFFFFFF), 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.3, light.R, light.G, light.B, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.75, colour.R, colour.G, colour.B, 1);
  Rgb dark = Scale(colour, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, dark.R, dark.G, dark.B, 0.9);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * Pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Rotating by direction - Pi / 2 turns local +y onto direction. The ellipses shrink and whiten
// towards the origin and are painted largest first, so the hot core ends on top.
void Flame(cairo_t* cr, double x, double y, double direction, double length, double width, Rgb outer,
           Rgb inner, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, direction - Pi / 2);
  GlowEllipse(cr, 0, length * 0.42, width * 1.1, length * 0.62, outer, 0.75 * alpha);
  GlowEllipse(cr, 0, length * 0.3, width * 0.7, length * 0.42, Mix(outer, inner, 0.6), 0.95 * alpha);
  GlowEllipse(cr, 0, length * 0.14, width * 0.42, length * 0.24, inner, alpha);
  GlowEllipse(cr, 0, length * 0.05, width * 0.3, length * 0.1, Hex(0xFFFFFF), alpha);
  cairo_restore(cr);
}

// Alternates outer and inner radii every Pi / points radians. The -Pi / 2 puts the first outer
// spike straight up when angle is 0, and 5 points give a vertex every 36 degrees.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double angle) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; i++) {
    double r = (i % 2 == 0) ? outer : inner;
    double a = angle + i * Pi / points - Pi / 2;
    double px = x + r * std::cos(a), py = y + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, px, py);
    else cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

// Each streak is a centred unit Glow squashed to 0.09 of its length, so it shows as two opposite
// rays. Streaks are Pi / spikes apart, so spikes 2 gives a four-ray cross.
void Sparkle(cairo_t* cr, double x, double y, double radius, int spikes, double angle, Rgb colour,
             double alpha) {
  Glow(cr, x, y, radius * 0.6, colour, alpha * 0.8);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  for (int i = 0; i < spikes; i++) {
    cairo_save(cr);
    cairo_rotate(cr, i * Pi / spikes);
    cairo_scale(cr, radius, radius * 0.09);
    Glow(cr, 0, 0, 1.0, Mix(colour, Hex(0xFFFFFF), 0.5), alpha);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  Glow(cr, x, y, radius * 0.22, Hex(0xFFFFFF), alpha);
}

// Sets only the source and leaves the path for the caller to fill; every stop gets the same alpha.
// The context keeps its own reference to the released pattern.
void LinearFill(cairo_t* cr, double x0, double y0, double x1, double y1,
                std::initializer_list<std::pair<double, Rgb>> stops, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (auto& s : stops) cairo_pattern_add_color_stop_rgba(p, s.first, s.second.R, s.second.G, s.second.B, alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

}  // namespace datagen
