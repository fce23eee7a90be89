// Which pictures each regular enemy kind and special object draws, in which
// order, with which frame, place, scale, turn, opacity and tint, read from the
// platform's record of draw calls on the generated data set. Kinds whose
// pictures the load list does not name draw pictures of our own; their rows
// bind the calls all the same.
#include <functional>
#include <string>
#include <vector>

#include "bullet_fixture.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "look_support.h"

namespace look_test {
namespace {

// Fixture for the enemy draw rows. It empties the world and puts the stage number at 1 both before
// and after each test, so enemies and stage settings never carry from one test to the next.
class EnemyLook : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    bullet_test::ResetWorld();
    // Stage 1 is the base every row assumes. Rows named for stage 2 or 4 raise it in their own
    // Set, and the row loop puts it back to 1 before each row.
    StageState.StageNumber = 1;
  }
  void TearDown() override {
    bullet_test::ResetWorld();
    // Set to 0 only after the world is emptied, so later tests start with no stage chosen.
    StageState.StageNumber = 0;
    LookTest::TearDown();
  }
};

// Through the enemy sprite, flashing (every row's enemy has tint 3).
Want S(int picture, int frame, int x, int y, double scale = 1.0, double degrees = 0.0,
       int opacity = 255) {
  // Tint 3 matches the TintState that the row loop gives every enemy. The dying gun row changes
  // TintState to 2 and builds its own Tinted(..., 2) call instead.
  return Tinted(Rot(picture, frame, x, y, scale, degrees, opacity), 3);
}
// Drawn directly, never tinted.
Want P(int picture, int frame, int x, int y, double scale = 1.0, double degrees = 0.0,
       int opacity = 255) {
  // Used for the flames, shadows, ground marks and decks, which the rows expect without any tint
  // even while the enemy flashes.
  return Rot(picture, frame, x, y, scale, degrees, opacity);
}

