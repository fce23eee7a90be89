// The game's lettering: a stroke font on a 4 x 6 grid (chamfered, blocky),
// used for the bitmap fonts and for every banner and logo. Drawing our own
// letters keeps the pictures the same whatever fonts a machine has.
#pragma once

#include <string>

#include "tools/datagen/canvas.h"

namespace datagen {

// Grid units: a glyph spans x 0..4 and y 0..6; the advance is 5.5 units.
constexpr double GlyphAdvance = 5.5;

// Appends the strokes of `ch` (upper-case letters, digits, ! ' * , . / ? - + : and blank)
// with the grid point (gx, gy) at x + gx * unitX - gy * slant * unitY, y + gy * unitY.
// Returns false for a character without strokes.
bool GlyphPath(cairo_t* cr, char ch, double x, double y, double unitX, double unitY, double slant = 0);
// The whole text, left edge at x, top at y.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, double unit,
              double advance = GlyphAdvance, double slant = 0, double unitY = 0);
double TextWidth(const std::string& text, double unit, double advance = GlyphAdvance);

struct TextStyle {
  double Unit = 4;          // pixels per grid unit
  double UnitY = 0;         // vertical unit when not equal to Unit
  double Stroke = 4;        // stroke width of the letters
  double Advance = GlyphAdvance;
  double Slant = 0.15;      // italic lean
  Rgb Top = {1, 1, 1};      // letter gradient, top to bottom
  Rgb Bottom = {0.5, 0.7, 1};
  Rgb Outline = {0.05, 0.08, 0.2};
  double OutlineWidth = 3;  // extra width of the outline on each side
  Rgb GlowColour = {0.3, 0.6, 1};
  double GlowAlpha = 0;     // soft glow behind the letters
  int GlowRadius = 6;
  bool Shine = true;        // thin light line along the upper half
};

// Draws the text centred on (cx, cy).
void DrawStyledText(Canvas& c, const std::string& text, double cx, double cy, const TextStyle& style);

}  // namespace datagen
