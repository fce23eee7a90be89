// The one list form every kind of game object lives in.
//
// - A record keeps its address while it is listed, and its memory stays owned by
//   the list's pool until the program ends, so a stale pointer never reads freed
//   memory (safe references below rely on this).
// - A record is ended by clearing its alive flag (`Alive`, or `Active` for the
//   records that call it so); the next update pass over its list frees it
//   (returns it to the pool). Draw walks never free.
// - A record spawned while the list is being walked lands at once: the walk
//   visits it in the same frame when it lands after the current record, in the
//   next frame otherwise.
// - Appends and removals are O(1); ordered insertion is stable (equal keys keep
//   spawn order).
// - Records are copied in byte for byte, so the bytes a spawn filled (padding
//   included) are the bytes the list holds.
//
// T must be trivially copyable and have an integral field `Alive` or `Active`.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace object_list_detail {
template <typename T, typename = void>
struct HasAliveField : std::false_type {};
template <typename T>
struct HasAliveField<T, std::void_t<decltype(std::declval<T&>().Alive)>> : std::true_type {};
}  // namespace object_list_detail

// The flag that says whether a listed record still lives.
template <typename T>
auto& AliveFlagOf(T& rec) {
  if constexpr (object_list_detail::HasAliveField<T>::value) {
    return rec.Alive;
  } else {
    return rec.Active;
  }
}

template <typename T>
class ObjectList {
  static_assert(std::is_trivially_copyable<T>::value, "list records are plain data");

 public:
  struct Node {
    T Rec;
    Node* Prev = nullptr;
    Node* Next = nullptr;
    bool Linked = false;
  };

  ObjectList() = default;
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;

  // Puts a copy of `rec` at the end.
  T* Append(const T& rec) {
    Node* n = Allocate(rec);
    LinkBefore(n, nullptr);
    return &n->Rec;
  }

  // Walking from the tail, puts a copy of `rec` behind the last record that
  // must not come after it. `after(a, b)` returns true when a must come strictly
  // after b. Stable: a new record goes behind every record with an equal key.
  template <typename After>
  T* InsertOrdered(const T& rec, After after) {
    Node* n = Allocate(rec);
    Node* pos = Tail;
    while (pos != nullptr && after(pos->Rec, n->Rec)) pos = pos->Prev;
    LinkBefore(n, pos == nullptr ? Head : pos->Next);
    return &n->Rec;
  }

  // Walking from the head, puts a copy of `rec` in front of the first record
  // for which `goesBehind(existing)` is true, or at the end when there is none.
  // (The priority lists: "before the first record whose priority is lower".)
  template <typename Pred>
  T* InsertBeforeFirst(const T& rec, Pred goesBehind) {
    Node* n = Allocate(rec);
    Node* pos = Head;
    while (pos != nullptr && !goesBehind(pos->Rec)) pos = pos->Next;
    LinkBefore(n, pos);
    return &n->Rec;
  }

  // Reorders the whole list stably: `before(a, b)` is true when a must come
  // strictly before b; records that compare equal keep their order. Records keep
  // their addresses. Safe during a walk: the walk goes on with the record that
  // follows the current one after the sort.
  template <typename Before>
  void SortStable(Before before) {
    bool sorted = true;
    for (Node* n = Head; n != nullptr && n->Next != nullptr; n = n->Next) {
      if (before(n->Next->Rec, n->Rec)) {
        sorted = false;
        break;
      }
    }
    if (sorted) return;
    // Bottom-up merge sort over the links.
    size_t width = 1;
    for (;;) {
      Node* rest = Head;
      Node* newHead = nullptr;
      Node* newTail = nullptr;
      size_t merges = 0;
      while (rest != nullptr) {
        merges++;
        Node* a = rest;
        size_t aLen = 0;
        Node* b = rest;
        while (b != nullptr && aLen < width) {
          b = b->Next;
          aLen++;
        }
        size_t bLen = width;
        while (aLen > 0 || (bLen > 0 && b != nullptr)) {
          Node* take;
          if (aLen == 0) {
            take = b;
            b = b->Next;
            bLen--;
          } else if (bLen == 0 || b == nullptr || !before(b->Rec, a->Rec)) {
            take = a;
            a = a->Next;
            aLen--;
          } else {
            take = b;
            b = b->Next;
            bLen--;
          }
          take->Prev = newTail;
          if (newTail) newTail->Next = take; else newHead = take;
          newTail = take;
        }
        rest = b;
      }
      if (newTail) newTail->Next = nullptr;
      Head = newHead;
      Tail = newTail;
      if (merges <= 1) break;
      width *= 2;
    }
  }

  // The update pass: frees every record that is already dead, and calls f on
  // every live one. f may spawn into this list.
  template <typename F>
  void Pass(F f) {
    WalkDepth++;
    Node* n = Head;
    while (n != nullptr) {
      if (!AliveFlagOf(n->Rec)) {
        Node* next = n->Next;
        // A pass nested in another walk of this list must not pull the other
        // walk's current record from under it; the outer pass frees it.
        if (WalkDepth == 1) Release(n);
        n = next;
        continue;
      }
      f(n->Rec);
      n = n->Next;
    }
    WalkDepth--;
  }

