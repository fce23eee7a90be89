// Pictures of the screens after a run that the listed pictures leave out:
// the ranking's icon of EVE, which has no seven-frame sheet to take frame 3 of.
#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// EVE level and a little smaller than in play, in a soft gold halo, so it
// sits in the ranking row like the other ships' frame 3.
void DrawEveRankingIcon(Canvas& c) {
  cairo_t* cr = c.Cr;
  cairo_translate(cr, c.Width / 2.0, c.Height / 2.0);
  Glow(cr, 0, 0, 30, Hex(0xFFD870), 0.28);
  CraftPose pose;
  pose.Scale = 0.9;
  DrawCraft(cr, ShipDesignOfType(4), ShipPaletteOfType(4), pose);
}

}  // namespace

void AddScreenExtraPictures(PictureList& list) {
  list.push_back({"rank_icon_eve.png", 64, 64, DrawEveRankingIcon});
}

}  // namespace datagen
