/*
 * Carries messages, objects and raw bytes over one TCP connection to a single peer. One
 * constructor prepares an accepting socket (connectType 0), the other a connecting one
 * (connectType 1); setUpConnection must then succeed before anything can be transferred. Sized
 * transfers end in sendBytes or recvBytes, which loop until the full count has moved or a deadline
 * passes. The stream has no framing, so the first failed transfer sets failed and later ones
 * return -1 at once.
 */
#include "channel/socket/TCP_Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

namespace {
// A zero timeval means no limit to the kernel, which matches a timeout setting of 0.
void setTimeouts(int fd, int seconds) {
    timeval tv{};
    tv.tv_sec = seconds;
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
}

// The dotted address shown in address texts: the bound address when it is a definite one,
// otherwise the first IPv4 address of the local host's name, or 127.0.0.1 without one.
void localHostAddress(const sockaddr_in &bound, char *text, size_t size) {
    // This text stands whenever the host name or its lookup fails below.
    snprintf(text, size, "127.0.0.1");
    if (bound.sin_addr.s_addr != htonl(INADDR_ANY)) {
        inet_ntop(AF_INET, &bound.sin_addr, text, static_cast<socklen_t>(size));
        return;
    }
    char name[256];
    if (gethostname(name, sizeof(name)) != 0)
        return;
    // gethostname may cut a long name short without terminating it.
    name[sizeof(name) - 1] = '\0';
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) == 0 && found != nullptr) {
        const sockaddr_in *a = reinterpret_cast<const sockaddr_in *>(found->ai_addr);
        inet_ntop(AF_INET, &a->sin_addr, text, static_cast<socklen_t>(size));
    }
    if (found != nullptr)
        freeaddrinfo(found);
}
}  // namespace

