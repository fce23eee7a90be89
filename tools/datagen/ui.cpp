// Windows, cursors, gauges, banners, the title logo, ship-select plates and
// portraits. Banner words match their file names.
#include <cmath>
#include <string>

#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"
#include "tools/datagen/vecfont.h"

namespace datagen {

namespace {

// The default accent for AddWindow and for the name-select window.
const Rgb UiBlue = Hex(0x58B8FF);

// A window filling the canvas: dark glass, a bright edge, corner brackets.
void Window(Canvas& c, Rgb accent, double fillAlpha = 0.85) {
  cairo_t* cr = c.Cr;
  // The chamfer is capped at 12 px or a quarter of the height. For the 30 px tall wnd12, it is
  // 7.5.
  double w = c.Width, h = c.Height, ch = std::min(12.0, h / 4);
  // The 2 px inset keeps the outer 2 px stroke inside the canvas. The same path is kept for the
  // fill and then the stroke.
  ChamferRectPath(cr, 2, 2, w - 4, h - 4, ch);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.06, 0.12, 0.28, fillAlpha);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0.02, 0.05, 0.14, fillAlpha);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.08, 0.2, fillAlpha);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, accent, 0.95);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The half-pixel coordinates centre the 1 px inner rim on a pixel row, so it renders sharp.
  ChamferRectPath(cr, 5.5, 5.5, w - 11, h - 11, ch * 0.7);
  SetColour(cr, accent, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Scan lines.
  cairo_save(cr);
  // Clips to the outer shape so the scan lines and the top sheen stay inside the chamfered
  // corners. cairo_restore removes the clip afterwards.
  ChamferRectPath(cr, 4, 4, w - 8, h - 8, ch);
  cairo_clip(cr);
  // The scan lines are 1 px rows every 3 px from y = 6. They are all gathered into one path and
  // filled together.
  for (double y = 6; y < h - 4; y += 3) cairo_rectangle(cr, 4, y, w - 8, 1);
  SetColour(cr, Hex(0xFFFFFF), 0.035);
  cairo_fill(cr);
  // The sheen along the top is at most 10 px tall, or a fifth of the height if that is less.
  cairo_rectangle(cr, 4, 4, w - 8, std::min(10.0, h / 5));
  SetColour(cr, Hex(0xFFFFFF), 0.07);
  cairo_fill(cr);
  cairo_restore(cr);
  // Corner brackets.
  double len = std::min(18.0, std::min(w, h) / 3);
  for (int corner = 0; corner < 4; corner++) {
    // Bit 0 of the corner index picks the right side and corner / 2 picks the bottom. sx and sy
    // point each arm back into the canvas.
    double x = corner % 2 ? w - 1.5 : 1.5, y = corner / 2 ? h - 1.5 : 1.5;
    double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
    cairo_move_to(cr, x, y + sy * len);
    // Each bracket cuts its corner diagonally, at 0.3 of the window's chamfer.
    cairo_line_to(cr, x, y + sy * ch * 0.3);
    cairo_line_to(cr, x + sx * ch * 0.3, y);
    cairo_line_to(cr, x + sx * len, y);
  }
  SetColour(cr, Mix(accent, Hex(0xFFFFFF), 0.6));
  cairo_set_line_width(cr, 2.5);
  // All four brackets are stroked in one call, in the accent colour blended 60 percent toward
  // white.
  cairo_stroke(cr);
}

// A glowing frame with an empty middle (cursor frames).
void FrameOnly(Canvas& c, Rgb colour, double chamfer) {
  cairo_t* cr = c.Cr;
  double w = c.Width, h = c.Height;
  // The blurred 4 px stroke goes down first as the glow. A sharp, lighter 2 px stroke on the same
  // path is drawn over it.
  BlurredLayer(c, 3, 0.9, [&](cairo_t* g) {
    ChamferRectPath(g, 4, 4, w - 8, h - 8, chamfer);
    cairo_set_line_width(g, 4);
    SetColour(g, colour);
    cairo_stroke(g);
  });
  ChamferRectPath(cr, 4, 4, w - 8, h - 8, chamfer);
  cairo_set_line_width(cr, 2);
  SetColour(cr, Mix(colour, Hex(0xFFFFFF), 0.6));
  cairo_stroke(cr);
}

