// Drawing kit of the data generator: a cairo canvas per picture, a seeded
// random source, noise, blur and the shapes every picture group shares.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace datagen {

struct Pt {
  double X, Y;
};

struct Rgb {
  double R, G, B;
};
Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double f);  // brightness, clamped
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Our own generator: the standard distributions differ between libraries,
// and the data set must be the same everywhere.
struct Rng {
  uint64_t State;
  explicit Rng(uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t Next();
  double Unit();                      // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)
  int Below(int n);                    // 0..n-1
};

// A picture being drawn: an ARGB surface and its context.
struct Canvas {
  int Width = 0, Height = 0;
  cairo_surface_t* Surface = nullptr;
  cairo_t* Cr = nullptr;
};
Canvas MakeCanvas(int width, int height);
void FreeCanvas(Canvas& c);
bool SaveCanvas(Canvas& c, const std::string& path);

// One picture of the data set: its path under data/img/, its size and how to draw it.
struct PictureJob {
  std::string Path;
  int Width, Height;
  std::function<void(Canvas&)> Draw;
};
using PictureList = std::vector<PictureJob>;

// Frame sheets. The callback draws frame k with the origin at the frame's
// centre, clipped to the frame.
enum FrameLayout { LayoutAcross, LayoutBack, LayoutDown, LayoutGrid };
void DrawFrames(Canvas& c, int frameW, int frameH, int count, FrameLayout layout, int columns,
                const std::function<void(cairo_t*, int)>& draw);

// Value noise in [0, 1], periodic over (periodX, periodY) lattice cells when
// they are above 0, so tiles can wrap.
struct Noise {
  explicit Noise(uint64_t seed);
  double At(double x, double y, int periodX = 0, int periodY = 0) const;
  // Sum of octaves; the periods double with each octave.
  double Fbm(double x, double y, int octaves, int periodX = 0, int periodY = 0) const;
  uint32_t Perm[512];
};

// Pixel access for per-pixel painting (premultiplied ARGB32).
struct PixelPainter {
  explicit PixelPainter(Canvas& c);
  ~PixelPainter();
  void Put(int x, int y, Rgb c, double alpha);
  Canvas& Target;
  unsigned char* Data;
  int Stride;
};

// Blurs the whole surface (three box passes).
void BlurSurface(cairo_surface_t* s, int radius);
// Draws `draw` into a scratch layer, blurs it and paints it at `alpha`.
void BlurredLayer(Canvas& c, int radius, double alpha, const std::function<void(cairo_t*)>& draw);

// Shapes.
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void ChamferRectPath(cairo_t* cr, double x, double y, double w, double h, double c);
void Glow(cairo_t* cr, double x, double y, double radius, Rgb colour, double alpha);
// A soft ellipse of light stretched along the y axis (sx, sy half sizes).
void GlowEllipse(cairo_t* cr, double x, double y, double sx, double sy, Rgb colour, double alpha);
// A bright orb: white core, coloured body, soft rim glow.
void Orb(cairo_t* cr, double x, double y, double radius, Rgb colour, double glow = 1.0);
// A star of n spikes (sparkle).
void Sparkle(cairo_t* cr, double x, double y, double radius, int spikes, double angle, Rgb colour,
             double alpha);
// A jet flame from (x, y) along `direction` (radians, 0 = +x, Pi/2 = down).
void Flame(cairo_t* cr, double x, double y, double direction, double length, double width, Rgb outer,
           Rgb inner, double alpha = 1.0);
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double angle);
void LinearFill(cairo_t* cr, double x0, double y0, double x1, double y1,
                std::initializer_list<std::pair<double, Rgb>> stops, double alpha = 1.0);

constexpr double Pi = 3.14159265358979323846;
inline double Rad(double degrees) { return degrees * Pi / 180.0; }
double Clamp01(double v);
double SmoothStep(double a, double b, double v);

}  // namespace datagen
