// Backgrounds: the stage 1 sea and its long ground picture, the stage 2
// desert and its long pictures (cut into strips from the bottom up), the
// title and ship-select backgrounds and the side-panel walls. Tiles wrap
// from top to bottom.
#include <algorithm>
#include <cmath>

#include "tools/datagen/groups.h"
#include "tools/datagen/vecfont.h"

namespace datagen {

namespace {

// ---- stage 1 ----

void SeaTile(Canvas& c) {
  // The fixed seeds make every run produce the same picture.
  Noise waves(11), clouds(12);
  PixelPainter px(c);
  // The noise repeats every 480 rows, the tile's registered height, so its top and bottom meet.
  // Each Fbm call gets period / scale as its repeat count: 480/60 = 8, 480/6 = 80 and 480/80 = 6.
  const int period = 480;
  for (int y = 0; y < c.Height; y++)
    for (int x = 0; x < c.Width; x++) {
      double n = waves.Fbm(x / 60.0, y / 60.0, 5, 0, period / 60);
      double fine = waves.Fbm(x / 9.0 + 50, y / 6.0, 2, 0, period / 6);
      Rgb col = Mix(Hex(0x0A2450), Hex(0x1C5E90), n);
      // Whitecaps come only from the top of the fine noise: the blend is 0 at 0.76 and 0.384 at
      // 1.0.
      if (fine > 0.76) col = Mix(col, Hex(0xCFEFFF), (fine - 0.76) * 1.6);
      double cl = clouds.Fbm(x / 90.0, y / 80.0, 4, 0, period / 80);
      // Cloud cover fades in between noise values 0.56 and 0.75 and is capped at 80% opacity.
      double cover = SmoothStep(0.56, 0.75, cl);
      col = Mix(col, Hex(0xF2F6FF), cover * 0.8);
      px.Put(x, y, col, 1.0);
    }
}

// The land that passes once under stage 1: from an airbase at the bottom
// (where the stage starts) over islands to a fortified coast at the top.
void Stage1Ground(Canvas& c) {
  const int w = c.Width, h = c.Height;
  Noise land(21), detail(22), forest(23);
  {
    PixelPainter px(c);
    for (int y = 0; y < h; y++) {
      double fromBottom = h - y;
      // More land near the start and near the end, scattered islands between.
      double bias = -0.12;
      // The base bias of -0.12 leaves mostly sea. Up to 0.35 is added in the bottom 900 rows, for
      // the airbase, and up to 0.32 in the top 2200 rows, for the coast.
      if (fromBottom < 900) bias += 0.35 * SmoothStep(900, 300, fromBottom);
      if (y < 2200) bias += 0.32 * SmoothStep(2200, 600, y);
      for (int x = 0; x < w; x++) {
        double m = land.Fbm(x / 170.0, y / 170.0, 5) + bias - 0.45;
        // Land rises toward the left and right edges, by up to 0.08 near the airbase and 0.024
        // elsewhere.
        double edgeFade = 0.08 * (std::fabs(x - w / 2.0) / (w / 2.0));
        m += edgeFade * (fromBottom < 900 ? 1 : 0.3);
        // The bands of m are: below -0.06 left transparent, -0.06 to 0 translucent shallows, 0 to
        // 0.025 beach, above that grass and forest, and above 0.22 blended toward highland.
        if (m < -0.06) continue;  // open sea: the sea layer shows
        if (m < 0) {
          // Shallow water over sand.
          double t = (m + 0.06) / 0.06;
          // The shallows' alpha runs from 0.25 to 0.7, so the villages' alpha test below rejects
          // them.
          px.Put(x, y, Mix(Hex(0x2C8AB0), Hex(0x7AD0D8), t), 0.25 + 0.45 * t);
          continue;
        }
        double d = detail.Fbm(x / 14.0, y / 14.0, 3);
        Rgb col;
        if (m < 0.025) col = Mix(Hex(0xD8C890), Hex(0xF0E4B8), d);  // beach
        else {
          double f = forest.Fbm(x / 45.0, y / 45.0, 4);
          col = Mix(Hex(0x4E8A3A), Hex(0x7AAA4E), d);
          if (f > 0.55) col = Mix(col, Hex(0x24502A), SmoothStep(0.55, 0.7, f));
          if (m > 0.22) col = Mix(col, Hex(0x8A8A70), SmoothStep(0.22, 0.35, m) * 0.6);  // highland
        }
        px.Put(x, y, col, 1.0);
      }
    }
  }
  cairo_t* cr = c.Cr;
  Rng rng(24);
  // The airbase at the bottom: runway, taxiways, hangars.
  double by = h - 420;
  // The airbase apron starts 420 rows above the bottom; the darker runway strip at x 150 to 210
  // reaches 40 rows higher.
  cairo_rectangle(cr, 60, by, 240, 400);
  SetColour(cr, Hex(0x6E7068));
  cairo_fill(cr);
  cairo_rectangle(cr, 150, by - 40, 60, 460);
  SetColour(cr, Hex(0x3A3C40));
  cairo_fill(cr);
  // 22 dashes, 20 rows apart, run down the runway's centre line.
  for (int i = 0; i < 22; i++) {
    cairo_rectangle(cr, 178, by - 30 + i * 20, 4, 10);
    SetColour(cr, Hex(0xF0F0E0));
    cairo_fill(cr);
  }
  for (int i = 0; i < 4; i++) {
    // Hangars 0 and 1 stand at x 76 and hangars 2 and 3 at x 226; in each pair the second is 150
    // rows below the first.
    double hx = i < 2 ? 76 : 226, hy = by + 60 + (i % 2) * 150;
    RoundRectPath(cr, hx, hy, 58, 90, 6);
    LinearFill(cr, hx, 0, hx + 58, 0, {{0, Hex(0xA8ACB0)}, {0.5, Hex(0xD0D4D8)}, {1, Hex(0x787C80)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x202428));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Five roof ribs are added to one path and stroked together after the loop.
    for (int r = 1; r < 6; r++) {
      cairo_move_to(cr, hx + 4, hy + r * 15);
      cairo_line_to(cr, hx + 54, hy + r * 15);
    }
    SetColour(cr, Hex(0x505458), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Roads and villages on the land between.
  for (int i = 0; i < 60; i++) {
    double x = rng.Range(20, w - 20), y = rng.Range(900, h - 1000);
    // The flush makes cairo's pending drawing visible in the raw pixel data before it is read.
    cairo_surface_flush(c.Surface);
    unsigned char* data = cairo_image_surface_get_data(c.Surface);
    int stride = cairo_image_surface_get_stride(c.Surface);
    // Byte 3 of each four-byte pixel is the alpha on a little-endian host. Only nearly opaque
    // pixels, which are land or earlier drawing, pass the test.
    if (data[static_cast<int>(y) * stride + static_cast<int>(x) * 4 + 3] < 250) continue;  // not on land
    // Each village has 3 to 8 houses scattered within 18 pixels of its centre.
    int houses = 3 + rng.Below(6);
    for (int k = 0; k < houses; k++) {
      double hx = x + rng.Range(-18, 18), hy = y + rng.Range(-18, 18);
      double hw = rng.Range(6, 12), hh = rng.Range(6, 10);
      // Each house first gets a 35% black shadow 2 pixels down and right, then its roof in one of
      // two colours.
      cairo_rectangle(cr, hx + 2, hy + 2, hw, hh);
      SetColour(cr, Hex(0x000000), 0.35);
      cairo_fill(cr);
      cairo_rectangle(cr, hx, hy, hw, hh);
      SetColour(cr, rng.Below(2) ? Hex(0xB05038) : Hex(0xC8C0B0));
      cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    // The road is a random Bezier curve running from the village up to 120 pixels across and 160
    // down or up.
    cairo_curve_to(cr, x + rng.Range(-60, 60), y + rng.Range(-80, 80), x + rng.Range(-90, 90), y + rng.Range(-120, 120),
                   x + rng.Range(-120, 120), y + rng.Range(-160, 160));
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, Hex(0xB8AE90), 0.85);
    cairo_stroke(cr);
  }
  // The fortified coast at the top: walls, bunkers and landing pads.
  for (int i = 0; i < 5; i++) {
    // Five walls, 320 rows apart, fill rows 300 to 1580, inside the top band where the land bias
    // is raised.
    double y = 300 + i * 320;
    cairo_rectangle(cr, 20, y, w - 40, 14);
    LinearFill(cr, 0, y, 0, y + 14, {{0, Hex(0xB0B0A8)}, {1, Hex(0x5A5A54)}});
    cairo_fill(cr);
    for (int k = 0; k < 4; k++) {
      // Odd-numbered walls shift their bunkers 20 pixels right, so neighbouring rows do not line
      // up.
      double bx = 40 + k * 85 + (i % 2) * 20, bw = 40;
      cairo_arc(cr, bx + bw / 2, y + 60, 18, 0, 2 * Pi);
      LinearFill(cr, bx, y + 42, bx + bw, y + 78, {{0, Hex(0xC8C8C0)}, {1, Hex(0x505048)}});
      cairo_fill_preserve(cr);
      SetColour(cr, Hex(0x202020));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    // A landing pad sits centred 170 rows below each wall.
    cairo_arc(cr, w / 2.0, y + 170, 36, 0, 2 * Pi);
    SetColour(cr, Hex(0x505458));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xE0C030));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The text style is built by a lambda that is called at once, so the argument can be one
    // expression.
    DrawStyledText(c, "H", w / 2.0, y + 170, [] {
      TextStyle s;
      s.Unit = 4;
      s.Stroke = 3;
      s.OutlineWidth = 0;
      s.Slant = 0;
      s.Top = s.Bottom = Hex(0xE8E8E0);
      s.Shine = false;
      return s;
    }());
  }
}

// ---- stage 2 ----

void DesertTile(Canvas& c) {
  Noise dunes(31), grain(32);
  PixelPainter px(c);
  for (int y = 0; y < c.Height; y++)
    for (int x = 0; x < c.Width; x++) {
      // 12 cells of 40 rows, and 160 cells of 3 rows, each make 480 rows, so both noises repeat
      // with the tile.
      double d = dunes.Fbm(x / 80.0, y / 40.0, 4, 0, 12);
      // The ridges are 8 sine cycles over 480 rows, so they wrap too; the dunes and x bend them.
      double ridge = 0.5 + 0.5 * std::sin((y / 480.0) * 2 * Pi * 8 + d * 6 + x / 50.0);
      double g = grain.Fbm(x / 3.0, y / 3.0, 2, 0, 160);
      // The three weights add up to 1.
      Rgb col = Mix(Hex(0xA8824E), Hex(0xE2C48A), 0.35 * d + 0.45 * ridge + 0.2 * g);
      px.Put(x, y, col, 1.0);
    }
}

// One structure's footprint in picture pixels, shared by the lots layer and the structures layer.
struct Block {
  double X, Y, W, H;
  int Kind;  // 0 building, 1 tank farm, 2 hangar
};

// The fixed seed means Stage2Lots and Stage2Structures each rebuild the identical list. That keeps
// the lots, shadows and buildings of the two pictures aligned.
std::vector<Block> Stage2Layout() {
  std::vector<Block> blocks;
  Rng rng(35);
  // A row of blocks comes every 90 to 170 rows, from row 200 up to 9400 of the 9600-row pictures.
  for (double y = 200; y < 9400; y += rng.Range(90, 170)) {
    int n = 1 + rng.Below(3);
    for (int i = 0; i < n; i++) {
      double w = rng.Range(40, 110), h = rng.Range(40, 100);
      // Each block goes on the left (x 8 to 150 - w) or the right (212 to 352 - w), clear of the
      // road at x 160 to 200.
      double x = rng.Below(2) ? rng.Range(8, 150 - w) : rng.Range(212, 352 - w);
      if (x < 8) x = 8;
      // Braced initialisation evaluates left to right, so the rng calls always come in the same
      // order. The chances are a tank farm 1/5, a hangar 4/5 x 1/6 = 2/15, and a building 2/3.
      blocks.push_back({x, y + rng.Range(-20, 20), w, h, rng.Below(5) == 0 ? 1 : (rng.Below(6) == 0 ? 2 : 0)});
    }
  }
  return blocks;
}

// The base picture of stage 2's long pair: paved lots, roads and the shadows
// of the buildings, drawn translucent under the buildings.
void Stage2Lots(Canvas& c) {
  cairo_t* cr = c.Cr;
  // The main road and its crossings.
  cairo_rectangle(cr, 160, 0, 40, c.Height);
  SetColour(cr, Hex(0x403C38));
  cairo_fill(cr);
  Rng rng(36);
  // A crossing road comes every 500 to 900 rows.
  for (double y = 400; y < c.Height; y += rng.Range(500, 900)) {
    cairo_rectangle(cr, 0, y, c.Width, 28);
    SetColour(cr, Hex(0x403C38));
    cairo_fill(cr);
  }
  for (const auto& b : Stage2Layout()) {
    // Each lot extends 8 pixels beyond its block. The shadow is offset by (8, 10) at 60% black,
    // and tank farms get none.
    cairo_rectangle(cr, b.X - 8, b.Y - 8, b.W + 16, b.H + 16);
    SetColour(cr, Hex(0x8A8478));
    cairo_fill(cr);
    // Tank farms keep their paved lot but skip the shadow.
    if (b.Kind == 1) continue;
    cairo_rectangle(cr, b.X + 8, b.Y + 10, b.W, b.H);
    SetColour(cr, Hex(0x000000), 0.6);
    cairo_fill(cr);
  }
}

void Stage2Structures(Canvas& c) {
  cairo_t* cr = c.Cr;
  // Lane markings.
  for (double y = 0; y < c.Height; y += 32) {
    // The lane dashes are 16 rows on and 16 off, on the road's centre.
    cairo_rectangle(cr, 178, y, 4, 16);
    SetColour(cr, Hex(0xE8D070), 0.9);
    cairo_fill(cr);
  }
  // A pipeline along the left side.
  cairo_rectangle(cr, 132, 0, 8, c.Height);
  // The gradient runs across the pipe's 8-pixel width to give it a rounded look.
  LinearFill(cr, 132, 0, 140, 0, {{0, Hex(0x606870)}, {0.4, Hex(0xC8D0D8)}, {1, Hex(0x404850)}});
  cairo_fill(cr);
  // This separate generator drives only the roof fittings; the layout comes from Stage2Layout's
  // own seed.
  Rng rng(37);
  for (const auto& b : Stage2Layout()) {
    switch (b.Kind) {
      case 0: {
        RoundRectPath(cr, b.X, b.Y, b.W, b.H, 3);
        LinearFill(cr, b.X, b.Y, b.X + b.W, b.Y + b.H, {{0, Hex(0xD8D0C0)}, {0.5, Hex(0xB0A898)}, {1, Hex(0x787060)}});
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x282420));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Roof fittings.
        int fittings = 1 + rng.Below(4);
        for (int i = 0; i < fittings; i++) {
          double fx = b.X + rng.Range(6, std::max(7.0, b.W - 16)), fy = b.Y + rng.Range(6, std::max(7.0, b.H - 16));
          cairo_rectangle(cr, fx, fy, 10, 10);
          SetColour(cr, Hex(0x686058));
          cairo_fill_preserve(cr);
          SetColour(cr, Hex(0x282420));
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        }
        break;
      }
      case 1: {
        // The farm holds one tank per 26 pixels of width, at least one. For example, a width of 80
        // gives tanks at X+14, X+40 and X+66, each of radius min(12, H/3).
        int tanks = std::max(1, static_cast<int>(b.W / 26));
        for (int i = 0; i < tanks; i++) {
          double r = std::min(12.0, b.H / 3);
          double tx = b.X + 14 + i * 26, ty = b.Y + b.H / 2;
          cairo_arc(cr, tx, ty, r, 0, 2 * Pi);
          // The radial gradient starts up and to the left of the centre, which puts a highlight on
          // each tank.
          cairo_pattern_t* g = cairo_pattern_create_radial(tx - r * 0.4, ty - r * 0.4, 0, tx, ty, r);
          cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
          cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.58, 0.6);
          cairo_set_source(cr, g);
          cairo_fill_preserve(cr);
          cairo_pattern_destroy(g);
          SetColour(cr, Hex(0x303438));
          cairo_set_line_width(cr, 1.2);
          cairo_stroke(cr);
        }
        break;
      }
      case 2: {
        cairo_rectangle(cr, b.X, b.Y, b.W, b.H);
        LinearFill(cr, b.X, 0, b.X + b.W, 0, {{0, Hex(0x707880)}, {0.5, Hex(0xB8C0C8)}, {1, Hex(0x606870)}});
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x202428));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Hangar ribs run every 8 pixels and are stroked together at 60% opacity.
        for (double x = b.X + 6; x < b.X + b.W - 2; x += 8) {
          cairo_move_to(cr, x, b.Y + 2);
          cairo_line_to(cr, x, b.Y + b.H - 2);
        }
        SetColour(cr, Hex(0x404850), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
      }
    }
  }
}

