// Which pictures the mid-bosses, the bosses and their parts and children
// draw, in which order, with which frame, place, scale, turn, opacity and
// tint, by phase and state, read from the platform's record of draw calls on
// the generated data set. The stage-4 boss has its own look test.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bullet_fixture.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/stage_state.h"
#include "look_support.h"

namespace look_test {
namespace {

class BossLook : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    // The world is cleared only after the base setup has run, and again before the base teardown,
    // so every test starts and ends on a freshly reset world.
    bullet_test::ResetWorld();
  }
  void TearDown() override {
    bullet_test::ResetWorld();
    LookTest::TearDown();
  }
};

// Every row's enemy stands at (300.7, 200.4) with tint 3 (hit flash) and a
// draw counter of 27, so (c div 2) mod 2 = 1, (c div 4) mod 4 = 2,
// (c div 4) mod 12 = 6, (c div 8) mod 4 = 3; its animation frame is 5.
// Its points: part i of the first set at (150.3 + 7 i, 100.6 + 5 i), of the
// second at (160.2 + 7 i, 110.8 + 5 i), of the third at (170.9 + 7 i,
// 120.1 + 5 i); anchor k at (200.8 + 11 k, 150.9 + 13 k).
const double X = 300.7, Y = 200.4;
// The draw counter each row starts with: 27 div 2 = 13, which is odd, 27 div 4 = 6 and 27 div 8 =
// 3. These give the frames named in the comment above. Rows whose draw advances the counter expect
// C + 1 afterwards.
const int C = 27;
double PX(int i) { return 150.3 + 7 * i; }
double PY(int i) { return 100.6 + 5 * i; }
double P2X(int i) { return 160.2 + 7 * i; }
double P2Y(int i) { return 110.8 + 5 * i; }
double P3X(int i) { return 170.9 + 7 * i; }
double P3Y(int i) { return 120.1 + 5 * i; }
double AX(int k) { return 200.8 + 11 * k; }
double AY(int k) { return 150.9 + 13 * k; }
// Positions are compared as whole pixels, so expectations truncate toward zero: T(300.7) = 300,
// and T(89.99) = 89, not 90.
int T(double v) { return static_cast<int>(v); }
// Uses the single-precision degree factor named below, which is slightly off the exact value.
// Because of that, a sine at a multiple of 180 degrees is a tiny nonzero number rather than
// exactly 0, and its sign can move a truncated pixel by one row.
double SinDeg(double d) { return std::sin(d * 0.01745329238474369); }

// Through the enemy sprite at the row's tint.
Want S(int picture, int frame, double x, double y, double scale = 1.0, double degrees = 0.0,
       int tint = 3) {
  // Expected draw through the enemy sprite path: the place is truncated, the turn is given in
  // degrees, and the tint defaults to 3 to match the TintState that RunRows sets.
  return Tinted(Rot(picture, frame, T(x), T(y), scale, degrees), tint);
}
// Drawn directly, untinted.
Want P(int picture, int frame, double x, double y, double scale = 1.0, int opacity = 255) {
  // Expected direct draw: the place is truncated, there is no turn and no tint, and only the
  // opacity can vary, defaulting to 255.
  return Rot(picture, frame, T(x), T(y), scale, 0.0, opacity);
}

// One expectation: RunRows builds the common enemy, applies Set on top so it can override Phase,
// TintState and so on, then compares the logged calls with Calls.
struct Row {
  std::string Name;
  int Kind;
  std::function<void(Enemy&)> Set;
  std::vector<Want> Calls;
  // When set, ExpectLastCalls matches only the final calls, so the calls drawn before them may be
  // anything.
  bool TailOnly = false;    // only the last calls are this row's business
  // A value of -1 skips the frame check. The orb rings use 2, meaning their draw leaves
  // AnimationFrame at 2.
  int FrameAfter = -1;      // the animation frame the draw leaves, when it sets one
  // The default C means the draw must leave the counter unchanged. Rows for kinds that animate on
  // draw expect C + 1, or the counter they set plus one.
  int CounterAfter = C;     // the draw counter after the draw
};

