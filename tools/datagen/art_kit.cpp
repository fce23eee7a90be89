/*
 * Holds the stage palettes and builds reusable craft parts: random panel detail added to a design,
 * and gun-head and ring-mount designs scaled from one radius. DrawDesign and DrawDesignShadow
 * place a design about the canvas centre plus an offset, turn the heading and scale into a
 * CraftPose, and hand it to DrawCraft or CraftSilhouette. Both wrap their work in cairo save and
 * restore, so the caller's transform is the same afterwards. LightCore and GlowSeam each stack
 * three passes, from wide and faint to narrow and white, to make a bright core.
 */
#include "tools/datagen/art_kit.h"

#include <algorithm>
#include <cmath>

namespace datagen {

const Palette DuskSteel = {Hex(0xB8C0CC), Hex(0x3A4050), Hex(0xE86A20), Hex(0x60E0FF),
                           Hex(0xFFA050), Hex(0x0A0C12)};
const Palette DuskCrimson = {Hex(0xC4C8D4), Hex(0x40384C), Hex(0xC02840), Hex(0xFF6080),
                             Hex(0xFF8040), Hex(0x0C0A12)};
const Palette SeaRaider = {Hex(0xC4AC7C), Hex(0x4A3E2C), Hex(0xC83020), Hex(0x60FFD0),
                           Hex(0xFFB040), Hex(0x140E06)};
const Palette SeaHazard = {Hex(0xA4AE9C), Hex(0x343C30), Hex(0xF0C020), Hex(0xFF5040),
                           Hex(0xFF9040), Hex(0x0A0C08)};
const Palette VoidIvory = {Hex(0xD8D0C0), Hex(0x3A2A3A), Hex(0xB02060), Hex(0xC060FF),
                           Hex(0xFF60C0), Hex(0x100810)};
const Palette VoidGunmetal = {Hex(0x8C90A8), Hex(0x24202E), Hex(0xD03060), Hex(0xA070FF),
                              Hex(0xFF50A0), Hex(0x08060C)};
const Palette Seraph = {Hex(0xECEEF6), Hex(0x30344C), Hex(0x30C8F0), Hex(0x80FFFF),
                        Hex(0x70F0FF), Hex(0x0A0C18)};

void AddPanelDetail(CraftDesign& d, uint64_t seed, double x0, double y0, double x1, double y1,
                    int count) {
  // The generator is seeded here, so the same seed always gives the same detail on a design.
  Rng rng(seed);
  // The grid has cells 10 wide and 12 tall, with at least one cell each way. For example, a 35 by
  // 30 area gives 3 columns and 2 rows, so x is one of x0, x0+10 or x0+20. A piece is up to 8 wide
  // and 10 tall, so it can overhang an area smaller than that.
  const int cols = std::max(1, static_cast<int>((x1 - x0) / 10));
  const int rows = std::max(1, static_cast<int>((y1 - y0) / 12));
  for (int i = 0; i < count; i++) {
    const double x = x0 + rng.Below(cols) * 10;
    const double y = y0 + rng.Below(rows) * 12;
    // Kinds 0, 1 and 2 each add one piece; every other value falls to the last branch, a vent box
    // with two slats.
    const int kind = rng.Below(6);
    if (kind == 0) {
      d.Parts.push_back(Box(PartAccent, x, y, x + 6, y + 3, true));
    } else if (kind == 1) {
      d.Parts.push_back(Ellipse(PartDark, x + 3, y + 4, 2.5, 2.5, true));
    } else if (kind == 2) {
      d.Parts.push_back(HullPart{PartLine, {{x, y}, {x + 8, y}, {x + 8, y + 10}}});
    } else {
      d.Parts.push_back(Box(PartDark, x, y, x + 7, y + 9, true));
      d.Parts.push_back(HullPart{PartLine, {{x + 1.5, y + 3}, {x + 5.5, y + 3}}});
      d.Parts.push_back(HullPart{PartLine, {{x + 1.5, y + 6}, {x + 5.5, y + 6}}});
    }
  }
}

void DrawDesign(Canvas& c, const CraftDesign& d, const Palette& p, double heading, double scale,
                double dx, double dy) {
  // Save and restore bracket the translate, so the caller's transform is unchanged after drawing.
  cairo_save(c.Cr);
  // For example, on a 64 by 64 canvas with dx 0 and dy 4, the design is drawn about (32, 36).
  cairo_translate(c.Cr, c.Width / 2.0 + dx, c.Height / 2.0 + dy);
  CraftPose pose;
  // With the default heading of 270, the design keeps the nose-up orientation it was built in.
  pose.Angle = HeadingAngle(heading);
  pose.Scale = scale;
  DrawCraft(c.Cr, d, p, pose);
  cairo_restore(c.Cr);
}

void CraftSilhouette(Canvas& c, const CraftDesign& d, const CraftPose& pose, double alpha, int blur) {
  // From the drawn craft's own coverage, so mirrored parts of opposite
  // winding never cut holes into it.
  BlurredLayer(c, blur, alpha, [&](cairo_t* cr) {
    // The design is drawn into a temporary group with an empty palette. Only its coverage is used,
    // as a mask, so no palette colour ever reaches the canvas.
    cairo_push_group(cr);
    DrawCraft(cr, d, Palette{}, pose);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    // The fill painted through the mask is near-black; BlurredLayer is given `blur` and `alpha`.
    cairo_set_source_rgb(cr, 0, 0, 0.02);
    cairo_mask(cr, shape);
    // cairo_pop_group returns a new pattern reference, which is released once the mask has been
    // painted.
    cairo_pattern_destroy(shape);
  });
}

void DrawDesignShadow(Canvas& c, const CraftDesign& d, double heading, double scale, double dx,
                      double dy, int blur) {
  cairo_save(c.Cr);
  cairo_translate(c.Cr, c.Width / 2.0 + dx, c.Height / 2.0 + dy);
  CraftPose pose;
  pose.Angle = HeadingAngle(heading);
  pose.Scale = scale;
  // Every shadow uses a fixed opacity of 0.8; callers can change only the blur.
  CraftSilhouette(c, d, pose, 0.8, blur);
  cairo_restore(c.Cr);
}

CraftDesign GunHead(double radius, double reach, int barrels, double spread) {
  CraftDesign d;
  const double r = radius;
  // The barrel half-width is 13% of the radius but never below 2. For example, radius 10 gives
  // 1.3, which is raised to 2, so barrels are 4 wide.
  const double bw = std::max(2.0, r * 0.13);
  // One barrel is drawn on the centre line. Any other count draws the flagged boxes at x = spread,
  // and a count of 3 also adds a centre barrel that reaches 85% as far. Counts other than 1 and 3
  // therefore draw the same as 2.
  if (barrels == 1) {
    d.Parts.push_back(Box(PartDark, -bw, -reach, bw, -r * 0.3));
    d.Parts.push_back(Box(PartHull, -bw * 1.4, -reach, bw * 1.4, -reach + bw * 2.2));
  } else {
    d.Parts.push_back(Box(PartDark, spread - bw, -reach, spread + bw, -r * 0.3, true));
    d.Parts.push_back(Box(PartHull, spread - bw * 1.4, -reach, spread + bw * 1.4, -reach + bw * 2.2, true));
    if (barrels == 3) {
      d.Parts.push_back(Box(PartDark, -bw, -reach * 0.85, bw, -r * 0.3));
    }
  }
  // Only the x >= 0 half of the housing outline is listed, running from the top point (0, -r)
  // round to the bottom point (0, r).
  d.Parts.push_back(HullPart{PartHull, {{0, -r}, {r * 0.72, -r * 0.72}, {r, 0}, {r * 0.82, r * 0.62},
                                        {r * 0.42, r}, {0, r}}});
  d.Parts.push_back(HullPart{PartAccent, {{0, -r}, {r * 0.72, -r * 0.72}, {r * 0.8, -r * 0.52}, {0, -r * 0.78}}});
  // A dark pit sits a little below the pivot, and a glass slot sits 0.38r toward the muzzle.
  d.Parts.push_back(Ellipse(PartDark, 0, r * 0.18, r * 0.48, r * 0.42));
  d.Parts.push_back(Ellipse(PartGlass, 0, -r * 0.38, r * 0.2, r * 0.13));
  d.Parts.push_back(HullPart{PartLine, {{r * 0.55, -r * 0.3}, {r * 0.6, r * 0.5}}});
  return d;
}

CraftDesign GunMount(double radius) {
  CraftDesign d;
  // `c` is the chamfer offset: each flat face of the octagon spans plus or minus 0.42r, and the
  // inner plate repeats the outline at 84%.
  const double r = radius, c = radius * 0.42;
  d.Parts = {
      HullPart{PartDark, {{0, -r}, {c, -r}, {r, -c}, {r, c}, {c, r}, {0, r}}},
      HullPart{PartHull, {{0, -r * 0.84}, {c * 0.84, -r * 0.84}, {r * 0.84, -c * 0.84}, {r * 0.84, c * 0.84},
                          {c * 0.84, r * 0.84}, {0, r * 0.84}}},
      Ellipse(PartDark, 0, 0, r * 0.64, r * 0.64),
  };
  for (int i = 0; i < 8; i++) {
    // The eight bolts sit at 22.5, 67.5, up to 337.5 degrees, between the corners, on a circle of
    // 0.74r just outside the 0.64r well.
    const double a = i * Pi / 4 + Pi / 8;
    d.Parts.push_back(Ellipse(PartAccent, std::cos(a) * r * 0.74, std::sin(a) * r * 0.74, r * 0.05, r * 0.05));
  }
  return d;
}

void LightCore(cairo_t* cr, double x, double y, double radius, Rgb colour, double strength) {
  // The layers are 2.2r at 35% strength, then 1.2r lightened 30% toward white at 80%, then a white
  // 0.55r heart. The heart's opacity is capped at 1, so strengths above 1 only brighten the outer
  // two layers.
  Glow(cr, x, y, radius * 2.2, colour, 0.35 * strength);
  Glow(cr, x, y, radius * 1.2, Mix(colour, Hex(0xFFFFFF), 0.3), 0.8 * strength);
  Glow(cr, x, y, radius * 0.55, Hex(0xFFFFFF), std::min(1.0, strength));
}

void GlowSeam(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour,
              double alpha) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColour(cr, colour, alpha * 0.35);
  cairo_set_line_width(cr, width * 2.6);
  // The path is built once and stroked three times: widths 2.6, 1 and 0.35 times `width`, widest
  // first, so each narrower, whiter pass lands on top. The last plain stroke clears the path.
  cairo_stroke_preserve(cr);
  SetColour(cr, Mix(colour, Hex(0xFFFFFF), 0.3), alpha * 0.8);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(0xFFFFFF), alpha);
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace datagen