// The accepting end. Errors here are only written to errorStream; a failed bind leaves bound
// false, and setUpConnection then returns -1.
TCP_Socket::TCP_Socket(unsigned int port, bool checkEnd, int nd)
    : sockfd(-1), addrLength(sizeof(sockaddr_in)), myPort(0), connectType(0), checkEndianness(checkEnd),
      noDelay(nd), bound(false), connected(false), failed(false) {
    startWinsock();
    memset(&myAddr, 0, sizeof(myAddr));
    memset(&otherAddr, 0, sizeof(otherAddr));
    myAddr.sin_family = AF_INET;
    // The listen address is taken once, so a later NetSettings::reload() does not move this
    // socket.
    myAddr.sin_addr = NetSettings::get().getListenAddress();
    myAddr.sin_port = htons(static_cast<uint16_t>(port));
    sockfd = socket(AF_INET, SOCK_STREAM, 0);
    if (sockfd >= 0) {
        // Lets a restarted program bind its port again while old connections on it are still in
        // TIME_WAIT.
        int one = 1;
        setsockopt(sockfd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    }
    // The port range is tested before bind because the cast to 16 bits above would turn 65537 into
    // port 1.
    if (sockfd < 0 || port > 65535 || bind(sockfd, reinterpret_cast<sockaddr *>(&myAddr), sizeof(myAddr)) != 0) {
        errorStream << "TCP_Socket::TCP_Socket() - could not bind local address\n";
    } else {
        bound = true;
        // With port 0 the kernel picks a free port, and only reading the address back tells which
        // one it is.
        readLocalAddress();
        // Listening from here on, a client that connects as soon as the port is shown waits in
        // the backlog for the accept instead of being refused.
        if (listen(sockfd, 1) != 0)
            errorStream << "TCP_Socket::TCP_Socket() - could not listen: " << strerror(errno) << "\n";
    }
    // An unbound socket still reports the port that was asked for.
    if (!bound)
        myPort = static_cast<int>(port);
}

// The connecting end. Its own port is chosen by the kernel, since myAddr.sin_port stays 0; port
// and inetAddr describe the peer.
TCP_Socket::TCP_Socket(unsigned int port, const char *inetAddr, bool checkEnd, int nd)
    : sockfd(-1), addrLength(sizeof(sockaddr_in)), myPort(0), connectType(1), checkEndianness(checkEnd),
      noDelay(nd), bound(false), connected(false), failed(false) {
    startWinsock();
    memset(&myAddr, 0, sizeof(myAddr));
    memset(&otherAddr, 0, sizeof(otherAddr));
    otherAddr.sin_family = AF_INET;
    otherAddr.sin_port = htons(static_cast<uint16_t>(port));
    if (inetAddr == nullptr || inet_pton(AF_INET, inetAddr, &otherAddr.sin_addr) != 1 || port == 0 || port > 65535) {
        errorStream << "TCP_Socket::TCP_Socket() - " << (inetAddr ? inetAddr : "") << " port " << static_cast<int>(port)
                    << " is not a dotted IPv4 address and port\n";
        // Marks the peer as unusable. setUpConnection tests the family before connecting, so a bad
        // address fails there without any network traffic.
        otherAddr.sin_family = AF_UNSPEC;
    }
    myAddr.sin_family = AF_INET;
    myAddr.sin_addr.s_addr = htonl(INADDR_ANY);
    sockfd = socket(AF_INET, SOCK_STREAM, 0);
    if (sockfd < 0 || bind(sockfd, reinterpret_cast<sockaddr *>(&myAddr), sizeof(myAddr)) != 0) {
        errorStream << "TCP_Socket::TCP_Socket() - could not bind local address\n";
    } else {
        bound = true;
        readLocalAddress();
    }
}

// Closes whichever descriptor sockfd holds by now, the original one or the accepted connection,
// and balances the startWinsock call made by either constructor.
TCP_Socket::~TCP_Socket() {
    if (sockfd >= 0)
        close(sockfd);
    stopWinsock();
}

// On failure myAddr and myPort keep their earlier values.
void TCP_Socket::readLocalAddress() {
    socklen_t len = sizeof(myAddr);
    if (getsockname(sockfd, reinterpret_cast<sockaddr *>(&myAddr), &len) == 0)
        myPort = ntohs(myAddr.sin_port);
}

// Connects or accepts according to connectType, then leaves the socket options and the handshake
// to finishConnection. Returns 0 on success and -1 otherwise; a second call on a connected socket
// is refused without disturbing the connection.
int TCP_Socket::setUpConnection() {
    if (connected) {
        errorStream << "TCP_Socket::setUpConnection() - already connected\n";
        return -1;
    }
    if (!bound)
        return -1;
    const int timeout = NetSettings::get().getTimeout();

    if (connectType == 1) {
        if (otherAddr.sin_family != AF_INET) {
            errorStream << "TCP_Socket::setUpConnection() - could not connect\n";
            return -1;
        }
        setTimeouts(sockfd, timeout);  // a connect waits at most the send timeout
        int rc;
        do {
            rc = connect(sockfd, reinterpret_cast<sockaddr *>(&otherAddr), sizeof(otherAddr));
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            errorStream << "TCP_Socket::setUpConnection() - could not connect\n";
            return -1;
        }
        // The socket was bound to the wildcard address; once connected, the kernel knows the real
        // local address, which getAddressText then shows.
        readLocalAddress();
        return finishConnection();
    }

    // The constructor already listens; listening again is harmless and catches the case where that
    // first attempt failed.
    if (listen(sockfd, 1) != 0) {
        errorStream << "TCP_Socket::setUpConnection() - could not listen: " << strerror(errno) << "\n";
        return -1;
    }
    // Accept until an allowed peer connects or the timeout has passed.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout);
    while (true) {
        // -1 makes poll wait without limit, which is what a timeout of 0 asks for.
        int waitMs = -1;
        if (timeout > 0) {
            // The time left is worked out anew on each pass, so interruptions and refused peers do
            // not extend the wait. With a timeout of 300, a peer refused after 100 s leaves 200000
            // ms.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            waitMs = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        }
        pollfd pfd{sockfd, POLLIN, 0};
        int ready = poll(&pfd, 1, waitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            errorStream << "TCP_Socket::setUpConnection() - timed out after " << timeout << " s\n";
            return -1;
        }
        socklen_t len = sizeof(otherAddr);
        // A poll error skips accept and shares its error branch, with errno still the one poll
        // set.
        int fd = ready < 0 ? -1 : accept(sockfd, reinterpret_cast<sockaddr *>(&otherAddr), &len);
        if (fd < 0) {
            // ECONNABORTED means the client gave up while waiting in the backlog, so the next
            // client can still be served.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            errorStream << "TCP_Socket::setUpConnection() - could not accept a connection: " << strerror(errno) << "\n";
            return -1;
        }
        // Only the host address is compared; the peer may use any port.
        if (!NetSettings::get().isPeerAllowed(otherAddr.sin_addr)) {
            char text[32];
            SocketAddress::format(otherAddr, text, sizeof(text));
            errorStream << "TCP_Socket - peer " << text << " is not allowed\n";
            close(fd);
            // Forgets the refused peer, so checkAddress cannot match it if the wait later times
            // out.
            memset(&otherAddr, 0, sizeof(otherAddr));
            continue;
        }
        // The accepted connection takes the place of the listening socket. From here on sockfd is
        // the connection itself, and this object takes no further clients.
        close(sockfd);
        sockfd = fd;
        break;
    }
    readLocalAddress();
    return finishConnection();
}

// Shared last step of both ends. connected must be set before the handshake, because sendBytes and
// recvBytes refuse to work without it. If the handshake fails, connected stays true but failed is
// set too, so later transfers return -1.
int TCP_Socket::finishConnection() {
    connected = true;
    setTimeouts(sockfd, NetSettings::get().getTimeout());
    // Without this option the connection still works, so a failure is only reported.
    if (setsockopt(sockfd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay)) != 0)
        errorStream << "TCP_Socket::setUpConnection() - " << "could not set TCP_NODELAY option\n";
    if (checkEndianness) {
        // The integer handshake: neither end looks at what it reads, one byte order throughout.
        int one = 1, other = 0;
        // The connecting end sends first and the accepting end receives first, so the two never
        // both wait to read. Both ends must be built with the same checkEndianness; otherwise the
        // integer would be taken as the first bytes of real data.
        if (connectType == 1) {
            if (sendBytes(&one, sizeof(one), "setUpConnection") != 0 ||
                recvBytes(&other, sizeof(other), "setUpConnection") != 0)
                return -1;
        } else {
            if (recvBytes(&other, sizeof(other), "setUpConnection") != 0 ||
                sendBytes(&one, sizeof(one), "setUpConnection") != 0)
                return -1;
        }
    }
    return 0;
}

char *TCP_Socket::getAddressText() {
    char *text = new char[100];
    memset(text, ' ', 100);
    char host[INET_ADDRSTRLEN + 1];
    localHostAddress(myAddr, host, sizeof(host));
    snprintf(text, 100, " 1  %s %d ", host, myPort);
    return text;
}

// A null address means the connected peer and passes. Any other must be of type 1, which is tested
// before the cast, and must equal the peer's host and port. objectForm changes only the wording of
// the message.
int TCP_Socket::checkAddress(const ChannelAddress *theAddress, const char *op, bool objectForm) const {
    if (theAddress == nullptr)
        return 0;
    if (theAddress->getType() != 1) {
        errorStream << "TCP_Socket::" << op << "() - a TCP_Socket " << "can only communicate with a TCP_Socket"
                    << " address given is not of type SocketAddress\n";
        return -1;
    }
    const SocketAddress *address = static_cast<const SocketAddress *>(theAddress);
    if (!address->sameAs(otherAddr)) {
        errorStream << "TCP_Socket::" << op << "() - a TCP_Socket ";
        if (objectForm)
            errorStream << "can only communicate with one other TCP_Socket" << " address given is not that address\n";
        else
            errorStream << "can only communicate with one other TCP_Socket\n";
        return -1;
    }
    return 0;
}

// Selects nothing, since there is just one peer; the result tells whether the address is that
// peer.
int TCP_Socket::setNextAddress(const ChannelAddress &theAddress) { return checkAddress(&theAddress, "setNextAddress"); }

// Reports the first failure only. failed is not cleared again, because after a partial transfer
// the two ends no longer agree on where the next item starts in the stream.
int TCP_Socket::transferFailed(const char *op, const char *what) {
    if (!failed)
        errorStream << "TCP_Socket::" << op << "() - " << what << "\n";
    failed = true;
    return -1;
}

// Sends exactly n bytes or fails. The kernel may take fewer at a time: if 5000 of 8000 bytes go
// out, the next pass sends the remaining 3000 from p + 5000.
int TCP_Socket::sendBytes(const void *data, size_t n, const char *op) {
    if (failed)
        return -1;
    if (!connected)
        return transferFailed(op, "no connection set up");
    const char *p = static_cast<const char *>(data);
    // Created once, outside the loop, so that the limit covers the whole transfer and not each
    // piece.
    const TransferDeadline deadline(NetSettings::get().getTimeout());
    while (n > 0) {
        const bool ready = deadline.waitFor(sockfd, POLLOUT);
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; the default
        // SIGPIPE would end the process.
        ssize_t sent = ready ? send(sockfd, p, n, MSG_NOSIGNAL) : -1;
        // A wait that ran out is given the errno of a socket timeout, so both reach the same
        // branch below.
        if (!ready)
            errno = EAGAIN;
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                errorStream << "TCP_Socket::" << op << "() - timed out after " << NetSettings::get().getTimeout()
                            << " s\n";
                // failed is set here directly because this branch writes its own message, with the
                // seconds in it.
                failed = true;
                return -1;
            }
            return transferFailed(op, strerror(errno));
        }
        p += sent;
        n -= static_cast<size_t>(sent);
    }
    return 0;
}