std::vector<Row> MidbossRows() {
  std::vector<Row> rows;
  auto none = [](Enemy&) {};
  // With the no-op Set, the enemy keeps the defaults from RunRows: phase 1, tint 3, counter 27.
  rows.push_back({"100 stage-1 mid-boss", 100, none, {S(PicEmy100, 0, X, Y)}});
  const int podPictures[] = {PicEmy101, PicEmy102, PicEmy103};
  for (int slot = 0; slot < 3; slot++) {
    rows.push_back({"101 part, slot " + std::to_string(slot), 101,
                    [slot](Enemy& e) { e.Param1 = slot; }, {S(podPictures[slot], 0, X, Y)}});
  }
  // Slots 0 to 2 each pick a picture from podPictures; slot 3 is outside that set and must produce
  // no draw call at all.
  rows.push_back({"101 part, another slot: nothing", 101, [](Enemy& e) { e.Param1 = 3; }, {}});
  {
    // Counter 1: bob 2 sin 60; turret frame trunc(100.9 / 14) = 7.
    const double b = 2 * SinDeg(60);
    // Counter 1 becomes 2 after the draw, hence CounterAfter 2. The shadow sits 40 below the
    // bobbing body, untinted at opacity 155.
    rows.push_back({"110 stage-2 mid-boss", 110,
                    [](Enemy& e) {
                      e.AnimationCounter = 1;
                      e.TurretAngle[1] = 100.9;
                    },
                    {P(PicEmy110_1, 0, X, Y + b + 40, 1.0, 155), S(PicEmy110, 0, X, Y + b),
                     S(PicEmy110_p, 7, X, Y + b)},
                    false, -1, 2});
    // The turret frame is trunc(180 / 14) = trunc(12.86) = 12, the frame this row's name calls the
    // last.
    rows.push_back({"110 stage-2 mid-boss, turret at 180: the last frame", 110,
                    [](Enemy& e) {
                      e.AnimationCounter = 1;
                      e.TurretAngle[1] = 180;
                    },
                    {P(PicEmy110_1, 0, X, Y + b + 40, 1.0, 155), S(PicEmy110, 0, X, Y + b),
                     S(PicEmy110_p, 12, X, Y + b)},
                    false, -1, 2});
  }
  // Standing at the left station (170, 90): on every third counter the bob's
  // sine is a whisker off 0, and its sign (by the single-precision degree
  // factor) decides the pixel row of body, shadow and turret.
  for (int counter : {3, 6, 9, 12}) {
    // At counters 3, 6, 9 and 12 the angle is 180, 360, 540 and 720 degrees. The sign of this
    // near-zero b decides whether 90 + b truncates to 90 or to 89.
    const double b = 2 * SinDeg(60 * counter);
    // Each counter runs as its own row and must come back incremented by one.
    rows.push_back({"110 stage-2 mid-boss at a station, counter " + std::to_string(counter), 110,
                    [counter](Enemy& e) {
                      e.PosX = 170;
                      e.PosY = 90;
                      e.AnimationCounter = counter;
                      e.TurretAngle[1] = 100.9;
                    },
                    {P(PicEmy110_1, 0, 170, 90 + b + 40, 1.0, 155), S(PicEmy110, 0, 170, 90 + b),
                     S(PicEmy110_p, 7, 170, 90 + b)},
                    false, -1, counter + 1});
  }
  // The stage-3 mid-boss with pods in slots 2, 3 and 6: burn marks for the
  // empty slots 1, 5, 7 and 8 (slot 4 leaves none).
  rows.push_back({"120 stage-3 mid-boss, pods 2, 3 and 6 left", 120,
                  [](Enemy& e) {
                    // Each pod is a separate bare enemy, linked into the boss's Child array at its
                    // slot. Only its Kind and Param1 matter here; its place is not part of the
                    // expectation.
                    for (int slot : {2, 3, 6}) {
                      Enemy* pod = bullet_test::AddBareEnemy(100, 100);
                      pod->Kind = 121;
                      pod->Param1 = slot;
                      e.Child[slot] = EnemyRef::To(pod);
                    }
                  },
                  {S(PicEmy120, 0, X, Y), P(PicAto2, 0, X - 120, Y - 20, 1.0),
                   P(PicAto2, 0, X - 88, Y + 68, 0.6), P(PicAto2, 0, X + 36, Y + 120, 0.6),
                   P(PicAto2, 0, X + 88, Y + 68, 0.6)}});
  // Compared with the row above, an empty boss also draws the marks at (X + 120, Y - 20) and (X -
  // 36, Y + 120): six marks instead of four.
  rows.push_back({"120 stage-3 mid-boss, no pods left", 120, none,
                  {S(PicEmy120, 0, X, Y), P(PicAto2, 0, X - 120, Y - 20, 1.0),
                   P(PicAto2, 0, X + 120, Y - 20, 1.0), P(PicAto2, 0, X - 88, Y + 68, 0.6),
                   P(PicAto2, 0, X - 36, Y + 120, 0.6), P(PicAto2, 0, X + 36, Y + 120, 0.6),
                   P(PicAto2, 0, X + 88, Y + 68, 0.6)}});
  // Slot to picture and scale for the stage-3 pods, e.g. slot 5 draws PicEmy121_3 at 0.75. Slots 6
  // and 7 are not covered by a row.
  const struct {
    int Slot, Picture;
    double Scale;
  } pods[] = {{1, PicEmy121_2, 0.6}, {2, PicEmy121_2, 0.6}, {3, PicEmy121_1, 1.0},
              {4, PicEmy121_1, 1.0}, {5, PicEmy121_3, 0.75}, {8, PicEmy121_3, 0.75},
              {9, PicEmy121_3, 0.75}};
  for (const auto& p : pods) {
    const int slot = p.Slot;
    rows.push_back({"121 pod, slot " + std::to_string(slot), 121,
                    [slot](Enemy& e) { e.Param1 = slot; },
                    {S(p.Picture, 0, X, Y, p.Scale)}});
  }
  // The stage-4 mid-boss: its shadow, each unit's shadow and unit, the two
  // flames (frame 1), the body.
  auto stage4 = [](bool dying) {
    // The boss shadow sits 80 below the body at quarter scale and opacity 155; each of anchors 1
    // to 8 adds a shadow and a half-scale unit.
    std::vector<Want> w = {P(PicEmy130_kage, 0, X, Y + 80, 0.25, 155)};
    if (!dying) {
      for (int k = 1; k <= 8; k++) {
        w.push_back(P(PicEmy130_unit_kage, 0, AX(k), AY(k) + 80, 0.25, 155));
        w.push_back(S(PicEmy130_unit, 0, AX(k), AY(k), 0.5, 0, dying ? 2 : 3));
      }
    }
    w.push_back(P(PicBack_fire, 1, X + 40, Y - 48, 1.0, 200));
    w.push_back(P(PicBack_fire, 1, X - 40, Y - 48, 1.0, 200));
    w.push_back(S(PicEmy130, 0, X, Y, 0.75, 0, dying ? 2 : 3));
    return w;
  };
  // The stage-4 mid-boss advances its counter on draw, 27 becoming 28.
  rows.push_back({"130 stage-4 mid-boss", 130, none, stage4(false), false, -1, C + 1});
  rows.push_back({"130 stage-4 mid-boss dying: no units", 130,
                  [](Enemy& e) {
                    // Phase 10 drops the units. TintState 2 is expected to carry through to the
                    // tinted body call.
                    e.Phase = 10;
                    e.TintState = 2;
                  },
                  stage4(true), false, -1, C + 1});
  {
    // The stage-5 mid-boss draws three chains of eight links, one from each part set, interleaved
    // by index. Then come the pieces at anchors 1 and 2, anchor 0, the body 24 above its place,
    // and anchors 3 and 4.
    std::vector<Want> w;
    for (int k = 0; k < 8; k++) {
      w.push_back(S(PicEmy140_link, 0, PX(k), PY(k)));
      w.push_back(S(PicEmy140_link, 0, P2X(k), P2Y(k)));
      w.push_back(S(PicEmy140_link, 0, P3X(k), P3Y(k)));
    }
    w.push_back(S(PicEmy140_2, 0, AX(1), AY(1)));
    w.push_back(S(PicEmy140_2, 0, AX(2), AY(2)));
    w.push_back(S(PicEmy140_1, 0, AX(0), AY(0)));
    w.push_back(S(PicEmy140, 0, X, Y - 24));
    w.push_back(S(PicEmy140_3, 0, AX(3), AY(3)));
    w.push_back(S(PicEmy140_4, 0, AX(4), AY(4)));
    rows.push_back({"140 stage-5 mid-boss", 140, none, w});
  }
  return rows;
}

