#include "analysis/sensitivity/SensitivityIntegrator.h"

SensitivityIntegrator::~SensitivityIntegrator() = default;
