#ifndef LimitCurveLibrary_h
#define LimitCurveLibrary_h

class LimitCurve;

// The process-wide registry of limit-curve prototypes, keyed by tag. It exists from the first
// curve added until it is cleared; a limit-state material takes its own getCopy() of a curve.

// Adds the curve under its tag and returns 0 (the registry then owns it); -1 after
// "AddLimitCurve() - failed to add limit curve: " and the curve on the error stream when the tag is
// taken (the caller still owns the curve).
int AddLimitCurve(LimitCurve *curve);

// The prototype with that tag, or null (no message; the registry is not created by a lookup).
LimitCurve *findLimitCurve(int tag);

// Empties the registry, deleting every curve, and forgets it.
void clearAllLimitCurves();

#endif