std::vector<Row> BossRows() {
  std::vector<Row> rows;
  // Stage 1: the flames (frame 1) at +-68, the body, the side parts by phase.
  auto stage1 = [](int phase) {
    std::vector<Want> w = {P(PicEmy_st1boss_fire, 1, X - 68, Y + 120),
                           P(PicEmy_st1boss_fire, 1, X + 68, Y + 120),
                           S(PicEmy_st1boss_main, 0, X, Y)};
    if (phase <= 1) {
      w.push_back(S(PicEmy_st1boss_parts1_l, 0, X - 100, Y + 20));
      w.push_back(S(PicEmy_st1boss_parts1_r, 0, X + 100, Y + 20));
    } else {
      w.push_back(S(PicEmy_st1boss_parts2_l, 0, X - 130 + PX(0), Y + 20));
      w.push_back(S(PicEmy_st1boss_parts2_r, 0, X + 130 + PX(1), Y + 20));
    }
    return w;
  };
  // Phase 0 is checked too, and must draw like phase 1.
  for (int phase : {0, 1, 2, 3}) {
    rows.push_back({"200 stage-1 boss, phase " + std::to_string(phase), 200,
                    [phase](Enemy& e) { e.Phase = phase; }, stage1(phase), false, -1, C + 1});
  }
  rows.push_back({"201 preform at its scale", 201, [](Enemy& e) { e.Scale = 0.65; },
                  {S(PicEmy_st1boss_main_pre, 0, X, Y, 0.65)}});
  {
    std::vector<Want> w;
    // The ring draws nine orbs at 0.7 × 0.5 = 0.35 scale, using the frame 1 it is given, and its
    // draw must leave AnimationFrame at 2.
    for (int i = 0; i < 9; i++) w.push_back(P(PicEb14, 1, PX(i), PY(i), 0.7 * 0.5));
    rows.push_back({"202 part ring: nine orbs at half its scale", 202,
                    [](Enemy& e) {
                      e.Scale = 0.7;
                      e.AnimationFrame = 1;
                    },
                    w, false, 2, C + 1});
  }
  {
    // Counter 1: shake 2 sin 80, pulse 1 + 0.02 sin 5; turrets 123.4 / 10,
    // 200.9 / 15 and 14.9 / 15.
    const double w = 2 * SinDeg(80);
    const double s = 1 + 0.02 * SinDeg(5);
    // Turret frames are angle / 10 for the first turret and angle / 15 for the other two,
    // truncated: 123.4 gives 12, 200.9 gives 13, 14.9 gives 0.
    rows.push_back({"210 stage-2 boss", 210,
                    [](Enemy& e) {
                      e.AnimationCounter = 1;
                      e.TurretAngle[0] = 123.4;
                      e.TurretAngle[1] = 200.9;
                      e.TurretAngle[2] = 14.9;
                    },
                    {P(PicEmy210_3, 0, X, Y + w + 20, s, 155), S(PicEmy210_1, 0, X, Y + w, s),
                     S(PicEmy210, 0, X, Y + w), S(PicEmy210_p, 12, AX(0), AY(0) + w),
                     S(PicEmy210_p1, 13, AX(1), AY(1) + w), S(PicEmy210_p1, 0, AX(2), AY(2) + w)},
                    false, -1, 2});
    // The upper bounds: 359 / 10 gives 35, 359 / 15 gives 23, and 345 / 15 is exactly 23.
    rows.push_back({"210 stage-2 boss, turrets at their last frames", 210,
                    [](Enemy& e) {
                      e.AnimationCounter = 1;
                      e.TurretAngle[0] = 359;
                      e.TurretAngle[1] = 359;
                      e.TurretAngle[2] = 345;
                    },
                    {P(PicEmy210_3, 0, X, Y + w + 20, s, 155), S(PicEmy210_1, 0, X, Y + w, s),
                     S(PicEmy210, 0, X, Y + w), S(PicEmy210_p, 35, AX(0), AY(0) + w),
                     S(PicEmy210_p1, 23, AX(1), AY(1) + w), S(PicEmy210_p1, 23, AX(2), AY(2) + w)},
                    false, -1, 2});
  }
  // Stage 3: the body by phase (its flames are left to their own test);
  // the frame |(c div 4) mod 9| = 6.
  for (int phase : {1, 2, 4}) {
    // Only the body call at the end is checked. It switches to PicEmy220_2 after phase 1, and the
    // draw stores frame 6 = (27 div 4) mod 9.
    rows.push_back({"220 stage-3 boss body, phase " + std::to_string(phase), 220,
                    [phase](Enemy& e) { e.Phase = phase; },
                    {S(phase <= 1 ? PicEmy220 : PicEmy220_2, 0, X, Y)}, true, 6, C + 1});
  }
  // The drone draws with frame 5, the one already stored, and then leaves frame 6 for the next
  // draw.
  rows.push_back({"221 drone: the frame the last draw chose, turned by its facing", 221,
                  [](Enemy& e) { e.Facing = 123.0; }, {S(PicEmy221, 5, X, Y, 1.0, 123.0)}, false,
                  6, C + 1});
  // Stage 5 by phase and step.
  auto firstForm = [](bool lower, bool arms) {
    std::vector<Want> w;
    // The lower piece is drawn untinted, before the tinted body and arms.
    if (lower) w.push_back(P(PicEmy240_lower, 0, AX(0), AY(0)));
    w.push_back(S(PicEmy240_body, 0, AX(2), AY(2)));
    if (arms) {
      w.push_back(S(PicEmy240_arm_l, 0, AX(3), AY(3)));
      w.push_back(S(PicEmy240_arm_r, 0, AX(4), AY(4)));
      w.push_back(S(PicEmy240_upper, 0, AX(1), AY(1)));
    }
    return w;
  };
  // The stage-5 scale is set on the enemy, and only the second-form calls are expected to use it.
  const double s2 = 0.8;
  const std::vector<Want> secondForm = {
      S(PicEmy240_core, 3, AX(7), AY(7), s2), S(PicEmy240_claw_l, 0, AX(5), AY(5), s2),
      S(PicEmy240_claw_r, 0, AX(6), AY(6), s2), S(PicEmy240_body2, 0, AX(2), AY(2), s2)};
  // Phases 1 and 2 include the lower piece, phases 3 to 5 drop it, and phase 6 drops the arms.
  // From phase 6 step 30 on, the second form is drawn.
  const struct {
    int Phase, Step;
    std::vector<Want> Calls;
  } stage5[] = {{1, 0, firstForm(true, true)},   {2, 50, firstForm(true, true)},
                {3, 0, firstForm(false, true)},  {5, 40, firstForm(false, true)},
                {6, 29, firstForm(false, false)}, {6, 30, secondForm},
                {7, 0, secondForm},              {10, 0, secondForm}};
  for (const auto& r : stage5) {
    const int phase = r.Phase, step = r.Step;
    rows.push_back({"240 stage-5 boss, phase " + std::to_string(phase) + " step " +
                        std::to_string(step),
                    240,
                    [phase, step, s2](Enemy& e) {
                      e.Phase = phase;
                      e.SequencerStep = step;
                      e.Scale = s2;
                    },
                    r.Calls, false, -1, C + 1});
  }
  {
    std::vector<Want> w;
    for (int i = 0; i < 12; i++) w.push_back(P(PicEb14, 1, PX(i), PY(i), 0.5));
    rows.push_back({"241 orb ring: twelve orbs", 241, [](Enemy& e) { e.AnimationFrame = 1; }, w,
                    false, 2, C + 1});
  }
  // The extra boss, spread 40.
  const double spread = 40;
  // The halves sit ±spread from the centre, and Set writes the same 40 into AnchorX[0].
  auto halves = [spread]() {
    return std::vector<Want>{S(PicEmy250_half_l, 0, X - spread, Y),
                             S(PicEmy250_half_r, 0, X + spread, Y)};
  };
  const Want body = S(PicEmy250, 3, X, Y);
  const Want aura = P(PicEmy250_aura, 2, X, Y);
  const Want shield = P(PicEmy250_shield, 0, X, Y, 0.9, 155);
  struct Extra {
    std::string Name;
    int Phase, Charge, Invincible;
    std::vector<Want> Calls;
  };
  std::vector<Want> wings;
  {
    // m = (8 sin 27 + 8) / 10 ≈ 1.163 scales each wing segment's wave. Segment i uses frame i and
    // steps 3 pixels across.
    const double m = (8 * SinDeg(C) + 8) / 10;
    for (int i = 0; i < 40; i++) {
      wings.push_back(P(PicEmy250_wing_r1, i, X + 32 + 3 * i, Y + 36 + m * i * SinDeg(2 * i + 8 * C),
                        1.5));
      wings.push_back(P(PicEmy250_wing_l1, i, X - 152 + 3 * i,
                        Y + 36 + m * (40 - i) * SinDeg(2 * i - 8 * C + 90), 1.5));
    }
  }
  auto join = [](std::vector<std::vector<Want>> parts) {
    std::vector<Want> w;
    for (auto& p : parts) w.insert(w.end(), p.begin(), p.end());
    return w;
  };
  // In phase 1 the wings show at charge 20 but not at 15. Phase 2 with the timer running draws no
  // shield; phases 6, 7 and 10 draw the aura in place of the halves and wings.
  const Extra extras[] = {
      {"phase 1, wings folded", 1, 15, 0, join({halves(), {body}})},
      {"phase 1, wings out", 1, 20, 0, join({wings, halves(), {body}})},
      {"phase 1, wings out, shielded", 1, 20, 30, join({wings, halves(), {body, shield}})},
      {"phase 2, invincible: no shield", 2, 0, 30, join({halves(), {body}})},
      {"phase 3, shielded", 3, 0, 30, join({halves(), {body, shield}})},
      {"phase 6: aura, no halves or wings", 6, 20, 30, {aura, body}},
      {"phase 7, shielded", 7, 20, 30, {aura, body, shield}},
      {"phase 10", 10, 0, 30, {aura, body}},
  };
  for (const Extra& x : extras) {
    const int phase = x.Phase, charge = x.Charge, inv = x.Invincible;
    rows.push_back({"250 extra boss, " + x.Name, 250,
                    [=](Enemy& e) {
                      e.Phase = phase;
                      e.ChargeState = charge;
                      e.AnchorX[0] = spread;
                      e.ShieldScale = 0.9;
                      // InvincibleTimer is a global, so RunRows sets it back to 0 after every row.
                      InvincibleTimer = inv;
                    },
                    x.Calls, false, -1, C + 1});
  }
  rows.push_back({"251 emitter at its scale", 251, [](Enemy& e) { e.Scale = 0.35; },
                  {P(PicEb14, 2, X, Y, 0.35)}, false, -1, C + 1});
  rows.push_back({"252 mine turned by its facing", 252, [](Enemy& e) { e.Facing = 33.0; },
                  {S(PicEmy221, 6, X, Y, 1.0, 33.0)}, false, -1, C + 1});
  {
    std::vector<Want> w;
    for (int k = 0; k < 24; k++) {
      // The turret draws 24 points from each of the first two part sets, in pairs, at 0.2 scale
      // with its Alpha as opacity.
      w.push_back(P(PicEb14, 2, PX(k), PY(k), 0.2, 120));
      w.push_back(P(PicEb14, 2, P2X(k), P2Y(k), 0.2, 120));
    }
    rows.push_back({"253 turret: both ellipses at its fade", 253, [](Enemy& e) { e.Alpha = 120; },
                    w, false, -1, C + 1});
  }
  return rows;
}

