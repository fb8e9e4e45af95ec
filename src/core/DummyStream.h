#ifndef DummyStream_h
#define DummyStream_h

#include "core/TVL_Stream.h"

// A stream that accepts everything and writes nothing; handed to setResponse when a response
// object is wanted but no header output.
class DummyStream : public TVL_Stream {
  public:
    DummyStream() : TVL_Stream(6) {}
    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    int write(const Vector &) override { return 0; }
    using TVL_Stream::write;
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
};

#endif
