#ifndef MultiSupportPattern_h
#define MultiSupportPattern_h

#include <vector>

#include "domain/pattern/LoadPattern.h"

// Multi-support excitation: every support follows its own ground motion. The pattern holds the
// motions under their tags and the imposed-motion constraints that prescribe a node's motion
// from one of them; at each application every constraint receives the pseudo-time itself
// (not a factor) and fetches its motion by tag. It takes no loads and has no series.
class MultiSupportPattern : public LoadPattern {
  public:
    explicit MultiSupportPattern(int tag);
    MultiSupportPattern();
    ~MultiSupportPattern() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    bool addNodalLoad(NodalLoad *theLoad) override;
    bool addElementalLoad(ElementalLoad *theLoad) override;
    void applyLoad(double pseudoTime) override;
    LoadPattern *getCopy() override;

    // 0 and the pattern owns the motion; -1 (the caller keeps it) when the tag is in use.
    int addMotion(GroundMotion *theMotion, int tag) override;
    GroundMotion *getMotion(int tag) override;
    // A support that takes its velocity and acceleration from its motion (imposedMotion without
    // -other) needs a motion that has them: one with only a displacement series is refused.
    int checkForTransient(const char *who) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    std::vector<GroundMotion *> motions;
    std::vector<int> motionTags;
    int dbMotions;
};

#endif
