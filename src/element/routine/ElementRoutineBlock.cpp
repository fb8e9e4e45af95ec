/*
 * Holds the one process-wide block through which elements and their routines exchange values. A
 * caller fills it, runs the routine and copies the history back before another element fills it,
 * because each fill overwrites the same storage.
 */
#include "element/routine/ElementRoutineBlock.h"

#include <cstdio>

#include "core/StandardStream.h"

ElementRoutineBlock elementRoutineBlock;

int fillCommon(int nodeCount, int eleTag, int inUnit, int outUnit, int position1, int position2, int position3,
               int historySize, const double *history, const double *tangentFactors, int updateCount) {
    // The size is tested before the first write, so a refused call leaves the block with its
    // previous contents.
    if (historySize > 10000) {
        std::printf("fillCommon - allocated common block of\nneeds to be of size: %d\n", historySize);
        return -1;
    }
    ElementRoutineBlock &b = elementRoutineBlock;
    b.updateCount = updateCount;
    b.inUnit = inUnit;
    b.outUnit = outUnit;
    for (int i = 0; i < 3; i++)
        b.tangentFactors[i] = tangentFactors[i];
    b.eleTag = eleTag;
    b.nodeCount = nodeCount;
    b.historyPositions[0] = position1;
    b.historyPositions[1] = position2;
    b.historyPositions[2] = position3;
    for (int i = 0; i < historySize; i++)
        b.history[i] = history[i];
    return 0;
}

void readCommon(int *position1, int *position3, int historySize, double *history) {
    const ElementRoutineBlock &b = elementRoutineBlock;
    *position1 = b.historyPositions[0];
    *position3 = b.historyPositions[2];
    // The second bound is the length of the block's array; entries of the caller's history beyond
    // it stay unchanged.
    for (int i = 0; i < historySize && i < 10000; i++)
        history[i] = b.history[i];
}

void elementRoutineWrite(int unit, const char *text) {
    if (unit == 1) {
        errorStream << text;
    } else {
        std::fputs(text, stdout);
        std::fflush(stdout);
    }
}
