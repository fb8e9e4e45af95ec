#ifndef FileStream_h
#define FileStream_h

#include <string>

#include "core/OutputFile.h"
#include "core/TVL_Stream.h"

// Plain text file stream: everything inserted goes to one file; tags and attributes become
// indented "name = value" lines, and each record is a row followed by an empty line. The file
// is opened by the first output operation (afterwards always in append mode).
class FileStream : public TVL_Stream {
  public:
    explicit FileStream(int indentSize = 2);
    FileStream(const char *fileName, int appendMode, int indentSize = 2);
    ~FileStream() override;

    int setFile(const char *fileName, int appendMode = 0) override;
    int open();
    int close();
    // True once a write to the file failed (it was reported then); why the last opening failed.
    bool failed() const { return file.failed(); }
    const std::string &openFailure() const { return file.openFailure(); }
    int setPrecision(int precision) override;
    int setFloatField(int format) override;

    int tag(const char *name, const char *value) override;
    int tag(const char *name) override;
    int endTag() override;
    int attr(const char *name, const char *value) override;
    int attr(const char *name, double value) override;
    int attr(const char *name, int value) override;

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

    // The file's name and append flag travel; a received stream writes to the name with "." and
    // the commit tag appended, the sender to the name with ".1" appended.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    bool ready();  // opens the file when needed; true when it is open
    void indent();
    void row(const double *values, int n);

    OutputFile file;
    void appendValue(double d) {
        appendNumber(rowText, d, static_cast<int>(file.stream.precision()),
                     (file.stream.flags() & std::ios::fixed) != 0, (file.stream.flags() & std::ios::scientific) != 0);
    }
    std::string rowText;  // one row, formatted before it is written in one piece
    int indentSize;
    std::string indentString;
    int indentLevel;
    int sendCount;
};

#endif
