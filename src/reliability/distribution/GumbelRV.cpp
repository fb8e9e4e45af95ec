/*
 * Passes both constructor forms on to Type1LargestValueRV, which receives the name and type word
 * as strings.
 */
#include "reliability/distribution/GumbelRV.h"

GumbelRV::GumbelRV(int tag, const Vector &p) : Type1LargestValueRV(tag, p, "Gumbel", "GUMBEL") {}

GumbelRV::GumbelRV(int tag, double mean, double stdv) : Type1LargestValueRV(tag, mean, stdv, "Gumbel", "GUMBEL") {}