// ---- menus ----

void StarField(cairo_t* cr, int w, int h, uint64_t seed, int count, bool wrapY) {
  Rng rng(seed);
  for (int i = 0; i < count; i++) {
    double x = rng.Range(0, w), y = rng.Range(0, h);
    double b = rng.Unit();
    // Brightness is squared for the radius, so most stars stay near the 0.4 minimum and few reach
    // 1.8.
    double r = 0.4 + b * b * 1.4;
    Rgb col = Mix(Hex(0xA0C0FF), Hex(0xFFF0E0), rng.Unit());
    // With wrapY, each star is also drawn one tile-height above and below so it continues across
    // the seam. Without it, all three offsets are 0 and the star is painted three times in place.
    for (int dy : {0, wrapY ? -h : 0, wrapY ? h : 0}) {
      Glow(cr, x, y + dy, r * 2.5, col, 0.3 + 0.5 * b);
      cairo_arc(cr, x, y + dy, r * 0.6, 0, 2 * Pi);
      SetColour(cr, Hex(0xFFFFFF), 0.6 + 0.4 * b);
      cairo_fill(cr);
    }
  }
}

void TitleBack(Canvas& c) {
  Noise neb(41);
  {
    PixelPainter px(c);
    for (int y = 0; y < c.Height; y++)
      for (int x = 0; x < c.Width; x++) {
        double n = neb.Fbm(x / 140.0, y / 140.0, 5);
        double m = neb.Fbm(x / 60.0 + 7, y / 60.0 + 3, 4);
        // The base darkens upward over 480 rows.
        Rgb col = Mix(Hex(0x02030A), Hex(0x0A1030), y / 480.0);
        col = Mix(col, Hex(0x3A1860), SmoothStep(0.45, 0.8, n) * 0.8);
        // The blue layer is scaled by the purple layer's mask, so it shows only inside the purple
        // nebula.
        col = Mix(col, Hex(0x1860A0), SmoothStep(0.55, 0.85, m) * 0.6 * SmoothStep(0.4, 0.7, n));
        px.Put(x, y, col, 1.0);
      }
  }
  StarField(c.Cr, c.Width, c.Height, 42, 260, false);
  // A planet's rim rising at the bottom.
  cairo_t* cr = c.Cr;
  // The planet's centre lies 1020 rows down with a radius of 700, so only the rim above row 320
  // shows.
  double cx = 320, cy = 1020, r = 700;
  cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
  // The gradient's inner circle sits 0.6r above the centre, lighting the top of the planet.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - r * 0.6, r * 0.2, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.25, 0.45, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0.85, 0.05, 0.12, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.05, 0.12);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The atmosphere line is drawn on a blurred layer, so the rim glows softly.
  BlurredLayer(c, 8, 0.9, [&](cairo_t* l) {
    cairo_arc(l, cx, cy, r, 0, 2 * Pi);
    cairo_set_line_width(l, 8);
    SetColour(l, Hex(0x60C0FF));
    cairo_stroke(l);
  });
  Glow(cr, 430, 330, 120, Hex(0xFFF0C0), 0.25);
}