// Three checks run in turn: the ordered draw calls of each row, then how each kind moves its
// animation counter, then the facing that the turret unit stores.
TEST_F(EnemyLook, EveryKindDrawsItsPicturesInOrderAndCountsItsDraws) {
  // Every row's enemy: at (300.7, 200.4), tint 3 (hit flash), animation
  // counter 3 (so the flame frame (3 / 2) mod 2 is 1), exhausts at
  // (280.9, 170.2) and (320.9, 170.2), anchors 0 and 1 at (250.6, 180.3) and
  // (350.6, 180.3), parts 0-2 at (300.5, 150.5), (250.5, 210.5), (350.5, 210.5),
  // stage 1; then the row's own settings.
  struct Row {
    // Shown through SCOPED_TRACE, so a failing expectation names its row.
    const char* Name;
    // Copied into Kind before the shared setup ends. Only kinds 9 and 22 also change which parts
    // are placed.
    int Kind;
    // Runs after all shared setup, so it can override any field or the stage number set before it.
    std::function<void(Enemy&)> Set;
    // The exact calls in draw order. An empty list means the kind must draw nothing at all.
    std::vector<Want> Calls;
  };
  // For rows that need only the shared setup.
  auto none = [](Enemy&) {};
  // Worked numbers behind the rows. Positions are truncated, so 300.7 becomes 300. Kind 19 with
  // facing 100.7 gives 100.7 / 15 = 6.7, which is frame 6. Kind 11 with angle 100.9 gives 100.9 /
  // 14 = 7.2, which is frame 7. Kind 27 with facing -30 wraps to 330, and 330 / 30 gives hull
  // frame 11; its turret gives 100.9 / 30 = 3. Kind 26 gives 15 x trunc(100.5 / 15) = 90. Kind 10
  // gives 300.1 + cos(100 degrees) = 299.93, which is 299. An exhaust angle of 280 puts the two
  // flames at 320 and 240.
  const Row rows[] = {
      {"1 small fighter, stage 1: no shadow", 1,
       [](Enemy& e) { e.Facing = 100.7; e.ExhaustAngle = 280; },
       {P(PicBack_fire, 1, 280, 170, 0.5, 320, 200), P(PicBack_fire, 1, 320, 170, 0.5, 240, 200),
        S(PicEmy001, 6, 300, 200)}},
      {"7 small fighter, stage 2: its shadow first", 7,
       [](Enemy& e) { e.Facing = 100.7; e.ExhaustAngle = 280; StageState.StageNumber = 2; },
       {P(PicEmy001_1, 6, 300, 280, 0.5, 0, 155), P(PicBack_fire, 1, 280, 170, 0.5, 320, 200),
        P(PicBack_fire, 1, 320, 170, 0.5, 240, 200), S(PicEmy001, 6, 300, 200)}},
      {"1 small fighter, stage 4", 1,
       [](Enemy& e) { e.Facing = 359.0; e.ExhaustAngle = 180; StageState.StageNumber = 4; },
       {P(PicEmy001_1, 23, 300, 280, 0.5, 0, 155), P(PicBack_fire, 1, 280, 170, 0.5, 220, 200),
        P(PicBack_fire, 1, 320, 170, 0.5, 140, 200), S(PicEmy001, 23, 300, 200)}},
      {"2 triple gunship, stage 1", 2, none,
       {P(PicEmy_st1boss_fire, 1, 280, 160, 0.5, 180), P(PicEmy_st1boss_fire, 1, 320, 160, 0.5, 180),
        S(PicEmy002, 0, 300, 200)}},
      {"2 triple gunship, stage 4: with its shadow", 2,
       [](Enemy&) { StageState.StageNumber = 4; },
       {P(PicEmy_st1boss_fire, 1, 280, 160, 0.5, 180), P(PicEmy_st1boss_fire, 1, 320, 160, 0.5, 180),
        S(PicEmy002_2, 0, 300, 280, 0.5, 0, 155), S(PicEmy002, 0, 300, 200)}},
      {"3 swivel turret: frame by its facing", 3, [](Enemy& e) { e.Param1 = 200.3; },
       {P(PicEmy003_1, 13, 300, 230, 0.7, 0, 155), S(PicEmy003, 13, 300, 200, 0.7)}},
      {"4 gun", 4, [](Enemy& e) { e.SlotAngle[0] = 100.0; },
       {P(PicEmy004_1, 6, 300, 208, 1.0, 0, 155), S(PicEmy004, 6, 300, 200)}},
      {"4 gun, dying", 4, [](Enemy& e) { e.SlotAngle[0] = 100.0; e.TintState = 2; },
       {P(PicEmy004_1, 6, 300, 208, 1.0, 0, 155), Tinted(P(PicEmy004, 6, 300, 200), 2)}},
      {"5 driving right", 5, none,
       {S(PicEmy005_r_kage, 0, 310, 210, 1.0, 0, 155), S(PicEmy005_r, 0, 300, 200)}},
      {"5 driving left", 5, [](Enemy& e) { e.Param1 = 1; },
       {S(PicEmy005_l_kage, 0, 310, 210, 1.0, 0, 155), S(PicEmy005_l, 0, 300, 200)}},
      {"6 gunship", 6, none,
       {P(PicBack_fire, 1, 340, 152, 1.0, 40, 200), P(PicBack_fire, 1, 260, 152, 1.0, -40, 200),
        S(PicEmy006, 0, 300, 200)}},
      {"8 turret unit: body by its snapped facing, gun by its own angle", 8,
       [](Enemy& e) { e.Facing = -30.0; e.SlotAngle[1] = 90.0; },
       {S(PicEmy008_2, 22, 300, 208, 1.0, 0, 155), S(PicEmy008, 22, 300, 200),
        S(PicEmy008_1, 6, 300, 200, 0.5)}},
      {"9 large aircraft", 9, none,
       {S(PicEmy_st1big_body, 0, 300, 200), S(PicEmy_st1big_head, 0, 300, 150),
        S(PicEmy_st1big_l_wing, 0, 250, 210), S(PicEmy_st1big_r_wing, 0, 350, 210)}},
      {"10 trembling: x + cos(50 x 2 degrees)", 10,
       [](Enemy& e) { e.PosX = 300.1; e.AnimationCounter = 2; },
       {P(PicEmy010_1, 0, 299, 240, 1.0, 0, 100), S(PicEmy010, 0, 299, 200)}},
      {"11 gun turret: frame angle / 14", 11, [](Enemy& e) { e.TurretAngle[1] = 100.9; },
       {P(PicEmy011_1, 7, 300, 230, 1.0, 0, 100), S(PicEmy011, 7, 300, 200)}},
      {"12 (a body of our own)", 12, none, {S(PicEmy012, 0, 300, 200)}},
      {"13 heavy aircraft", 13, [](Enemy& e) { e.TurretAngle[1] = 100.0; e.ExhaustAngle = 270; },
       {P(PicEmy013_1, 7, 300, 320, 0.5, 0, 155), P(PicBack_fire, 1, 280, 170, 1.0, 306, 200),
        P(PicBack_fire, 1, 320, 170, 1.0, 234, 200), S(PicEmy013, 7, 300, 200, 1.25)}},
      {"14 large unit", 14, none,
       {P(PicEmy014_2, 0, 300, 360, 1.0, 0, 100), P(PicEmy_st1boss_fire, 1, 260, 100, 1.0, 180),
        P(PicEmy_st1boss_fire, 1, 340, 100, 1.0, 180), S(PicEmy014, 0, 300, 200, 1.25)}},
      {"15 aircraft", 15, none,
       {P(PicBack_fire, 1, 340, 152, 1.0, 40, 200), P(PicBack_fire, 1, 260, 152, 1.0, -40, 200),
        S(PicEmy015, 0, 300, 200)}},
      {"16 aircraft", 16, [](Enemy& e) { e.TurretAngle[1] = 100.0; },
       {P(PicEmy016_1, 7, 300, 280, 0.5, 0, 155), P(PicBack_fire, 1, 280, 170, 0.5, 0, 200),
        P(PicBack_fire, 1, 320, 170, 0.5, 0, 200), S(PicEmy016, 7, 300, 200)}},
      {"17 emplacement with its gun", 17, [](Enemy& e) { e.Phase = 1; e.TurretAngle[1] = 100.9; },
       {S(PicEmy017, 0, 300, 220), S(PicEmy011, 7, 300, 180)}},
      {"17 emplacement spent: the scorch", 17, [](Enemy& e) { e.Phase = 3; },
       {S(PicEmy017, 0, 300, 220), P(PicAto2, 0, 300, 188)}},
      {"17 emplacement killed: the body only", 17, [](Enemy& e) { e.Phase = 2; },
       {S(PicEmy017, 0, 300, 220)}},
      {"18 pair gunship", 18, none,
       {P(PicEmy_st1boss_fire, 1, 270, 160, 0.5, 180), P(PicEmy_st1boss_fire, 1, 330, 160, 0.5, 180),
        S(PicEmy018, 0, 300, 200)}},
      {"19 chain fighter: frame heading / 15", 19, [](Enemy& e) { e.Facing = 100.7; },
       {S(PicEmy019, 6, 300, 200, 0.8)}},
      {"19 chain fighter heading just below 0", 19, [](Enemy& e) { e.Facing = -13.5; },
       {S(PicEmy019, 0, 300, 200, 0.8)}},
      {"20 chain emitter: nothing", 20, none, {}},
      {"21 side gunship", 21, none,
       {P(PicBack_fire, 1, 330, 240, 0.5, 40, 200), P(PicBack_fire, 1, 270, 240, 0.5, -40, 200),
        S(PicEmy021, 0, 300, 200)}},
      {"22 winged carrier: the large-aircraft pictures", 22, none,
       {S(PicEmy_st1big_body, 0, 300, 200), S(PicEmy_st1big_head, 0, 300, 150),
        S(PicEmy_st1big_l_wing, 0, 250, 210), S(PicEmy_st1big_r_wing, 0, 350, 210)}},
      {"23 tall turret", 23, [](Enemy& e) { e.Phase = 2; e.TurretAngle[1] = 100.9; },
       {P(PicEmy023, 0, 300, 220), S(PicEmy023_gun, 7, 300, 100)}},
      {"23 tall turret wrecked", 23, [](Enemy& e) { e.Phase = 3; },
       {P(PicEmy023, 0, 300, 220), S(PicAto2, 0, 300, 150, 2.0)}},
      {"24 sliding platform: at screen x 320", 24, none,
       {P(PicEmy024_deck_kage, 0, 320, 198, 1.0, 0, 155),
        P(PicEmy024_deck_kage, 0, 320, 238, 1.0, 0, 155),
        P(PicEmy024_turret_kage, 0, 250, 188, 1.0, 0, 155), P(PicEmy024_deck, 0, 320, 190),
        P(PicEmy024_deck, 0, 320, 230), S(PicEmy024_turret, 0, 250, 180)}},
      {"25 large aircraft", 25, none,
       {P(PicEmy025_kage, 0, 300, 280, 0.5, 0, 155), P(PicBack_fire, 1, 340, 152, 1.0, 0, 200),
        P(PicBack_fire, 1, 260, 152, 1.0, 0, 200), S(PicEmy025, 0, 300, 200)}},
      {"26 ground unit turned by 15 x trunc(p1 / 15)", 26, [](Enemy& e) { e.Param1 = 100.5; },
       {S(PicEmy026_kage, 0, 300, 208, 0.8, 90, 155), S(PicEmy026, 0, 300, 200, 0.8, 90)}},
      {"27 tank: hull by 12 directions, turret by angle / 30", 27,
       [](Enemy& e) { e.Facing = -30.0; e.TurretAngle[1] = 100.9; },
       {P(PicEmy027_kage, 11, 300, 208, 1.0, 0, 155), S(PicEmy027_hull, 11, 300, 200),
        S(PicEmy027_turret, 3, 300, 200)}},
      {"28 larger aircraft", 28, none,
       {P(PicEmy028_kage, 0, 300, 280, 0.5, 0, 155), P(PicBack_fire, 1, 340, 104, 1.0, 0, 200),
        P(PicBack_fire, 1, 260, 104, 1.0, 0, 200), S(PicEmy028, 0, 300, 200)}},
      {"29", 29, none,
       {P(PicEmy029_kage, 0, 300, 280, 0.5, 0, 155), P(PicBack_fire, 1, 340, 192, 1.0, 0, 200),
        P(PicBack_fire, 1, 260, 192, 1.0, 0, 200), S(PicEmy029, 0, 300, 200)}},
      {"30 carrier, side 0", 30, none, {S(PicEmy030, 0, 300, 200)}},
      {"30 carrier, side 1", 30, [](Enemy& e) { e.Param1 = 1; }, {S(PicEmy030_1, 0, 300, 200)}},
      {"30 carrier, another side: nothing", 30, [](Enemy& e) { e.Param1 = 2; }, {}},
      {"31 winged fighter", 31, none,
       {P(PicBack_fire, 1, 320, 240, 0.5, 180, 200), P(PicBack_fire, 1, 280, 240, 0.5, 180, 200),
        S(PicEmy031, 0, 300, 200), S(PicEmy031_l, 0, 250, 180), S(PicEmy031_r, 0, 350, 180)}},
      {"32 carrier with two lives", 32, none,
       {P(PicEmy_st1boss_fire, 1, 212, 112, 0.75, 170), P(PicEmy_st1boss_fire, 1, 388, 112, 0.75, 190),
        S(PicEmy032_l, 0, 250, 180), S(PicEmy032_r, 0, 350, 180), S(PicEmy032, 0, 300, 200)}},
      {"33 fortress with empty sockets", 33,
       [](Enemy& e) {
         // Sockets 1 to 4 go at (210.9, 110.9) up to (240.9, 140.9), which truncate to the four
         // scorches the row expects. Socket 1 overwrites the shared anchor 1.
         for (int i = 1; i <= 4; i++) {
           e.AnchorX[i] = 200.9 + 10 * i;
           e.AnchorY[i] = 100.9 + 10 * i;
         }
       },
       {S(PicEmy033, 0, 300, 200), P(PicAto2, 0, 210, 110, 0.75), P(PicAto2, 0, 220, 120, 0.75),
        P(PicAto2, 0, 230, 130, 0.75), P(PicAto2, 0, 240, 140, 0.75)}},
      {"34 fortress turret turned by its facing", 34, [](Enemy& e) { e.Facing = 45.0; },
       {S(PicEmy034, 0, 300, 200, 1.0, 45)}},
      {"310 small ground mark", 310, none, {P(PicAto, 0, 300, 200)}},
      {"311 large ground mark at scale p1", 311, [](Enemy& e) { e.Param1 = 1.5; },
       {P(PicAto2, 0, 300, 200, 1.5)}},
      {"312 ground wreck (pictures of our own) at screen x 320", 312, none,
       {P(PicEmy312_shade, 0, 320, 198, 1.0, 0, 155), P(PicEmy312_shade, 0, 320, 238, 1.0, 0, 155),
        P(PicEmy312_wreck, 0, 320, 190), P(PicEmy312_wreck, 0, 320, 230)}},
      {"320 box, closed", 320, [](Enemy& e) { e.Phase = 1; }, {P(PicBox, 0, 300, 200)}},
      {"320 box, opened", 320, [](Enemy& e) { e.Phase = 2; }, {P(PicBox, 1, 300, 200)}},
      {"320 box, spent", 320, [](Enemy& e) { e.Phase = 3; }, {P(PicBox, 1, 300, 200)}},
      {"320 box, hidden", 320, [](Enemy& e) { e.Phase = 0; }, {P(PicBox, 0, 300, 200, 1.0, 0, 0)}},
      {"430 backdrop at its alpha and scale", 430,
       [](Enemy& e) { e.Alpha = 100; e.Scale = 0.5; }, {P(PicEmy430, 0, 300, 200, 0.5, 0, 100)}},
      {"300 formation spawner: nothing", 300, none, {}},
      {"400 preview target: nothing", 400, none, {}},
  };
  // Each row builds a fresh enemy, because DrawEnemy writes back into it (the counter, and the
  // turret angle for kind 8).
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    // The previous row's Set may have changed the stage number, so the world and stage 1 are set
    // up again here.
    bullet_test::ResetWorld();
    StageState.StageNumber = 1;
    // Fractional coordinates check that the draw truncates them: (300.7, 200.4) is drawn at (300,
    // 200).
    Enemy* e = bullet_test::AddBareEnemy(300.7, 200.4);
    e->Kind = r.Kind;
    e->TintState = 3;
    e->AnimationCounter = 3;
    // Parts 0 and 1 serve as the two exhausts. They truncate to (280, 170) and (320, 170), where
    // the flame rows expect them.
    e->PartX[0] = 280.9;
    e->PartY[0] = 170.2;
    e->PartX[1] = 320.9;
    e->PartY[1] = 170.2;
    e->PartX[2] = 350.5;
    e->PartY[2] = 210.5;
    // Kinds 9 and 22 draw parts 0 to 2 as head, left wing and right wing, so they move parts 0 and
    // 1. Part 2 stays at (350.5, 210.5) as the right wing.
    if (r.Kind == 9 || r.Kind == 22) {
      e->PartX[0] = 300.5;
      e->PartY[0] = 150.5;
      e->PartX[1] = 250.5;
      e->PartY[1] = 210.5;
    }
    // The two anchors truncate to (250, 180) and (350, 180), where the wing, side and turret
    // pieces of several kinds are expected.
    e->AnchorX[0] = 250.6;
    e->AnchorY[0] = 180.3;
    e->AnchorX[1] = 350.6;
    e->AnchorY[1] = 180.3;
    e->GaugeTimer = 0;
    // Runs last, so a row's own settings win over everything above.
    r.Set(*e);
    // Comes after all setup and right before the draw, so the checked calls come from DrawEnemy
    // alone.
    Restart();
    DrawEnemy(e);
    // The calls must match in number and in order, not just as a set.
    ExpectCalls(r.Calls);
    // The draw must also leave the state that ExpectStateRestored checks as it found it, in every
    // row, including rows that draw nothing.
    ExpectStateRestored();
  }

  // The kinds with flames or a tremor count their draws; the still ones do not.
  struct Count {
    int Kind;
    // The counter's value after one draw, starting from 3.
    int CounterAfter;  // from 3
  };
  // Kinds with flames or a tremor raise the counter by one on each draw (3 to 4). Kinds listed
  // with 3 leave it alone.
  const Count counts[] = {{1, 4}, {2, 4}, {6, 4}, {10, 4}, {13, 4}, {14, 4}, {15, 4}, {16, 4},
                      {18, 4}, {19, 4}, {21, 4}, {25, 4}, {28, 4}, {29, 4}, {30, 4}, {31, 4},
                      {32, 4}, {3, 3},  {4, 3},  {5, 3},  {9, 3},  {11, 3}, {26, 3}, {27, 3}};
  for (const Count& c : counts) {
    SCOPED_TRACE(c.Kind);
    bullet_test::ResetWorld();
    // A bare enemy at whole coordinates, since only the counter is checked here.
    Enemy* e = bullet_test::AddBareEnemy(300.0, 200.0);
    e->Kind = c.Kind;
    e->AnimationCounter = 3;
    DrawEnemy(e);
    EXPECT_EQ(e->AnimationCounter, c.CounterAfter);
  }
  // The turret unit's draw stores its facing snapped to 24 directions.
  struct Facing {
    double In, Snapped;
  };
  // Facings are wrapped into 0 to 360, then rounded to the nearest of 24 steps of 15 degrees. -30
  // becomes 330. 397 becomes 37, which rounds to 30. 44.9 divided by 15 is 2.99, which rounds up
  // to 45 and shows that rounding is not truncation. 37.4 divided by 15 is 2.49, which rounds down
  // to 30.
  const Facing facings[] = {{-30.0, 330.0}, {397.0, 30.0}, {44.9, 45.0}, {37.4, 30.0}};
  for (const Facing& f : facings) {
    SCOPED_TRACE(f.In);
    bullet_test::ResetWorld();
    Enemy* e = bullet_test::AddBareEnemy(300.0, 200.0);
    e->Kind = 8;
    e->Facing = f.In;
    DrawEnemy(e);
    // The snapped value ends up in TurretAngle[1], not in Facing.
    EXPECT_DOUBLE_EQ(e->TurretAngle[1], f.Snapped);
  }
}

}  // namespace
}  // namespace look_test
