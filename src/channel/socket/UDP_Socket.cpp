/*
 * Carries messages and objects to one peer as plain datagrams, the peer being fixed by a
 * handshake. The constructor parses the server's address and binds a local port, but leaves
 * failures in bound and in the family of otherAddr for setUpConnection to test. setUpConnection
 * must come before the transfers, since sendBytes and recvBytes refuse while connected is false.
 * Messages end in these two, which cut the data by the same rule. Nothing is numbered,
 * acknowledged or sent again, so both ends must make the same transfers in the same order.
 */
#include "channel/socket/UDP_Socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "channel/Message.h"
#include "channel/socket/NetSettings.h"
#include "channel/socket/SocketAddress.h"
#include "channel/socket/SocketLibrary.h"
#include "channel/socket/TransferDeadline.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

UDP_Socket::UDP_Socket(unsigned int port, const char *inetAddr, bool checkEnd)
    : sockfd(-1), addrLength(sizeof(sockaddr_in)), myPort(0), connectType(1), checkEndianness(checkEnd),
      bound(false), connected(false) {
    startWinsock();
    // The zeroed port makes bind choose a free one, which getsockname reads back below.
    memset(&myAddr, 0, sizeof(myAddr));
    memset(&otherAddr, 0, sizeof(otherAddr));
    otherAddr.sin_family = AF_INET;
    otherAddr.sin_port = htons(static_cast<uint16_t>(port));
    if (inetAddr == nullptr || inet_pton(AF_INET, inetAddr, &otherAddr.sin_addr) != 1 || port == 0 || port > 65535) {
        errorStream << "UDP_Socket::UDP_Socket() - " << (inetAddr ? inetAddr : "") << " port " << static_cast<int>(port)
                    << " is not a dotted IPv4 address and port\n";
        // A constructor returns no status, so this family marks the address as unusable and
        // setUpConnection refuses it.
        otherAddr.sin_family = AF_UNSPEC;
    }
    myAddr.sin_family = AF_INET;
    myAddr.sin_addr.s_addr = htonl(INADDR_ANY);
    sockfd = socket(AF_INET, SOCK_DGRAM, 0);
    if (sockfd < 0 || bind(sockfd, reinterpret_cast<sockaddr *>(&myAddr), sizeof(myAddr)) != 0) {
        errorStream << "UDP_Socket::UDP_Socket() - could not bind local address\n";
        // The object still counts as constructed, so the destructor runs and closes a socket that
        // was opened but not bound.
        return;
    }
    bound = true;
    socklen_t len = sizeof(myAddr);
    if (getsockname(sockfd, reinterpret_cast<sockaddr *>(&myAddr), &len) == 0)
        myPort = ntohs(myAddr.sin_port);
    // Receives wait in TransferDeadline first; the receive limit here still bounds a recvfrom that
    // blocks although poll reported data. sendBytes uses no deadline, so the send limit bounds
    // each sendto by itself. Zero seconds means no limit in both places.
    timeval tv{};
    tv.tv_sec = NetSettings::get().getTimeout();
    setsockopt(sockfd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    setsockopt(sockfd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
}

UDP_Socket::~UDP_Socket() {
    if (sockfd >= 0)
        close(sockfd);
    stopWinsock();
}

char *UDP_Socket::getAddressText() {
    char *text = new char[100];
    memset(text, ' ', 100);
    char host[INET_ADDRSTRLEN] = "127.0.0.1";
    if (myAddr.sin_addr.s_addr != htonl(INADDR_ANY))
        inet_ntop(AF_INET, &myAddr.sin_addr, host, sizeof(host));
    snprintf(text, 100, " 2  %s %d ", host, myPort);
    return text;
}

// The handshake: one byte out, one byte back from the server's host, whose sender (port
// included) is the peer from then on.
int UDP_Socket::setUpConnection() {
    if (!bound || otherAddr.sin_family != AF_INET) {
        errorStream << "UDP_Socket::setUpConnection() - could not connect\n";
        return -1;
    }
    char a = 'a';
    // Success means only that the byte left this socket. It is sent once, so if it or the answer
    // is lost the loop below ends at the deadline.
    if (sendto(sockfd, &a, 1, 0, reinterpret_cast<sockaddr *>(&otherAddr), sizeof(otherAddr)) != 1) {
        errorStream << "UDP_Socket::setUpConnection() - could not connect\n";
        return -1;
    }
    // the answer must come within the timeout, whatever other datagrams arrive meanwhile
    const TransferDeadline deadline(NetSettings::get().getTimeout());
    while (true) {
        char answer;
        sockaddr_in from{};
        socklen_t len = sizeof(from);
        const bool ready = deadline.waitFor(sockfd, POLLIN);
        ssize_t got = ready ? recvfrom(sockfd, &answer, 1, MSG_TRUNC, reinterpret_cast<sockaddr *>(&from), &len) : -1;
        // No receive was made, so errno is set by hand to lead a passed deadline into the same
        // timeout branch as a receive that timed out.
        if (!ready)
            errno = EAGAIN;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                errorStream << "UDP_Socket::setUpConnection() - timed out after " << NetSettings::get().getTimeout()
                            << " s\n";
            else
                errorStream << "UDP_Socket::setUpConnection() - could not connect\n";
            return -1;
        }
        // Only the host is compared, because the server may answer from another port than the one
        // first addressed.
        if (from.sin_addr.s_addr != otherAddr.sin_addr.s_addr) {
            char text[32];
            SocketAddress::format(from, text, sizeof(text));
            errorStream << "UDP_Socket::setUpConnection() - dropped a datagram from " << text << "\n";
            continue;
        }
        otherAddr = from;
        break;
    }
    // Set before the byte exchange below, because sendBytes and recvBytes fail without it.
    connected = true;
    if (checkEndianness) {
        int one = 1;
        char byte = *reinterpret_cast<char *>(&one);
        if (sendBytes(&byte, 1, "setUpConnection") != 0 || recvBytes(&byte, 1, "setUpConnection") != 0)
            return -1;
    }
    return 0;
}

// Destinations are the handshake's peer only: an address given must be that address.
int UDP_Socket::checkAddress(const ChannelAddress *theAddress, const char *op) const {
    if (theAddress == nullptr)
        return 0;
    // The type must be tested before the cast below, which checks nothing itself.
    if (theAddress->getType() != 1) {
        errorStream << "UDP_Socket::" << op << "() - a UDP_Socket " << "can only communicate with a UDP_Socket"
                    << " address given is not of type SocketAddress\n";
        return -1;
    }
    if (!static_cast<const SocketAddress *>(theAddress)->sameAs(otherAddr)) {
        errorStream << "UDP_Socket::" << op << "() - a UDP_Socket " << "can only communicate with one other UDP_Socket\n";
        return -1;
    }
    return 0;
}

int UDP_Socket::setNextAddress(const ChannelAddress &theAddress) { return checkAddress(&theAddress, "setNextAddress"); }

int UDP_Socket::sendBytes(const void *data, size_t n, const char *op) {
    if (!connected) {
        errorStream << "UDP_Socket::" << op << "() - no connection set up\n";
        return -1;
    }
    const char *p = static_cast<const char *>(data);
    while (n > 0) {
        // With 20000 bytes the pieces are 9126, 9126 and 1748. recvBytes repeats this cut, so a
        // change here must be made there too.
        size_t piece = n > static_cast<size_t>(maxDatagram) ? static_cast<size_t>(maxDatagram) : n;
        ssize_t sent = sendto(sockfd, p, piece, MSG_NOSIGNAL, reinterpret_cast<sockaddr *>(&otherAddr), sizeof(otherAddr));
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent != static_cast<ssize_t>(piece)) {
            errorStream << "UDP_Socket::" << op << "() - could not send: " << strerror(errno) << "\n";
            return -1;
        }
        p += piece;
        n -= piece;
    }
    return 0;
}

