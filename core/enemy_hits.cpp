// Enemy hit rectangles and player-shot hits. Each kind's rectangles are rows
// of one table: a rectangle index, the point it is laid around, its edges
// relative to that point and the phase or parameter it holds for.
#include "core/enemy_hits.h"

#include "core/enemy_kind_table.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/player_shot.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

// The point a rectangle is laid around.
enum RectOrigin { AtCentre, AtAnchor, AtPart };

// When a row applies.
enum RectWhen {
  // Most conditions come in pairs that split at one value (up to 1 and from 2, and so on), so of
  // two rows conditioned by such a pair exactly one applies in any phase.
  Always,
  P1Zero, P1NotZero, P1One, P1Two,
  PhaseUpTo1, PhaseFrom2,
  PhaseUpTo3, PhaseFrom4,
  PhaseUpTo5, PhaseFrom6,
  PhaseIs7,
};

struct HitRectRow {
  int Kind;
  int Rect;          // first rectangle written
  // Row {130, 2, 7, Always, AtAnchor, 2, ...} writes rectangles 2 to 8 around anchors 2 to 8, each
  // 64 by 64.
  int Repeat;        // rows for rectangles Rect.. and points Index.. (1 = just one)
  RectWhen When;
  RectOrigin Origin;
  int Index;         // anchor or part point
  // A cleared rectangle matters because a rectangle that no applying row writes keeps its last
  // values; Present then skips the zeros.
  bool Clear;        // writes 0 into the rectangle (a part the kind no longer has)
  double Left, Right, Top, Bottom;   // relative to the point
};

// Box lays a rectangle around PosX, PosY: Box(2, 1, -64, -32, -16, 16) for an enemy at (200, 100)
// writes left 136, right 168, top 84, bottom 116.
constexpr HitRectRow Box(int kind, int rect, double l, double r, double t, double b,
                         RectWhen when = Always) {
  return {kind, rect, 1, when, AtCentre, 0, false, l, r, t, b};
}
constexpr HitRectRow AnchorBox(int kind, int rect, int k, double l, double r, double t, double b,
                               RectWhen when = Always) {
  return {kind, rect, 1, when, AtAnchor, k, false, l, r, t, b};
}
constexpr HitRectRow PartBox(int kind, int rect, int k, double l, double r, double t, double b,
                             RectWhen when = Always) {
  return {kind, rect, 1, when, AtPart, k, false, l, r, t, b};
}
constexpr HitRectRow NoBox(int kind, int rect, RectWhen when) {
  return {kind, rect, 1, when, AtCentre, 0, true, 0, 0, 0, 0};
}

