/*
 * Writes into a caller-owned buffer by checked half-open ranges: with length 10, putData from 8 to
 * 10 fills bytes 8 and 9, and an end of 11 is refused.
 */
#include "channel/Message.h"

#include <cstring>

#include "core/StandardStream.h"

Message::Message(char *buffer, int len) : length(len), data(buffer) {}

int Message::putData(char *newData, int startLoc, int endLoc) {
    if (startLoc < 0 || startLoc >= endLoc || endLoc > length || newData == nullptr) {
        errorStream << "Message::putData() - invalid length of data given\n";
        return -1;
    }
    memcpy(data + startLoc, newData, static_cast<size_t>(endLoc - startLoc));
    return 0;
}
