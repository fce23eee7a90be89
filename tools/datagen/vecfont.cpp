/*
 * Turns characters into Cairo paths from a table of stroke strings on a 4 by 6 grid, then strokes
 * those paths in layers. FindStrokes looks a character up in the table. GlyphPath parses that
 * character's polylines into move_to and line_to calls, with scaling and slant. TextPath lays
 * successive glyphs out at a fixed advance, and TextWidth measures the same layout. DrawStyledText
 * centres the text and strokes the same path up to four times: an optional blurred glow, a wide
 * outline, the gradient core, and an optional shine clipped to the upper part.
 */
#include "tools/datagen/vecfont.h"

#include <cstdlib>
#include <cstring>

namespace datagen {

namespace {

// One table row pairs a character with its strokes. Coordinates may be fractional, such as 1.5 or
// 0.8, because strtod parses them.
struct GlyphStrokes {
  char Ch;
  const char* Strokes;  // polylines "x,y x,y ..." separated by '|'
};

// Chamfered corners (one unit) give the letters their machine look.
const GlyphStrokes Glyphs[] = {
    {'A', "0,6 0,1.5 1.5,0 2.5,0 4,1.5 4,6|0,3.5 4,3.5"},
    {'B', "0,0 3,0 4,1 4,2 3,3 0,3|3,3 4,4 4,5 3,6 0,6 0,0"},
    {'C', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
    {'D', "0,0 3,0 4,1 4,5 3,6 0,6 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'J', "4,0 4,5 3,6 1,6 0,5"},
    {'K', "0,0 0,6|4,0 1,3 0,3|1,3 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.5,4.5 4,6"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', "0,0 0,2.5 2,6 4,2.5 4,0"},
    {'W', "0,0 0,6 2,3.5 4,6 4,0"},
    {'X', "0,0 0,1 4,5 4,6|4,0 4,1 0,5 0,6"},
    {'Y', "0,0 0,1 2,3 4,1 4,0|2,3 2,6"},
    {'Z', "0,0 4,0 4,1 0,5 0,6 4,6"},
    {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|3,1.5 1,4.5"},
    {'1', "0.8,1.2 2,0 2,6|0.8,6 3.2,6"},
    {'2', "0,1 1,0 3,0 4,1 4,2.5 0,5 0,6 4,6"},
    {'3', "0,1 1,0 3,0 4,1 4,2 3,3 1.5,3|3,3 4,4 4,5 3,6 1,6 0,5"},
    {'4', "3,6 3,0 0,4 0,4.5 4,4.5"},
    {'5', "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6"},
    {'6', "3.5,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
    {'7', "0,1 0,0 4,0 4,1 2,4 2,6"},
    {'8', "1,0 3,0 4,1 4,2 3,3 1,3 0,2 0,1 1,0|1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3"},
    {'9', "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 0.5,6"},
    {'!', "2,0 2,4|2,5.7 2,6"},
    {'\'', "2.2,0 1.6,1.8"},
    {'*', "2,1 2,5|0.3,2 3.7,4|3.7,2 0.3,4"},
    {',', "2.2,5.2 2.2,6 1.5,6.9"},
    {'.', "2,5.7 2,6"},
    {'/', "4,0 0,6"},
    {'?', "0,1 1,0 3,0 4,1 4,2 2,3.5 2,4|2,5.7 2,6"},
    {'-', "0.5,3 3.5,3"},
    {'+', "2,1.5 2,4.5|0.5,3 3.5,3"},
    {':', "2,1.7 2,2|2,4.7 2,5"},
};

// Scans the table in order and returns the first match. Characters not in the table, such as
// lower-case letters or a space, give nullptr.
const char* FindStrokes(char ch) {
  for (const auto& g : Glyphs)
    if (g.Ch == ch) return g.Strokes;
  return nullptr;
}

}  // namespace

// Reads the stroke string in one pass. A '|' makes the next point start a new subpath, and spaces
// separate points. Each point is two strtod numbers joined by one comma. The result is appended to
// whatever path cr already holds; nothing is stroked here.
bool GlyphPath(cairo_t* cr, char ch, double x, double y, double unitX, double unitY, double slant) {
  const char* s = FindStrokes(ch);
  if (!s) return false;
  bool start = true;
  while (*s) {
    if (*s == '|') {
      start = true;
      s++;
      continue;
    }
    if (*s == ' ') {
      s++;
      continue;
    }
    char* end = nullptr;
    double gx = std::strtod(s, &end);
    // Skips exactly one character, the comma, so the format allows no spaces around it.
    s = end + 1;  // the comma
    double gy = std::strtod(s, &end);
    s = end;
    // The lean pivots on grid row 3. With slant 0.15 and both units 4, a top point (gy = 0) moves
    // right by 3 * 0.15 * 4 = 1.8 px, row 3 stays put, and the bottom row (gy = 6) moves left by
    // 1.8 px.
    double px = x + gx * unitX + (3.0 - gy) * slant * unitY;
    double py = y + gy * unitY;
    // The first point of the string, and the first after each '|', starts a new subpath, so
    // separate strokes are never joined by a line.
    if (start) cairo_move_to(cr, px, py);
    else cairo_line_to(cr, px, py);
    start = false;
  }
  return true;
}

// Glyph i's grid origin is at x + i * advance * unit. A character without strokes, such as a
// space, draws nothing but still takes its slot. Horizontal spacing always uses unit; only the
// vertical scale takes unitY.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, double unit, double advance,
              double slant, double unitY) {
  if (unitY <= 0) unitY = unit;
  for (size_t i = 0; i < text.size(); i++) GlyphPath(cr, text[i], x + i * advance * unit, y, unit, unitY, slant);
}

// Counts n - 1 advances plus the 4-unit width of the last glyph, so there is no trailing gap. For
// example, "AB" at unit 4 and advance 5.5 gives (1 * 5.5 + 4) * 4 = 38 px. The slant's lean is not
// included.
double TextWidth(const std::string& text, double unit, double advance) {
  if (text.empty()) return 0;
  return ((text.size() - 1) * advance + 4) * unit;
}

void DrawStyledText(Canvas& c, const std::string& text, double cx, double cy, const TextStyle& st) {
  cairo_t* cr = c.Cr;
  // Uses the same fallback as TextPath, so the box height and the drawn path agree.
  double unitY = st.UnitY > 0 ? st.UnitY : st.Unit;
  double w = TextWidth(text, st.Unit, st.Advance);
  double h = 6 * unitY;
  // Top-left corner of the unslanted text box, where h is the 6-unit glyph height.
  double x = cx - w / 2, y = cy - h / 2;
  // Rebuilds the whole path on the given context, because each cairo_stroke consumes the current
  // path.
  auto path = [&](cairo_t* target) {
    cairo_new_path(target);
    TextPath(target, text, x, y, st.Unit, st.Advance, st.Slant, unitY);
  };
  // The save/restore pair keeps the cap, join, miter limit, width and source changes off the
  // caller's canvas.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  // Joins sharper than the limit allows are bevelled instead of mitred, which keeps long spikes
  // off sharp apexes such as those in V or M.
  cairo_set_miter_limit(cr, 2.0);
  if (st.GlowAlpha > 0) {
    // The glow callback is called before the outline and core are drawn. Its line is 4 px wider
    // than the outline's.
    BlurredLayer(c, st.GlowRadius, st.GlowAlpha, [&](cairo_t* g) {
      cairo_set_line_cap(g, CAIRO_LINE_CAP_SQUARE);
      path(g);
      cairo_set_line_width(g, st.Stroke + st.OutlineWidth * 2 + 4);
      SetColour(g, st.GlowColour);
      cairo_stroke(g);
    });
  }
  path(cr);
  // The outline is drawn first, at Stroke + 2 * OutlineWidth. The core then covers its middle,
  // leaving OutlineWidth visible on each side: with the defaults, 4 + 6 = 10 px, which shows 3 px
  // per side.
  cairo_set_line_width(cr, st.Stroke + st.OutlineWidth * 2);
  SetColour(cr, st.Outline);
  cairo_stroke(cr);
  path(cr);
  cairo_set_line_width(cr, st.Stroke);
  // The vertical gradient spans the glyph height plus half a stroke above and below. It starts at
  // Top mixed with white at 0.3, holds Top to 0.45, switches to Bottom at 0.55, and ends at Bottom
  // scaled by 0.8.
  LinearFill(cr, 0, y - st.Stroke / 2, 0, y + h + st.Stroke / 2,
             {{0, Mix(st.Top, Hex(0xFFFFFF), 0.3)}, {0.45, st.Top}, {0.55, st.Bottom}, {1, Scale(st.Bottom, 0.8)}});
  cairo_stroke(cr);
  // At the minimum Stroke of 3, the highlight is already only 0.9 px wide.
  if (st.Shine && st.Stroke >= 3) {
    // A thin highlight on the upper half of each stroke.
    cairo_save(cr);
    // The clip keeps the top 45% of the box plus one stroke above it. It is widened 20 px on each
    // side.
    cairo_rectangle(cr, x - 20, y - st.Stroke, w + 40, h * 0.45 + st.Stroke);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The highlight path is shifted up and left by 12% of the stroke, which is 0.48 px at Stroke
    // 4.
    TextPath(cr, text, x - st.Stroke * 0.12, y - st.Stroke * 0.12, st.Unit, st.Advance, st.Slant, unitY);
    cairo_set_line_width(cr, st.Stroke * 0.3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
    // Drops the clip before the outer restore.
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace datagen
