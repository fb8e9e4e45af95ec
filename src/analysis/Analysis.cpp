/*
 * Stores the address of the caller's Domain without deleting it.
 */
#include "analysis/Analysis.h"

Analysis::Analysis(Domain &domain) : theDomain(&domain) {}

Analysis::~Analysis() = default;
