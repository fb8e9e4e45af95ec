/*
 * Returns a string literal, which callers must not free.
 */
#include "core/TremvaleVersion.h"

const char *tremvaleVersion() { return TREMVALE_VERSION; }
