#include "channel/Channel.h"

namespace {
int numChannels = 0;
}

Channel::Channel() : serialNumber(++numChannels) {}

void Channel::renewSerialNumber() { serialNumber = ++numChannels; }
