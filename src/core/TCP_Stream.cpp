/*
 * Streams records over a socket as vectors led by their size. The constructor connects, write
 * announces a size change before the record itself, and the destructor sends the end signal. A
 * null channel means not connected, and write then discards its record and returns 0.
 */
#include "core/TCP_Stream.h"

#include "channel/socket/TCP_Socket.h"
#include "core/LostOutput.h"
#include "core/StandardStream.h"

TCP_Stream::TCP_Stream(unsigned int port, const char *inetAddress, int checkEndianness)
    : TVL_Stream(8), recordSize(0), message(1), theChannel(nullptr),
      destination(std::string(inetAddress != nullptr ? inetAddress : "") + ":" + std::to_string(port)) {
    message(0) = 0.0;
    theChannel = new TCP_Socket(port, inetAddress, checkEndianness != 0, 0);
    if (theChannel->setUpConnection() != 0) {
        errorStream << "TCP_Stream - Failed to set up connection\n";
        dropChannel();
    }
}

TCP_Stream::~TCP_Stream() {
    message(0) = -1.0;
    // After an earlier failure the channel is already null, so the loss is not reported twice.
    if (theChannel != nullptr && theChannel->sendVector(0, 0, message) < 0)
        sendFailed("close signal");
    dropChannel();
}

void TCP_Stream::sendFailed(const char *what) {
    errorStream << "TCP_Stream - failed to send " << what << " to " << destination.c_str()
                << ": the stream is incomplete, later records are dropped\n";
    LostOutput::add(destination);
    dropChannel();
}

void TCP_Stream::dropChannel() {
    delete theChannel;
    theChannel = nullptr;
}

int TCP_Stream::write(const Vector &record) {
    int n = record.Size();
    if (n == 0 || theChannel == nullptr)
        return 0;
    if (n != recordSize) {
        // The message still has its old length here: going from 3 values to 5 sends four doubles
        // led by 5, and only then grows to six.
        message(0) = n;
        if (theChannel->sendVector(0, 0, message) < 0) {
            sendFailed("new size");
            return -1;
        }
        message.resize(n + 1);
        recordSize = n;
        message(0) = n;
    }
    for (int i = 0; i < n; i++)
        message(i + 1) = record(i);
    if (theChannel->sendVector(0, 0, message) < 0) {
        sendFailed("data");
        return -1;
    }
    return 0;
}