void GridTile(Canvas& c) {
  cairo_t* cr = c.Cr;
  // The gradient has the same colour at both ends, so the tile wraps vertically.
  LinearFill(cr, 0, 0, 0, c.Height, {{0, Hex(0x061028)}, {0.5, Hex(0x0A1A3A)}, {1, Hex(0x061028)}});
  cairo_paint(cr);
  // Lines sit on half pixels so 1-pixel strokes stay sharp. The x <= Width test includes the right
  // edge, since 360 = 15 x 24.
  for (int x = 0; x <= c.Width; x += 24) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, c.Height);
  }
  // y stops below Height: row 480 would repeat row 0 of the next copy of the tile.
  for (int y = 0; y < c.Height; y += 24) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, c.Width, y + 0.5);
  }
  SetColour(cr, Hex(0x2A60B0), 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Major lines come every 96 pixels: five rows per tile, and columns at 0, 96, 192 and 288.
  for (int x = 0; x <= c.Width; x += 96) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, c.Height);
  }
  for (int y = 0; y < c.Height; y += 96) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, c.Width, y + 0.5);
  }
  SetColour(cr, Hex(0x60A8FF), 0.55);
  cairo_stroke(cr);
  StarField(cr, c.Width, c.Height, 43, 40, true);
}

void SelectFrame(Canvas& c) {
  cairo_t* cr = c.Cr;
  // Room for the name plate and the icon row at the bottom.
  LinearFill(cr, 0, 300, 0, 480, {{0, Hex(0x000818)}, {1, Hex(0x001030)}}, 0.0);
  // The band goes from transparent at row 290 to 70% at row 360. Cairo's default pad extend holds
  // 70% from there down to 480, behind the name plate.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 290, 0, 360);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0.03, 0.1, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0.03, 0.1, 0.7);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 290, c.Width, 190);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The 2.5 inset centres the 1-pixel border on a pixel row.
  cairo_rectangle(cr, 2.5, 2.5, c.Width - 5, c.Height - 5);
  SetColour(cr, Hex(0x60B0FF), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int corner = 0; corner < 4; corner++) {
    // Bit 0 of `corner` picks the right side and bit 1 the bottom; sx and sy aim each bracket
    // inward. For example, corner 3 sits at (Width-6, Height-6) and points up and left.
    double x = corner % 2 ? c.Width - 6 : 6, y = corner / 2 ? c.Height - 6 : 6;
    double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
    cairo_move_to(cr, x, y + sy * 30);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + sx * 30, y);
    SetColour(cr, Hex(0xA0E0FF), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Scanlines come every 4 rows and are filled in one pass at 8% black.
  for (int y = 0; y < c.Height; y += 4) {
    cairo_rectangle(cr, 0, y, c.Width, 1);
  }
  SetColour(cr, Hex(0x000000), 0.08);
  cairo_fill(cr);
  // The divider at row 360 marks the top of the name-plate area.
  cairo_move_to(cr, 10, 360.5);
  cairo_line_to(cr, c.Width - 10, 360.5);
  SetColour(cr, Hex(0x60B0FF), 0.6);
  cairo_stroke(cr);
}

// Side panels: art in the left and right 140-pixel strips only.
void Wall(Canvas& c, int style) {
  cairo_t* cr = c.Cr;
  for (int side = 0; side < 2; side++) {
    // The panels are x 0 to 140 and 500 to 640 of the 640-wide picture; the clip keeps each side's
    // drawing inside its strip.
    double x0 = side == 0 ? 0 : 500;
    cairo_save(cr);
    cairo_rectangle(cr, x0, 0, 140, 480);
    cairo_clip(cr);
    if (style == 0) {
      // Riveted armour plates.
      LinearFill(cr, x0, 0, x0 + 140, 0, {{0, Hex(0x2A3038)}, {0.5, Hex(0x48525E)}, {1, Hex(0x22282E)}});
      cairo_paint(cr);
      // Six plates of 80 rows fill the 480-row height.
      for (int p = 0; p < 6; p++) {
        double py = p * 80;
        ChamferRectPath(cr, x0 + 8, py + 4, 124, 72, 8);
        LinearFill(cr, x0, py, x0 + 140, py + 80, {{0, Hex(0x5E6A78)}, {1, Hex(0x2E363E)}});
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x10141A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (double rx : {x0 + 16, x0 + 124})
          for (double ry : {py + 12, py + 68}) {
            cairo_arc(cr, rx, ry, 2.2, 0, 2 * Pi);
            SetColour(cr, Hex(0x9AA4B0));
            cairo_fill(cr);
          }
      }
      // The light strip sits on each panel's inner edge, next to the play area: x 128 on the left
      // and 506 on the right.
      double lx = side == 0 ? x0 + 128 : x0 + 6;
      cairo_rectangle(cr, lx, 0, 6, 480);
      LinearFill(cr, lx, 0, lx + 6, 0, {{0, Hex(0x10305A)}, {0.5, Hex(0x50B0FF)}, {1, Hex(0x10305A)}});
      cairo_fill(cr);
      for (int i = 0; i < 12; i++) Glow(cr, lx + 3, 20 + i * 40, 6, Hex(0x80D0FF), 0.6);
    } else {
      // Dark circuitry.
      cairo_set_source_rgb(cr, 0.02, 0.03, 0.06);
      cairo_paint(cr);
      // A different seed for each side keeps the two circuit panels from matching.
      Rng rng(60 + side);
      for (int i = 0; i < 70; i++) {
        // Trace starts sit on a 10-pixel grid: x from x0+10 to x0+130, y from 0 to 470.
        double x = x0 + 10 + rng.Below(13) * 10, y = rng.Below(48) * 10;
        cairo_move_to(cr, x, y);
        double len = 20 + rng.Below(6) * 10;
        // The comma expression adds two segments, down and then 10 pixels sideways; otherwise one
        // horizontal run is drawn.
        if (rng.Below(2)) cairo_line_to(cr, x, y + len), cairo_line_to(cr, x + (rng.Below(2) ? 10 : -10), y + len + 10);
        else cairo_line_to(cr, x + (rng.Below(2) ? len : -len), y);
        SetColour(cr, Hex(0x3060C0), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, x, y, 2.2, 0, 2 * Pi);
        SetColour(cr, Hex(0x80C8FF));
        cairo_fill(cr);
      }
      // The bar sits on the inner edge: x 134 on the left and 500 on the right.
      double lx = side == 0 ? x0 + 134 : x0;
      cairo_rectangle(cr, lx, 0, 6, 480);
      SetColour(cr, Hex(0x406080));
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
}

}  // namespace

void AddBackgroundPictures(PictureList& list) {
  // Each entry gives the file name, width, height and drawing function. The long pictures are 8772
  // rows for stage 1 and 9600 for the stage 2 pair, which share Stage2Layout.
  list.push_back({"back_10.png", 360, 480, SeaTile});
  list.push_back({"titleback.png", 640, 480, TitleBack});
  list.push_back({"st1.png", 360, 8772, Stage1Ground});
  list.push_back({"st2_back_main.png", 360, 480, DesertTile});
  list.push_back({"st2.png", 360, 9600, Stage2Structures});
  list.push_back({"st2_2.png", 360, 9600, Stage2Lots});
  list.push_back({"wall0.png", 640, 480, [](Canvas& c) { Wall(c, 0); }});
  list.push_back({"wall1.png", 640, 480, [](Canvas& c) { Wall(c, 1); }});
  list.push_back({"back_13.png", 360, 480, GridTile});
  list.push_back({"back_9.png", 360, 480, SelectFrame});
}

}  // namespace datagen
