/*
 * Defines the two process-wide step variables, initially zero and false.
 */
#include "domain/StepState.h"

double ops_Dt = 0.0;
bool theInitialStateAnalysisFlag = false;