  // Like Pass, but f also sees the dead records (and decides nothing about
  // them): `onDead` is called for a dead record just before it is freed.
  template <typename F, typename D>
  void PassWithRelease(F f, D onDead) {
    WalkDepth++;
    Node* n = Head;
    while (n != nullptr) {
      if (!AliveFlagOf(n->Rec)) {
        Node* next = n->Next;
        if (WalkDepth == 1) {
          onDead(n->Rec);
          Release(n);
        }
        n = next;
        continue;
      }
      f(n->Rec);
      n = n->Next;
    }
    WalkDepth--;
  }

  // Frees the dead records without updating the live ones (passes that skip
  // their updates, such as while the game is paused).
  void FreeDead() {
    Pass([](T&) {});
  }

  // Visits every record in list order, dead ones included; frees nothing.
  template <typename F>
  void ForEach(F f) {
    WalkDepth++;
    for (Node* n = Head; n != nullptr; n = n->Next) f(n->Rec);
    WalkDepth--;
  }

  // Visits every live record in list order; frees nothing.
  template <typename F>
  void ForEachAlive(F f) {
    WalkDepth++;
    for (Node* n = Head; n != nullptr; n = n->Next) {
      if (AliveFlagOf(n->Rec)) f(n->Rec);
    }
    WalkDepth--;
  }

  // Ends and frees every record. Called inside a walk of this list it only
  // ends them; the next pass frees them.
  void Clear() {
    for (Node* n = Head; n != nullptr; n = n->Next) AliveFlagOf(n->Rec) = 0;
    if (WalkDepth > 0) return;
    while (Head != nullptr) Release(Head);
  }

  // Records in the list, dead ones not yet freed included.
  size_t Count() const { return Size; }
  bool Empty() const { return Size == 0; }
  T* First() { return Head ? &Head->Rec : nullptr; }
  T* Last() { return Tail ? &Tail->Rec : nullptr; }
  static T* NextOf(T* rec) {
    Node* n = NodeOf(rec)->Next;
    return n ? &n->Rec : nullptr;
  }
  static T* PrevOf(T* rec) {
    Node* n = NodeOf(rec)->Prev;
    return n ? &n->Rec : nullptr;
  }

 private:
  // Rec is the first member of Node, so a record's address is its node's.
  static Node* NodeOf(T* rec) { return reinterpret_cast<Node*>(rec); }

  Node* Allocate(const T& rec) {
    if (FreeNodes.empty()) {
      const size_t block = 256;
      Blocks.emplace_back(new Node[block]);
      for (size_t i = 0; i < block; i++) FreeNodes.push_back(&Blocks.back()[block - 1 - i]);
    }
    Node* n = FreeNodes.back();
    FreeNodes.pop_back();
    std::memcpy(static_cast<void*>(&n->Rec), static_cast<const void*>(&rec), sizeof(T));
    return n;
  }

  void LinkBefore(Node* n, Node* next) {
    n->Next = next;
    n->Prev = next ? next->Prev : Tail;
    if (n->Prev) n->Prev->Next = n; else Head = n;
    if (next) next->Prev = n; else Tail = n;
    n->Linked = true;
    Size++;
  }

  void Release(Node* n) {
    if (n->Prev) n->Prev->Next = n->Next; else Head = n->Next;
    if (n->Next) n->Next->Prev = n->Prev; else Tail = n->Prev;
    n->Prev = n->Next = nullptr;
    n->Linked = false;
    AliveFlagOf(n->Rec) = 0;
    Size--;
    FreeNodes.push_back(n);
  }

  Node* Head = nullptr;
  Node* Tail = nullptr;
  size_t Size = 0;
  int WalkDepth = 0;
  std::vector<std::unique_ptr<Node[]>> Blocks;
  std::vector<Node*> FreeNodes;
};

// A link from one record to another that reads as "gone" once the other record
// is no longer alive with the serial number it had when the link was made.
// Serial numbers start at 1 in each run, so a link with serial 0 never matches.
// Safe because list memory is never handed back to the system during play.
// Only the serial belongs to the game state (state hashes read the serial, never
// the pointer).
template <typename T>
struct RecordRef {
  T* Ptr = nullptr;
  unsigned Serial = 0;

  static RecordRef To(T* rec) {
    RecordRef r;
    if (rec != nullptr && rec->Alive && rec->Serial != 0) {
      r.Ptr = rec;
      r.Serial = rec->Serial;
    }
    return r;
  }
  T* Get() const {
    if (Ptr == nullptr || Serial == 0 || !Ptr->Alive || Ptr->Serial != Serial) return nullptr;
    return Ptr;
  }
  bool Gone() const { return Get() == nullptr; }
  // A link was made at some time (it may be gone now).
  bool IsSet() const { return Serial != 0; }
  void Reset() { Ptr = nullptr; Serial = 0; }
};
