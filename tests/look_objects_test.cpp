// Which picture, frame, scale, turn and opacity each enemy bullet type, effect
// type and player shot kind draws with, read from the platform's record of
// draw calls on the generated data set. Each row puts one object in a state
// (some updates to move its frame on, then fixed values for the fields its
// draw reads) and lists the calls it must make.
#include <string>
#include <vector>

#include "core/effect.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/player_shot.h"
#include "look_support.h"
#include "shot_fixture.h"

namespace look_test {
namespace {

// Each test starts and ends with an empty shot world, layered on LookTest's loaded data set and
// started call log. The reset runs after the base SetUp and before the base TearDown.
class ObjectLook : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    shot_test::ResetShotWorld();
  }
  void TearDown() override {
    shot_test::ResetShotWorld();
    LookTest::TearDown();
  }
};

// ---- enemy bullets ----------------------------------------------------------------

enum ScaleUse { ScaleOne, ScaleOwn, ScaleHalf };
// The enum values index frameOf below, so RuleA, RuleB and RuleC must stay in the same order as
// its three entries.
enum FrameRule { RuleA, RuleB, RuleC };

// Each row checks one enemy bullet type, and for types 23 and 28 also the P1 values that switch
// the picture, against the single rotated draw it makes.
TEST_F(ObjectLook, EveryBulletTypeDrawsItsPictureFrameScaleAndTurn) {
  // Row gives one bullet's expected draw. P1 goes in as the seventh spawn argument. Picture and
  // Rule fix the handle and frame. Scale says whether the draw uses 1.0, the bullet's own Scale
  // (0.75 here) or a fixed 0.5. Turned says whether the draw uses Angle (33 degrees) or 0.
  struct Row {
    int Type;
    double P1;
    int Picture;
    FrameRule Rule;
    ScaleUse Scale;
    bool Turned;
  };
  const Row rows[] = {
      {0, 0, PicEb00, RuleA, ScaleOne, true},
      {1, 0, PicEb01, RuleA, ScaleOne, true},
      {2, 0, PicEb02, RuleB, ScaleOne, false},
      {3, 0, PicEb03, RuleB, ScaleOne, false},
      {4, 0, PicEb04, RuleB, ScaleOne, false},
      {5, 0, PicEb05, RuleA, ScaleOne, true},
      {6, 0, PicEb06, RuleA, ScaleOne, true},
      {7, 0, PicEb07, RuleA, ScaleOne, true},
      {8, 0, PicEb08, RuleA, ScaleOne, true},
      {9, 0, PicEb09, RuleA, ScaleOne, false},
      {10, 0, PicEb10, RuleA, ScaleOne, false},
      {11, 0, PicEb11, RuleA, ScaleOne, true},
      {12, 0, PicEb12, RuleB, ScaleOne, false},
      {13, 0, PicEb13, RuleB, ScaleOne, false},
      {14, 0, PicEb14, RuleA, ScaleOwn, false},
      {15, 0, PicEb12, RuleC, ScaleOne, false},
      {16, 0, PicEb14, RuleA, ScaleOwn, false},
      {17, 0, PicEb15, RuleA, ScaleOne, true},
      {18, 0, PicEb14, RuleA, ScaleOne, false},
      {19, 0, PicEb16, RuleA, ScaleOne, true},
      {20, 0, PicEb09, RuleA, ScaleOne, false},
      {21, 0, PicEb09, RuleA, ScaleOne, false},
      {22, 0, PicEb07, RuleA, ScaleOne, true},
      {23, 1, PicEb02, RuleA, ScaleOne, false},
      {23, 0, PicEb07, RuleA, ScaleOne, true},
      {23, 2, PicEb07, RuleA, ScaleOne, true},
      {24, 0, PicEb14, RuleA, ScaleHalf, true},
      {25, 0, PicEb14, RuleA, ScaleOwn, true},
      {26, 0, PicEb14, RuleA, ScaleOwn, true},
      {27, 0, PicEb12, RuleA, ScaleOne, false},
      {28, 0, PicEb12, RuleA, ScaleOne, false},
      {28, 1, PicEb08, RuleA, ScaleOne, true},
      {28, -1, PicEb08, RuleA, ScaleOne, true},
      {29, 0, PicEb14, RuleA, ScaleOwn, true},
      {30, 0, PicEb14, RuleA, ScaleOne, false},
      {31, 0, PicEb17, RuleA, ScaleOne, true},
      {32, 0, PicEb12, RuleC, ScaleOne, false},
      {33, 0, PicTest_emy_bullet, RuleA, ScaleOne, true},
  };
  // After 23 updates the counter drawn from is 22: rule A gives (22 / 4) mod 4
  // = 1, rule B (22 / 2) mod 8 = 3, rule C (22 / 8) mod 8 = 2.
  const int frameOf[] = {1, 3, 2};
  // Every row gets a fresh world, so EnemyBulletList.First() is the bullet just spawned.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "type " << r.Type << " p1 " << r.P1);
    shot_test::ResetShotWorld();
    SpawnEnemyBullet(r.Type, nullptr, 300.0, 200.0, 90.0, 0.0, r.P1, 0.0);
    EnemyBullet* b = EnemyBulletList.First();
    for (int i = 0; i < 23; i++) UpdateEnemyBullet(b);
    // The draw fields are set after the updates, so movement cannot change them. The expected call
    // is at (301, 222), which shows that the draw truncates 301.7 and 222.9 rather than rounding
    // them.
    b->PosX = 301.7;
    b->PosY = 222.9;
    b->Angle = 33.0;
    b->Scale = 0.75;
    // This restarts the call log so that only the calls of DrawEnemyBullet are compared.
    Restart();
    DrawEnemyBullet(b);
    // For example, type 24 is ScaleHalf and Turned, so it expects PicEb14 frame 1 at scale 0.5 and
    // 33 degrees. Type 14 is ScaleOwn and not turned, so it expects 0.75 and 0 degrees.
    const double scale = r.Scale == ScaleOwn ? 0.75 : r.Scale == ScaleHalf ? 0.5 : 1.0;
    Want w = Rot(r.Picture, frameOf[r.Rule], 301, 222, scale, r.Turned ? 33.0 : 0.0);
    ExpectCalls({w});
    // The blend mode is checked here because ExpectCallList only checks it when opacity is not
    // 255. An empty log yields -1, so the expectation fails instead of indexing past the end.
    EXPECT_EQ(LoggedDrawCalls().empty() ? -1 : LoggedDrawCalls()[0].BlendMode, BlendAlpha);
    // This appends one probe draw to confirm opacity and brightness were put back, then clears the
    // log.
    ExpectStateRestored();
  }
  // A type beyond the table draws nothing.
  shot_test::ResetShotWorld();
  // Type 34 is one past the last row (33).
  SpawnEnemyBullet(34, nullptr, 300.0, 200.0, 90.0, 0.0, 0.0, 0.0);
  Restart();
  DrawEnemyBullet(EnemyBulletList.First());
  EXPECT_TRUE(LoggedDrawCalls().empty());
  // The pairs cover every picture and frame the rows expect: rule A's frame 1, rule B's 3 and rule
  // C's 2. PicEb12 appears under all three rules. PicEb02 appears with 3 and also with 1 for type
  // 23 with P1 1. Every handle must be positive and all must differ, so two slots that were cut to
  // the same handle cannot pass.
  ExpectLoadedAndDistinct({{PicEb00, 1}, {PicEb01, 1}, {PicEb02, 3}, {PicEb03, 3}, {PicEb04, 3},
                           {PicEb05, 1}, {PicEb06, 1}, {PicEb07, 1}, {PicEb08, 1}, {PicEb09, 1},
                           {PicEb10, 1}, {PicEb11, 1}, {PicEb12, 3}, {PicEb12, 2}, {PicEb12, 1},
                           {PicEb13, 3}, {PicEb14, 1}, {PicEb15, 1}, {PicEb16, 1}, {PicEb17, 1},
                           {PicEb02, 1}, {PicTest_emy_bullet, 1}});
}

