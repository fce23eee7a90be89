/*
 * Draws top-down machines from a CraftDesign's flat parts. PartPath turns each part into a path,
 * mirroring it, adding its twin or tracing an ellipse as points, and every point first passes
 * through BankPoint. DrawCraft then fills each path under the pose's rotation and scale, adds
 * screen-space shading and an outline, and places glows and lights. DrawCraftShadow reuses the
 * same paths in a blurred layer. Banking works in design coordinates before turning and scaling,
 * so any position worked out by hand repeats the same order: bank, then rotate, then scale.
 */
#include "tools/datagen/craft.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// Foreshortening of a banked design: the side that dips narrows more.
Pt BankPoint(Pt p, double bank) {
  // With bank 1, a point at x = 10 lies on the dipping side, so its x shrinks to 7 and then shifts
  // by 1.5 to 8.5. A point at x = -10 only narrows to -9.2 and becomes -7.7. Every y shrinks by
  // 3%.
  double a = std::fabs(bank);
  double dipping = (bank < 0) == (p.X < 0);
  double s = 1 - 0.08 * a - (dipping ? 0.22 * a : 0.0);
  return {p.X * s + bank * 1.5, p.Y * (1 - 0.03 * a)};
}

// Round parts become 28 banked points, so the bank warps them like polygons. A mirrored part
// appends its points reflected in reverse order and skips an end that lies on the centre line so
// it is not doubled: (0,-10), (5,0), (0,10) closes as four points with (-5,0).
void PolyPath(cairo_t* cr, const HullPart& part, double bank, bool closed) {
  cairo_new_sub_path(cr);
  if (part.Round) {
    // Ellipse: approximate with points so banking applies.
    const int n = 28;
    for (int i = 0; i < n; i++) {
      double a = 2 * Pi * i / n;
      Pt q = BankPoint({part.Points[0].X + part.Points[1].X * std::cos(a), part.Points[0].Y + part.Points[1].Y * std::sin(a)}, bank);
      if (i == 0) cairo_move_to(cr, q.X, q.Y);
      else cairo_line_to(cr, q.X, q.Y);
    }
    cairo_close_path(cr);
    return;
  }
  std::vector<Pt> pts = part.Points;
  if (part.Mirror) {
    for (int i = static_cast<int>(part.Points.size()) - 1; i >= 0; i--) {
      Pt m{-part.Points[i].X, part.Points[i].Y};
      if (std::fabs(part.Points[i].X) < 1e-9 && (i == 0 || i == static_cast<int>(part.Points.size()) - 1)) continue;
      pts.push_back(m);
    }
  }
  for (size_t i = 0; i < pts.size(); i++) {
    Pt q = BankPoint(pts[i], bank);
    if (i == 0) cairo_move_to(cr, q.X, q.Y);
    else cairo_line_to(cr, q.X, q.Y);
  }
  if (closed) cairo_close_path(cr);
}

// A part, and its mirror image when it has a twin.
void PartPath(cairo_t* cr, const HullPart& part, double bank) {
  bool closed = part.Style != PartLine;
  // An open line is drawn twice, once as given and once reflected, instead of being folded into
  // one closed outline.
  if (part.Style == PartLine && part.Mirror) {
    // A mirrored panel line: the line and its mirror image, each open.
    HullPart one = part;
    one.Mirror = false;
    PolyPath(cr, one, bank, false);
    for (auto& p : one.Points) p.X = -p.X;
    PolyPath(cr, one, bank, false);
    return;
  }
  PolyPath(cr, part, bank, closed);
  // A twin reflects only the centre of a round part, so the radii stay positive, and every point
  // of a polygon.
  if (part.Twin) {
    HullPart other = part;
    if (part.Round) other.Points[0].X = -other.Points[0].X;
    else for (auto& p : other.Points) p.X = -p.X;
    PolyPath(cr, other, bank, closed);
  }
}

