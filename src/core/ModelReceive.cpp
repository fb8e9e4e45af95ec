/*
 * Defines the count of open receive scopes, zero while none is open.
 */
#include "core/ModelReceive.h"

int ModelReceive::depth = 0;
