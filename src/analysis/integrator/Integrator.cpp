/*
 * Supplies the base scheme's defaults: domainChanged() does nothing and reports success.
 */
#include "analysis/integrator/Integrator.h"

Integrator::Integrator(int clasTag) : MovableObject(clasTag) {}

Integrator::~Integrator() = default;

int Integrator::domainChanged() { return 0; }
