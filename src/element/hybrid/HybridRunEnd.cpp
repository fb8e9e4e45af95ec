/*
 * Ends the process through one process-wide handler, with std::exit when none is set or it
 * returns.
 */
#include "element/hybrid/HybridRunEnd.h"

#include <cstdlib>

namespace {
void (*theHandler)(int) = nullptr;
}

void setHybridRunEndHandler(void (*handler)(int status)) { theHandler = handler; }

void endHybridRun(int status) {
    if (theHandler != nullptr)
        theHandler(status);
    std::exit(status);
}
