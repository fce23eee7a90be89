// The shared debris of deaths and breaks, piece by piece: every piece's start
// point, heading and speed against the debris forms, with the random draws
// replayed in their order from the generator's state before the call.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bullet_fixture.h"
#include "core/enemy_debris.h"
#include "emission_fixture.h"

namespace {
using namespace bullet_test;
using emission_test::Replay;

// A piece as the debris forms give it.
struct Piece {
  int Type;
  double X, Y;
  double Angle, Speed;
  int Value;   // 1 for the pieces spawned with a value, else 0
};

// The live effects of `type` in list order (equal priorities keep spawn order).
std::vector<const Effect*> EffectsOf(int type) {
  std::vector<const Effect*> out;
  EffectList.ForEachAlive([&](Effect& fx) {
    if (fx.Type == type) out.push_back(&fx);
  });
  return out;
}

// RandomUpTo(n) - RandomUpTo(n) over |n|; nothing drawn and 0 when that is 0.
int Spread(Replay& r, int n) {
  n = std::abs(n);
  return n == 0 ? 0 : r.Rr(n);
}

void ExpectPieces(const std::vector<const Effect*>& got, const std::vector<Piece>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    SCOPED_TRACE(::testing::Message() << "piece " << i);
    const Effect* fx = got[i];
    const Piece& w = want[i];
    EXPECT_EQ(fx->Type, w.Type);
    EXPECT_NEAR(fx->PosX, w.X, 1e-9);
    EXPECT_NEAR(fx->PosY, w.Y, 1e-9);
    EXPECT_EQ(fx->Angle, w.Angle);
    EXPECT_NEAR(fx->VelX, emission_test::Cos(w.Angle) * w.Speed, 1e-12);
    EXPECT_NEAR(fx->VelY, emission_test::Sin(w.Angle) * w.Speed, 1e-12);
    EXPECT_EQ(fx->EffectArg, w.Value);
    EXPECT_EQ(fx->EffectTarget, 0);
  }
}

// The generator's state now, and a check that a replay ended where the call did.
RandomState Now() {
  RandomState s;
  GetRandomState(&s);
  return s;
}

bool SameState(const RandomState& a, const RandomState& b) {
  return a.Index == b.Index && std::memcmp(a.Words, b.Words, sizeof a.Words) == 0;
}

class DebrisPieces : public WorldTest {};

// Explosion debris: a base angle, then for 0, 120 and 240 a speed, a turn, a
// y offset and an x offset; heading base + the step + the turn, speed s / 10
// + 0.5. A spread of 0 is the small kinds' ring: all three from the centre.
TEST_F(DebrisPieces, ExplosionDebrisThrowsThreePiecesAThirdOfATurnApart) {
  struct Case {
    double X, Y;
    int SpreadX, SpreadY;
  };
  const Case cases[] = {
      {300, 200, 75, 80},    // a quarter of 300 x 320
      {250, 150, 0, 0},      // the ring of a small death
      {200, 300, 106, 80},   // a third of 320 x 240
      {180, 90, -30, 7},     // the spreads are taken as sizes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.SpreadX << " x " << c.SpreadY);
    ResetWorld();
    SeedRandom(c.SpreadX * 7 + 5);
    const RandomState before = Now();
    SpawnDebrisBurst(c.X, c.Y, c.SpreadX, c.SpreadY);
    const RandomState after = Now();
    std::vector<Piece> want;
    Replay r(before);
    const int base = r.Up(120);
    for (int o = 0; o <= 240; o += 120) {
      const int s = r.Up(40);
      const int j = r.Up(30);
      const int dy = Spread(r, c.SpreadY);
      const int dx = Spread(r, c.SpreadX);
      want.push_back({19, c.X + dx, c.Y + dy, static_cast<double>(o + j + base), s / 10.0 + 0.5, 0});
    }
    EXPECT_TRUE(SameState(Now(), after));
    ExpectPieces(EffectsOf(19), want);
  }
}

