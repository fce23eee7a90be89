// The bitmap fonts: 16 x 16 glyph cells drawn from the stroke font.
// font3.png and font4.png: 'A'..'Z' on row 0, '0'..'9' and ! ' * , . / ? on
// row 1; font2.png: the ten digits in one row.
#include <string>

#include "tools/datagen/groups.h"
#include "tools/datagen/vecfont.h"

namespace datagen {

namespace {

struct FontLook {
  Rgb Top, Bottom, Outline;
  double UnitX;  // pixels per grid unit across
};

// One glyph in the 16 x 16 cell whose top-left is (x, y). Strokes are 2 pixels
// wide on pixel boundaries, so the letters stay crisp; a 1-pixel outline
// keeps them readable over any background.
void DrawCellGlyph(cairo_t* cr, char ch, double x, double y, const FontLook& look) {
  double ux = look.UnitX;
  double left = x + 8 - 2 * ux;  // the 4-unit glyph centred in the cell
  auto path = [&]() {
    cairo_new_path(cr);
    GlyphPath(cr, ch, left, y + 2, ux, 2.0);
  };
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, 2.0);
  path();
  cairo_set_line_width(cr, 4);
  SetColour(cr, look.Outline, 0.9);
  cairo_stroke(cr);
  path();
  cairo_set_line_width(cr, 2);
  LinearFill(cr, 0, y + 1, 0, y + 15,
             {{0, Mix(look.Top, Hex(0xFFFFFF), 0.5)}, {0.45, look.Top}, {0.6, look.Bottom}, {1, Scale(look.Bottom, 0.75)}});
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawGlyphSheet(Canvas& c, const FontLook& look) {
  for (int i = 0; i < 26; i++) DrawCellGlyph(c.Cr, static_cast<char>('A' + i), 16 * i, 0, look);
  for (int i = 0; i < 10; i++) DrawCellGlyph(c.Cr, static_cast<char>('0' + i), 16 * i, 16, look);
  const std::string signs = "!'*,./?";
  for (size_t i = 0; i < signs.size(); i++) DrawCellGlyph(c.Cr, signs[i], 160 + 16 * i, 16, look);
}

}  // namespace

void AddFontPictures(PictureList& list) {
  list.push_back({"font3.png", 416, 32, [](Canvas& c) {
                    DrawGlyphSheet(c, {Hex(0xFFFFFF), Hex(0x9FD8FF), Hex(0x061030), 2.0});
                  }});
  list.push_back({"font4.png", 416, 32, [](Canvas& c) {
                    DrawGlyphSheet(c, {Hex(0xFFF070), Hex(0xFF8A20), Hex(0x2A0C00), 2.0});
                  }});
  list.push_back({"font2.png", 160, 16, [](Canvas& c) {
                    FontLook look{Hex(0xFFFFB0), Hex(0x7CFF60), Hex(0x002010), 2.25};
                    for (int i = 0; i < 10; i++) DrawCellGlyph(c.Cr, static_cast<char>('0' + i), 16 * i, 0, look);
                  }});
}

}  // namespace datagen
