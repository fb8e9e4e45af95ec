/*
 * Keeps a process-wide count of socket users that never drops below zero.
 */
#include "channel/socket/SocketLibrary.h"

namespace {
int useCount = 0;
}

int startWinsock() {
    ++useCount;
    return 1;
}

void stopWinsock() {
    if (useCount > 0)
        --useCount;
}

int getSocketLibraryUseCount() { return useCount; }
