/*
 * Numbers channels from one process-wide counter that only goes up, so a renewed number differs
 * from those given before, and turns a refusal into a warning and -1.
 */
#include "channel/Channel.h"

#include "core/StandardStream.h"

namespace {
int numChannels = 0;
}

Channel::Channel() : serialNumber(++numChannels) {}

void Channel::renewSerialNumber() { serialNumber = ++numChannels; }

int Channel::noteRefusal(const char *family, int tag, bool tagged, const char *className, const char *reason) {
    errorStream << "WARNING " << className << "::sendSelf() - " << family;
    if (tagged)
        errorStream << " " << tag;
    errorStream << " cannot be sent: " << reason << "\n";
    return -1;
}
