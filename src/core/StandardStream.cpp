#include "core/StandardStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdio_ext.h>
#include <iostream>
#include <unistd.h>
#include <new>

#include "core/LostOutput.h"
#include "core/Vector.h"

// Constructed before, and destroyed after, every other static object of the program, so that
// constructors and destructors of other objects may still report through it.
StandardStream errorStream __attribute__((init_priority(101)))(2);

static void (*theOutputFlush)() = nullptr;

ErrorStreamCapture *StandardStream::capture = nullptr;
unsigned long StandardStream::writes = 0;
bool StandardStream::heldBack = false;

ErrorStreamCapture::ErrorStreamCapture() : ErrorStreamCapture(0) {}

ErrorStreamCapture::ErrorStreamCapture(size_t bound) : whole(bound), own(bound), outer(StandardStream::capture) {
    StandardStream::capture = this;
}

// A capture that cannot keep a text for want of memory drops it: the console has shown it, and the
// refusal of the command whose memory ran out must not fail in turn.
ErrorStreamCapture::~ErrorStreamCapture() {
    StandardStream::capture = outer;
    if (outer != nullptr) {
        try {
            const std::string &kept = whole.text();
            outer->whole.append(kept.data(), kept.size());
        } catch (const std::bad_alloc &) {
        }
    }
}

void ErrorStreamCapture::append(const char *s, size_t n) {
    try {
        whole.append(s, n);
        own.append(s, n);
    } catch (const std::bad_alloc &) {
    }
}

// The head fills up to the bound; later text goes to the tail, which is cut back to its last
// `bound` bytes whenever it has grown to twice that (so each byte is moved at most once).
void ErrorStreamCapture::Kept::append(const char *s, size_t n) {
    if (n == 0)
        return;
    joined.clear();
    if (bound == 0 || head.size() + n <= bound) {
        head.append(s, n);
        return;
    }
    if (head.size() < bound) {
        const size_t fits = bound - head.size();
        head.append(s, fits);
        s += fits;
        n -= fits;
    }
    tail.append(s, n);
    if (tail.size() >= 2 * bound) {
        const size_t cut = tail.size() - bound;
        tail.erase(0, cut);
        leftOut += cut;
    }
}

const std::string &ErrorStreamCapture::Kept::text() const {
    if (tail.empty())
        return head;
    if (joined.empty()) {
        size_t cut = tail.size() > bound ? tail.size() - bound : 0;
        joined = head;
        if (leftOut + cut > 0)
            joined += "\n... (" + std::to_string(leftOut + cut) + " bytes left out) ...\n";
        joined.append(tail, cut, std::string::npos);
    }
    return joined;
}

void StandardStream::setOutputFlush(void (*flush)()) { theOutputFlush = flush; }

// The installed flush (the interpreter's channel), then whatever the C library holds for the
// standard output (std::cout shares that buffer): only a buffer holding text costs a flush.
void StandardStream::flushOutput() {
    if (theOutputFlush != nullptr)
        theOutputFlush();
    if (__fpending(stdout) > 0)
        std::fflush(stdout);
}

StandardStream::StandardStream(int indent)
    : TVL_Stream(2), fileOpen(0), indentSize(indent < 1 ? 1 : indent), indentLevel(-1),
      indentString(static_cast<size_t>(indentSize), ' ') {}

StandardStream::~StandardStream() {
    if (fileOpen)
        echoFile.close();
    fileOpen = 0;
}