// The counterpart of sendBytes: returns 0 only once all n bytes are in data. On failure data may
// be partly overwritten.
int TCP_Socket::recvBytes(void *data, size_t n, const char *op) {
    if (failed)
        return -1;
    if (!connected)
        return transferFailed(op, "no connection set up");
    char *p = static_cast<char *>(data);
    const TransferDeadline deadline(NetSettings::get().getTimeout());
    while (n > 0) {
        const bool ready = deadline.waitFor(sockfd, POLLIN);
        ssize_t got = ready ? recv(sockfd, p, n, 0) : -1;
        if (!ready)
            errno = EAGAIN;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                errorStream << "TCP_Socket::" << op << "() - timed out after " << NetSettings::get().getTimeout()
                            << " s\n";
                failed = true;
                return -1;
            }
            return transferFailed(op, strerror(errno));
        }
        // A receive of 0 bytes is an orderly close by the peer. With bytes still due, it is an
        // error and not an end of data.
        if (got == 0)
            return transferFailed(op, "the other end closed the connection");
        p += got;
        n -= static_cast<size_t>(got);
    }
    return 0;
}

int TCP_Socket::sendObj(int commitTag, MovableObject &theObject, ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "sendObj", true) != 0)
        return -1;
    // The object is handed this channel to send itself through, and its result is returned
    // unchanged.
    return theObject.sendSelf(commitTag, *this);
}

