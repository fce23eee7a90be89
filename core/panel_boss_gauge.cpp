// The boss gauge (kind 5): the owner's remaining life as stacked bars of 320
// pixels under a frame of 360 columns that unfolds from the left, and folds
// away once every phase's life is 0. It stands still while paused.
#include <cstdint>

#include "core/game_state.h"
#include "core/hud.h"
#include "core/panel.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

enum {
  GaugeOpening = 0, GaugeUnfolding = 10, GaugeShowing = 30, GaugeFolding = 40, GaugeClosing = 50,
};
enum { GaugeFillStep = 16 };
// A bar longer than every row together shows nothing more; the cap only keeps
// the sum of the bars inside an int.
constexpr int64_t BarCap = 1 << 24;

// Pixels of bar for a phase: life x 1000 / (max x 1000 / 320), in 64 bits so
// large lives do not overflow. A gone owner reads as no life at all.
int PhaseBar(const Enemy* owner, int k) {
  if (owner == nullptr) return 0;
  int64_t life = owner->PhaseLife[k];
  int64_t max = owner->PhaseMaxLife[k];
  if (life <= 0 || max <= 0) return 0;
  int64_t bar = life * 1000 / (max * 1000 / GaugeRowWidth);
  return static_cast<int>(bar < BarCap ? bar : BarCap);
}

bool OwnerHasLife(const Enemy* owner) {
  if (owner == nullptr) return false;
  int64_t sum = 0;
  for (int k = 0; k < EnemyPhases; k++) sum += owner->PhaseLife[k];
  return sum != 0;
}

}  // namespace

void UpdateBossGauge(GamePanel* p) {
  if (Paused == 1) return;
  switch (p->State) {
    case GaugeOpening:
      for (int i = 0; i < GaugeColumns; i++) {
        p->ColumnAlpha[i] = 0;
        p->ColumnHeight[i] = 5.0;
      }
      HudState.GaugeUp = 1;
      p->State = GaugeUnfolding;
      break;
    case GaugeUnfolding:
      for (int i = 0; i < GaugeColumns && i < p->Frame * 15; i++) {
        if (p->ColumnAlpha[i] < 255) {
          p->ColumnAlpha[i] += 25;
        } else {
          p->ColumnAlpha[i] = 255;
        }
        if (p->ColumnHeight[i] > 1.0) {
          p->ColumnHeight[i] -= 0.5;
        } else {
          p->ColumnHeight[i] = 1.0;
        }
      }
      p->Frame++;
      if (p->ColumnAlpha[GaugeColumns - 1] == 255 && p->ColumnHeight[GaugeColumns - 1] == 1.0) {
        p->Frame = 0;
        p->State = GaugeShowing;
      }
      break;
    case GaugeShowing: {
      const Enemy* owner = p->Owner.Get();
      int total = 0;
      for (int k = 0; k < GaugePhases; k++) {
        p->BarLength[k] = PhaseBar(owner, k);
        total += p->BarLength[k];
      }
      if (p->GaugeShown < total) {
        p->GaugeShown += GaugeFillStep;
      } else {
        p->GaugeShown = total;
      }
      if (!OwnerHasLife(owner)) p->State = GaugeFolding;
      break;
    }
    case GaugeFolding:
      p->GaugeShown = 0;
      for (int i = 0; i < GaugeColumns && i < p->Frame * 10; i++) {
        if (p->ColumnAlpha[i] > 0) {
          p->ColumnAlpha[i] -= 15;
        } else {
          p->ColumnAlpha[i] = 0;
        }
        if (p->ColumnHeight[i] < 10.0) {
          p->ColumnHeight[i] += 0.1;
        } else {
          p->ColumnHeight[i] = 10.0;
        }
      }
      p->Frame++;
      if (p->ColumnAlpha[GaugeColumns - 1] == 0) p->State = GaugeClosing;
      break;
    case GaugeClosing:
      HudState.GaugeUp = 0;
      p->Active = 0;
      break;
    default:
      break;
  }
}

void DrawBossGauge(GamePanel* p) {
  for (int k = 0; k < GaugeRows; k++) {
    if (p->GaugeShown > GaugeRowWidth * k) {
      DrawImageRegion(159, 20, 0, 0, p->GaugeShown - GaugeRowWidth * k, 12, ImageOf(PicBosslife, k),
                      1, 0, 0);
    }
  }
  for (int i = 0; i < GaugeColumns; i++) {
    double h = p->ColumnHeight[i];
    if (h == 0) continue;
    int top = static_cast<int>(32 - 16 * h);
    int bottom = static_cast<int>(32 + 16 * h);
    SetBlendMode(BlendAlpha, p->ColumnAlpha[i]);
    DrawImageQuad(i + 139, top, i + 140, top, i + 140, bottom, i + 139, bottom,
                  ImageOf(PicBosslife_waku, i), 1);
    SetBlendMode(BlendAlpha, 255);
  }
}