// clang-format off
const HitRectRow HitRectRows[] = {
  Box(0, 0, -32, 32, -32, 32), Box(1, 0, -32, 32, -32, 32), Box(7, 0, -32, 32, -32, 32),
  Box(8, 0, -32, 32, -32, 32), Box(16, 0, -32, 32, -32, 32), Box(21, 0, -32, 32, -32, 32),
  Box(320, 0, -32, 32, -32, 32),
  Box(2, 0, -32, 32, -28, 28), Box(2, 1, -64, -32, -16, 16), Box(2, 2, 32, 64, -16, 16),
  Box(3, 0, -40, 40, -20, 60),
  Box(4, 0, -28, 28, -28, 28),
  Box(5, 0, -80, 64, -64, 48, P1Zero), Box(5, 1, 64, 96, -80, 16, P1Zero),
  Box(5, 0, -64, 80, -64, 48, P1NotZero), Box(5, 1, -96, -64, -80, 16, P1NotZero),
  Box(6, 0, -32, 32, -32, 32), Box(6, 1, -64, -32, -28, 12), Box(6, 2, 32, 64, -28, 12),
  Box(9, 0, -32, 32, -40, 16), PartBox(9, 1, 0, -24, 24, -32, 32),
  PartBox(9, 2, 1, -24, 48, -16, 32), PartBox(9, 3, 2, -48, 24, -16, 32),
  Box(22, 0, -32, 32, -40, 16), PartBox(22, 1, 0, -24, 24, -32, 32),
  PartBox(22, 2, 1, -24, 48, -16, 32), PartBox(22, 3, 2, -48, 24, -16, 32),
  Box(10, 0, -56, 56, -72, 72),
  Box(11, 0, -56, 56, -48, 48),
  Box(12, 0, -40, 40, -32, 32), Box(13, 0, -40, 40, -32, 32),
  Box(14, 0, -120, 120, -56, 8), Box(14, 1, -36, 36, 12, 76),
  Box(15, 0, -48, 48, -8, 24), Box(15, 1, -64, 64, -36, -4),
  Box(17, 0, -56, 56, -68, 28),
  Box(18, 0, -56, 56, -28, 4), Box(18, 1, -32, 32, -24, 24),
  Box(19, 0, -16, 16, -16, 16),
  Box(20, 0, -60, 60, -32, 32),
  Box(23, 0, -72, 72, -172, -28),
  AnchorBox(24, 0, 0, -80, 80, -64, 64),
  Box(25, 0, -40, 40, -48, 48), Box(25, 1, -96, -48, -64, -16), Box(25, 2, 48, 96, -64, -16),
  Box(26, 0, -24, 24, -24, 24), Box(34, 0, -24, 24, -24, 24),
  Box(27, 0, -40, 40, -40, 40),
  Box(28, 0, -120, 120, -64, 16), Box(28, 1, -120, -88, 24, 56), Box(28, 2, 88, 120, 24, 56),
  Box(28, 3, -20, 20, 16, 64),
  Box(29, 0, -16, 16, -32, 32), Box(29, 1, -56, -8, 0, 48), Box(29, 2, 8, 56, 0, 48),
  Box(30, 0, -64, 64, -60, 60),
  Box(30, 1, -104, -40, 24, 88, P1Zero), Box(30, 2, 32, 96, -96, 32, P1Zero),
  Box(30, 1, 40, 104, 24, 88, P1NotZero), Box(30, 2, -96, -32, -96, 32, P1NotZero),
  Box(31, 0, -12, 12, -32, 32), AnchorBox(31, 1, 0, -20, 40, 8, 32),
  AnchorBox(31, 2, 1, -40, 20, 8, 32),
  Box(32, 0, -48, 48, -32, 32), Box(32, 1, -88, 88, -64, -16),
  AnchorBox(32, 2, 0, -64, -16, -24, 24), AnchorBox(32, 3, 1, 16, 64, -24, 24),
  Box(32, 4, -24, 24, 16, 64),
  Box(33, 0, -56, 56, -232, -88),
  Box(100, 0, -64, 64, -40, 40), Box(100, 1, -32, 32, 16, 80),
  Box(101, 0, -72, 32, -48, 16, P1Zero), Box(101, 1, 0, 32, 24, 56, P1Zero),
  Box(101, 0, 8, 32, -48, 16, P1One), Box(101, 1, -32, 0, 24, 56, P1One),
  Box(101, 0, -140, 140, -32, 48, P1Two),
  Box(110, 0, -120, 120, -40, 40), Box(110, 1, -40, 40, 32, 96),
  PartBox(120, 0, 0, -40, 40, -60, 20),
  Box(130, 0, -40, 40, -32, 32), AnchorBox(130, 1, 1, -16, 16, -16, 16),
  {130, 2, 7, Always, AtAnchor, 2, false, -32, 32, -32, 32},
  Box(200, 0, -80, 80, -28, 68),
  Box(200, 1, -132, -68, -4, 52, PhaseUpTo1), Box(200, 2, -168, -128, 46, 66, PhaseUpTo1),
  Box(200, 3, 68, 132, -4, 52, PhaseUpTo1), Box(200, 4, 128, 168, 46, 66, PhaseUpTo1),
  Box(200, 1, -176, -80, -32, 64, PhaseFrom2), Box(200, 3, 80, 176, -32, 64, PhaseFrom2),
  NoBox(200, 2, PhaseFrom2), NoBox(200, 4, PhaseFrom2),
  Box(210, 0, -110, 110, -100, 100),
  Box(220, 0, -80, 80, -28, 68, PhaseUpTo1), Box(220, 1, -132, -68, 20, 76, PhaseUpTo1),
  Box(220, 2, -168, -128, 70, 90, PhaseUpTo1), Box(220, 3, 68, 132, 20, 76, PhaseUpTo1),
  Box(220, 4, 128, 168, 70, 90, PhaseUpTo1),
  Box(220, 0, -48, 48, -28, 68, PhaseFrom2), Box(220, 1, -112, -48, 36, 68, PhaseFrom2),
  NoBox(220, 2, PhaseFrom2), Box(220, 3, 48, 112, 36, 68, PhaseFrom2),
  Box(220, 4, -16, 16, -68, -22, PhaseFrom2),
  Box(221, 0, -8, 8, -8, 8), Box(252, 0, -8, 8, -8, 8),
  Box(230, 0, -56, 56, -56, 56), AnchorBox(230, 1, 1, -8, 40, -64, 32),
  AnchorBox(230, 2, 2, -40, 8, -64, 32), AnchorBox(230, 3, 3, -48, 48, -36, 36),
  AnchorBox(230, 4, 4, -24, 8, -16, 16, PhaseUpTo3), AnchorBox(230, 5, 5, -8, 24, -16, 16, PhaseUpTo3),
  NoBox(230, 4, PhaseFrom4), NoBox(230, 5, PhaseFrom4),
  AnchorBox(240, 0, 1, -120, 120, -36, 36, PhaseUpTo5),
  AnchorBox(240, 1, 1, -172, -100, -28, 68, PhaseUpTo5),
  AnchorBox(240, 2, 1, 100, 172, -28, 68, PhaseUpTo5),
  AnchorBox(240, 4, 3, -40, 40, -56, 40, PhaseUpTo5),
  AnchorBox(240, 5, 4, -40, 40, -56, 40, PhaseUpTo5),
  NoBox(240, 0, PhaseFrom6), NoBox(240, 1, PhaseFrom6), NoBox(240, 2, PhaseFrom6),
  NoBox(240, 4, PhaseFrom6), NoBox(240, 5, PhaseFrom6),
  AnchorBox(240, 3, 2, -64, 64, -56, 56),
  AnchorBox(240, 6, 5, -80, 0, -48, 32, PhaseIs7), AnchorBox(240, 7, 6, 0, 80, -48, 32, PhaseIs7),
  {241, 0, 12, Always, AtPart, 0, false, -12, 12, -12, 12},
  Box(250, 0, -32, 32, -24, 24),
  Box(250, 1, 8, 56, 0, 32, PhaseUpTo5), Box(250, 2, -56, -8, 0, 32, PhaseUpTo5),
  NoBox(250, 1, PhaseFrom6), NoBox(250, 2, PhaseFrom6),
  Box(251, 0, -38, 38, -38, 38),
  Box(400, 0, -32, 32, -2, 2), Box(410, 0, -32, 32, -2, 2),
};
// clang-format on