// ---- effects -----------------------------------------------------------------------

TEST_F(ObjectLook, EveryEffectTypeDrawsItsPictureFrameScaleAndOpacity) {
  // Every row: spawn at (300, 240), run `Updates` updates, then set the fields
  // the draws read to fixed values: position (250.8, 190.4), Scale 0.6, Alpha
  // 140, Spin 33, Angle 50, EffectWork 50.7.
  const int x = 250, y = 190;
  // Value and Target go to SpawnValueEffect. Updates is how many UpdateEffect calls run before the
  // fields are fixed. An empty Calls means the type draws nothing in this state.
  struct Row {
    const char* Name;
    int Type, Value, Target;
    int Updates;
    std::vector<Want> Calls;
  };
  // Centred scaled text: glyph i of n at x - (12 n - 12) s / 2 + 12 s i.
  auto text = [&](const std::string& s, double scale, int opacity, int font) {
    // For example, "100" at scale 0.6 gives half = (36 - 12) * 0.6 / 2 = 7.2. The glyphs land at
    // 242.8, 250.0 and 257.2, which the int cast truncates to 242, 250 and 257.
    std::vector<Want> calls;
    const double half = (12.0 * s.size() - 12.0) * scale / 2.0;
    for (size_t i = 0; i < s.size(); i++) {
      calls.push_back(ScaledGlyph(s[i], static_cast<int>(x - half + 12.0 * scale * i), y, scale,
                                  opacity, font));
    }
    return calls;
  };
  // Glyph rows use opacity 140 (the Alpha set below). The pop-up of size class 8 draws from the
  // second glyph table (font 2). Plain picture rows keep the default opacity of 255 because those
  // types ignore Alpha.
  const Row rows[] = {
      {"1 GUARD!", 1, 0, 0, 3, text("GUARD!", 1.5, 140, 0)},
      {"2 bomb banner", 2, 0, 0, 3,
       {Rot(PicWnd8, 0, x, y, 1.0, 0, 140), Rot(PicStr_bomb, 0, x, y, 1.0, 0, 140)}},
      {"3 extend banner", 3, 0, 0, 3,
       {Rot(PicWnd8, 0, x, y, 1.0, 0, 140), Rot(PicStr_extend, 0, x, y, 1.0, 0, 140)}},
      {"4 treasure", 4, 0, 0, 3, {Rot(PicTreasure, 0, x, y, 1.0, 0, 140)}},
      {"5 score pop-up", 5, 1, 100, 21, text("100", 0.6, 140, 0)},
      {"5 pop-up of size class 8: the second font", 5, 8, 100, 21, text("100", 0.6, 140, 2)},
      {"6 count-up", 6, 500, 0, 5, {}},
      {"7", 7, 0, 0, 4, {Rot(PicEffect26, 0, x, y, 0.6)}},
      {"8", 8, 0, 0, 4, {Rot(PicEffect29, 0, x, y, 0.6)}},
      {"9 strip (c / 2) mod 8", 9, 0, 0, 10, {Rot(PicEffect10, 4, x, y)}},
      {"10 item drop (c / 4) mod 6", 10, 0, 0, 10, {Rot(PicEffect12, 2, x, y)}},
      {"11 strip (c / 2) mod 8", 11, 0, 0, 10, {Rot(PicEffect11, 4, x, y)}},
      {"12 strip (c / 2) mod 8", 12, 0, 0, 10, {Rot(PicEffect12, 4, x, y)}},
      {"13", 13, 0, 0, 4, {Rot(PicEffect30, 0, x, y, 0.6)}},
      {"14 (a picture of our own)", 14, 0, 0, 4, {Rot(PicEffect14_spark, 0, x, y, 0.6)}},
      {"15 (a strip of our own) (c / 2) mod 9, turned", 15, 0, 0, 10,
       {Rot(PicEffect15_burst, 4, x, y, 0.6, 50.0)}},
      {"16 vanish puff (c / 4) mod 6", 16, 0, 0, 10, {Rot(PicEffect13, 2, x, y)}},
      {"17 (c / 3) mod 16", 17, 0, 0, 10, {Rot(PicEffect24, 3, x, y)}},
      {"18 (a strip of our own) (c / 4) mod 2", 18, 0, 0, 6, {Rot(PicEffect18_feather, 1, x, y)}},
      {"19 debris (c / 2) mod 24", 19, 0, 0, 10, {Rot(PicHahen, 4, x, y, 0.6, 33.0, 140)}},
      {"20 small debris", 20, 0, 0, 12, {Rot(PicHahen, 5, x, y, 0.6, 33.0, 140)}},
      {"21 (c / 4) mod 12", 21, 0, 0, 23, {Rot(PicEffect04, 5, x, y)}},
      {"22", 22, 0, 0, 23, {Rot(PicEffect05, 5, x, y)}},
      {"23", 23, 0, 0, 23, {Rot(PicEffect05, 5, x, y)}},
      {"24", 24, 0, 0, 23, {Rot(PicEffect04, 5, x, y, 2.0)}},
      {"25", 25, 0, 0, 23, {Rot(PicEffect05, 5, x, y, 2.0)}},
      {"26", 26, 0, 0, 23, {Rot(PicEffect05, 5, x, y, 2.0)}},
      {"27 falling mark: always the first picture", 27, 0, 0, 6, {Rot(PicAto, 0, x, y, 1.0, 0, 140)}},
      {"28 count-up with texts", 28, 500, 0, 5, {}},
      {"29 ground flame c / 4", 29, 0, 0, 23, {Rot(PicEffect33, 5, x, y, 1.5)}},
      {"30 closing ring (c / 4) mod 6", 30, 0, 0, 10, {Rot(PicEffect12_back, 2, x, y, 0.6)}},
      {"31 opening ring (c / 3) mod 8", 31, 0, 0, 10, {Rot(PicEffect12, 3, x, y, 0.6)}},
      {"32 red flash", 32, 0, 0, 3, {Box(269, 0, 370, 480, MakeColour(255, 0, 55), 140)}},
      {"33 white flash", 33, 0, 0, 3, {Box(139, 0, 500, 480, MakeColour(255, 255, 255), 140)}},
      {"34 white flash", 34, 0, 0, 3, {Box(139, 0, 500, 480, MakeColour(255, 255, 255), 140)}},
      {"an unknown type", 35, 0, 0, 0, {}},
  };
  // This loop takes the first effect whose Type matches the row rather than the list's first
  // entry, so any other effect in the list is passed over.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    shot_test::ResetShotWorld();
    SpawnValueEffect(r.Type, r.Value, r.Target, 300.0, 240.0, 90.0, 0.0);
    Effect* e = nullptr;
    EffectList.ForEach([&](Effect& f) {
      if (f.Type == r.Type && e == nullptr) e = &f;
    });
    // An ASSERT failure here ends the whole test at the first row whose type did not spawn.
    ASSERT_NE(e, nullptr);
    for (int i = 0; i < r.Updates; i++) UpdateEffect(e);
    e->PosX = 250.8;
    e->PosY = 190.4;
    e->Scale = r.Type == 18 ? 1.0 : 0.6;  // 18: a picture of our own at its own scale
    e->Alpha = 140;
    e->Spin = 33;
    e->Angle = 50.0;
    // These fields are set after the updates, so they override whatever UpdateEffect computed.
    // Only the frame still comes from the updates.
    e->EffectWork = 50.7;
    Restart();
    DrawEffect(e);
    ExpectCalls(r.Calls);
    ExpectStateRestored();
  }
  // Nothing at all on the ship-select screen.
  shot_test::ResetShotWorld();
  // Type 21 draws PicEffect04 in the game scene (row above), so the empty log here is due to the
  // scene alone.
  CurrentScene = SceneShipSelect;
  SpawnEffect(21, 300.0, 240.0, 0.0, 0.0);
  Restart();
  DrawEffect(EffectList.First());
  EXPECT_TRUE(LoggedDrawCalls().empty());
  // The scene is set back before the remaining checks, since later draws read CurrentScene.
  CurrentScene = SceneGame;
  // PicEffect12 is listed with frames 4 and 2 because rows 10, 12 and 31 use different frames of
  // it.
  ExpectLoadedAndDistinct({{PicEffect04, 5}, {PicEffect05, 5}, {PicEffect10, 4}, {PicEffect11, 4},
                           {PicEffect12, 4}, {PicEffect12, 2}, {PicEffect12_back, 2},
                           {PicEffect13, 2}, {PicEffect24, 3}, {PicEffect26, 0}, {PicEffect29, 0},
                           {PicEffect30, 0}, {PicEffect33, 5}, {PicHahen, 4}, {PicAto, 0},
                           {PicTreasure, 0}, {PicWnd8, 0}, {PicStr_bomb, 0}, {PicStr_extend, 0}});
}

