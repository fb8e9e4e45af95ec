/*
 * Builds one coefficient term, passing its tag to the DomainComponent base.
 */
#include "reliability/randomvibration/PerformanceFunctionCoeff.h"

PerformanceFunctionCoeff::PerformanceFunctionCoeff(int tag, int node, int dir, double c)
    : DomainComponent(tag, 0), nodeTag(node), direction(dir), coefficient(c) {}
