/*
 * Fetches a page with an HTTP/1.1 GET over an IPv4 TCP socket and hands back the reply body as a
 * null-terminated string the caller frees with delete[]. httpGet wraps httpRequest, which formats
 * the request, connects, sends, and then appends each received piece to a ReplyReader. After each
 * piece replyComplete decides whether to read on: it parses the headers once they have come, then
 * follows the framing they announce. The reader's offsets all point into its raw text, so nothing
 * may be removed from the front of that text while a reply is being read.
 */
#include "channel/http/HttpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "channel/socket/NetSettings.h"
#include "channel/socket/SocketLibrary.h"
#include "channel/socket/TransferDeadline.h"
#include "core/StandardStream.h"

namespace {
const size_t maxReply = size_t(64) << 20;  // bytes of body accepted
const size_t maxHeaders = 64 * 1024;
// Counts the terminating null, so the longest request that fits is 4095 characters.
const int requestSize = 4096;

// Reply reading state: headers first, then the body in one of three framings.
struct ReplyReader {
    std::string raw;     // everything received
    // npos until the headers have been parsed; replyComplete uses this to parse them only once.
    size_t bodyStart = std::string::npos;
    int status = 0;
    // -1 when no length governs the body: none was given, or the reply is chunked.
    long long contentLength = -1;
    bool chunked = false;
    // Only decodeChunks fills this; with the other framings httpRequest takes the body straight
    // from raw.
    std::string body;    // the decoded body (chunked), or the body so far
    size_t chunkPos = 0; // chunked: where the next chunk-size line starts in raw
    bool chunksDone = false;
    std::string error;   // why the reply is refused
};

bool startsWithNoCase(const std::string &line, const char *name) {
    size_t n = strlen(name);
    return line.size() >= n && strncasecmp(line.c_str(), name, n) == 0;
}

// Also strips the carriage return left when a CRLF line is cut at its LF, so a chunk size line
// "1a\r" becomes "1a".
std::string trim(const std::string &s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Finds the empty line ending the headers (CRLF or LF line ends); false while it has not come.
bool parseHeaders(ReplyReader &r) {
    size_t crlf = r.raw.find("\r\n\r\n");
    size_t lf = r.raw.find("\n\n");
    size_t end = std::string::npos, skip = 0;
    // The earlier of the two endings wins, so an empty line inside the body is not taken for the
    // end of the headers. For "HTTP/1.1 200 OK\r\n\r\nab" the end is 15, the skip 4 and the body
    // starts at 19.
    if (crlf != std::string::npos && (lf == std::string::npos || crlf < lf)) {
        end = crlf;
        skip = 4;
    } else if (lf != std::string::npos) {
        end = lf;
        skip = 2;
    }
    if (end == std::string::npos) {
        if (r.raw.size() > maxHeaders)
            r.error = "headers longer than 64 kB";
        return false;
    }
    r.bodyStart = end + skip;
    std::string head = r.raw.substr(0, end);
    size_t pos = 0;
    bool first = true;
    // The last header line has no LF within head, so nl becomes head.size() and pos one more,
    // which ends the loop. An empty head still runs once and is refused for lacking a status line.
    while (pos <= head.size()) {
        size_t nl = head.find('\n', pos);
        if (nl == std::string::npos)
            nl = head.size();
        std::string line = head.substr(pos, nl - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        pos = nl + 1;
        if (first) {
            first = false;
            int code = 0;
            char extra = 0;
            // Skips the version word and reads up to three digits. One converted item is enough,
            // so "HTTP/1.1 204" without a reason phrase passes.
            if (!startsWithNoCase(line, "HTTP/") || sscanf(line.c_str(), "%*s %3d%c", &code, &extra) < 1 || code < 100 ||
                code > 999) {
                r.error = "no status line";
                return true;
            }
            r.status = code;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = line.substr(0, colon), value = trim(line.substr(colon + 1));
        if (strcasecmp(name.c_str(), "Content-Length") == 0) {
            // Digits only, so a sign is refused, and at most 18 of them, so that atoll cannot
            // overflow a long long.
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 18) {
                r.error = "a Content-Length of " + value;
                return true;
            }
            r.contentLength = atoll(value.c_str());
            if (static_cast<unsigned long long>(r.contentLength) > maxReply) {
                r.error = "a reply of " + value + " bytes (over 64 MiB)";
                return true;
            }
        } else if (strcasecmp(name.c_str(), "Transfer-Encoding") == 0) {
            if (strcasestr(value.c_str(), "chunked") != nullptr)
                r.chunked = true;
        }
    }
    // Chunked framing overrides a Content-Length. Without this reset httpRequest would explain a
    // broken chunked reply by its length instead of its missing last chunk.
    if (r.chunked)
        r.contentLength = -1;
    r.chunkPos = r.bodyStart;
    return true;
}

// Decodes the chunks that have arrived completely; sets chunksDone at the last (size 0) one.
void decodeChunks(ReplyReader &r) {
    // Can be called again after every piece: chunkPos moves only once a chunk and its line end are
    // in, so a partial chunk is parsed afresh next time and no data is appended twice.
    while (!r.chunksDone && r.error.empty()) {
        size_t nl = r.raw.find('\n', r.chunkPos);
        if (nl == std::string::npos) {
            if (r.raw.size() - r.chunkPos > 1024)
                r.error = "a bad chunk size line";
            return;
        }
        std::string line = r.raw.substr(r.chunkPos, nl - r.chunkPos);
        // Drops a chunk extension: "1a;name=x" leaves "1a", which is 26 bytes.
        size_t semi = line.find(';');
        if (semi != std::string::npos)
            line = line.substr(0, semi);
        line = trim(line);
        // Eight hex digits give at most 4294967295, which an unsigned long holds.
        if (line.empty() || line.size() > 8 || line.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            r.error = "a bad chunk size \"" + line + "\"";
            return;
        }
        unsigned long size = strtoul(line.c_str(), nullptr, 16);
        if (size == 0) {
            r.chunksDone = true;  // trailers, if any, are not read
            return;
        }
        // Tested on the announced size, before the data has come, so an oversized chunk is refused
        // without waiting for it.
        if (r.body.size() + size > maxReply) {
            r.error = "a chunked reply over 64 MiB";
            return;
        }
        size_t dataStart = nl + 1;
        // The extra byte is the first of the line end after the data. With "5\r\n" at offset 100,
        // dataStart is 103 and after is 108, so 109 bytes are needed here, 110 if byte 108 is a
        // CR, and the next size line starts at 110.
        if (r.raw.size() < dataStart + size + 1)
            return;  // the chunk has not come whole
        size_t after = dataStart + size;
        size_t next;
        if (r.raw[after] == '\n') {
            next = after + 1;
        } else if (r.raw[after] == '\r') {
            if (r.raw.size() < after + 2)
                return;
            if (r.raw[after + 1] != '\n') {
                r.error = "a chunk not ended by a line end";
                return;
            }
            next = after + 2;
        } else {
            r.error = "a chunk longer than its size";
            return;
        }
        r.body.append(r.raw, dataStart, size);
        r.chunkPos = next;
    }
}

// True when the whole reply is in.
bool replyComplete(ReplyReader &r) {
    if (r.bodyStart == std::string::npos && !parseHeaders(r))
        return false;
    // Headers refused by parseHeaders count as complete, which stops the reading and lets
    // httpRequest report the reason.
    if (!r.error.empty())
        return true;
    if (r.chunked) {
        decodeChunks(r);
        return r.chunksDone || !r.error.empty();
    }
    size_t have = r.raw.size() - r.bodyStart;
    // A length of 0 is complete as soon as the headers are in.
    if (r.contentLength >= 0)
        return have >= static_cast<size_t>(r.contentLength);
    if (have > maxReply) {
        r.error = "a reply over 64 MiB";
        return true;
    }
    // no framing: the page's end marker, looked for across the pieces, or the close
    size_t from = r.bodyStart;
    // Case-sensitive. A page without this marker stays incomplete until the peer closes, which
    // httpRequest accepts for this framing.
    return r.raw.find("</html>", from) != std::string::npos;
}
}  // namespace

// Returns a connected socket the caller must close, or a negative code: -1 for no host name, -4
// when the lookup or the connection fails, -3 when the socket cannot be made or bound.
int establishHTTPConnection(const char *host, int port) {
    if (host == nullptr || host[0] == '\0')
        return -1;
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    // A dotted IPv4 address is used as it stands; anything else goes through a name lookup, whose
    // first result is taken.
    if (inet_pton(AF_INET, host, &remote.sin_addr) != 1) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *found = nullptr;
        if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr) {
            fprintf(stderr, "establishHTTPConnection - could not find host %s\n", host);
            return -4;
        }
        remote.sin_addr = reinterpret_cast<sockaddr_in *>(found->ai_addr)->sin_addr;
        freeaddrinfo(found);
    }
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // The local port is left at 0, so the system picks a free one.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof(local)) != 0) {
        fprintf(stderr, "establishHTTPConnection - could not bind local address\n");
        if (fd >= 0)
            close(fd);
        return -3;
    }
    timeval tv{};
    // These limits apply to each blocking call, while the deadline in httpRequest spans the whole
    // exchange. On Linux the send timeout also bounds connect.
    tv.tv_sec = NetSettings::get().getHttpTimeout();
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
    int rc;
    do {
        rc = connect(fd, reinterpret_cast<sockaddr *>(&remote), sizeof(remote));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        fprintf(stderr, "establishHTTPConnection - could not connect\n");
        close(fd);
        return -4;
    }
    return fd;
}

