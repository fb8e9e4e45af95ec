#include "analysis/DOF_GrpIter.h"

// Out of line: the class's virtual table is emitted here.
DOF_GrpIter::~DOF_GrpIter() = default;
