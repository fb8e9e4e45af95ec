/* Libraries for the loader's unit tests.
 *   extNoPointers.so: exports the entry "probe" but no setGlobalPointers (refused with -2).
 *   extUnderscore.so: exports only "probe_" (the trailing-underscore convention) and setGlobalPointers;
 *                     counts how often it was handed the pointers and initialised. */
#ifdef WITH_POINTERS
static int pointerCalls = 0;
static int initCalls = 0;
void setGlobalPointers(void) { pointerCalls++; }
void localinit_(void) { initCalls++; }
int probe_(void) { return 100 * pointerCalls + initCalls; }
#else
int probe(void) { return 1; }
#endif
