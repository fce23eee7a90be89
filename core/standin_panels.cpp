// Stand-in for the panels until they are built: a panel closes on its first
// update, except the boss gauge, which stays while its owner lives.
#include <cstring>

#include "core/panel.h"
#include "core/state_hash.h"

namespace {
// Inserting before the first panel with a lower OrderKind keeps the list in non-increasing
// OrderKind. Panels of equal kind stay in the order they were opened.
void InsertPanel(GamePanel* p) {
  int kind = p->OrderKind;
  PanelList.InsertBeforeFirst(*p, [kind](const GamePanel& o) { return o.OrderKind < kind; });
}
}  // namespace

void OpenPanel(int kind) {
  GamePanel p;
  // Every field, padding included, starts at zero, so only the fields set below differ from a
  // blank panel.
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.Active = 1;
  p.OrderKind = p.Kind = kind;
  InsertPanel(&p);
}

void OpenBossGauge(Enemy* owner) {
  GamePanel p;
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.Active = 1;
  p.OrderKind = p.Kind = PanelBossGauge;
  // The owner is held as a reference, so Gone() reports when the enemy has been removed, with no
  // dangling pointer.
  p.Owner = EnemyRef::To(owner);
  InsertPanel(&p);
}

void RunPanels() {
  PanelList.Pass([](GamePanel& p) {
    // Any panel other than the boss gauge goes inactive on its first pass; the boss gauge stays
    // until its owner is gone.
    if (p.Kind != PanelBossGauge || p.Owner.Gone()) p.Active = 0;
    if (p.Active) DrawPanel(&p);
  });
}

void DrawPanel(GamePanel*) {}
void ClearPanels() { PanelList.Clear(); }

void HashPanels(StateHasher& h) {
  // Panels are hashed in list order, so the ordering kept by InsertPanel is part of the hash.
  PanelList.ForEach([&](GamePanel& p) {
    h.AddValue(p.Active); h.AddValue(p.State); h.AddValue(p.Frame); h.AddValue(p.Cursor);
    h.AddValue(p.ShadeAlpha); h.AddValue(p.RepeatDelay); h.AddValue(p.OrderKind);
    h.AddValue(p.Kind); h.AddRef(p.Owner); h.AddValue(p.ColumnAlpha); h.AddValue(p.ColumnHeight);
    h.AddValue(p.GaugeShown); h.AddValue(p.BarLength); h.AddValue(p.LineScale);
    h.AddValue(p.LineAlpha); h.AddValue(p.Slide); h.AddValue(p.DrawCounter);
    h.AddValue(p.BonusShown); h.AddValue(p.MedalCount); h.AddValue(p.Multiplier);
    h.AddValue(p.BonusTotal);
  });
}
