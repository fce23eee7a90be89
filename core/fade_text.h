// The screen fade and the bitmap-font text layouts.
//
// Text: upper-case letters, digits and ! ' * , . / ? from the 16 x 16 glyph
// tables of core/resources.h. A character without a glyph draws nothing but
// keeps its place; ' ' and '_' are never drawn. Glyphs advance 12 pixels
// (16 in DigitGlyphs text). A null or empty text draws nothing.
#pragma once

struct ScreenFadeRecord {
  unsigned char FadeActive;  // stepping does nothing while 0
  int FadeDirection;         // 1 from the colour to clear, 0 from clear to the colour
  int FadeColour;            // 0 white, 1 black
  unsigned FadeColourValue;  // platform colour of the box, rewritten at every step
  int FadeStep;              // alpha change per frame
  int FadePhase;             // 0 not started, 1 running, 2 done
  int FadeAlpha;
};
extern ScreenFadeRecord ScreenFade;

// Sets up a fade; the next step starts it. Code waiting for it tests FadePhase == 2.
void StartScreenFade(int direction, int colour, int step, ScreenFadeRecord& fade = ScreenFade);
// All fields 0 (no fade, no box).
void ClearScreenFade(ScreenFadeRecord& fade = ScreenFade);
void StepScreenFade(ScreenFadeRecord& fade = ScreenFade);
// The fade's box over the play field, while the fade is active and its alpha above 0.
void DrawScreenFadeBox(const ScreenFadeRecord& fade = ScreenFade);

// The glyph of c in a 128-entry glyph table; 0 (nothing) for codes beyond it,
// such as the bytes of non-ASCII text.
int GlyphOf(const int* table, char c);

// x is play-field relative (screen x - 140), y the glyphs' top edge.
// Right end at x, or left end there when leftAligned; font 0 GlyphTable, other GlyphTable2.
void DrawTextRight(const char* text, int x, int y, int alpha, int leftAligned, int font);
// Centred on play-field x, top edge at y; font 0 GlyphTable, 1 GlyphTable2, other nothing.
void DrawTextCentred(const char* text, int x, int y, int alpha, int font);
// GlyphTable glyphs centred on their points at `scale`, right-aligned to play-field
// x (left-aligned when leftAligned), glyph centres on y; uses the opacity in force.
void DrawTextScaled(const char* text, int x, int y, int leftAligned, double scale);
// Centred on SCREEN x (no play-field offset), glyph centres on y. Mode 0 GlyphTable,
// 1 DigitGlyphs (16-pixel step), 2 GlyphTable2, other nothing.
void DrawTextCentredScaled(const char* text, int x, int y, int alpha, int mode, double scale);

// Screen x of glyph i of an n-character text in each layout (the top-left for
// the first two, the glyph centre for the scaled ones).
int TextRightGlyphX(int n, int i, int x, int leftAligned, int font);
int TextCentredGlyphX(int n, int i, int x);
int TextScaledGlyphX(int n, int i, int x, int leftAligned, double scale);
int TextCentredScaledGlyphX(int n, int i, int x, int mode, double scale);

// Row animation tables shared by the result and ranking screens.
extern double ViewRowZoom[50];
extern double ViewRowAlpha[50];
extern int ViewCounters[6];
// Sets both tables and the six counters to 0; those screens call it when they open.
void ResetViewTables();
