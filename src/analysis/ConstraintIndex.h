#ifndef ConstraintIndex_h
#define ConstraintIndex_h

#include <unordered_map>
#include <vector>

class Domain;
class SP_Constraint;
class MP_Constraint;

// The Domain's constraints indexed by node tag, each list in the Domain's iteration order, so that
// a handler visiting the nodes finds a node's constraints without scanning them all.
class ConstraintIndex {
  public:
    // allSPs: the Domain's own SPs followed by those of its load patterns; otherwise its own only.
    explicit ConstraintIndex(Domain &theDomain, bool allSPs = true);

    const std::vector<SP_Constraint *> &spsOf(int nodeTag) const;
    const std::vector<MP_Constraint *> &mpsOf(int nodeTag) const;  // by constrained node
    bool isConstrainedByMP(int nodeTag) const { return mps.count(nodeTag) != 0; }
    bool hasSP(int nodeTag) const { return sps.count(nodeTag) != 0; }
    int numSPs() const { return numSP; }
    int numMPs() const { return numMP; }

  private:
    std::unordered_map<int, std::vector<SP_Constraint *>> sps;
    std::unordered_map<int, std::vector<MP_Constraint *>> mps;
    int numSP = 0;
    int numMP = 0;
};

#endif
