#ifndef SocketLibrary_h
#define SocketLibrary_h

// The process-wide use count of the socket library, raised by every socket and HTTP request and
// lowered when it ends. POSIX sockets need no start-up, so the count only records how many users
// are alive; the last one out is where a platform library would be shut down.
int startWinsock();  // 1
void stopWinsock();
int getSocketLibraryUseCount();

#endif
