#ifndef HttpClient_h
#define HttpClient_h

// A minimal HTTP/1.1 client: one connection, one GET, one reply per call. Plain HTTP only (no
// TLS). The reply's headers are matched in any case; the body is what follows the empty line
// that ends them, read to its Content-Length, through its chunks, or (without either) to the
// connection's close or a piece holding "</html>". Replies over 64 MiB are refused before
// anything of that size is allocated. The connect, the request and the whole reply together take
// at most the HTTP timeout, however the reply's bytes arrive.

// A connected socket, or -1 (no host), -3 (local bind failed), -4 (no address or connect
// failed); messages go to the C library's stderr.
int establishHTTPConnection(const char *host, int port);

// The request text for page on host (eight lines ending in "\n", 141 + |page| + |host| bytes)
// into buffer; its length, or -1 when it does not fit in size bytes.
int formatHttpRequest(const char *host, const char *page, char *buffer, int size);

// GET page from host:port. 0: *body is a new NUL-terminated text (delete[]) and *status the
// reply's status code, whatever it is. -1: no reply came (refused connect, close without data,
// silence); -2: the request does not fit in 4 kB, or the reply is refused (unterminated headers,
// bad status line or chunks, too short for its Content-Length, over 64 MiB). *body is null
// unless 0 is returned.
int httpRequest(const char *host, const char *page, int port, char **body, int *status);

// As httpRequest, but a status outside 200-299 is a failure too: "httpGet - " host page
// " answered " status "\n" and -2.
int httpGet(const char *host, const char *page, int port, char **body);

#endif
