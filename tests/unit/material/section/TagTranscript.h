#ifndef TagTranscript_h
#define TagTranscript_h

#include <cstdio>
#include <string>

#include "core/TVL_Stream.h"

// A stream that writes the recorder description it receives as one line of text:
// "<Name" opens an element, " a=v" adds an attribute, " [Name=text]" is a complete element and
// ">" closes the innermost one; Print text is kept apart. Numbers are written with %.17g, so
// equal text means equal values.
class TagTranscript : public TVL_Stream {
  public:
    TagTranscript() : TVL_Stream(97) {}
    std::string tags;   // the element structure
    std::string text;   // what operator<< wrote
    int open = 0;       // elements opened and not yet closed

    int tag(const char *name, const char *value) override {
        tags += std::string(" [") + name + "=" + value + "]";
        return 0;
    }
    int tag(const char *name) override {
        tags += std::string(" <") + name;
        open++;
        return 0;
    }
    int endTag() override {
        tags += " >";
        open--;
        return 0;
    }
    int attr(const char *name, const char *value) override {
        tags += std::string(" ") + name + "=" + value;
        return 0;
    }
    int attr(const char *name, double value) override {
        tags += std::string(" ") + name + "=" + number(value);
        return 0;
    }
    int attr(const char *name, int value) override {
        tags += std::string(" ") + name + "=" + std::to_string(value);
        return 0;
    }
    using TVL_Stream::write;
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }

    using TVL_Stream::operator<<;
    TVL_Stream &operator<<(double d) override {
        text += number(d);
        return *this;
    }
    TVL_Stream &operator<<(int n) override {
        text += std::to_string(n);
        return *this;
    }
    TVL_Stream &operator<<(unsigned int n) override {
        text += std::to_string(n);
        return *this;
    }
    TVL_Stream &operator<<(const char *s) override {
        text += s;
        return *this;
    }
    TVL_Stream &operator<<(char c) override {
        text += c;
        return *this;
    }

    static std::string number(double d) {
        char buf[64];
        snprintf(buf, sizeof buf, "%.17g", d);
        return buf;
    }
};

#endif
