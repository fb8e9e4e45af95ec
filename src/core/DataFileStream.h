#ifndef DataFileStream_h
#define DataFileStream_h

#include <string>

#include "core/OutputFile.h"
#include "core/StreamGathering.h"
#include "core/TVL_Stream.h"

#include <vector>

// Data file of a recorder: one line of numbers per record, separated by blanks or, in
// comma-separated mode, by commas, with no separator after the last value. Tags and
// attributes are accepted and ignored, so the file holds nothing but data rows.
class DataFileStream : public TVL_Stream {
  public:
    explicit DataFileStream(int indentSize = 2);
    DataFileStream(const char *fileName, int appendMode = 0, int indentSize = 2, int csv = 0);
    ~DataFileStream() override;

    int setFile(const char *fileName, int appendMode = 0) override;
    int open();
    int close();
    // True once a write to the file failed (it was reported then); why the last opening failed.
    bool failed() const { return file.failed(); }
    const std::string &openFailure() const { return file.openFailure(); }
    int setPrecision(int precision) override;
    int setFloatField(int format) override;

    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }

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

    int setOrder(const ID &orderData) override;
    // A sent stream keeps its file and gathers the records of the processes it went to; a
    // received one sends its records back to the root.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    bool ready();

    OutputFile file;
    void appendValue(double d) {
        appendNumber(rowText, d, static_cast<int>(file.stream.precision()),
                     (file.stream.flags() & std::ios::fixed) != 0, (file.stream.flags() & std::ios::scientific) != 0);
    }
    std::string rowText;  // one row, formatted before it is written in one piece
    int indentSize;
    int csv;
    StreamGathering gathering{"DataFileStream"};
    std::vector<double> mergedRow;
};

#endif