bool RowApplies(const HitRectRow& row, const Enemy* e) {
  switch (row.When) {
    case Always: return true;
    case P1Zero: return e->Param1 == 0;
    case P1NotZero: return e->Param1 != 0;
    case P1One: return e->Param1 == 1;
    case P1Two: return e->Param1 == 2;
    case PhaseUpTo1: return e->Phase <= 1;
    case PhaseFrom2: return e->Phase >= 2;
    case PhaseUpTo3: return e->Phase <= 3;
    case PhaseFrom4: return e->Phase >= 4;
    case PhaseUpTo5: return e->Phase <= 5;
    case PhaseFrom6: return e->Phase >= 6;
    case PhaseIs7: return e->Phase == 7;
  }
  // A When value outside the enum applies to nothing.
  return false;
}

void WriteRow(const HitRectRow& row, Enemy* e) {
  for (int n = 0; n < row.Repeat; n++) {
    const int r = row.Rect + n;
    // An index outside 0..EnemyHitRects-1 is skipped, so a Repeat that runs past the array writes
    // only the rectangles that exist.
    if (r < 0 || r >= EnemyHitRects) continue;
    if (row.Clear) {
      e->HitLeft[r] = e->HitRight[r] = e->HitTop[r] = e->HitBottom[r] = 0.0;
      continue;
    }
    double x = e->PosX, y = e->PosY;
    // The point index moves with n, so a repeated row pairs rectangle Rect + n with point Index +
    // n.
    const int k = row.Index + n;
    if (row.Origin == AtAnchor) {
      x = e->AnchorX[k];
      y = e->AnchorY[k];
    } else if (row.Origin == AtPart) {
      x = e->PartX[k];
      y = e->PartY[k];
    }
    e->HitLeft[r] = x + row.Left;
    e->HitRight[r] = x + row.Right;
    e->HitTop[r] = y + row.Top;
    e->HitBottom[r] = y + row.Bottom;
  }
}

// A rectangle with a coordinate of exactly 0 counts as absent.
bool Present(double l, double t, double r, double b) {
  // Any one edge at exactly 0 marks the rectangle absent, which is the value NoBox writes.
  return l != 0 && t != 0 && r != 0 && b != 0;
}

// The first present rectangle of the enemy that the shot overlaps strictly, or -1.
int FirstOverlap(const Enemy* e, const PlayerShot& s) {
  // A shot whose own box is absent hits nothing.
  if (!Present(s.HitLeft, s.HitTop, s.HitRight, s.HitBottom)) return -1;
  int count = e->HitRectCount;
  if (count > EnemyHitRects) count = EnemyHitRects;
  for (int i = 0; i < count; i++) {
    if (!Present(e->HitLeft[i], e->HitTop[i], e->HitRight[i], e->HitBottom[i])) continue;
    // The comparisons are strict: a shot whose right edge equals a rectangle's left edge does not
    // touch it.
    if (s.HitRight > e->HitLeft[i] && e->HitRight[i] > s.HitLeft && s.HitBottom > e->HitTop[i] &&
        e->HitBottom[i] > s.HitTop) {
      return i;
    }
  }
  return -1;
}