// Returns the request's length, or -1 if it does not fit. snprintf reports the length it needed,
// so n >= size means the text was cut. The request asks for keep-alive, so the server may leave
// the connection open and the reply's end has to be found from its framing.
int formatHttpRequest(const char *host, const char *page, char *buffer, int size) {
    int n = snprintf(buffer, static_cast<size_t>(size),
                     "GET %s HTTP/1.1\nHost:%s\nAccept:text/xml,text/html\nAccept-Language:en-us,en\n"
                     "Accept-Charset:ISO-8859-1,utf-8\nKeep-Alive:300\nConnection:keep-alive\n\n",
                     page, host);
    return (n < 0 || n >= size) ? -1 : n;
}

// Returns 0 with a body for whatever status the server gave; judging the status is left to the
// caller. On failure *body stays null: -1 for null arguments, a failed connection or send, or an
// empty reply; -2 for a request that is too long, a refused reply or lack of memory.
int httpRequest(const char *host, const char *page, int port, char **body, int *status) {
    *body = nullptr;
    *status = 0;
    if (host == nullptr || page == nullptr)
        return -1;
    char request[requestSize];
    int length = formatHttpRequest(host, page, request, requestSize);
    if (length < 0) {
        errorStream << "httpGet - the request for " << host << " does not fit in 4096 bytes\n";
        return -2;
    }
    // the connect, the request and the whole reply within the HTTP timeout, however the bytes
    // arrive
    const TransferDeadline deadline(NetSettings::get().getHttpTimeout());
    startWinsock();
    int fd = establishHTTPConnection(host, port);
    if (fd < 0) {
        stopWinsock();
        return -1;
    }
    int result = 0;
    const char *p = request;
    size_t left = static_cast<size_t>(length);
    while (left > 0) {
        if (!deadline.waitFor(fd, POLLOUT)) {
            result = -1;
            break;
        }
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE could end the process.
        ssize_t sent = send(fd, p, left, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0) {
            result = -1;
            break;
        }
        // send may take only part of the request, so the loop goes on from the first unsent byte.
        p += sent;
        left -= static_cast<size_t>(sent);
    }

    ReplyReader reader;
    bool complete = false, timedOut = false;
    char piece[4096];
    while (result == 0 && !complete) {
        if (!deadline.waitFor(fd, POLLIN)) {
            timedOut = true;
            break;
        }
        ssize_t got = recv(fd, piece, 4095, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // 0 bytes means the peer closed; EAGAIN or EWOULDBLOCK means the socket's receive
            // timeout ran out.
            timedOut = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
            break;
        }
        reader.raw.append(piece, static_cast<size_t>(got));
        complete = replyComplete(reader);
    }
    close(fd);
    stopWinsock();
    if (result != 0)
        return result;

    if (reader.raw.empty()) {
        if (timedOut)
            errorStream << "httpGet - " << host << page << ": no reply after " << NetSettings::get().getHttpTimeout()
                        << " s\n";
        return -1;
    }
    // An unframed reply ended by a close matches none of these cases, gets no error and is
    // accepted as it stands.
    if (!complete) {
        // the connection ended (or went silent) before the reply was whole
        if (timedOut)
            reader.error = "a reply not whole after " + std::to_string(NetSettings::get().getHttpTimeout()) + " s";
        else if (reader.bodyStart == std::string::npos)
            reader.error = "headers not ended by an empty line";
        else if (reader.contentLength >= 0)
            reader.error = "a reply shorter than its Content-Length";
        else if (reader.chunked)
            reader.error = "a chunked reply without its last chunk";
    }
    if (!reader.error.empty()) {
        errorStream << "httpGet - " << host << page << ": refused " << reader.error.c_str() << "\n";
        return -2;
    }

    const char *data;
    size_t size;
    if (reader.chunked) {
        data = reader.body.data();
        size = reader.body.size();
    } else {
        data = reader.raw.data() + reader.bodyStart;
        size = reader.raw.size() - reader.bodyStart;
        // Bytes received past the Content-Length are dropped: with a length of 10 and 14 bytes in
        // hand, 10 are returned.
        if (reader.contentLength >= 0 && size > static_cast<size_t>(reader.contentLength))
            size = static_cast<size_t>(reader.contentLength);
    }
    // One byte more for the null, so an empty body comes back as an empty string, not as a null
    // pointer.
    char *text = new (std::nothrow) char[size + 1];
    if (text == nullptr) {
        errorStream << "httpGet - " << host << page << ": out of memory for the reply\n";
        return -2;
    }
    memcpy(text, data, size);
    text[size] = '\0';
    *body = text;
    *status = reader.status;
    return 0;
}

int httpGet(const char *host, const char *page, int port, char **body) {
    int status = 0;
    int result = httpRequest(host, page, port, body, &status);
    if (result != 0)
        return result;
    // Redirects are not followed: a 301 ends here like any other status outside 200 to 299. The
    // body is freed and the pointer cleared, so the caller has nothing to release after a failure.
    if (status < 200 || status > 299) {
        errorStream << "httpGet - " << host << page << " answered " << status << "\n";
        delete[] *body;
        *body = nullptr;
        return -2;
    }
    return 0;
}
