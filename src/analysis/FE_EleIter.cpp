#include "analysis/FE_EleIter.h"

// Out of line: the class's virtual table is emitted here.
FE_EleIter::~FE_EleIter() = default;
