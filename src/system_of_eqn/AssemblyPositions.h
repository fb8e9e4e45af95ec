#ifndef AssemblyPositions_h
#define AssemblyPositions_h

#include <cstddef>
#include <vector>

#include "core/ID.h"

// The storage positions of the entries of each addA call, found once and kept.
//
// Between two zeroA calls the integrator assembles the same elements in the same order, so the
// i-th addA after zeroA brings the same ID as the i-th one of the pass before. Slot i keeps that
// ID, its local positions whose equations are in range, and the storage position of every pair of
// them; a call whose ID matches its slot adds through the kept positions without a search, any
// other call finds its positions again and keeps them in the slot. setSize clears every slot
// (the storage moved); the slots together hold at most `limit` positions, past which calls
// search as before.
template <class Position> class AssemblyPositions {
  public:
    struct Slot {
        std::vector<int> id;     // the call's ID
        std::vector<int> local;  // its local positions with an equation in 0 .. size - 1
        std::vector<Position> positions;
        // every local position is in range (local[a] = a) and every pair has a position of its
        // own: set by the caller that fills the positions, for its plain loop
        bool plain = false;
    };

    // triangle: the slots keep the pairs (a, b >= a) of the local positions only (a symmetric
    // storage), row by row; otherwise every pair (a, b), row by row
    void clear(std::size_t maxPositions, bool triangle)
    {
        slots.clear();
        next = 0;
        held = 0;
        limit = maxPositions;
        pairsOfTriangle = triangle;
    }
    // a new assembly pass (zeroA)
    void restart() { next = 0; }

    // The slot of the next call when it holds this ID (the call then takes it), null otherwise.
    const Slot *lookup(const ID &id)
    {
        if (next >= slots.size())
            return nullptr;
        const Slot &s = slots[next];
        int n = id.Size();
        if ((int)s.id.size() != n)
            return nullptr;
        for (int i = 0; i < n; i++)
            if (s.id[i] != id(i))
                return nullptr;
        next++;
        return &s;
    }

    // The slot of the next call made anew for this ID, its positions sized for the pairs of its
    // local positions in range, for the caller to fill; null when the limit is reached (the call
    // then searches).
    Slot *record(const ID &id, int size)
    {
        Slot *s = nullptr;
        if (next < slots.size()) {
            held -= slots[next].positions.size();
            s = &slots[next];
        }
        int n = id.Size();
        std::size_t kept = 0;
        for (int i = 0; i < n; i++)
            if (id(i) >= 0 && id(i) < size)
                kept++;
        std::size_t count = pairsOfTriangle ? kept * (kept + 1) / 2 : kept * kept;
        if (held + count > limit) {
            if (s != nullptr) {
                s->id.clear();
                s->local.clear();
                s->positions.clear();
                next++;
            }
            return nullptr;
        }
        if (s == nullptr) {
            slots.emplace_back();
            s = &slots.back();
        }
        next++;
        s->id.resize(n);
        s->local.clear();
        for (int i = 0; i < n; i++) {
            s->id[i] = id(i);
            if (id(i) >= 0 && id(i) < size)
                s->local.push_back(i);
        }
        s->positions.resize(count);
        s->plain = false;
        held += count;
        return s;
    }

    std::size_t numSlots() const { return slots.size(); }

  private:
    std::vector<Slot> slots;
    std::size_t next = 0;
    std::size_t held = 0;
    std::size_t limit = 0;
    bool pairsOfTriangle = false;
};

#endif