int TCP_Socket::recvObj(int commitTag, MovableObject &theObject, FEM_ObjectBroker &theBroker,
                        ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "recvObj") != 0)
        return -1;
    return theObject.recvSelf(commitTag, *this, theBroker);
}

int TCP_Socket::sendMsg(int, int, const Message &theMessage, ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "sendMsg") != 0)
        return -1;
    if (theMessage.getSize() <= 0)
        return 0;
    // The length is not sent, so the receiver must call recvMsg with a Message of the same size.
    return sendBytes(theMessage.getData(), static_cast<size_t>(theMessage.getSize()), "sendMsg");
}

int TCP_Socket::recvMsg(int, int, Message &theMessage, ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "recvMsg") != 0)
        return -1;
    if (theMessage.getSize() <= 0)
        return 0;
    // Writes into the Message's own buffer, whose size decides how many bytes are waited for.
    return recvBytes(const_cast<char *>(theMessage.getData()), static_cast<size_t>(theMessage.getSize()), "recvMsg");
}

// A line of unknown length: receive whatever is waiting until a receive ends in a NUL or a
// newline (a NUL is then written after the newline). The Message is never overrun: a buffer
// that fills first, or leaves no room for the NUL, fails the receive.
int TCP_Socket::recvMsgUnknownSize(int, int, Message &theMessage, ChannelAddress *theAddress) {
    if (checkAddress(theAddress, "recvMsgUnknownSize") != 0)
        return -1;
    if (failed)
        return -1;
    if (!connected)
        return transferFailed("recvMsgUnknownSize", "no connection set up");
    char *buffer = const_cast<char *>(theMessage.getData());
    const int length = theMessage.getSize();
    int position = 0;
    const TransferDeadline deadline(NetSettings::get().getTimeout());
    while (position < length) {
        const bool ready = deadline.waitFor(sockfd, POLLIN);
        // Asks for at most the free space left, which is what keeps position within length.
        ssize_t got = ready ? recv(sockfd, buffer + position, static_cast<size_t>(length - position), 0) : -1;
        if (!ready)
            errno = EAGAIN;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                errorStream << "TCP_Socket::recvMsgUnknownSize() - timed out after "
                            << NetSettings::get().getTimeout() << " s\n";
                failed = true;
                return -1;
            }
            return transferFailed("recvMsgUnknownSize", strerror(errno));
        }
        if (got == 0)
            return transferFailed("recvMsgUnknownSize", "the other end closed the connection");
        position += static_cast<int>(got);
        // Only the last byte of each receive is looked at; a newline in the middle counts as
        // ordinary text and reading goes on.
        char last = buffer[position - 1];
        if (last == '\0')
            return 0;
        if (last == '\n') {
            // With length 10, "hello\n" brings position to 6 and the NUL goes to index 6. With
            // length 6 there is no room for it, and the receive fails below.
            if (position < length) {
                buffer[position] = '\0';
                return 0;
            }
            break;
        }
    }
    return transferFailed("recvMsgUnknownSize", "the buffer filled before the text ended");
}






