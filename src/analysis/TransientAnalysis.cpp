/*
 * Passes the domain to the Analysis base and adds no state.
 */
#include "analysis/TransientAnalysis.h"

TransientAnalysis::TransientAnalysis(Domain &theDomain) : Analysis(theDomain) {}

TransientAnalysis::~TransientAnalysis() = default;