// Each row starts from a reset world with one bare enemy, given the shared values and then the
// row's own Set. Its draw is then logged and checked, along with the counter, the frame and the
// restored state.
void RunRows(const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    bullet_test::ResetWorld();
    Enemy* e = bullet_test::AddBareEnemy(X, Y);
    e->Kind = r.Kind;
    e->Phase = 1;
    e->TintState = 3;
    e->AnimationCounter = C;
    e->AnimationFrame = 5;
    e->GaugeTimer = 0;
    // The first two part sets are filled for 36 entries, the third set and the anchors for 16. The
    // rows index at most part 23 and anchor 8.
    for (int i = 0; i < 36; i++) {
      e->PartX[i] = PX(i);
      e->PartY[i] = PY(i);
      e->Part2X[i] = P2X(i);
      e->Part2Y[i] = P2Y(i);
    }
    for (int i = 0; i < 16; i++) {
      e->Part3X[i] = P3X(i);
      e->Part3Y[i] = P3Y(i);
      e->AnchorX[i] = AX(i);
      e->AnchorY[i] = AY(i);
    }
    r.Set(*e);
    // Logging starts only after the setup, so only the calls made by DrawEnemy are compared.
    StartCallLog();
    DrawEnemy(e);
    if (r.TailOnly) {
      ExpectLastCalls(r.Calls);
    } else {
      ExpectCalls(r.Calls);
    }
    EXPECT_EQ(e->AnimationCounter, r.CounterAfter);
    if (r.FrameAfter >= 0) {
      EXPECT_EQ(e->AnimationFrame, r.FrameAfter);
    }
    ExpectStateRestored();
    InvincibleTimer = 0;
  }
}