// Stroke, outline and glow all scale with unit, so a banner keeps its look at any size. The
// outline never drops below 1.5 and is the bottom colour at 15 percent brightness. Unit 4 gives a
// glow radius of 8.
TextStyle BannerStyle(double unit, Rgb top, Rgb bottom, Rgb glow) {
  TextStyle s;
  s.Unit = unit;
  s.Stroke = unit * 0.95;
  s.OutlineWidth = std::max(1.5, unit * 0.45);
  s.Top = top;
  s.Bottom = bottom;
  s.Outline = Scale(bottom, 0.15);
  s.GlowColour = glow;
  s.GlowAlpha = 0.55;
  s.GlowRadius = static_cast<int>(unit * 1.5) + 2;
  return s;
}

// A banner picture: the word centred, sized to fit the canvas.
void Banner(Canvas& c, const std::string& text, Rgb top, Rgb bottom, Rgb glow) {
  double margin = 10;
  // The word's width in units is one advance per gap between glyphs plus a fixed 5.6. Its height
  // is 7.2 units. The smaller fit wins. For the 40 px tall str_bomb, the height gives (40 - 20) /
  // 7.2, about 2.8.
  double byWidth = (c.Width - 2 * margin) / ((text.size() - 1) * GlyphAdvance + 4 + 1.6);
  double byHeight = (c.Height - 2 * margin) / 7.2;
  double unit = std::min(byWidth, byHeight);
  DrawStyledText(c, text, c.Width / 2.0, c.Height / 2.0, BannerStyle(unit, top, bottom, glow));
}

// Titles use the white-to-blue scheme that the STAGE banners also use.
void Header(Canvas& c, const std::string& text) {
  Banner(c, text, Hex(0xFFFFFF), Hex(0x70C8FF), Hex(0x2080FF));
}

