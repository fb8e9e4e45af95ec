/*
 * Holds an IPv4 address and port in network byte order, converting from dotted text on
 * construction and back to text in format().
 */
#include "channel/socket/SocketAddress.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

SocketAddress::SocketAddress() {
    memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
}

SocketAddress::SocketAddress(const char *inetAddr, unsigned int port) : SocketAddress() {
    address.sin_port = htons(static_cast<uint16_t>(port));
    // The port is kept even when the text is null or invalid, and the caller gets no error.
    if (inetAddr == nullptr || inet_pton(AF_INET, inetAddr, &address.sin_addr) != 1)
        address.sin_addr.s_addr = 0;
}

SocketAddress::SocketAddress(const sockaddr_in &addr) : address(addr) {}

bool SocketAddress::sameAs(const sockaddr_in &other) const {
    // The padding in sockaddr_in is left out, since it says nothing about the address.
    return address.sin_family == other.sin_family && address.sin_port == other.sin_port &&
           address.sin_addr.s_addr == other.sin_addr.s_addr;
}

void SocketAddress::format(const sockaddr_in &addr, char *text, int size) {
    char host[INET_ADDRSTRLEN] = "0.0.0.0";
    inet_ntop(AF_INET, &addr.sin_addr, host, sizeof(host));
    snprintf(text, static_cast<size_t>(size), "%s:%u", host, static_cast<unsigned>(ntohs(addr.sin_port)));
}