// ---- player shots --------------------------------------------------------------------

// The lasers (kinds 11, 12, 32, 37), part of the shot test so the data set
// is loaded once for both.
void ExpectLasersDrawTheirStripsRootAndTip() {
  // A laser stopped at segment 3: strips 0-2 at their segments, the root, then
  // the tip at segment 3. Draw counter 6 before the draw, so c = 7: the strips
  // scroll by 6 c = 42 and the root and tip show picture (7 / 2) mod 2 = 1.
  struct Row {
    // Strips is the strip's frame count, which sets the modulus of the scroll. Root, RootX, RootY
    // and RootScale give the root draw, which is always at frame 1 and opacity 255. Tip, TipDy and
    // TipScale give the tip draw, placed TipDy below segment 3's truncated y.
    int Kind;
    int Strip, Strips;
    int Root, RootX, RootY;
    double RootScale;
    int Tip, TipDy;
    double TipScale;
  };
  const Row rows[] = {
      // The ship's lasers hang their root from the ship (origin 320, 400).
      {11, PicMybullet30, 120, PicEffect31, 320, 400 - 24, 1.0, PicEffect25, -24, 1.0},
      {12, PicMybullet33, 120, PicEffect27, 320, 400 - 30, 1.25, PicEffect28, -48, 1.5},
      // The option lasers (pictures of our own) root at their position + 248.
      {32, PicShot32, 80, PicShot32_root, 200, 100 + 248, 1.0, PicShot32_tip, -24, 1.0},
      {37, PicShot37, 80, PicShot37_root, 200, 100 + 248, 1.25, PicShot37_tip, -48, 1.5},
  };
  // This function is not a fixture member, so it calls StartCallLog directly where the tests call
  // Restart (which does the same).
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Kind);
    shot_test::ResetShotWorld();
    SpawnPlayerShot(r.Kind, 200.0, 100.0, 0.0, 0.0);
    PlayerShot* s = PlayerShotList.First();
    s->PosX = 200.0;
    s->PosY = 100.0;
    s->OriginX = 320.0;
    s->OriginY = 400.0;
    s->Alpha = 200;
    // The draw is expected to raise DrawCounter to 7 (checked after the call) and to use 7 for the
    // root and tip frame.
    s->DrawCounter = 6;
    s->BeamLength = 3;
    for (int i = 0; i <= 3; i++) {
      // Segment coordinates are truncated in the draw: x is 320.5 + i, which gives 320 + i, and y
      // is 360.9 - 4i, which gives 360, 356 and 352. Segment 3 (323.5, 348.9) gives the tip's 323
      // and 348.
      s->SegmentX[i] = 320.5 + i;
      s->SegmentY[i] = 360.9 - 4 * i;
    }
    StartCallLog();
    DrawPlayerShot(s);
    std::vector<Want> want;
    for (int i = 0; i < 3; i++) {
      // Adding Strips before the final % keeps the frame non-negative, since C++ % of a negative
      // number is negative. With 120 strips the frames are 78, 79 and 80. With 80 strips they are
      // 38, 39 and 40.
      const int frame = ((i - 42 % r.Strips) + r.Strips) % r.Strips;
      want.push_back(Rot(r.Strip, frame, 320 + i, 360 - 4 * i, 1.0, 0.0, 200));
    }
    // The root ignores Alpha and draws at 255, while the strips and the tip use the shot's Alpha
    // of 200.
    want.push_back(Rot(r.Root, 1, r.RootX, r.RootY, r.RootScale, 0.0, 255));
    want.push_back(Rot(r.Tip, 1, 323, 348 + r.TipDy, r.TipScale, 0.0, 200));
    ExpectCalls(want);
    EXPECT_EQ(s->DrawCounter, 7);
    ExpectStateRestored();
  }
  // Only the pictures of kinds 11 and 12 are checked here, together with the strip frames 78, 79
  // and 80 that 120 strips produce.
  ExpectLoadedAndDistinct({{PicMybullet30, 78}, {PicMybullet30, 79}, {PicMybullet33, 80},
                           {PicEffect31, 1}, {PicEffect27, 1}, {PicEffect25, 1},
                           {PicEffect28, 1}});
}