void WarningBanner(Canvas& c) {
  cairo_t* cr = c.Cr;
  double w = c.Width, h = c.Height;
  // Hazard stripes above and below the word.
  for (int band = 0; band < 2; band++) {
    // There are two 8 px tall stripe bands, one at y = 2 and one 10 px above the bottom.
    double y = band == 0 ? 2 : h - 10;
    cairo_save(cr);
    cairo_rectangle(cr, 4, y, w - 8, 8);
    cairo_clip(cr);
    SetColour(cr, Hex(0xFFD020));
    // The clipped band is painted yellow. Dark parallelograms, 8 px wide and 16 px apart, are then
    // filled on top. Starting them at x = -20 makes the slanted shapes cover both ends.
    cairo_paint(cr);
    for (double x = -20; x < w + 20; x += 16) {
      cairo_move_to(cr, x, y + 8);
      cairo_line_to(cr, x + 8, y);
      cairo_line_to(cr, x + 16, y);
      cairo_line_to(cr, x + 8, y + 8);
      cairo_close_path(cr);
    }
    SetColour(cr, Hex(0x201000));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Sizes the text for the seven letters of WARNING, which have six gaps between glyphs. The 30 px
  // margin leaves room for the stripes. The 76 px height gives (76 - 30) / 6.5, about 7.1.
  double unit = std::min((w - 30) / (6 * GlyphAdvance + 4), (h - 30) / 6.5);
  DrawStyledText(c, "WARNING", w / 2, h / 2, BannerStyle(unit, Hex(0xFFF0A0), Hex(0xFF2010), Hex(0xFF0000)));
}

void TitleLogo(Canvas& c) {
  cairo_t* cr = c.Cr;
  double w = c.Width;
  // A swept wing emblem behind the name.
  cairo_save(cr);
  // The origin moves to the point where the name is centred, so the wing coordinates are relative
  // to it.
  cairo_translate(cr, w / 2, 40);
  // Side takes the values -1 and 1, so the same curves draw the left wing and its mirror image.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 8, -4);
    cairo_curve_to(cr, side * 60, -36, side * 100, -30, side * 118, -10);
    cairo_curve_to(cr, side * 90, -18, side * 60, -8, side * 30, 14);
    cairo_close_path(cr);
  }
  LinearFill(cr, 0, -36, 0, 14, {{0, Hex(0xC8E8FF)}, {1, Hex(0x2050B0)}}, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  TextStyle st = BannerStyle(5.4, Hex(0xFFFFFF), Hex(0x60A8FF), Hex(0x3080FF));
  // These fields replace the values BannerStyle derived from unit 5.4.
  st.Stroke = 6.0;
  st.OutlineWidth = 2.2;
  st.Slant = 0.2;
  DrawStyledText(c, "KESTRIN", w / 2, 40, st);
  // A thin line and a sub title.
  cairo_move_to(cr, 20, 72.5);
  cairo_line_to(cr, w - 20, 72.5);
  LinearFill(cr, 20, 0, w - 20, 0, {{0, Hex(0x3080FF)}, {0.5, Hex(0xFFFFFF)}, {1, Hex(0x3080FF)}}, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  TextStyle sub;
  sub.Unit = 1.5;
  sub.Stroke = 1.4;
  sub.OutlineWidth = 0.8;
  sub.Slant = 0;
  sub.Top = Hex(0xFFFFFF);
  sub.Bottom = Hex(0xA0D0FF);
  sub.Shine = false;
  DrawStyledText(c, "VERTICAL SHOOTING", w / 2, 81, sub);
}

void Portrait(Canvas& c, int type) {
  cairo_t* cr = c.Cr;
  double w = c.Width, h = c.Height;
  // Type 1 gets a pink tone and every other type gets blue. The tone drives the background, glow,
  // rings, streaks, frame and label.
  Rgb tone = type == 1 ? Hex(0xFF60C0) : Hex(0x40A0FF);
  // A framed hologram of the ship.
  ChamferRectPath(cr, 4, 4, w - 8, h - 8, 16);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(g, 0, tone.R * 0.25, tone.G * 0.25, tone.B * 0.25, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.01, 0.02, 0.06, 0.85);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  // The clip keeps the glow, rings, streaks and craft inside the frame. The cairo_restore after
  // the craft also undoes the translate.
  ChamferRectPath(cr, 4, 4, w - 8, h - 8, 16);
  cairo_clip(cr);
  Glow(cr, w / 2, h * 0.45, w * 0.55, tone, 0.35);
  // Draws rings at radii 28, 56, 84 and 112, centred on the craft.
  for (int r = 1; r < 5; r++) {
    cairo_arc(cr, w / 2, h * 0.45, r * 28, 0, 2 * Pi);
    SetColour(cr, tone, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The seed depends on the type, so each ship's streaks stay the same between runs but differ
  // between ships.
  Rng rng(80 + type);
  for (int i = 0; i < 26; i++) {
    double x = rng.Range(10, w - 10), y = rng.Range(10, h - 10);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + rng.Range(20, 60));
    SetColour(cr, Mix(tone, Hex(0xFFFFFF), 0.5), 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_translate(cr, w / 2, h * 0.45);
  CraftPose pose;
  // The craft scale follows the shorter side. The 240 by 320 portraits get 240 / 64 * 0.95, which
  // is 3.5625.
  pose.Scale = std::min(w, h) / 64.0 * 0.95;
  pose.Angle = Rad(-12);
  pose.Bank = 0.35;
  DrawCraft(cr, PlayerShipDesign(type), PlayerShipPalette(type), pose);
  cairo_restore(cr);
  // The edge is stroked again after the restore, so it lies over the clipped contents.
  ChamferRectPath(cr, 4, 4, w - 8, h - 8, 16);
  SetColour(cr, Mix(tone, Hex(0xFFFFFF), 0.4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  TextStyle st;
  st.Unit = 3;
  st.Stroke = 2.6;
  st.OutlineWidth = 1.4;
  st.Top = Hex(0xFFFFFF);
  st.Bottom = Mix(tone, Hex(0xFFFFFF), 0.4);
  st.Outline = Scale(tone, 0.15);
  DrawStyledText(c, type == 1 ? "TWINKLE" : "SOLACE", w / 2, h - 28, st);
}

void NamePlates(Canvas& c) {
  const char* names[] = {"SOLACE", "TWINKLE", "VIPER", "DESPAIR", "EVE"};
  const uint32_t tones[] = {0x60B8FF, 0xFF70C8, 0x70FF90, 0xC070FF, 0xFFC040};
  for (int k = 0; k < 5; k++) {
    TextStyle st;
    st.Unit = 2.4;
    st.Stroke = 2.2;
    st.OutlineWidth = 1.2;
    st.Top = Hex(0xFFFFFF);
    st.Bottom = Hex(tones[k]);
    st.Outline = Scale(Hex(tones[k]), 0.15);
    st.Shine = false;
    // The names are centred on x = 90 in rows 20 px apart, at y = 10, 30, 50, 70 and 90.
    DrawStyledText(c, names[k], 90, 20 * k + 10, st);
  }
}

void Cursor(Canvas& c) {
  // The menu bar: a band of light brightest in its middle.
  cairo_t* cr = c.Cr;
  double w = c.Width, h = c.Height;
  // The gradient is horizontal. It is transparent at both ends, 0.55 alpha at the quarter points,
  // and a brighter 0.7 alpha in the middle.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.6, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.25, 0.2, 0.6, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0.5, 0.8, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(g, 0.75, 0.2, 0.6, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.6, 1, 0);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 3, w, h - 6);
  cairo_fill(cr);
  // The same pattern is set again to draw the thin lines along the top and bottom edges.
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 2, w, 1.5);
  cairo_rectangle(cr, 0, h - 3.5, w, 1.5);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int side = 0; side < 2; side++) {
    // The markers sit 70 px in from each edge. Each one points toward the centre.
    double x = side ? w - 70 : 70, s = side ? -1 : 1;
    cairo_move_to(cr, x, h / 2 - 6);
    cairo_line_to(cr, x + s * 8, h / 2);
    cairo_line_to(cr, x, h / 2 + 6);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xFFFFFF), 0.9);
    cairo_fill(cr);
  }
}

void Brackets(Canvas& c, Rgb colour, double len, double width) {
  cairo_t* cr = c.Cr;
  double w = c.Width, h = c.Height;
  for (int corner = 0; corner < 4; corner++) {
    double x = corner % 2 ? w - 3 : 3, y = corner / 2 ? h - 3 : 3;
    double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
    cairo_move_to(cr, x, y + sy * len);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + sx * len, y);
  }
  // A wider, darker stroke goes down first, keeping the path with stroke_preserve. The bright
  // stroke is drawn on top, which gives the brackets a dark edge.
  cairo_set_line_width(cr, width + 2);
  SetColour(cr, Scale(colour, 0.3));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetColour(cr, colour);
  cairo_stroke(cr);
}

void Bar(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
  cairo_rectangle(cr, x, y, w, h);
  // The gradient runs over the bar's own height. Each bar shades from a lightened top to 45
  // percent brightness at its base.
  LinearFill(cr, 0, y, 0, y + h,
             {{0, Mix(colour, Hex(0xFFFFFF), 0.6)}, {0.35, colour}, {0.7, Scale(colour, 0.7)}, {1, Scale(colour, 0.45)}});
  cairo_fill(cr);
}

void BossLifeFrame(Canvas& c) {
  // Drawn one column at a time over y 16..48 of the screen; the bars lie at
  // x 20..340, y 4..16 of this picture.
  cairo_t* cr = c.Cr;
  // The frame is drawn 1.5 px outside the bar area at x 20 to 340, y 4 to 16.
  ChamferRectPath(cr, 18.5, 2.5, 324, 15, 3);
  SetColour(cr, Hex(0xFFFFFF), 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 18, 22.5);
  cairo_line_to(cr, 342, 22.5);
  SetColour(cr, Hex(0x80C8FF), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Draws 33 ticks, 10 px apart from x 20 to 340. Every fourth tick runs down to y 27. The others
  // stop at 23.
  for (int i = 0; i <= 32; i++) {
    double x = 20 + i * 10 + 0.5;
    cairo_move_to(cr, x, 19);
    cairo_line_to(cr, x, i % 4 == 0 ? 27 : 23);
  }
  SetColour(cr, Hex(0x80C8FF), 0.7);
  cairo_stroke(cr);
}

void BurstFrames(Canvas& c) {
  for (int k = 0; k < 2; k++) {
    cairo_t* cr = c.Cr;
    // The two frames are stacked 24 px apart. The top one is blue and the bottom one is yellow.
    double y = 24 * k;
    Rgb edge = k == 0 ? Hex(0x80C8FF) : Hex(0xFFF080);
    ChamferRectPath(cr, 8.5, y + 1.5, 159, 21, 4);
    SetColour(cr, Hex(0x000010), 0.35);
    cairo_fill_preserve(cr);
    SetColour(cr, edge);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int side = 0; side < 2; side++) {
      // End caps sit at x = 1 and x = 168, each 7 px wide, shaded darker at their edges.
      double x = side ? 168 : 1;
      cairo_rectangle(cr, x, y + 5, 7, 14);
      LinearFill(cr, x, 0, x + 7, 0, {{0, Scale(edge, 0.5)}, {0.5, edge}, {1, Scale(edge, 0.5)}});
      cairo_fill(cr);
    }
  }
}

void BurstGauge(Canvas& c) {
  // A pattern that wraps across its 156 pixels: the strips flow along the gauge.
  PixelPainter px(c);
  for (int y = 0; y < c.Height; y++)
    for (int x = 0; x < c.Width; x++) {
      // The stripes repeat every 26 px along x. The canvas is 156 px wide, which is 6 periods, so
      // the left and right ends match. The y term slants the stripes.
      double phase = (x + y * 0.6) / 26.0;
      double stripe = 0.5 + 0.5 * std::sin(phase * 2 * Pi);
      double v = (y + 0.5) / c.Height;
      // The shading peaks at v = 0.4, giving a colour multiplier of 1.1. At the bottom row it
      // falls to about 0.74.
      double shade = 1 - std::fabs(v - 0.4) * 1.2;
      Rgb col = Mix(Hex(0xFF6020), Hex(0xFFF6A0), stripe);
      px.Put(x, y, Scale(col, 0.6 + 0.5 * shade), 1.0);
    }
}

void LifeGauge(Canvas& c) {
  cairo_t* cr = c.Cr;
  // Frame (64 x 8 at the top), fill (56 x 4 at y 8), empty bar (56 x 4 at y 12).
  RoundRectPath(cr, 0.5, 0.5, 63, 7, 2);
  SetColour(cr, Hex(0x000000), 0.25);
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0xFFFFFF), 0.85);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The full bar is green and the empty bar is dark red. Both are 56 px wide, stacked under the
  // frame.
  Bar(cr, 0, 8, 56, 4, Hex(0x40F060));
  Bar(cr, 0, 12, 56, 4, Hex(0x602020));
}

