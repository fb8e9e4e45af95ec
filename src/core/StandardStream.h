#ifndef StandardStream_h
#define StandardStream_h

#include <fstream>
#include <string>
#include "core/TVL_Stream.h"

class ErrorStreamCapture;

// Console stream: everything inserted goes to the standard error channel and, once an echo
// file is set (the logFile command), to that file as well. A write to the echo file that fails
// (a full disk) is reported once on the console, the file is kept among the lost output
// (LostOutput) and the echo ends. Every StandardStream shares the one
// console channel and its number format.
class StandardStream : public TVL_Stream {
  public:
    explicit StandardStream(int indentSize = 2);
    ~StandardStream() override;

    int setFile(const char *fileName, int appendMode = 0) override;
    int setPrecision(int precision) override;
    int setFloatField(int format) override { return 0; }
    // Hands what the echo file holds to the system, reporting a write that failed.
    void flushEcho();

    int tag(const char *name, const char *value) override;
    int tag(const char *name) override;
    int endTag() override;
    int attr(const char *name, const char *value) override;
    int attr(const char *name, double value) override;
    int attr(const char *name, int value) override;

    using TVL_Stream::write;
    TVL_Stream &write(const double *values, int n) override;
    TVL_Stream &write(const void *data, int n) override;
    TVL_Stream &write(const signed char *data, int n) override;
    TVL_Stream &write(const unsigned char *data, int n) override;
    TVL_Stream &write(const char *data, int n) override;
    int write(const Vector &record) override;

    using TVL_Stream::operator<<;
    TVL_Stream &operator<<(double d) override;
    TVL_Stream &operator<<(unsigned int n) override;
    TVL_Stream &operator<<(int n) override;
    TVL_Stream &operator<<(const signed char *s) override;
    TVL_Stream &operator<<(const unsigned char *s) override;
    TVL_Stream &operator<<(const char *s) override;
    TVL_Stream &operator<<(signed char c) override;
    TVL_Stream &operator<<(unsigned char c) override;
    TVL_Stream &operator<<(char c) override;

    // The program's standard output is flushed before each console write, so that the two
    // channels keep their order when both go to one file. The shell installs the flush of its
    // interpreter's output channel here; the C library's standard output (std::cout's too) is
    // flushed after it whenever it holds text.
    static void setOutputFlush(void (*flush)());

    // How many console writes were made so far: a caller tells by two readings whether anything
    // was said in between.
    static unsigned long writeCount() { return writes; }

    // A refusal whose one line says all there is (InputRefusal) holds back the lines the refused
    // command would add after it, until the front end lets them through again (when that command
    // ends, or another one starts).
    static void holdBack() { heldBack = true; }
    static void endHoldBack() { heldBack = false; }

    int sendSelf(int commitTag, Channel &theChannel) override { return 0; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return 0; }

  private:
    friend class ErrorStreamCapture;
    static ErrorStreamCapture *capture;  // the innermost ErrorStreamCapture, or null
    static unsigned long writes;
    static bool heldBack;
    static void flushOutput();
    void indent();
    void text(const char *s, size_t n, bool flush);
    void row(const double *values, int n);
    void checkEcho();  // a failed write to the echo file reports it once and ends the echo

    std::ofstream echoFile;
    std::string echoName;
    std::string rowText;  // one row, formatted before it is written in one piece
    int fileOpen;
    int indentSize;
    int indentLevel;
    std::string indentString;
};

// The process-wide error stream: every warning, error and progress message goes here.
// It must not be written to during static initialisation of other translation units.
extern StandardStream errorStream;

// Keeps a copy of what the console streams (the error stream among them) write while it lives,
// beside the console and the echo file: a command hands the messages of its refusal to its caller
// this way. Captures nest; an inner one passes what it kept on to the outer one. Beside the whole
// text a capture keeps its own: what was written while it was the innermost capture, without what
// inner captures passed on. A capture made with a bound keeps, of each text, the first and the last
// `bound` bytes and says how many it left out between them, so that a long run under one capture
// holds no more than that.
class ErrorStreamCapture {
  public:
    ErrorStreamCapture();
    explicit ErrorStreamCapture(size_t bound);
    ~ErrorStreamCapture();
    ErrorStreamCapture(const ErrorStreamCapture &) = delete;
    ErrorStreamCapture &operator=(const ErrorStreamCapture &) = delete;
    const std::string &text() const { return whole.text(); }
    const std::string &ownText() const { return own.text(); }

  private:
    friend class StandardStream;
    // One kept text: all of it while it fits the bound (0: no bound), else its head and its tail.
    class Kept {
      public:
        explicit Kept(size_t bound) : bound(bound) {}
        void append(const char *s, size_t n);
        const std::string &text() const;

      private:
        size_t bound;
        std::string head, tail;
        size_t leftOut = 0;
        mutable std::string joined;
    };
    void append(const char *s, size_t n);
    void append(const std::string &s) { append(s.data(), s.size()); }

    Kept whole, own;
    ErrorStreamCapture *outer;
};

#endif
