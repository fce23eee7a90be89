// Items: the spinning medal (50 numbered frames), the bomb and 1UP
// capsules, the treasure, and the medal colours.
#include <cmath>
#include <string>

#include "tools/datagen/groups.h"
#include "tools/datagen/vecfont.h"

namespace datagen {

namespace {

struct MedalMetal {
  Rgb Light, Mid, Dark;
};

const MedalMetal Gold = {Hex(0xFFF6B0), Hex(0xF0B820), Hex(0x7A4A00)};

// A medal turned about its upright axis by `turn` radians, centred at the origin.
void Medal(cairo_t* cr, double radius, double turn, const MedalMetal& m) {
  // The face's apparent width is cos(turn), floored at 0.06 so the scale below never reaches zero
  // edge-on; a negative cosine means the back is showing.
  double squash = std::cos(turn);
  double width = std::max(0.06, std::fabs(squash));
  bool back = squash < 0;
  // The rim's visible thickness is zero face-on and largest at a quarter turn: with radius 12 and
  // turn π/2 it is 12 × 0.18 = 2.16 pixels.
  double edge = radius * 0.18 * std::sin(std::fabs(turn));  // rim seen edge-on
  Glow(cr, 0, 0, radius * 1.35, m.Mid, 0.35);
  // The rim.
  cairo_save(cr);
  // Shifting the rim half its thickness to one side, chosen by the sign of the cosine, lets it
  // peek out from behind the face on that side.
  cairo_translate(cr, (squash >= 0 ? 1 : -1) * edge * 0.5, 0);
  cairo_scale(cr, radius * width + edge, radius);
  cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
  cairo_restore(cr);
  SetColour(cr, m.Dark);
  cairo_fill(cr);
  // The face.
  cairo_save(cr);
  cairo_scale(cr, radius * width, radius);
  cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
  cairo_restore(cr);
  LinearFill(cr, -radius, -radius, radius, radius, {{0, m.Light}, {0.45, m.Mid}, {1, m.Dark}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_scale(cr, width, 1.0);
  cairo_arc(cr, 0, 0, radius * 0.78, 0, 2 * Pi);
  cairo_set_line_width(cr, radius * 0.1);
  SetColour(cr, m.Dark, 0.7);
  cairo_stroke(cr);
  // The back gets a plain disc instead of the star. In the 50-frame spin, frames 13 to 37 have
  // turns between π/2 and 3π/2, so they show the back.
  if (back) {
    cairo_arc(cr, 0, 0, radius * 0.35, 0, 2 * Pi);
    SetColour(cr, m.Light, 0.9);
    cairo_fill(cr);
  } else {
    StarPath(cr, 0, 0, radius * 0.6, radius * 0.25, 5, 0);
    LinearFill(cr, 0, -radius * 0.6, 0, radius * 0.6, {{0, Hex(0xFFFFFF)}, {1, m.Light}});
    cairo_fill_preserve(cr);
    SetColour(cr, m.Dark);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A glint that crosses the face as it turns.
  double gx = -squash * radius * 0.45;
  Glow(cr, gx, -radius * 0.35, radius * 0.35, Hex(0xFFFFFF), 0.35 + 0.5 * width);
}

// A capsule item with a label: the bomb and the extra life.
void Capsule(Canvas& c, const std::string& label, Rgb colour, double unit) {
  cairo_t* cr = c.Cr;
  double w = c.Width, h = c.Height;
  Glow(cr, w / 2, h / 2, w / 2, colour, 0.45);
  // The body spans 22% to 78% of the height. Its corner radius of 0.28 h is half its height, so
  // the ends come out fully round.
  RoundRectPath(cr, 3, h * 0.22, w - 6, h * 0.56, h * 0.28);
  LinearFill(cr, 0, h * 0.22, 0, h * 0.78,
             {{0, Mix(colour, Hex(0xFFFFFF), 0.7)}, {0.45, colour}, {1, Scale(colour, 0.45)}});
  cairo_fill_preserve(cr);
  SetColour(cr, Scale(colour, 0.2));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A pale band near the top of the body serves as the highlight.
  RoundRectPath(cr, 6, h * 0.26, w - 12, h * 0.14, h * 0.07);
  SetColour(cr, Hex(0xFFFFFF), 0.45);
  cairo_fill(cr);
  // The caller passes the unit, so a label with more glyphs can be drawn smaller: 1.9 for "B"
  // against 1.15 for "1UP".
  TextStyle st;
  st.Unit = unit;
  st.Stroke = unit * 1.1;
  st.OutlineWidth = 1.2;
  st.Slant = 0;
  st.Top = Hex(0xFFFFFF);
  st.Bottom = Hex(0xFFF4A0);
  st.Outline = Scale(colour, 0.2);
  st.Shine = false;
  DrawStyledText(c, label, w / 2, h / 2 + 0.5, st);
}

void Treasure(Canvas& c) {
  cairo_t* cr = c.Cr;
  // The chest coordinates below are relative to the canvas centre, moved 4 pixels down. This
  // leaves room for the domed lid and the glow.
  cairo_translate(cr, c.Width / 2.0, c.Height / 2.0 + 4);
  Glow(cr, 0, -4, 30, Hex(0xFFD040), 0.45);
  // The chest.
  RoundRectPath(cr, -18, -4, 36, 18, 2);
  LinearFill(cr, 0, -4, 0, 14, {{0, Hex(0xB06A28)}, {1, Hex(0x5A300C)}});
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x2A1404));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The lid is a Bézier dome over the chest's top edge, closed back along that edge.
  cairo_move_to(cr, -18, -4);
  cairo_curve_to(cr, -18, -18, 18, -18, 18, -4);
  cairo_close_path(cr);
  LinearFill(cr, 0, -16, 0, -4, {{0, Hex(0xD08A40)}, {1, Hex(0x7A4414)}});
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x2A1404));
  cairo_stroke(cr);
  // Two bands at x = ±13 run from the lid's top down over the chest.
  for (double x : {-13.0, 13.0}) {
    cairo_rectangle(cr, x - 2, -15, 4, 29);
    SetColour(cr, Hex(0xF0C040));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, -3.5, -6, 7, 7);
  SetColour(cr, Hex(0xFFE070));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x604000));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Sparkle(cr, 12, -16, 9, 2, 0.2, Hex(0xFFF0A0), 1.0);
  Sparkle(cr, -15, -10, 6, 2, 0.5, Hex(0xFFFFFF), 0.9);
}

}  // namespace

