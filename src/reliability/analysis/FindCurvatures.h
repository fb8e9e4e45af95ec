#ifndef FindCurvatures_h
#define FindCurvatures_h

#include <functional>
#include <memory>

#include "core/Vector.h"

class ReliabilityDomain;
class FindDesignPointAlgorithm;

// Principal curvatures of the limit-state surface at the design point, from the last two
// iterates u1, u2 of a design-point search and their unit normals a1, a2:
// kappa = +-acos(a2 . a1) / |u1 - u2|, the sign of a2 . (u1 - u2). The finders reach the
// design-point search current when they compute through a provider, and run it again when
// its last result belongs to another limit state.
class FindCurvatures {
  public:
    using SearchProvider = std::function<std::shared_ptr<FindDesignPointAlgorithm>()>;

    virtual ~FindCurvatures() = default;
    // 0, or -1 with a message (no search, a failed search, one that ended at its start).
    virtual int computeCurvatures(ReliabilityDomain *rd) = 0;
    virtual const Vector &getCurvatures() = 0;
    virtual const Vector &getPrincipalAxes() = 0;

    static double curvature(const Vector &u1, const Vector &u2, const Vector &a1, const Vector &a2);

  protected:
    // The current search with a result for the active limit state, or null after a message.
    static std::shared_ptr<FindDesignPointAlgorithm> searchAtActiveLimitState(const SearchProvider &provider,
                                                                              ReliabilityDomain *rd);
    static bool endedAtStart(FindDesignPointAlgorithm &search);
};

#endif