// Receives one datagram of exactly n bytes from the peer. The bytes land in data before their
// sender and size are checked, so data holds a valid piece only when 0 is returned.
int UDP_Socket::recvDatagram(void *data, size_t n, const char *op, const TransferDeadline &deadline) {
    while (true) {
        sockaddr_in from{};
        socklen_t len = sizeof(from);
        const bool ready = deadline.waitFor(sockfd, POLLIN);
        // MSG_TRUNC makes recvfrom return the datagram's real length even when it exceeds n. If
        // 1748 bytes are expected and 9126 arrive, got is 9126 and the size test below refuses it
        // instead of accepting a cut-off piece.
        ssize_t got = ready ? recvfrom(sockfd, data, n, MSG_TRUNC, reinterpret_cast<sockaddr *>(&from), &len) : -1;
        if (!ready)
            errno = EAGAIN;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                errorStream << "UDP_Socket::" << op << "() - timed out after " << NetSettings::get().getTimeout()
                            << " s\n";
            else
                errorStream << "UDP_Socket::" << op << "() - " << strerror(errno) << "\n";
            return -1;
        }
        if (!SocketAddress(otherAddr).sameAs(from)) {
            char text[32];
            SocketAddress::format(from, text, sizeof(text));
            errorStream << "UDP_Socket::" << op << "() - dropped a datagram from " << text << "\n";
            // The deadline is not renewed, so a stream of foreign datagrams cannot prolong the
            // wait.
            continue;
        }
        if (static_cast<size_t>(got) != n) {
            errorStream << "UDP_Socket::" << op << "() - a datagram of " << static_cast<int>(got) << " bytes where "
                        << static_cast<int>(n) << " were expected\n";
            return -1;
        }
        return 0;
    }
}

