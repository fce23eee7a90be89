// Shared pieces of the late-stage, boss and shot pictures: machine detail,
// designs drawn centred with their shadows, gun heads, energy shapes and the
// colours of stages 3 to 5.
#pragma once

#include <cstdint>

#include "tools/datagen/craft.h"

namespace datagen {

// Colours: each stage's enemies stand out against its background.
extern const Palette DuskSteel;     // stage 3 (dusky clouds): light steel, orange trim
extern const Palette DuskCrimson;   // stage 3 bosses
extern const Palette SeaRaider;     // stage 4 (sea and base): sand, red trim
extern const Palette SeaHazard;     // stage 4 bosses: olive grey, hazard yellow
extern const Palette VoidIvory;     // stage 5 (space): ivory, magenta trim
extern const Palette VoidGunmetal;  // stage 5 bosses
extern const Palette Seraph;        // the extra boss: white, cyan light

// Vents, hatches and stripes on a grid over the right half (mirrored).
void AddPanelDetail(CraftDesign& d, uint64_t seed, double x0, double y0, double x1, double y1,
                    int count);

// A design drawn about the picture's centre (plus an offset), nose at
// `heading` degrees (0 right, 90 down, 270 up as designed).
void DrawDesign(Canvas& c, const CraftDesign& d, const Palette& p, double heading = 270,
                double scale = 1, double dx = 0, double dy = 0);
// A design's soft black silhouette about the current origin, for shadows.
void CraftSilhouette(Canvas& c, const CraftDesign& d, const CraftPose& pose, double alpha, int blur);
// Its soft silhouette, for the shadow pictures.
void DrawDesignShadow(Canvas& c, const CraftDesign& d, double heading = 270, double scale = 1,
                      double dx = 0, double dy = 0, int blur = 4);

// A gun head pointing up (-y): a housing of `radius` with barrels reaching
// `reach` from the pivot, `barrels` of them spread by `spread` across.
CraftDesign GunHead(double radius, double reach, int barrels, double spread);
// A fixed ring mount that gun heads sit on.
CraftDesign GunMount(double radius);

// A soft pulse of light with a white heart.
void LightCore(cairo_t* cr, double x, double y, double radius, Rgb colour, double strength = 1);
// Glowing vents along a line, for engines and energy seams.
void GlowSeam(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour,
              double alpha = 0.9);

}  // namespace datagen
