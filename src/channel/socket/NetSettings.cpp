/*
 * Turns environment variables into one process-wide settings object, built on the first call of
 * get() and kept until reload() replaces it. The constructor starts each setting from a default,
 * parses the variable's text over it and warns on errorStream when the text is bad. Addresses are
 * held in network byte order, so they can be compared and bound without conversion.
 */
#include "channel/socket/NetSettings.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/StandardStream.h"

namespace {
std::unique_ptr<NetSettings> theSettings;

// A variable set to nothing counts as unset, so the default stays in force in both cases.
const char *envText(const char *name) {
    const char *value = getenv(name);
    return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

bool parseAddress(const std::string &text, in_addr &address) { return inet_pton(AF_INET, text.c_str(), &address) == 1; }
}  // namespace

const NetSettings &NetSettings::get() {
    if (!theSettings)
        theSettings.reset(new NetSettings());
    return *theSettings;
}

// A reference obtained from get() before this call refers to the destroyed object, so callers must
// fetch it again.
void NetSettings::reload() { theSettings.reset(new NetSettings()); }

NetSettings::NetSettings() : timeout(300), recordPort(80) {
    if (const char *text = envText("TREMVALE_NET_TIMEOUT")) {
        char *end = nullptr;
        long value = strtol(text, &end, 10);
        // The whole text must be a number: "30s" stops strtol at the s and is refused. The upper
        // bound, 31536000, also keeps the cast to int in range.
        if (*end != '\0' || value < 0 || value > 86400 * 365)
            errorStream << "WARNING TREMVALE_NET_TIMEOUT " << text << " is not a number of seconds; using 300\n";
        else
            timeout = static_cast<int>(value);
    }

    listenAddress.s_addr = htonl(INADDR_LOOPBACK);
    if (const char *text = envText("TREMVALE_LISTEN")) {
        if (!parseAddress(text, listenAddress)) {
            errorStream << "WARNING TREMVALE_LISTEN " << text << " is not an IPv4 address; using 127.0.0.1\n";
            listenAddress.s_addr = htonl(INADDR_LOOPBACK);
        }
    }

    // A set list replaces the loopback default. If none of its words is an address, peers stays
    // empty and isPeerAllowed refuses everyone.
    if (const char *text = envText("TREMVALE_PEERS")) {
        std::string list(text);
        size_t start = 0;
        while (start < list.size()) {
            size_t end = list.find_first_of(", \t", start);
            if (end == std::string::npos)
                end = list.size();
            if (end > start) {
                std::string word = list.substr(start, end - start);
                in_addr peer{};
                if (parseAddress(word, peer))
                    peers.push_back(peer);
                else
                    errorStream << "WARNING TREMVALE_PEERS: " << word.c_str() << " is not an IPv4 address, ignored\n";
            }
            start = end + 1;
        }
    } else {
        in_addr loopback{};
        loopback.s_addr = htonl(INADDR_LOOPBACK);
        peers.push_back(loopback);
    }

    if (const char *text = envText("TREMVALE_RECORD_HOST")) {
        std::string value(text);
        // Without a colon, substr takes the whole text and the port stays 80. An empty port, as in
        // "host:", parses as 0 and is refused.
        size_t colon = value.rfind(':');
        recordHost = value.substr(0, colon);
        if (colon != std::string::npos) {
            char *end = nullptr;
            long port = strtol(value.c_str() + colon + 1, &end, 10);
            if (*end != '\0' || port < 1 || port > 65535) {
                errorStream << "WARNING TREMVALE_RECORD_HOST " << text << " has no valid port; no record host\n";
                recordHost.clear();
            } else {
                recordPort = static_cast<int>(port);
            }
        }
    }
}

// 0 and 300 both give 30, while 10 stays 10.
int NetSettings::getHttpTimeout() const { return (timeout == 0 || timeout > 30) ? 30 : timeout; }

bool NetSettings::isPeerAllowed(const in_addr &peer) const {
    for (const in_addr &p : peers)
        if (p.s_addr == peer.s_addr)
            return true;
    return false;
}

bool NetSettings::getRecordHost(std::string &host, int &port) const {
    if (recordHost.empty())
        return false;
    host = recordHost;
    port = recordPort;
    return true;
}
