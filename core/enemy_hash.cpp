// The enemy list's share of the state hash: every field of every record, dead
// ones not yet freed included, links by serial.
#include "core/enemy.h"
#include "core/state_hash.h"

// The AddValue order is part of the hash: two states match only if every field goes in at the same
// place, so moving a field here changes every hash, and a field of Enemy not listed here is never
// compared.
void HashEnemies(StateHasher& h) {
  // The serial counter goes in first, so states with equal records but a different count of
  // enemies ever spawned still hash apart.
  h.AddValue(EnemySerialCounter);
  EnemyList.ForEach([&](Enemy& e) {
    // Alive leads each record, so a record marked dead and waiting to be freed hashes differently
    // from a live one with equal fields.
    h.AddValue(e.Alive); h.AddValue(e.Serial); h.AddValue(e.ParentSerial);
    h.AddValue(e.PosX); h.AddValue(e.PosY);
    h.AddValue(e.PartX); h.AddValue(e.PartY); h.AddValue(e.Part2X); h.AddValue(e.Part2Y);
    h.AddValue(e.Part3X); h.AddValue(e.Part3Y); h.AddValue(e.MuzzleX); h.AddValue(e.MuzzleY);
    h.AddValue(e.AnchorX); h.AddValue(e.AnchorY); h.AddValue(e.PartAngle);
    h.AddValue(e.FormState); h.AddValue(e.FormFrames);
    // The hit rectangles are the ones last written by LayoutEnemyHitRects, so a change to a kind's
    // layout shows here even when no shot touches the enemy.
    h.AddValue(e.HitLeft); h.AddValue(e.HitRight); h.AddValue(e.HitTop); h.AddValue(e.HitBottom);
    h.AddValue(e.HitRectCount);
    h.AddValue(e.VelX); h.AddValue(e.VelY); h.AddValue(e.OffsetX); h.AddValue(e.OffsetY);
    h.AddValue(e.MoveSpeed); h.AddValue(e.Scale); h.AddValue(e.Facing); h.AddValue(e.Alpha);
    h.AddValue(e.Kind); h.AddValue(e.Phase);
    // HitEnemyWithShots lowers PhaseLife and sets GaugeTimer to 40 on each damaging shot, so a hit
    // changes the hash in the frame it lands.
    h.AddValue(e.PhaseLife); h.AddValue(e.PhaseMaxLife); h.AddValue(e.PhaseTimeLimit);
    h.AddValue(e.KillScore); h.AddValue(e.ItemCount); h.AddValue(e.Width); h.AddValue(e.Height);
    h.AddValue(e.PatternCounter); h.AddValue(e.GaugeTimer); h.AddValue(e.ShotCollisionMode);
    h.AddValue(e.DrawLayer); h.AddValue(e.TintState); h.AddValue(e.FlashTimer);
    h.AddValue(e.TimedOut); h.AddValue(e.KilledInBurst);
    h.AddValue(e.GaugeOffsetX); h.AddValue(e.GaugeOffsetY);
    h.AddValue(e.GaugeBaseX); h.AddValue(e.GaugeBaseY);
    h.AddValue(e.SequencerStep); h.AddValue(e.AuxStep); h.AddValue(e.SequencerFrames);
    h.AddValue(e.AuxFrames); h.AddValue(e.CycleCount); h.AddValue(e.MoveStep);
    h.AddValue(e.MoveStep2); h.AddValue(e.AuxStep2); h.AddValue(e.AuxStep3);
    h.AddValue(e.ActionStep); h.AddValue(e.ActionStep2);
    h.AddValue(e.MoveFrames); h.AddValue(e.MoveFrames2); h.AddValue(e.MoveFrames3);
    h.AddValue(e.ActionFrames); h.AddValue(e.ActionFrames2);
    h.AddValue(e.AuxFrames2); h.AddValue(e.AuxFrames3); h.AddValue(e.AuxFrames4);
    h.AddValue(e.AuxFrames5);
    h.AddValue(e.TurretAngle); h.AddValue(e.MoveMode);
    h.AddValue(e.SlotCounterA); h.AddValue(e.SlotCounterB); h.AddValue(e.SlotCounterC);
    h.AddValue(e.SlotCounterD); h.AddValue(e.SlotAngle);
    h.AddValue(e.AnimationCounter); h.AddValue(e.AnimationFrame); h.AddValue(e.ExhaustAngle);
    h.AddValue(e.Param1); h.AddValue(e.Param2); h.AddValue(e.WorkValue);
    h.AddValue(e.Presence); h.AddValue(e.ExplosionType);
    // Links go through AddRef rather than as addresses, which would differ between two runs with
    // equal states.
    h.AddRef(e.Parent);
    // Each Child slot goes in its order, so the same children held in other slots give another
    // hash.
    for (const EnemyRef& c : e.Child) h.AddRef(c);
    h.AddValue(e.BurstWorkA); h.AddValue(e.BurstWorkB);
    h.AddValue(e.BreakGauge); h.AddValue(e.BreakGaugeCapacity);
    h.AddValue(e.DeathFrames); h.AddValue(e.SideStep); h.AddValue(e.LapCount);
    h.AddValue(e.StayTimer); h.AddValue(e.UnitArrived); h.AddValue(e.PodArrived);
    h.AddValue(e.RightPodState); h.AddValue(e.LeftPodFrames); h.AddValue(e.RightPodFrames);
    h.AddValue(e.LeftPodResume); h.AddValue(e.RightPodResume);
    h.AddValue(e.HeadingState); h.AddValue(e.HeadingFrames);
    h.AddValue(e.DashPass); h.AddValue(e.DashSpeed); h.AddValue(e.WallVelX); h.AddValue(e.WallVelY);
    h.AddValue(e.ArmAngle); h.AddValue(e.OrbAngle);
    h.AddValue(e.PhaseSubStep); h.AddValue(e.PhaseSubCounter); h.AddValue(e.ChaseLevel);
    h.AddValue(e.ChargeState); h.AddValue(e.ChargeCounter);
    h.AddValue(e.RushSpeed); h.AddValue(e.RushFrames); h.AddValue(e.RushOffsetY);
    h.AddValue(e.ShieldScale); h.AddValue(e.LaunchVelX); h.AddValue(e.LaunchVelY);
    // PassStamp is the pass's bookkeeping, not state.
  });
}