// Kinds too light to stop a laser.
bool LetsLasersThrough(int kind) {
  return kind == 1 || kind == 4 || kind == 7 || kind == 8 || kind == 19;
}

// What the shot does when it hits.
void ReactToHit(PlayerShot* s, Enemy* e, int life) {
  // Four outcomes: beam kinds 6, 17 and 40 only restart BeamHitTimer and go on; kinds 11, 12, 32,
  // 37 and 42 pass through unchanged; lasers may set HitFlag and go on; every other kind, 22 and
  // 24 included, is destroyed.
  switch (s->ShotKind) {
    case 6: case 17: case 40:
      BeamHitTimer = 10;
      return;
    case 11: case 12: case 32: case 37: case 42:
      return;
    case 13: case 15: case 33: case 38:
      // The flag is set only when the remaining life still covers another hit of the same Damage
      // and the kind is heavy enough; the laser itself goes on either way.
      if (life >= s->Damage && !LetsLasersThrough(e->Kind)) s->HitFlag = 1;
      return;
    case 22: case 24:
      // The lock goes to the first enemy such a shot hits while no target is held; later hits
      // leave it alone.
      if (LockedTarget.Get() == nullptr) LockedTarget = EnemyRef::To(e);
      break;
    default:
      break;
  }
  DestroyPlayerShot(s);
  // The hit sound is left out in the ship select scene.
  if (CurrentScene != SceneShipSelect) PlaySoundEffect(SoundEHit);
}

}  // namespace

void LayoutEnemyHitRects(Enemy* e) {
  // A kind that lays out its own rectangles has no rows here.
  const EnemyKindRow& kind = EnemyKindRowOf(e->Kind);
  if (kind.LayoutHits != nullptr) {
    kind.LayoutHits(e);
    return;
  }
  // Rows are applied in table order, so of two applying rows for the same rectangle the later one
  // wins; kind 240 writes rectangle 3 after its phase rows.
  for (const HitRectRow& row : HitRectRows) {
    if (row.Kind == e->Kind && RowApplies(row, e)) WriteRow(row, e);
  }
}

void HitEnemyWithShots(Enemy* e) {
  if (e->Phase == PhaseDying) return;
  if (e->ShotCollisionMode == CollideNothing || e->ShotCollisionMode == CollideBodyOnly) return;
  const int p = PhaseIndex(e);
  for (PlayerShot* s = PlayerShotList.First(); s != nullptr; s = PlayerShotList.NextOf(s)) {
    // Kind 14 shots never touch enemies here, not even to be destroyed.
    if (s->ShotKind == 14) continue;
    // Every record of the list is tested, also a shot that an earlier enemy
    // or its own move has ended but no shot pass has freed yet: overlapping
    // enemies and parts each take the hit.
    if (FirstOverlap(e, *s) >= 0) {
      // CollideStopShots enemies stop shots without losing life and without draining or filling
      // either gauge.
      if (e->ShotCollisionMode != CollideStopShots) {
        e->PhaseLife[p] -= s->Damage;
        // The break gauge drains only while BurstActive is 1, by the same damage.
        if (BurstActive == 1) e->BreakGauge -= s->Damage;
        // GaugeTimer at 40 keeps the small life gauge drawn for the next 40 draws, since
        // DrawEnemyLifeGauge counts it down.
        e->GaugeTimer = 40;
        e->FlashTimer = 2;
        // A gain that would pass BurstGaugeFull stops at it: 5 short of full plus a gain of 10
        // gives full.
        BurstGauge = BurstGauge + s->GaugeGain > BurstGaugeFull ? BurstGaugeFull
                                                                : BurstGauge + s->GaugeGain;
      }
      ReactToHit(s, e, e->PhaseLife[p]);
    }
    // Checked after every shot, hit or not, so the break gauge never stays below 0.
    if (e->BreakGauge <= 0) e->BreakGauge = 0;
    // Once the phase life is spent the loop ends, so the shots after it in the list are left for
    // other enemies, and the gauge is hidden; the test also runs after a shot that missed, so an
    // enemy already at life 0 returns at the first shot.
    if (e->PhaseLife[p] <= 0) {
      e->GaugeTimer = 0;
      e->PhaseLife[p] = 0;
      return;
    }
  }
}

// Copies the first HitRectCount rectangles, at most EnemyHitRects, into the four caller arrays,
// which must each hold that many; absent rectangles are copied as they are.
void CopyEnemyHitRects(const Enemy* e, double* lefts, double* tops, double* rights,
                       double* bottoms) {
  int n = e->HitRectCount;
  if (n > EnemyHitRects) n = EnemyHitRects;
  for (int i = 0; i < n; i++) {
    lefts[i] = e->HitLeft[i];
    tops[i] = e->HitTop[i];
    rights[i] = e->HitRight[i];
    bottoms[i] = e->HitBottom[i];
  }
}
