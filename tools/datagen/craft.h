// Machines seen from above: ships, aircraft, tanks and turrets are built
// from flat parts (polygons, mirrored about the centre line when asked) and
// drawn with metal shading, an outline, panel lines and lights. A design
// points its nose up (-y); poses turn, scale and bank it.
#pragma once

#include <vector>

#include "tools/datagen/canvas.h"

namespace datagen {

enum PartStyle {
  PartHull,    // main metal
  PartDark,    // darker plating, intakes, treads
  PartAccent,  // painted stripes and fins
  PartGlass,   // canopies and sensor domes
  PartGlow,    // engine nozzles and energy parts
  PartLine,    // panel lines only (an open polyline)
};

struct HullPart {
  PartStyle Style;
  std::vector<Pt> Points;  // for a mirrored part: the right half (x >= 0), nose to tail
  bool Mirror = true;
  bool Round = false;      // Points[0] is the centre, Points[1].X, .Y the radii: an ellipse
  bool Twin = false;       // also draw the mirror image as a second, separate shape
};

struct CraftDesign {
  std::vector<HullPart> Parts;
  std::vector<Pt> Lights;  // blinking lights (mirrored)
};

struct Palette {
  Rgb Hull, Dark, Accent, Glass, Glow, Outline;
};

struct CraftPose {
  double Angle = 0;   // radians, clockwise on screen
  double Scale = 1;
  double Bank = 0;    // -1 rolled left .. 1 rolled right
  double LightPhase = 0;  // 0..1, the blink of the lights
};

// Rotation that turns a nose-up design to the game heading (degrees, 0 right, 90 down).
inline double HeadingAngle(double headingDegrees) { return Rad(headingDegrees + 90); }

// Where a design point lands once banked (before turning and scaling).
Pt BankedPoint(Pt p, double bank);

void DrawCraft(cairo_t* cr, const CraftDesign& d, const Palette& p, const CraftPose& pose);
// The silhouette in black, softened; drawn into c around the current origin.
void DrawCraftShadow(Canvas& c, const CraftDesign& d, const CraftPose& pose, double alpha, int blur);

// The player ships' designs and colours, by ship type (0 SOLACE, 1 TWINKLE); ships.cpp.
CraftDesign PlayerShipDesign(int type);
Palette PlayerShipPalette(int type);
// Any ship type 0..4 (VIPER, DESPAIR and EVE from ships_extra.cpp).
CraftDesign ShipDesignOfType(int type);
Palette ShipPaletteOfType(int type);

// Handy shapes for designs.
// An ellipse, and a box, each with a mirrored twin when `twin` is set.
HullPart Ellipse(PartStyle style, double x, double y, double rx, double ry, bool twin = false);
HullPart Box(PartStyle style, double x0, double y0, double x1, double y1, bool twin = false);
// A closed polygon given whole (not mirrored), with an optional twin.
HullPart Poly(PartStyle style, std::vector<Pt> points, bool twin = false);

}  // namespace datagen
