/*
 * Passes the class tag on; derived classes supply the ordering itself.
 */
#include "analysis/GraphNumberer.h"

GraphNumberer::GraphNumberer(int clasTag) : MovableObject(clasTag) {}

GraphNumberer::~GraphNumberer() = default;