TEST_F(BossLook, MidbossesAndBossesDrawTheirPicturesByPhase) {
  // The picture and frame pairs the rows depend on are checked with ExpectLoadedAndDistinct before
  // any row runs.
  ExpectLoadedAndDistinct({{PicEmy100, 0}, {PicEmy101, 0}, {PicEmy102, 0}, {PicEmy103, 0},
                           {PicEmy110, 0}, {PicEmy110_1, 0}, {PicEmy110_p, 7},
                           {PicEmy110_p, 12}, {PicEmy_st1boss_main, 0},
                           {PicEmy_st1boss_parts1_l, 0}, {PicEmy_st1boss_parts1_r, 0},
                           {PicEmy_st1boss_parts2_l, 0}, {PicEmy_st1boss_parts2_r, 0},
                           {PicEmy_st1boss_fire, 0}, {PicEmy_st1boss_fire, 1},
                           {PicEmy_st1boss_main_pre, 0}, {PicEmy210, 0}, {PicEmy210_1, 0},
                           {PicEmy210_3, 0}, {PicEmy210_p, 12}, {PicEmy210_p1, 13},
                           {PicEb14, 1}, {PicEb14, 2}, {PicAto2, 0}});
  // Mid-boss rows run first, then boss rows. Each row resets the world itself.
  RunRows(MidbossRows());
  RunRows(BossRows());
}

}  // namespace
}  // namespace look_test