int UDP_Socket::recvBytes(void *data, size_t n, const char *op) {
    if (!connected) {
        errorStream << "UDP_Socket::" << op << "() - no connection set up\n";
        return -1;
    }
    char *p = static_cast<char *>(data);
    // One deadline serves all the pieces: with a 10 s limit, a first piece that takes 7 s leaves 3
    // s for the rest.
    const TransferDeadline deadline(NetSettings::get().getTimeout());
    while (n > 0) {
        size_t piece = n > static_cast<size_t>(maxDatagram) ? static_cast<size_t>(maxDatagram) : n;
        if (recvDatagram(p, piece, op, deadline) != 0)
            return -1;
        p += piece;
        n -= piece;
    }
    return 0;
}

int UDP_Socket::sendObj(int commitTag, MovableObject &theObject, ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "sendObj") != 0)
        return -1;
    // The object decides what to send and calls this channel's own transfer methods for it;
    // recvSelf must read the same sequence.
    return theObject.sendSelf(commitTag, *this);
}

int UDP_Socket::recvObj(int commitTag, MovableObject &theObject, FEM_ObjectBroker &theBroker,
                        ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "recvObj") != 0)
        return -1;
    return theObject.recvSelf(commitTag, *this, theBroker);
}

int UDP_Socket::sendMsg(int, int, const Message &theMessage, ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "sendMsg") != 0)
        return -1;
    // An empty message puts no datagram on the wire, and recvMsg likewise waits for none, so the
    // two ends stay in step.
    if (theMessage.getSize() <= 0)
        return 0;
    return sendBytes(theMessage.getData(), static_cast<size_t>(theMessage.getSize()), "sendMsg");
}

int UDP_Socket::recvMsg(int, int, Message &theMessage, ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "recvMsg") != 0)
        return -1;
    if (theMessage.getSize() <= 0)
        return 0;
    // The bytes go straight into the message's own storage, so its size must already equal what
    // the sender transmits.
    return recvBytes(const_cast<char *>(theMessage.getData()), static_cast<size_t>(theMessage.getSize()), "recvMsg");
}

int UDP_Socket::recvMsgUnknownSize(int, int, Message &, ChannelAddress *) {
    errorStream << "UDP_Socket::recvMsgUnknownSize() - not implemented yet.";
    return -1;
}






