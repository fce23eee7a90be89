// Pictures of the special objects the listed pictures leave out: the wreck a
// sliding turret platform leaves on the ground (with its soft shade), and the
// huge, faint carrier that drifts below the clouds of stage 3.
#include <cmath>

#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

const Palette Charred = {Hex(0x5A5650), Hex(0x24211E), Hex(0x7A3A20), Hex(0x402018), Hex(0xFF7020),
                         Hex(0x080706)};
const Palette HazeCarrier = {Hex(0xB8C4D4), Hex(0x5A6476), Hex(0x7090B0), Hex(0xA0E0FF), Hex(0xC0F0FF),
                             Hex(0x202838)};

// The burnt-out platform seen from above: a bent deck, broken girders, torn
// plating and a few embers. 360 x 140, centred.
void WreckShape(cairo_t* cr, bool shadeOnly) {
  Rng rng(312);
  // Deck outline: a long slab with ragged, torn ends.
  const Pt deck[] = {{-170, -34}, {-120, -50}, {-40, -46}, {10, -56}, {90, -48}, {150, -54},
                     {172, -20}, {160, 10},   {174, 40},  {120, 52},  {40, 46},  {-30, 58},
                     {-110, 50}, {-168, 36},  {-158, 0}};
  cairo_new_path(cr);
  for (const Pt& p : deck) cairo_line_to(cr, p.X, p.Y);
  cairo_close_path(cr);
  if (shadeOnly) {
    SetColour(cr, Hex(0x000000), 0.8);
    cairo_fill(cr);
    return;
  }
  LinearFill(cr, 0, -60, 0, 60, {{0.0, Hex(0x4A4640)}, {0.5, Hex(0x34302C)}, {1.0, Hex(0x221E1A)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  for (const Pt& p : deck) cairo_line_to(cr, p.X, p.Y);
  cairo_close_path(cr);
  SetColour(cr, Charred.Outline, 1.0);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Scorched patches.
  for (int i = 0; i < 9; i++) {
    Glow(cr, rng.Range(-150, 150), rng.Range(-36, 36), rng.Range(16, 34), Hex(0x0C0A08), 0.7);
  }
  // Girders: the frame of the platform, some of them snapped.
  SetColour(cr, Hex(0x6A645C), 1.0);
  cairo_set_line_width(cr, 5);
  for (int i = -3; i <= 3; i++) {
    double x = i * 48 + rng.Range(-4, 4);
    double bend = rng.Range(-10, 10);
    cairo_move_to(cr, x, -44);
    cairo_line_to(cr, x + bend, rng.Range(-6, 10));
    if (i % 2 == 0) cairo_line_to(cr, x + bend * 0.5, 44);
    cairo_stroke(cr);
  }
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, -160, -20);
  cairo_line_to(cr, -40, -24);
  cairo_move_to(cr, 10, -26);
  cairo_line_to(cr, 160, -18);
  cairo_move_to(cr, -150, 24);
  cairo_line_to(cr, 150, 30);
  cairo_stroke(cr);
  // Torn plates lifted off the deck.
  for (int i = 0; i < 7; i++) {
    double x = rng.Range(-140, 140), y = rng.Range(-30, 30);
    double w = rng.Range(18, 34), h = rng.Range(10, 20), a = rng.Range(-0.6, 0.6);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    SetColour(cr, Hex(0x57524A), 1.0);
    cairo_fill_preserve(cr);
    SetColour(cr, Charred.Outline, 1.0);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The turret mount, knocked off its ring.
  cairo_arc(cr, 24, 4, 26, 0, 2 * Pi);
  SetColour(cr, Hex(0x2A2622), 1.0);
  cairo_fill(cr);
  cairo_arc(cr, 30, 0, 18, 0, 2 * Pi);
  SetColour(cr, Hex(0x4E4842), 1.0);
  cairo_fill(cr);
  SetColour(cr, Hex(0x1A1714), 1.0);
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, 30, 0);
  cairo_line_to(cr, 74, 22);
  cairo_stroke(cr);
  // Embers still glowing in the cracks.
  for (int i = 0; i < 6; i++) {
    double x = rng.Range(-150, 150), y = rng.Range(-34, 34);
    Glow(cr, x, y, rng.Range(6, 11), Hex(0xFF5010), 0.75);
    Glow(cr, x, y, 3, Hex(0xFFC060), 0.9);
  }
}

void Wreck(Canvas& c) {
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  WreckShape(c.Cr, false);
}

void WreckShade(Canvas& c) {
  BlurredLayer(c, 6, 1.0, [&](cairo_t* cr) {
    cairo_translate(cr, c.Width / 2.0, c.Height / 2.0);
    WreckShape(cr, true);
  });
}

// A carrier far below, nose up: a long hull, a flight deck, engine pods.
CraftDesign DistantCarrier() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{60, -40}, {330, 40}, {350, 90}, {330, 120}, {70, 100}}, true),
      Poly(PartAccent, {{250, 36}, {330, 40}, {350, 90}, {300, 88}}, true),
      Ellipse(PartGlow, 200, 130, 30, 14, true),
      Ellipse(PartDark, 200, 100, 36, 40, true),
      HullPart{PartHull, {{0, -220}, {40, -190}, {80, -100}, {96, 40}, {90, 180}, {60, 220}, {0, 230}}},
      Box(PartDark, -20, -170, 20, 160),
      HullPart{PartLine, {{10, -150}, {10, 150}}},
      HullPart{PartLine, {{60, -80}, {70, 170}}},
      Ellipse(PartGlass, 50, -40, 16, 30, true),
      Ellipse(PartGlow, 40, 214, 16, 10, true),
  };
  for (int i = 0; i < 8; i++) {
    double y = -140 + i * 36;
    d.Parts.push_back(Box(PartAccent, -14, y, 14, y + 6));
  }
  d.Lights = {{340, 100}, {90, -100}};
  return d;
}

void Carrier(Canvas& c) {
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  // Seen through haze: a pale glow under the hull, then the hull itself.
  GlowEllipse(c.Cr, 0, 0, 380, 230, Hex(0xD0E0F0), 0.25);
  CraftPose pose;
  DrawCraft(c.Cr, DistantCarrier(), HazeCarrier, pose);
}

}  // namespace

void AddExtraKindPictures(PictureList& list) {
  list.push_back({"emy312/wreck.png", 360, 140, Wreck});
  list.push_back({"emy312/shade.png", 360, 140, WreckShade});
  list.push_back({"emy430.png", 800, 480, Carrier});
}

}  // namespace datagen
