// Turned, scaled and mapped picture draws of the software renderer. Each one walks
// the destination pixels and maps each pixel centre back into the picture, so no
// destination pixel is drawn twice and nothing outside the picture is read.
#include "platform/call_log.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/soft_renderer.h"

namespace {

constexpr double TwoPi = 6.283185307179586;

// floor and ceil for values well inside the range of long long, without a library call.
inline long long FloorToInt(double v) {
  long long i = static_cast<long long>(v);
  return v < static_cast<double>(i) ? i - 1 : i;
}
inline long long CeilToInt(double v) {
  long long i = static_cast<long long>(v);
  return v > static_cast<double>(i) ? i + 1 : i;
}

// Limits t of f0 + df t to [0, limit), given rdf = 1 / df (0 to divide instead,
// for slopes so flat the reciprocal could overflow); widened by two on each
// side (more than the rounding of the reciprocal can move it), the caller
// checks exactly.
void NarrowSpan(double f0, double df, double rdf, double limit, long long* lo, long long* hi) {
  if (df == 0.0) {
    if (!(f0 >= 0.0 && f0 < limit)) *hi = *lo;
    return;
  }
  double a, b;
  if (rdf != 0.0) {
    a = (0.0 - f0) * rdf;
    b = (limit - f0) * rdf;
  } else {
    a = (0.0 - f0) / df;
    b = (limit - f0) / df;
  }
  if (a > b) std::swap(a, b);
  // Spans are at most a screen wide, so clamping keeps the casts in range.
  a = std::clamp(a, -3.0, 1.0e6);
  b = std::clamp(b, -3.0, 1.0e6);
  *lo = std::max(*lo, FloorToInt(a) - 2);
  *hi = std::min(*hi, CeilToInt(b) + 2);
}

struct GaugeRange {
  bool Active = false;
  double StartPercent = 0.0, EndPercent = 100.0;
};

// Whether the picture point (u, v) lies in the swept part: clockwise from 12 o'clock.
bool InGauge(const GaugeRange& g, double u, double v, double centreU, double centreV) {
  double theta = std::atan2(u - centreU, -(v - centreV));
  if (theta < 0.0) theta += TwoPi;
  double percent = theta * 100.0 / TwoPi;
  return percent >= g.StartPercent && percent < g.EndPercent;
}

// Everything a turned or scaled draw's pixel mapping needs, worked out once per
// draw: the screen rectangle it can touch (clipped to the screen) and the
// steps through the picture.
struct TurnedDraw {
  int X = 0, Y = 0;
  int W = 0, H = 0;
  bool TurnX = false, TurnY = false;
  long long X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;  // screen rectangle, far sides exclusive
  double PivotU = 0, PivotV = 0, C = 1, S = 0, Inv = 1;
  double StepU = 0, StepV = 0, StepURecip = 0, StepVRecip = 0;
  long long StepUf = 0, StepVf = 0, LimitU = 0, LimitV = 0;
};

// Inner loops step in 16.16 fixed point; a row's span is trimmed to the exact
// pixels inside the picture first, so the loop itself needs no bounds test.
constexpr double One = 65536.0;

TurnedDraw MakeTurnedDraw(int x, int y, double scale, double angle, int w, int h, bool turnX, bool turnY) {
  TurnedDraw g;
  g.X = x;
  g.Y = y;
  g.W = w;
  g.H = h;
  g.TurnX = turnX;
  g.TurnY = turnY;
  // The pivot sits on the pixel corner at half the size, so scale 1 and angle 0
  // land exactly where a plain draw at (x - w / 2, y - h / 2) would.
  g.PivotU = w / 2;
  g.PivotV = h / 2;
  const double c = std::cos(angle), s = std::sin(angle);
  g.C = c;
  g.S = s;
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  const double cornerU[4] = {-g.PivotU, w - g.PivotU, w - g.PivotU, -g.PivotU};
  const double cornerV[4] = {-g.PivotV, -g.PivotV, h - g.PivotV, h - g.PivotV};
  for (int i = 0; i < 4; i++) {
    double dx = scale * (c * cornerU[i] - s * cornerV[i]);
    double dy = scale * (s * cornerU[i] + c * cornerV[i]);
    minX = std::min(minX, dx);
    maxX = std::max(maxX, dx);
    minY = std::min(minY, dy);
    maxY = std::max(maxY, dy);
  }
  g.X0 = std::max(static_cast<long long>(std::floor(std::max(x + minX, -1.0))), 0ll);
  g.X1 = std::min(static_cast<long long>(std::ceil(std::min(x + maxX, ScreenWidth + 1.0))),
                  static_cast<long long>(ScreenWidth));
  g.Y0 = std::max(static_cast<long long>(std::floor(std::max(y + minY, -1.0))), 0ll);
  g.Y1 = std::min(static_cast<long long>(std::ceil(std::min(y + maxY, ScreenHeight + 1.0))),
                  static_cast<long long>(ScreenHeight));
  g.Inv = 1.0 / scale;
  g.StepU = g.Inv * c;
  g.StepV = -g.Inv * s;
  g.StepURecip = std::fabs(g.StepU) > 1.0e-6 ? 1.0 / g.StepU : 0.0;
  g.StepVRecip = std::fabs(g.StepV) > 1.0e-6 ? 1.0 / g.StepV : 0.0;
  g.StepUf = std::llround(g.StepU * One);
  g.StepVf = std::llround(g.StepV * One);
  g.LimitU = static_cast<long long>(w) << 16;
  g.LimitV = static_cast<long long>(h) << 16;
  return g;
}

// Calls row(py, lo, hi, uf, vf) for each row of [rowTop, rowBottom) that shows
// part of the picture: screen columns X0 + lo .. X0 + hi - 1, the first at the
// fixed-point picture point (uf, vf).
template <class Row>
void ForEachTurnedRow(const TurnedDraw& g, long long rowTop, long long rowBottom, Row&& row) {
  rowTop = std::max(rowTop, g.Y0);
  rowBottom = std::min(rowBottom, g.Y1);
  if (g.X0 >= g.X1) return;
  for (long long py = rowTop; py < rowBottom; py++) {
    const double dy = py + 0.5 - g.Y;
    const double dx0 = g.X0 + 0.5 - g.X;
    const double u0 = g.PivotU + g.Inv * (g.C * dx0 + g.S * dy);
    const double v0 = g.PivotV + g.Inv * (-g.S * dx0 + g.C * dy);
    long long lo = 0, hi = g.X1 - g.X0;
    NarrowSpan(u0, g.StepU, g.StepURecip, g.W, &lo, &hi);
    NarrowSpan(v0, g.StepV, g.StepVRecip, g.H, &lo, &hi);
    if (lo >= hi || !(std::fabs(u0) < 1.0e12) || !(std::fabs(v0) < 1.0e12)) continue;
    const long long u0f = FloorToInt(u0 * One);
    const long long v0f = FloorToInt(v0 * One);
    auto inside = [&](long long t) {
      long long uf = u0f + g.StepUf * t, vf = v0f + g.StepVf * t;
      return uf >= 0 && uf < g.LimitU && vf >= 0 && vf < g.LimitV;
    };
    // u and v are linear in t, so the inside pixels form one run.
    while (lo < hi && !inside(lo)) lo++;
    while (hi > lo && !inside(hi - 1)) hi--;
    if (lo >= hi) continue;
    row(py, lo, hi, u0f + g.StepUf * lo, v0f + g.StepVf * lo);
  }
}

// The picture pixel (column, row) at fixed-point point (uf, vf), mirrored per flag.
inline void TurnedSource(const TurnedDraw& g, long long uf, long long vf, int* iu, int* iv) {
  *iu = static_cast<int>(uf >> 16);
  *iv = static_cast<int>(vf >> 16);
  if (g.TurnX) *iu = g.W - 1 - *iu;
  if (g.TurnY) *iv = g.H - 1 - *iv;
}

// Draws rows [rowTop, rowBottom) of a turned draw, gathering each row's source
// pixels and blending them as one run (or pixel by pixel inside a gauge sweep).
void DrawTurnedRows(const TurnedDraw& g, const PictureView& p, const PlotSetup& setup,
                    const GaugeRange& gauge, long long rowTop, long long rowBottom) {
  const uint32_t* base = PictureRow(p, 0);
  const size_t stride = static_cast<size_t>(p.Stride);
  const double centreU = g.W / 2.0, centreV = g.H / 2.0;
  uint32_t gathered[ScreenWidth];
  auto drawRow = [&](long long py, long long lo, long long hi, long long uf, long long vf) {
    uint32_t* row = BackBuffer.data() + static_cast<size_t>(py) * ScreenWidth + g.X0;
    if (gauge.Active) {
      WithPlotter(setup, [&](auto plot) {
        for (long long t = lo; t < hi; t++, uf += g.StepUf, vf += g.StepVf) {
          if (!InGauge(gauge, (uf + 0.5) / One, (vf + 0.5) / One, centreU, centreV)) continue;
          int iu, iv;
          TurnedSource(g, uf, vf, &iu, &iv);
          plot(row + t, base[static_cast<size_t>(iv) * stride + iu]);
        }
      });
      return;
    }
    const int count = static_cast<int>(hi - lo);
    if (!g.TurnX && !g.TurnY) {
      for (int k = 0; k < count; k++, uf += g.StepUf, vf += g.StepVf) {
        gathered[k] = base[static_cast<size_t>(vf >> 16) * stride + static_cast<size_t>(uf >> 16)];
      }
    } else {
      for (int k = 0; k < count; k++, uf += g.StepUf, vf += g.StepVf) {
        int iu, iv;
        TurnedSource(g, uf, vf, &iu, &iv);
        gathered[k] = base[static_cast<size_t>(iv) * stride + iu];
      }
    }
    BlendRow(row + lo, gathered, count, setup);
  };
  ForEachTurnedRow(g, rowTop, rowBottom, drawRow);
}

struct QuadTriangle {
  double Ax, Ay, Bx, By, Cx, Cy;
  double Ua, Va, Ub, Vb, Uc, Vc;
  double Area;
};

double Edge(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

QuadTriangle MakeTriangle(double ax, double ay, double bx, double by, double cx, double cy, double ua,
                          double va, double ub, double vb, double uc, double vc) {
  QuadTriangle t{ax, ay, bx, by, cx, cy, ua, va, ub, vb, uc, vc, 0.0};
  t.Area = Edge(ax, ay, bx, by, cx, cy);
  return t;
}

// Maps (px, py) through the triangle; false when the point is outside it.
bool MapThroughTriangle(const QuadTriangle& t, double px, double py, double* u, double* v) {
  if (t.Area == 0.0) return false;
  double w0 = Edge(t.Bx, t.By, t.Cx, t.Cy, px, py) / t.Area;
  double w1 = Edge(t.Cx, t.Cy, t.Ax, t.Ay, px, py) / t.Area;
  double w2 = Edge(t.Ax, t.Ay, t.Bx, t.By, px, py) / t.Area;
  if (w0 < 0.0 || w1 < 0.0 || w2 < 0.0) return false;
  *u = w0 * t.Ua + w1 * t.Ub + w2 * t.Uc;
  *v = w0 * t.Va + w1 * t.Vb + w2 * t.Vc;
  return true;
}

// Whether the point can lie in the triangle: false exactly when an edge weight
// would be negative, for exact edge values.
bool MayHold(const QuadTriangle& t, double px, double py) {
  if (t.Area == 0.0) return false;
  const bool negative = t.Area < 0.0;
  const double e0 = Edge(t.Bx, t.By, t.Cx, t.Cy, px, py);
  const double e1 = Edge(t.Cx, t.Cy, t.Ax, t.Ay, px, py);
  const double e2 = Edge(t.Ax, t.Ay, t.Bx, t.By, px, py);
  auto below = [&](double e) { return e != 0.0 && (e < 0.0) != negative; };
  return !below(e0) && !below(e1) && !below(e2);
}

// Submits a turned or scaled draw.
void SubmitTransformed(int x, int y, double scale, double angle, const PictureView& p, int trans,
                       bool turnX, bool turnY, const GaugeRange& gauge) {
  const TurnedDraw g = MakeTurnedDraw(x, y, scale, angle, p.Width, p.Height, turnX, turnY);
  if (g.X0 >= g.X1 || g.Y0 >= g.Y1) return;
  const PictureView pic = p;
  const PlotSetup setup = MakePlotSetup(trans);
  SubmitDraw(g.Y0, g.Y1, [=] { DrawTurnedRows(g, pic, setup, gauge, CurrentBand.Top, CurrentBand.Bottom); });
}

// floor(a / b) and ceil(a / b) for b > 0.
long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
long long CeilDiv(long long a, long long b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// Narrows [*lo, *hi] to the pixels px of row py whose centres can lie in the
// triangle, in exact integer arithmetic on doubled coordinates (corners must be
// below 2^20 in size). An empty result has *lo > *hi.
void TriangleRowSpan(const QuadTriangle& t, long long py, long long* lo, long long* hi) {
  if (t.Area == 0.0) {
    *hi = *lo - 1;
    return;
  }
  const long long sign = t.Area < 0.0 ? -1 : 1;
  const long long Y = 2 * py + 1;
  const long long xs[3][2] = {{static_cast<long long>(t.Bx), static_cast<long long>(t.Cx)},
                              {static_cast<long long>(t.Cx), static_cast<long long>(t.Ax)},
                              {static_cast<long long>(t.Ax), static_cast<long long>(t.Bx)}};
  const long long ys[3][2] = {{static_cast<long long>(t.By), static_cast<long long>(t.Cy)},
                              {static_cast<long long>(t.Cy), static_cast<long long>(t.Ay)},
                              {static_cast<long long>(t.Ay), static_cast<long long>(t.By)}};
  for (int e = 0; e < 3; e++) {
    const long long ax = 2 * xs[e][0], bx = 2 * xs[e][1], ay = 2 * ys[e][0], by = 2 * ys[e][1];
    // The edge value at X = 2 px + 1 is K - D (X - ax); it must be 0 or of the area's sign.
    const long long q = sign * (bx - ax) * (Y - ay), pp = sign * (by - ay);
    if (pp == 0) {
      if (q < 0) *hi = *lo - 1;
    } else if (pp > 0) {
      const long long maxX = ax + FloorDiv(q, pp);
      *hi = std::min(*hi, FloorDiv(maxX - 1, 2));
    } else {
      const long long minX = ax + CeilDiv(-q, -pp);
      *lo = std::max(*lo, CeilDiv(minX - 1, 2));
    }
  }
}

// A quad's corners and its picture's size: all its pixel mapping depends on.
struct QuadKey {
  int V[10];
  bool operator==(const QuadKey& o) const { return std::equal(V, V + 10, o.V); }
};
struct QuadKeyHash {
  size_t operator()(const QuadKey& k) const {
    uint64_t h = 14695981039346656037ull;
    for (int v : k.V) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

struct QuadArea {
  long long Left, Top, Right, Bottom;  // on screen, far sides exclusive
};

QuadArea QuadBounds(const QuadKey& k) {
  const int* v = k.V;
  QuadArea a;
  a.Left = std::max(static_cast<long long>(std::min({v[0], v[2], v[4], v[6]})), 0ll);
  a.Top = std::max(static_cast<long long>(std::min({v[1], v[3], v[5], v[7]})), 0ll);
  a.Right = std::min(static_cast<long long>(std::max({v[0], v[2], v[4], v[6]})) + 1,
                     static_cast<long long>(ScreenWidth));
  a.Bottom = std::min(static_cast<long long>(std::max({v[1], v[3], v[5], v[7]})) + 1,
                      static_cast<long long>(ScreenHeight));
  return a;
}

// Calls out(px, py, iu, iv) for each pixel of rows [rowTop, rowBottom) of the
// quad's area whose centre lies in the quad, with the picture pixel it shows.
template <class Out>
void MapQuad(const QuadKey& k, const QuadArea& area, long long rowTop, long long rowBottom, Out&& out) {
  const int x1 = k.V[0], y1 = k.V[1], x2 = k.V[2], y2 = k.V[3], x3 = k.V[4], y3 = k.V[5], x4 = k.V[6],
            y4 = k.V[7];
  const int width = k.V[8], height = k.V[9];
  const double w = width, h = height;
  // Two triangles share the diagonal from the top left to the bottom right; a pixel
  // on it belongs to the first, so blended quads show no seam.
  const QuadTriangle first = MakeTriangle(x1, y1, x2, y2, x3, y3, 0, 0, w, 0, w, h);
  const QuadTriangle second = MakeTriangle(x1, y1, x3, y3, x4, y4, 0, 0, w, h, 0, h);
  // With corners this small every edge value is an exact double, so its sign
  // alone tells a pixel outside a triangle, without the divisions.
  auto small = [](int v) { return v > -(1 << 20) && v < (1 << 20); };
  const bool exactEdges = small(x1) && small(x2) && small(x3) && small(x4) && small(y1) && small(y2) &&
                          small(y3) && small(y4);
  const long long left = area.Left, right = area.Right;
  rowTop = std::max(rowTop, area.Top);
  rowBottom = std::min(rowBottom, area.Bottom);
  for (long long py = rowTop; py < rowBottom; py++) {
    long long from = left, to = right;
    if (exactEdges) {
      // Only the pixels that can lie in either triangle, one wider each side.
      long long lo1 = left, hi1 = right - 1, lo2 = left, hi2 = right - 1;
      TriangleRowSpan(first, py, &lo1, &hi1);
      TriangleRowSpan(second, py, &lo2, &hi2);
      if (lo1 > hi1 && lo2 > hi2) continue;
      if (lo1 > hi1) lo1 = lo2, hi1 = hi2;
      if (lo2 > hi2) lo2 = lo1, hi2 = hi1;
      from = std::max(left, std::min(lo1, lo2) - 1);
      to = std::min(right, std::max(hi1, hi2) + 2);
    }
    for (long long px = from; px < to; px++) {
      double u, v;
      const double cx = px + 0.5, cy = py + 0.5;
      if (exactEdges && !MayHold(first, cx, cy) && !MayHold(second, cx, cy)) continue;
      if (!MapThroughTriangle(first, cx, cy, &u, &v) && !MapThroughTriangle(second, cx, cy, &u, &v)) {
        continue;
      }
      int iu = std::clamp(static_cast<int>(FloorToInt(u)), 0, width - 1);
      int iv = std::clamp(static_cast<int>(FloorToInt(v)), 0, height - 1);
      out(static_cast<int>(px), static_cast<int>(py), iu, iv);
    }
  }
}

struct QuadPixel {
  int16_t X, Y;
  uint16_t U, V;
};
constexpr long long MaxMappedQuadArea = 4096;
constexpr size_t MaxMappedQuads = 4096;
std::unordered_map<QuadKey, std::shared_ptr<const std::vector<QuadPixel>>, QuadKeyHash> MappedQuads;

std::shared_ptr<const std::vector<QuadPixel>> MappedQuad(const QuadKey& key) {
  auto found = MappedQuads.find(key);
  if (found != MappedQuads.end()) return found->second;
  if (MappedQuads.size() >= MaxMappedQuads) MappedQuads.clear();
  auto map = std::make_shared<std::vector<QuadPixel>>();
  const QuadArea area = QuadBounds(key);
  MapQuad(key, area, area.Top, area.Bottom, [&](int px, int py, int iu, int iv) {
    map->push_back(QuadPixel{static_cast<int16_t>(px), static_cast<int16_t>(py), static_cast<uint16_t>(iu),
                             static_cast<uint16_t>(iv)});
  });
  MappedQuads.emplace(key, map);
  return map;
}

}  // namespace

int DrawImageRotated(int x, int y, double scale, double angle, int handle, int trans, int turnX,
                     int turnY) {
  if (CallLogActive()) {
    DrawCall c;
    c.Op = DrawOpRotated;
    c.Handle = handle;
    c.X = x;
    c.Y = y;
    c.Scale = scale;
    c.Angle = angle;
    c.Trans = trans;
    c.TurnX = turnX;
    c.TurnY = turnY;
    LogDrawCall(c);
  }
  if (handle == 0 || handle == -1) return 0;
  const PictureRecord* p = FindPicture(handle);
  if (p == nullptr) return -1;
  if (BackBuffer.empty() || !std::isfinite(scale) || !std::isfinite(angle) || scale == 0.0) return 0;
  if (angle == 0.0 && scale == 1.0) {
    const PictureView pic = ViewOf(*p);
    const PlotSetup setup = MakePlotSetup(trans);
    const int left = x - pic.Width / 2, top = y - pic.Height / 2;
    SubmitDraw(top, static_cast<long long>(top) + pic.Height, [=] {
      BlitRegion(left, top, 0, 0, pic.Width, pic.Height, pic, setup, turnX != 0, turnY != 0);
    });
    return 0;
  }
  SubmitTransformed(x, y, scale, angle, ViewOf(*p), trans, turnX != 0, turnY != 0, GaugeRange());
  return 0;
}

int DrawCircularGauge(int x, int y, double percent, int handle, double startPercent, double scale) {
  if (CallLogActive()) {
    DrawCall c;
    c.Op = DrawOpGauge;
    c.Handle = handle;
    c.X = x;
    c.Y = y;
    c.Percent = percent;
    c.StartPercent = startPercent;
    c.Scale = scale;
    LogDrawCall(c);
  }
  if (handle == 0 || handle == -1) return 0;
  const PictureRecord* p = FindPicture(handle);
  if (p == nullptr) return -1;
  if (BackBuffer.empty() || !std::isfinite(scale) || scale == 0.0) return 0;
  if (!(percent > startPercent) || percent <= 0.0 || startPercent >= 100.0) return 0;
  GaugeRange gauge;
  gauge.Active = !(startPercent <= 0.0 && percent >= 100.0);
  gauge.StartPercent = startPercent;
  gauge.EndPercent = percent;
  SubmitTransformed(x, y, scale, 0.0, ViewOf(*p), 1, false, false, gauge);
  return 0;
}

int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                  int trans) {
  if (CallLogActive()) {
    DrawCall c;
    c.Op = DrawOpQuad;
    c.Handle = handle;
    c.X = x1;
    c.Y = y1;
    c.X2 = x2;
    c.Y2 = y2;
    c.X3 = x3;
    c.Y3 = y3;
    c.X4 = x4;
    c.Y4 = y4;
    c.Trans = trans;
    LogDrawCall(c);
  }
  if (handle == 0 || handle == -1) return 0;
  const PictureRecord* p = FindPicture(handle);
  if (p == nullptr) return -1;
  if (BackBuffer.empty()) return 0;
  const PlotSetup setup = MakePlotSetup(trans);
  const PictureView pic = ViewOf(*p);
  const QuadKey key{{x1, y1, x2, y2, x3, y3, x4, y4, pic.Width, pic.Height}};
  QuadArea area = QuadBounds(key);
  if (area.Left >= area.Right || area.Top >= area.Bottom) return 0;
  if ((area.Right - area.Left) * (area.Bottom - area.Top) <= MaxMappedQuadArea) {
    // Small quads (the boss gauge draws hundreds a frame, the same each frame)
    // keep their pixel mapping, made once in full.
    std::shared_ptr<const std::vector<QuadPixel>> map = MappedQuad(key);
    SubmitDraw(area.Top, area.Bottom, [=] {
      WithPlotter(setup, [&](auto plot) {
        for (const QuadPixel& q : *map) {
          if (q.Y < CurrentBand.Top || q.Y >= CurrentBand.Bottom) continue;
          plot(BackBuffer.data() + static_cast<size_t>(q.Y) * ScreenWidth + q.X, PicturePixel(pic, q.U, q.V));
        }
      });
    });
    return 0;
  }
  SubmitDraw(area.Top, area.Bottom, [=] {
    WithPlotter(setup, [&](auto plot) {
      MapQuad(key, area, CurrentBand.Top, CurrentBand.Bottom, [&](int px, int py, int iu, int iv) {
        plot(BackBuffer.data() + static_cast<size_t>(py) * ScreenWidth + px, PicturePixel(pic, iu, iv));
      });
    });
  });
  return 0;
}
