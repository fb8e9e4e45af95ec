#ifndef RecordingStream_h
#define RecordingStream_h

#include <cstdio>
#include <string>

#include "core/TVL_Stream.h"

// A text stream that keeps what is inserted into it, numbers as "%g" and ints exactly,
// so that tests can compare the output of the insertion operators.
class RecordingStream : public TVL_Stream {
  public:
    RecordingStream() : TVL_Stream(99) {}
    std::string text;

    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    using TVL_Stream::write;
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }

    using TVL_Stream::operator<<;
    TVL_Stream &operator<<(double d) override {
        char buf[64];
        snprintf(buf, sizeof buf, "%g", d);
        text += buf;
        return *this;
    }
    TVL_Stream &operator<<(int n) override {
        text += std::to_string(n);
        return *this;
    }
    TVL_Stream &operator<<(const char *s) override {
        text += s;
        return *this;
    }
};

#endif
