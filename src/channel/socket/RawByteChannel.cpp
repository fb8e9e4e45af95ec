/*
 * Moves Matrix, Vector and ID objects as single blocks of raw element storage through the socket
 * class's sendBytes and recvBytes. Each method first has checkTransferAddress accept the address,
 * then transfers 8 bytes per Matrix or Vector entry and 4 per ID entry. No size travels, so the
 * receiving object must already have the sender's dimensions.
 */
#include "channel/socket/RawByteChannel.h"

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

int RawByteChannel::sendMatrix(int, int, const Matrix &theMatrix, ChannelAddress *theAddress) {
    if (checkTransferAddress(theAddress, "sendMatrix") != 0)
        return -1;
    size_t n = static_cast<size_t>(theMatrix.noRows()) * static_cast<size_t>(theMatrix.noCols());
    // The zero test comes first because an empty matrix has no element (0, 0) whose address could
    // be taken.
    return n == 0 ? 0 : sendBytes(&theMatrix(0, 0), 8 * n, "sendMatrix");
}

int RawByteChannel::recvMatrix(int, int, Matrix &theMatrix, ChannelAddress *theAddress) {
    if (checkTransferAddress(theAddress, "recvMatrix") != 0)
        return -1;
    size_t n = static_cast<size_t>(theMatrix.noRows()) * static_cast<size_t>(theMatrix.noCols());
    // A 3 by 2 matrix asks for 48 bytes, written straight over its existing entries.
    return n == 0 ? 0 : recvBytes(&theMatrix(0, 0), 8 * n, "recvMatrix");
}

int RawByteChannel::sendVector(int, int, const Vector &theVector, ChannelAddress *theAddress) {
    if (checkTransferAddress(theAddress, "sendVector") != 0)
        return -1;
    size_t n = static_cast<size_t>(theVector.Size());
    return n == 0 ? 0 : sendBytes(&theVector(0), 8 * n, "sendVector");
}

int RawByteChannel::recvVector(int, int, Vector &theVector, ChannelAddress *theAddress) {
    if (checkTransferAddress(theAddress, "recvVector") != 0)
        return -1;
    size_t n = static_cast<size_t>(theVector.Size());
    return n == 0 ? 0 : recvBytes(&theVector(0), 8 * n, "recvVector");
}

int RawByteChannel::sendID(int, int, const ID &theID, ChannelAddress *theAddress) {
    if (checkTransferAddress(theAddress, "sendID") != 0)
        return -1;
    size_t n = static_cast<size_t>(theID.Size());
    return n == 0 ? 0 : sendBytes(&theID(0), 4 * n, "sendID");
}

int RawByteChannel::recvID(int, int, ID &theID, ChannelAddress *theAddress) {
    if (checkTransferAddress(theAddress, "recvID") != 0)
        return -1;
    size_t n = static_cast<size_t>(theID.Size());
    return n == 0 ? 0 : recvBytes(&theID(0), 4 * n, "recvID");
}