int StandardStream::setFile(const char *fileName, int appendMode) {
    if (fileOpen) {
        errno = 0;
        echoFile.close();
        if (echoFile.fail()) {
            echoFile.clear(std::ios::badbit);
            checkEcho();
        }
        fileOpen = 0;
    }
    if (fileName == nullptr)
        return -1;
    echoFile.clear();
    echoFile.precision(6);  // a newly opened echo file starts at the default format
    errno = 0;
    echoFile.open(fileName, appendMode ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
    if (!echoFile.is_open()) {
        const std::string why = LostOutput::openFailure(fileName, errno);
        *this << "WARNING - StandardStream::setFile()" << " - could not open file " << fileName << ": " << why.c_str()
              << "\n";
        return -1;
    }
    echoName = fileName;
    fileOpen = 1;
    return 0;
}

void StandardStream::flushEcho() {
    if (!fileOpen)
        return;
    errno = 0;
    echoFile.flush();
    checkEcho();
}

// The echo ends before the report, which goes to the console alone.
void StandardStream::checkEcho() {
    if (echoFile.good())
        return;
    const int error = errno;
    fileOpen = 0;
    echoFile.close();
    LostOutput::writeFailed(*this, "logFile", echoName, error, "; the diagnostics from here on are not copied to it");
}

int StandardStream::setPrecision(int precision) {
    std::cerr.precision(precision);
    if (fileOpen)
        echoFile.precision(precision);
    return 0;
}

// Text goes to the console (standard output flushed first, so the two channels keep their
// order) and to the echo file. The console channel is unbuffered, so the text is handed to the
// descriptor in one write, as std::cerr would, without the stream and stdio layers in between;
// number formatting still goes through std::cerr, which leaves nothing pending either.
void StandardStream::text(const char *s, size_t n, bool flush) {
    if (heldBack)
        return;
    writes++;
    const char *const echo = s;
    const size_t echoSize = n;
    flushOutput();
    while (n > 0) {
        const ssize_t w = ::write(STDERR_FILENO, s, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            break;  // a closed or failing console loses the text, as the stream would
        }
        s += w;
        n -= static_cast<size_t>(w);
    }
    if (fileOpen) {
        errno = 0;
        echoFile.write(echo, static_cast<std::streamsize>(echoSize));
        if (flush)
            echoFile.flush();
        checkEcho();
    }
    if (capture != nullptr)
        capture->append(echo, echoSize);
}

void StandardStream::indent() {
    for (int i = 0; i < indentLevel; i++)
        *this << indentString.c_str();
}

int StandardStream::tag(const char *name) {
    indent();
    *this << name << "\n";
    indentLevel++;
    return 0;
}

int StandardStream::tag(const char *name, const char *value) {
    indent();
    *this << name << " " << value << "\n";
    return 0;
}

int StandardStream::endTag() {
    indentLevel--;
    return 0;
}

int StandardStream::attr(const char *name, const char *value) {
    indent();
    *this << name << " = " << value << "\n";
    return 0;
}

int StandardStream::attr(const char *name, double value) {
    indent();
    *this << name << " = " << value << "\n";
    return 0;
}

int StandardStream::attr(const char *name, int value) {
    indent();
    *this << name << " = " << value << "\n";
    return 0;
}

TVL_Stream &StandardStream::write(const void *data, int n) {
    if (n > 0)
        text(static_cast<const char *>(data), static_cast<size_t>(n), false);
    return *this;
}
TVL_Stream &StandardStream::write(const signed char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &StandardStream::write(const unsigned char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &StandardStream::write(const char *data, int n) { return write(static_cast<const void *>(data), n); }

// A row of numbers, each followed by a blank, then a line end. The row is formatted once for
// the console and once for the echo file (each has its own precision) and written in one piece.
TVL_Stream &StandardStream::write(const double *values, int n) {
    if (n == 0)
        return *this;
    row(values, n < 0 ? 0 : n);
    return *this;
}

void StandardStream::row(const double *values, int n) {
    auto format = [&](const std::ostream &to) {
        rowText.clear();
        const bool fixed = (to.flags() & std::ios::fixed) != 0;
        const bool scientific = (to.flags() & std::ios::scientific) != 0;
        for (int i = 0; i < n; i++) {
            appendNumber(rowText, values[i], static_cast<int>(to.precision()), fixed, scientific);
            rowText += ' ';
        }
        rowText += '\n';
    };
    if (heldBack)
        return;
    format(std::cerr);
    writes++;
    flushOutput();
    std::cerr.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
    std::cerr.flush();
    if (capture != nullptr)
        capture->append(rowText);
    if (fileOpen) {
        format(echoFile);
        errno = 0;
        echoFile.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
        echoFile.flush();
        checkEcho();
    }
}

// The indentation, then the record as one row.
int StandardStream::write(const Vector &record) {
    indent();
    int n = record.Size();
    if (n == 0)
        return 0;
    if (n < 0) {
        row(nullptr, 0);
        return 0;
    }
    row(&record(0), n);
    return 0;
}

TVL_Stream &StandardStream::operator<<(double d) {
    if (heldBack)
        return *this;
    writes++;
    flushOutput();
    std::cerr << d;
    if (fileOpen) {
        echoFile << d;
        checkEcho();
    }
    if (capture != nullptr) {
        // as the console shows it (every command runs under a capture: no stream is made here)
        rowText.clear();
        appendNumber(rowText, d, static_cast<int>(std::cerr.precision()), (std::cerr.flags() & std::ios::fixed) != 0,
                     (std::cerr.flags() & std::ios::scientific) != 0);
        capture->append(rowText);
    }
    return *this;
}

// Integers are written exactly (a tag of 1234567 stays 1234567).
TVL_Stream &StandardStream::operator<<(int n) {
    char buf[24];
    int len = snprintf(buf, sizeof buf, "%d", n);
    text(buf, static_cast<size_t>(len), false);
    return *this;
}

TVL_Stream &StandardStream::operator<<(unsigned int n) {
    char buf[24];
    int len = snprintf(buf, sizeof buf, "%u", n);
    text(buf, static_cast<size_t>(len), false);
    return *this;
}

TVL_Stream &StandardStream::operator<<(const char *s) {
    if (s != nullptr)
        text(s, strlen(s), true);
    return *this;
}

TVL_Stream &StandardStream::operator<<(const signed char *s) {
    if (s != nullptr)
        text(reinterpret_cast<const char *>(s), strlen(reinterpret_cast<const char *>(s)), false);
    return *this;
}

TVL_Stream &StandardStream::operator<<(const unsigned char *s) {
    if (s != nullptr)
        text(reinterpret_cast<const char *>(s), strlen(reinterpret_cast<const char *>(s)), false);
    return *this;
}

TVL_Stream &StandardStream::operator<<(char c) {
    text(&c, 1, false);
    return *this;
}
TVL_Stream &StandardStream::operator<<(signed char c) { return *this << static_cast<char>(c); }
TVL_Stream &StandardStream::operator<<(unsigned char c) { return *this << static_cast<char>(c); }