void AddItemPictures(PictureList& list) {
  for (int k = 0; k < 50; k++) {
    // Frame k is turned k × 2π / 50 radians, 7.2 degrees per frame, so item/0.PNG through
    // item/49.PNG make one full turn.
    list.push_back({"item/" + std::to_string(k) + ".PNG", 32, 32, [k](Canvas& c) {
                      cairo_translate(c.Cr, 16, 16);
                      Medal(c.Cr, 12, k * 2 * Pi / 50, Gold);
                    }});
  }
  list.push_back({"bomb_item.png", 32, 32, [](Canvas& c) { Capsule(c, "B", Hex(0x20C050), 1.9); }});
  list.push_back({"1up.png", 32, 32, [](Canvas& c) { Capsule(c, "1UP", Hex(0xF03060), 1.15); }});
  list.push_back({"treasure.png", 64, 48, Treasure});
  const struct {
    const char* File;
    MedalMetal Metal;
  } medals[] = {
      {"medal_b.png", {Hex(0xF8C8A0), Hex(0xC07038), Hex(0x5A2A08)}},
      {"medal_s.png", {Hex(0xFFFFFF), Hex(0xB8C4D0), Hex(0x4A5460)}},
      {"medal_g.png", Gold},
      {"medal_pur.png", {Hex(0xF0C8FF), Hex(0xA040E0), Hex(0x40105A)}},
      {"medal_p.png", {Hex(0xFFFFFF), Hex(0xD8F0F8), Hex(0x6A8898)}},
  };
  for (const auto& m : medals) {
    // The colours are copied into the lambda because `medals` is a local array that is gone by the
    // time the picture is drawn.
    MedalMetal metal = m.Metal;
    list.push_back({m.File, 32, 32, [metal](Canvas& c) {
                      cairo_translate(c.Cr, 16, 16);
                      // Each medal picture uses the same fixed turn of 0.35 radians, so the rim
                      // and glint show.
                      Medal(c.Cr, 12, 0.35, metal);
                    }});
  }
}

}  // namespace datagen