// Final debris: a speed, a heading (anywhere, or at the stage-5 boss's end
// 270 +- 80), a y offset, an x offset; speed s x 0.25, carrying the value 1.
TEST_F(DebrisPieces, FinalDebrisPiecesFlyFromARandomPointOfTheBody) {
  struct Case {
    double X, Y;
    int SpreadX, SpreadY;
    bool Upward;
    int Pieces;
  };
  const Case cases[] = {
      {300, 200, 150, 160, false, 20},   // half of 300 x 320
      {320, 240, 0, 100, false, 6},      // no x spread: no draws for it
      {330, 210, 200, 200, true, 30},
      {100, 50, -56, 72, false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.SpreadX << " x " << c.SpreadY
                                      << (c.Upward ? " upward" : ""));
    ResetWorld();
    SeedRandom(c.SpreadY * 3 + 1);
    const RandomState before = Now();
    for (int i = 0; i < c.Pieces; i++) SpawnDebrisPiece(c.X, c.Y, c.SpreadX, c.SpreadY, c.Upward);
    const RandomState after = Now();
    std::vector<Piece> want;
    Replay r(before);
    for (int i = 0; i < c.Pieces; i++) {
      const int s = r.Up(20);
      int heading;
      if (c.Upward) {
        heading = 270 + r.Rr(80);
      } else {
        heading = r.Up(360);
      }
      const int dy = Spread(r, c.SpreadY);
      const int dx = Spread(r, c.SpreadX);
      want.push_back({19, c.X + dx, c.Y + dy, static_cast<double>(heading), s * 0.25, 1});
    }
    EXPECT_TRUE(SameState(Now(), after));
    ExpectPieces(EffectsOf(19), want);
  }
}

// Wreckage of the boss breaks: a speed, a heading, then a reach and a
// direction in tens of degrees for y, then for x; the piece starts at
// (x + rx cos(10 ax), y + ry sin(10 ay)).
TEST_F(DebrisPieces, WreckPiecesStartWithinNineteenPixelsInWholeTensOfDegrees) {
  struct Anchor {
    double X, Y;
  };
  const struct {
    std::vector<Anchor> Anchors;   // one piece at each, in turn
    int Passes;
  } cases[] = {
      {{{220, 160}, {420, 160}}, 30},
      {{{320, 120}, {260, 180}, {380, 180}, {320, 60}}, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Anchors.size());
    ResetWorld();
    SeedRandom(77);
    const RandomState before = Now();
    for (int p = 0; p < c.Passes; p++) {
      for (const Anchor& a : c.Anchors) SpawnWreckPiece(a.X, a.Y);
    }
    const RandomState after = Now();
    std::vector<Piece> want;
    Replay r(before);
    for (int p = 0; p < c.Passes; p++) {
      for (const Anchor& a : c.Anchors) {
        const int s = r.Up(20);
        const int heading = r.Up(360);
        const int ry = r.Up(20);
        const int ay = r.Up(36);
        const int rx = r.Up(20);
        const int ax = r.Up(36);
        want.push_back({19, a.X + rx * emission_test::Cos(10 * ax),
                        a.Y + ry * emission_test::Sin(10 * ay), static_cast<double>(heading),
                        s * 0.25, 1});
      }
    }
    EXPECT_TRUE(SameState(Now(), after));
    ExpectPieces(EffectsOf(19), want);
  }
}

// One beat of a death: an explosion at a random point within |w/2 - 40| and
// |h/2 - 30| (x drawn first), heading 90 at speed 1, then explosion debris
// over the size divided by the divisor.
TEST_F(DebrisPieces, DeathBeatsBlowUpARandomPointOfTheBodyThenThrowDebris) {
  struct Case {
    int Width, Height;
    int Blast;
    double X, Y;
    int Divisor;
  };
  const Case cases[] = {
      {300, 320, 24, 320, 150, 4},   // within 110 and 130; debris over 75 and 80
      {320, 240, 25, 300, 200, 3},   // within 120 and 90; debris over 106 and 80
      {80, 60, 21, 250, 100, 4},     // no room for the blast to move
      {40, 20, 22, 210, 330, 4},     // smaller than the margins: within 20 and 20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Width << " x " << c.Height << " / " << c.Divisor);
    ResetWorld();
    Enemy* e = AddBareEnemy(c.X, c.Y);
    e->Width = c.Width;
    e->Height = c.Height;
    SeedRandom(c.Width + c.Height);
    const RandomState before = Now();
    SpawnDeathBurst(e, c.Blast, c.X, c.Y, c.Divisor);
    const RandomState after = Now();
    std::vector<Piece> blast, debris;
    Replay r(before);
    const int dx = Spread(r, c.Width / 2 - 40);
    const int dy = Spread(r, c.Height / 2 - 30);
    blast.push_back({c.Blast, c.X + dx, c.Y + dy, 90.0, 1.0, 0});
    const int base = r.Up(120);
    for (int o = 0; o <= 240; o += 120) {
      const int s = r.Up(40);
      const int j = r.Up(30);
      const int py = Spread(r, c.Height / c.Divisor);
      const int px = Spread(r, c.Width / c.Divisor);
      debris.push_back({19, c.X + px, c.Y + py, static_cast<double>(o + j + base), s / 10.0 + 0.5, 0});
    }
    EXPECT_TRUE(SameState(Now(), after));
    ExpectPieces(EffectsOf(c.Blast), blast);
    ExpectPieces(EffectsOf(19), debris);
    EXPECT_EQ(EffectList.Count(), 4u);
  }
}

}  // namespace