// Each row draws one player shot kind. Kinds drawn elsewhere, or only in certain states, list no
// calls.
TEST_F(ObjectLook, EveryShotKindAndLaserDrawsItsPicturesTurnAndOpacity) {
  // Every row: a shot spawned at (300.6, 250.2) heading 260 degrees with
  // Alpha 180; `Updates` moves at speed 0 first, then the draw fields are set.
  const int x = 300, y = 250;
  // For State, Counter and DrawCounter, a value of -1 leaves whatever the spawn and updates
  // produced.
  struct Row {
    const char* Name;
    int Kind;
    int Updates;
    int State, Counter, DrawCounter;  // ShotState, ShotCounter, DrawCounter (-1: leave)
    std::vector<Want> Calls;
  };
  // turnedUp expects 350 degrees, which is the 260 heading plus 90. turnedBy expects the heading
  // itself, 260.
  auto turnedUp = [&](int picture) { return Rot(picture, 0, x, y, 1.0, 350.0, 180); };
  auto turnedBy = [&](int picture) { return Rot(picture, 0, x, y, 1.0, 260.0, 180); };
  // The hovering kind 7 with counter 9 gives (9 / 4) mod 4 = 2 and 9 * 10 = 90 degrees. Kind 34
  // with DrawCounter 5 gives (5 / 2) mod 4 = 2, read before the draw raises the counter to 6. The
  // bomb after 8 updates (t 7) gives (7 / 3) mod 3 + 3 = 5. After 103 updates (t 102) it gives
  // (102 / 4) mod 9 + 3 = 10.
  const Row rows[] = {
      {"0", 0, 0, -1, -1, -1, {turnedUp(PicMybullet10)}},
      {"1", 1, 0, -1, -1, -1, {turnedUp(PicMybullet21)}},
      {"2", 2, 0, -1, -1, -1, {turnedUp(PicMybullet20)}},
      {"3", 3, 0, -1, -1, -1, {turnedUp(PicMybullet11)}},
      {"4", 4, 0, -1, -1, -1, {turnedUp(PicMybullet13)}},
      {"5", 5, 0, -1, -1, -1, {turnedUp(PicMybullet14)}},
      {"6 option beam: drawn with the ship", 6, 0, -1, -1, -1, {}},
      {"7 hovering: (counter / 4) mod 4, turned 10 per count, scale 2", 7, 0, 20, 9, -1,
       {Rot(PicShot07, 2, x, y, 2.0, 90.0, 255)}},
      {"7 still rising: nothing", 7, 0, 5, 9, -1, {}},
      {"8", 8, 0, -1, -1, -1, {}},
      {"9 not turned", 9, 0, -1, -1, -1, {Rot(PicMybullet32, 0, x, y, 1.0, 0.0, 180)}},
      {"10 not turned", 10, 0, -1, -1, -1, {Rot(PicMybullet34, 0, x, y, 1.0, 0.0, 180)}},
      {"13 segment", 13, 0, -1, -1, -1, {}},
      {"14 spark at its scale", 14, 0, -1, -1, -1, {Rot(PicEffect26, 0, x, y, 0.6, 0.0, 255)}},
      {"15 segment", 15, 0, -1, -1, -1, {}},
      {"16 spark at its scale", 16, 0, -1, -1, -1, {Rot(PicEffect29, 0, x, y, 0.6, 0.0, 255)}},
      {"17 ship beam", 17, 0, -1, -1, -1, {}},
      {"18", 18, 0, -1, -1, -1, {turnedUp(PicShot18)}},
      {"19", 19, 0, -1, -1, -1, {turnedUp(PicShot19)}},
      {"20", 20, 0, -1, -1, -1, {turnedUp(PicShot20)}},
      {"21", 21, 0, -1, -1, -1, {turnedUp(PicShot21)}},
      {"22", 22, 0, -1, -1, -1, {turnedUp(PicShot22)}},
      {"23", 23, 0, -1, -1, -1, {turnedUp(PicShot23)}},
      {"24", 24, 0, -1, -1, -1, {turnedUp(PicShot24)}},
      {"25", 25, 0, -1, -1, -1, {turnedUp(PicShot25)}},
      {"26", 26, 0, -1, -1, -1, {turnedUp(PicShot26)}},
      {"27", 27, 0, -1, -1, -1, {turnedUp(PicShot27)}},
      {"28", 28, 0, -1, -1, -1, {turnedUp(PicShot28)}},
      {"29", 29, 0, -1, -1, -1, {turnedUp(PicShot29)}},
      {"30 no offset", 30, 0, -1, -1, -1, {turnedBy(PicShot30)}},
      {"31 no offset", 31, 0, -1, -1, -1, {turnedBy(PicShot31)}},
      {"33 segment", 33, 0, -1, -1, -1, {}},
      {"34 (draws / 2) mod 4", 34, 0, -1, -1, 5, {Rot(PicShot34, 2, x, y, 1.0, 260.0, 180)}},
      {"35 no offset", 35, 0, -1, -1, -1, {turnedBy(PicShot35)}},
      {"36 no offset", 36, 0, -1, -1, -1, {turnedBy(PicShot36)}},
      {"38 segment", 38, 0, -1, -1, -1, {}},
      {"39 no offset", 39, 0, -1, -1, -1, {turnedBy(PicShot39)}},
      {"40 four-option beam", 40, 0, -1, -1, -1, {}},
      {"41 no offset", 41, 0, -1, -1, -1, {turnedBy(PicShot41)}},
      // The bomb: (t / 3) mod 3 + 3 while t < 101, then (t / 4) mod 9 + 3, at scale 5.
      {"42 bomb, t 7", 42, 8, -1, -1, -1, {Rot(PicBomb_effect, 5, x, y, 5.0, 0.0, 180)}},
      {"42 bomb, t 102", 42, 103, -1, -1, -1, {Rot(PicBomb_effect, 10, x, y, 5.0, 0.0, 180)}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    shot_test::ResetShotWorld();
    SpawnPlayerShot(r.Kind, 300.6, 250.2, 260.0, 0.0);
    PlayerShot* s = PlayerShotList.First();
    ASSERT_NE(s, nullptr);
    // The shot was spawned at speed 0, so these moves advance only its counters, not its position.
    for (int i = 0; i < r.Updates; i++) MovePlayerShot(s);
    s->PosX = 300.6;
    s->PosY = 250.2;
    s->Angle = 260.0;
    s->Alpha = 180;
    // The sparks of kinds 14 and 16 draw at this 0.6 and at opacity 255. The rows expect the other
    // kinds at their own scale, so they do not use this value.
    s->Scale = 0.6;
    if (r.State >= 0) s->ShotState = r.State;
    if (r.Counter >= 0) s->ShotCounter = r.Counter;
    if (r.DrawCounter >= 0) s->DrawCounter = r.DrawCounter;
    Restart();
    DrawPlayerShot(s);
    ExpectCalls(r.Calls);
    ExpectStateRestored();
    if (r.Kind == 34) {
      // The draw itself raises kind 34's DrawCounter from 5 to 6.
      EXPECT_EQ(s->DrawCounter, 6);
    }
  }
  // The sparks of kinds 14 and 16 are not drawn on the ship-select screen.
  for (int kind : {14, 16}) {
    shot_test::ResetShotWorld();
    CurrentScene = SceneShipSelect;
    SpawnPlayerShot(kind, 300.0, 250.0, 0.0, 0.0);
    Restart();
    DrawPlayerShot(PlayerShotList.First());
    EXPECT_TRUE(LoggedDrawCalls().empty()) << kind;
  }
  // The scene is put back before the laser check, which draws in the game scene.
  CurrentScene = SceneGame;
  ExpectLoadedAndDistinct({{PicMybullet10, 0}, {PicMybullet21, 0}, {PicMybullet20, 0},
                           {PicMybullet11, 0}, {PicMybullet13, 0}, {PicMybullet14, 0},
                           {PicMybullet32, 0}, {PicMybullet34, 0}, {PicBomb_effect, 5},
                           {PicBomb_effect, 10}, {PicEffect26, 0}, {PicEffect29, 0}});
  // This runs the laser rows inside this test, after the shot kinds, against the same loaded data
  // set.
  ExpectLasersDrawTheirStripsRootAndTip();
}

}  // namespace
}  // namespace look_test
