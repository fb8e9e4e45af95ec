/*
 * Passes the class tag to MovableObject and defaults the destructor.
 */
#include "analysis/LineSearch.h"

LineSearch::LineSearch(int clasTag) : MovableObject(clasTag) {}

LineSearch::~LineSearch() = default;
