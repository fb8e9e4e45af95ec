/*
 * Supplies the defaults for accelerators that never renew the tangent, with tangent option 4.
 */
#include "analysis/Accelerator.h"

Accelerator::Accelerator(int clasTag) : MovableObject(clasTag) {}

Accelerator::~Accelerator() = default;

bool Accelerator::needsNewTangent() { return false; }

int Accelerator::updateTangent(IncrementalIntegrator &) { return 0; }

int Accelerator::getTangent() { return 4; }