void BoxSheet(Canvas& c) {
  // A supply box, closed and opened. The opened frame sits both beside and
  // below the closed one, so either cut finds it.
  auto box = [&](double x, double y, bool open) {
    cairo_t* cr = c.Cr;
    cairo_save(cr);
    cairo_translate(cr, x + 32, y + 32);
    RoundRectPath(cr, -26, -26, 52, 52, 4);
    LinearFill(cr, -26, -26, 26, 26, {{0, Hex(0x8A9A70)}, {1, Hex(0x3A4428)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x141A0C));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (open) {
      RoundRectPath(cr, -20, -20, 40, 40, 3);
      SetColour(cr, Hex(0x101408));
      cairo_fill(cr);
      Glow(cr, 0, 0, 18, Hex(0xFFE060), 0.7);
      Sparkle(cr, 0, 0, 16, 2, 0.3, Hex(0xFFF0A0), 1.0);
    } else {
      cairo_move_to(cr, -26, 0);
      cairo_line_to(cr, 26, 0);
      cairo_move_to(cr, 0, -26);
      cairo_line_to(cr, 0, 26);
      SetColour(cr, Hex(0xD8C040));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      cairo_rectangle(cr, -7, -7, 14, 14);
      SetColour(cr, Hex(0xF0E070));
      cairo_fill(cr);
    }
    cairo_restore(cr);
  };
  // The closed box is at the top left. The open box fills the other three cells.
  box(0, 0, false);
  box(64, 0, true);
  box(0, 64, true);
  box(64, 64, true);
}

void AddWindow(PictureList& list, const std::string& file, int w, int h, Rgb accent = UiBlue) {
  // The accent is captured by value, so the entry keeps its colour after this call returns.
  list.push_back({file, w, h, [accent](Canvas& c) { Window(c, accent); }});
}

void AddBanner(PictureList& list, const std::string& file, int w, int h, const std::string& text, uint32_t top,
               uint32_t bottom, uint32_t glow) {
  // The word and the three colours are copied into the lambda, so the entry does not depend on the
  // caller's string.
  list.push_back({file, w, h, [=](Canvas& c) { Banner(c, text, Hex(top), Hex(bottom), Hex(glow)); }});
}

}  // namespace