// Gives the largest distance of any stored point from the origin, never below 1. For a round part
// the pair of radii is measured as a point too.
double DesignRadius(const CraftDesign& d) {
  double r = 1;
  for (const auto& part : d.Parts)
    for (const auto& p : part.Points) r = std::max(r, std::hypot(p.X, p.Y));
  return r;
}

}  // namespace

Pt BankedPoint(Pt p, double bank) { return BankPoint(p, bank); }

HullPart Ellipse(PartStyle style, double x, double y, double rx, double ry, bool twin) {
  HullPart h{style, {{x, y}, {rx, ry}}, false, true, twin};
  return h;
}

HullPart Box(PartStyle style, double x0, double y0, double x1, double y1, bool twin) {
  HullPart h{style, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, false, false, twin};
  return h;
}

HullPart Poly(PartStyle style, std::vector<Pt> points, bool twin) {
  HullPart h{style, std::move(points), false, false, twin};
  return h;
}

void DrawCraft(cairo_t* cr, const CraftDesign& d, const Palette& pal, const CraftPose& pose) {
  // The outline width follows the drawn size, radius / 28 held in [0.8, 2]: radius 56 gives 2 and
  // radius 14 gives 0.8.
  double radius = DesignRadius(d) * pose.Scale;
  double outlineWidth = std::max(0.8, std::min(2.0, radius / 28.0));
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& part : d.Parts) {
    Rgb base = pal.Hull;
    switch (part.Style) {
      case PartHull: base = pal.Hull; break;
      case PartDark: base = pal.Dark; break;
      case PartAccent: base = pal.Accent; break;
      case PartGlass: base = pal.Glass; break;
      case PartGlow: base = pal.Glow; break;
      case PartLine: base = pal.Outline; break;
    }
    // The turn and scale hold only while the path is built and filled. The path survives the
    // restore, so strokes and the screen shading work in unturned, unscaled coordinates.
    cairo_save(cr);
    cairo_rotate(cr, pose.Angle);
    cairo_scale(cr, pose.Scale, pose.Scale);
    cairo_new_path(cr);
    PartPath(cr, part, pose.Bank);
    if (part.Style == PartLine) {
      cairo_restore(cr);
      SetColour(cr, pal.Outline, 0.55);
      cairo_set_line_width(cr, outlineWidth * 0.7);
      cairo_stroke(cr);
      continue;
    }
    double extent = DesignRadius(d);
    if (part.Style == PartGlass) {
      cairo_pattern_t* g = cairo_pattern_create_linear(-extent * 0.3, -extent, extent * 0.3, extent * 0.4);
      Rgb hi = Mix(base, Hex(0xFFFFFF), 0.75);
      Rgb lo = Scale(base, 0.35);
      cairo_pattern_add_color_stop_rgb(g, 0, hi.R, hi.G, hi.B);
      cairo_pattern_add_color_stop_rgb(g, 0.45, base.R, base.G, base.B);
      cairo_pattern_add_color_stop_rgb(g, 1, lo.R, lo.G, lo.B);
      cairo_set_source(cr, g);
      cairo_pattern_destroy(g);
    } else if (part.Style == PartGlow) {
      Rgb hot = Mix(base, Hex(0xFFFFFF), 0.6);
      SetColour(cr, hot);
    } else {
      // Across the design: a lit ridge along the centre line, darker edges,
      // the lit side following the bank.
      double shift = -pose.Bank * extent * 0.25;
      // With bank 1 and extent 40 the shift is -10, which moves the lit ridge at stop 0.49 from x
      // = -0.8 to x = -10.8.
      cairo_pattern_t* g = cairo_pattern_create_linear(-extent + shift, 0, extent + shift, 0);
      Rgb light = Mix(base, Hex(0xFFFFFF), 0.35);
      Rgb mid = base;
      Rgb dark = Scale(base, 0.5);
      cairo_pattern_add_color_stop_rgb(g, 0, dark.R, dark.G, dark.B);
      cairo_pattern_add_color_stop_rgb(g, 0.38, mid.R, mid.G, mid.B);
      cairo_pattern_add_color_stop_rgb(g, 0.49, light.R, light.G, light.B);
      cairo_pattern_add_color_stop_rgb(g, 0.56, mid.R, mid.G, mid.B);
      cairo_pattern_add_color_stop_rgb(g, 1, Scale(dark, 0.8).R, Scale(dark, 0.8).G, Scale(dark, 0.8).B);
      cairo_set_source(cr, g);
      cairo_pattern_destroy(g);
    }
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    // Light from the upper left of the screen, whatever the heading.
    if (part.Style != PartGlow) {
      // This diagonal is in screen space. White fades out towards the middle, then black grows to
      // 0.35 at the lower right. The paired 0.5 stops switch colour at the point where both are
      // clear.
      cairo_pattern_t* s = cairo_pattern_create_linear(-radius, -radius, radius, radius);
      cairo_pattern_add_color_stop_rgba(s, 0, 1, 1, 1, 0.28);
      cairo_pattern_add_color_stop_rgba(s, 0.5, 1, 1, 1, 0.0);
      cairo_pattern_add_color_stop_rgba(s, 0.5, 0, 0, 0, 0.0);
      cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0.35);
      cairo_set_source(cr, s);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(s);
    }
    SetColour(cr, pal.Outline, 0.95);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);
    // Glow centres are computed by hand, bank first, then rotation and scale, so they land where
    // the transformed ellipse was drawn.
    if (part.Style == PartGlow && part.Round) {
      double s = pose.Scale;
      double ca = std::cos(pose.Angle), sa = std::sin(pose.Angle);
      for (int side = 0; side < (part.Twin ? 2 : 1); side++) {
        Pt c = part.Points[0];
        if (side == 1) c.X = -c.X;
        Pt b = BankPoint(c, pose.Bank);
        double x = (b.X * ca - b.Y * sa) * s, y = (b.X * sa + b.Y * ca) * s;
        Glow(cr, x, y, std::max(part.Points[1].X, part.Points[1].Y) * s * 2.2, pal.Glow, 0.6);
      }
    }
  }
  // Blinking lights.
  double blink = 0.5 + 0.5 * std::cos(pose.LightPhase * 2 * Pi);
  double ca = std::cos(pose.Angle), sa = std::sin(pose.Angle);
  for (const auto& l : d.Lights) {
    // Side 0 uses the light as given and side 1 its reflection in the other colour. A light with X
    // = 0 stops after side 0, so it is drawn once.
    for (int side = 0; side < 2; side++) {
      Pt c{side ? -l.X : l.X, l.Y};
      Pt b = BankPoint(c, pose.Bank);
      double x = (b.X * ca - b.Y * sa) * pose.Scale, y = (b.X * sa + b.Y * ca) * pose.Scale;
      Rgb col = side ? Hex(0xFF3040) : Hex(0x40FF80);
      // blink is 1 at phase 0 and 0 at phase 0.5, so the alpha swings between 0.95 and 0.35.
      Glow(cr, x, y, 2.5 * pose.Scale + 1.5, col, 0.35 + 0.6 * blink);
      if (std::fabs(l.X) < 1e-9) break;
    }
  }
  cairo_restore(cr);
}

void DrawCraftShadow(Canvas& c, const CraftDesign& d, const CraftPose& pose, double alpha, int blur) {
  // All non-line parts go into one path filled with the winding rule, so overlapping parts merge
  // into one silhouette.
  BlurredLayer(c, blur, alpha, [&](cairo_t* cr) {
    cairo_rotate(cr, pose.Angle);
    cairo_scale(cr, pose.Scale, pose.Scale);
    cairo_new_path(cr);
    for (const auto& part : d.Parts)
      if (part.Style != PartLine) PartPath(cr, part, pose.Bank);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgb(cr, 0, 0, 0.02);
    cairo_fill(cr);
  });
}

}  // namespace datagen
