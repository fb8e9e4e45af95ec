#ifndef BinaryFileStream_h
#define BinaryFileStream_h

#include <string>

#include "core/OutputFile.h"
#include "core/StreamGathering.h"
#include "core/TVL_Stream.h"

#include <vector>

// Binary record file of a recorder: each record is its n values as 8 n raw native-order IEEE
// doubles followed by the byte 0x0A. No header, no counts; tags, attributes, settings and texts
// are ignored.
class BinaryFileStream : public TVL_Stream {
  public:
    BinaryFileStream();
    BinaryFileStream(const char *fileName, int appendMode = 0);
    ~BinaryFileStream() override;

    int setFile(const char *fileName, int appendMode = 0) override;
    int open();
    int close();
    // True once a write to the file failed (it was reported then); why the last opening failed.
    bool failed() const { return file.failed(); }
    const std::string &openFailure() const { return file.openFailure(); }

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
    TVL_Stream &operator<<(float f) override;
    TVL_Stream &operator<<(double d) override;
    TVL_Stream &operator<<(unsigned int n) override;
    TVL_Stream &operator<<(int n) override;
    TVL_Stream &operator<<(const void *p) override;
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
    StreamGathering gathering{"BinaryFileStream"};
    std::vector<double> mergedRow;
};

// Converts a binary record file to text rows (each value in its shortest exact decimal form,
// followed by a blank; a line end per record) and back. 0 on success, -1 when a file cannot be
// opened or the binary file is not a sequence of whole records.
int binaryToText(const char *inputFile, const char *outputFile);
int textToBinary(const char *inputFile, const char *outputFile);

#endif