// Each entry holds a file name, a width, a height and the function that draws the picture.
void AddUiPictures(PictureList& list) {
  list.push_back({"cursor1.png", 360, 24, Cursor});
  list.push_back({"cursor2.png", 80, 80, [](Canvas& c) { Brackets(c, Hex(0xFFE060), 18, 3); }});
  list.push_back({"cursor3.png", 28, 28, [](Canvas& c) { FrameOnly(c, Hex(0xFFE060), 4); }});
  list.push_back({"cursor4.png", 56, 26, [](Canvas& c) { FrameOnly(c, Hex(0xFFE060), 5); }});
  list.push_back({"bomb_waku.png", 120, 30, [](Canvas& c) { Window(c, Hex(0x60FF90), 0.5); }});
  list.push_back({"box.png", 128, 128, BoxSheet});
  list.push_back({"title.png", 240, 88, TitleLogo});
  list.push_back({"bosslife_waku.png", 360, 32, BossLifeFrame});
  list.push_back({"burst_waku.png", 176, 48, BurstFrames});
  list.push_back({"burst_gauge.png", 156, 18, BurstGauge});
  // Five bars 12 px tall fill the 60 px canvas, red at the top through to blue at the bottom.
  list.push_back({"bosslife.png", 320, 60, [](Canvas& c) {
                    const uint32_t rows[] = {0xFF3030, 0xFF9020, 0xF0E030, 0x40E060, 0x40A0FF};
                    for (int k = 0; k < 5; k++) Bar(c.Cr, 0, 12 * k, 320, 12, Hex(rows[k]));
                  }});
  list.push_back({"emylife.png", 64, 16, LifeGauge});
  AddBanner(list, "str_bomb.png", 150, 40, "BOMB!!", 0xFFFFFF, 0x60FF90, 0x20C050);
  AddBanner(list, "str_extend.png", 150, 40, "EXTEND!", 0xFFFFFF, 0xFF70B0, 0xFF2080);
  const char* stageFiles[] = {"stage.png", "stage2.png", "stage3.png", "stage4.png", "stage5.png"};
  // Produces the words STAGE 1 to STAGE 5, one for each file.
  for (int i = 0; i < 5; i++)
    AddBanner(list, stageFiles[i], 260, 52, "STAGE " + std::to_string(i + 1), 0xFFFFFF, 0x70C8FF, 0x2080FF);
  AddWindow(list, "wnd.png", 320, 60);
  AddWindow(list, "wnd1.png", 300, 52);
  AddWindow(list, "wnd2.png", 340, 110);
  // wnd3 is a glowing frame with an empty middle, not a filled window.
  list.push_back({"wnd3.png", 300, 52, [](Canvas& c) { FrameOnly(c, Hex(0xFFE060), 10); }});
  AddWindow(list, "wnd4.png", 340, 90);
  AddWindow(list, "wnd5.png", 340, 140);
  AddWindow(list, "wnd6.png", 340, 64);
  AddWindow(list, "wnd7.png", 340, 84, Hex(0xFF6060));
  AddWindow(list, "wnd8.png", 160, 48);
  AddWindow(list, "wnd9.png", 280, 210);
  AddWindow(list, "wnd10.png", 340, 220);
  AddWindow(list, "wnd11.png", 300, 64);
  AddWindow(list, "wnd12.png", 220, 30);
  AddWindow(list, "wnd13.png", 360, 90, Hex(0xFF4040));
  AddWindow(list, "wnd_continue.png", 260, 200);
  list.push_back({"wnd_csel_name.png", 200, 28, [](Canvas& c) { Window(c, UiBlue, 0.7); }});
  AddBanner(list, "heaven.png", 240, 40, "HEAVEN", 0xFFFFFF, 0x90E0FF, 0x40A0FF);
  AddBanner(list, "original.png", 240, 40, "ORIGINAL", 0xFFFFFF, 0x80F090, 0x20B040);
  AddBanner(list, "hell.png", 240, 40, "HELL", 0xFFE0A0, 0xFF3020, 0xFF0000);
  AddBanner(list, "accel.png", 240, 40, "ACCEL", 0xFFFFA0, 0xFFA020, 0xFF8000);
  list.push_back({"stage_select.png", 300, 44, [](Canvas& c) { Header(c, "STAGE SELECT"); }});
  list.push_back({"mode_select.png", 300, 44, [](Canvas& c) { Header(c, "MODE SELECT"); }});
  list.push_back({"ranking.png", 300, 44, [](Canvas& c) { Header(c, "RANKING"); }});
  list.push_back({"machine_select.png", 300, 44, [](Canvas& c) { Header(c, "MACHINE SELECT"); }});
  list.push_back({"nameentry.png", 300, 44, [](Canvas& c) { Header(c, "NAME ENTRY"); }});
  list.push_back({"result.png", 300, 44, [](Canvas& c) { Header(c, "RESULT"); }});
  AddBanner(list, "gameover.png", 320, 64, "GAME OVER", 0xFFE0E0, 0xFF3040, 0xC00020);
  list.push_back({"warning.png", 340, 76, WarningBanner});
  AddBanner(list, "continue.png", 240, 44, "CONTINUE?", 0xFFFFFF, 0xFFD040, 0xFF8000);
  list.push_back({"solace.png", 240, 320, [](Canvas& c) { Portrait(c, 0); }});
  list.push_back({"twinkle.png", 240, 320, [](Canvas& c) { Portrait(c, 1); }});
  list.push_back({"character_select_logo.png", 180, 100, NamePlates});
}

}  // namespace datagen
