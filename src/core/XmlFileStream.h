#ifndef XmlFileStream_h
#define XmlFileStream_h

#include <string>
#include <vector>

#include "core/OutputFile.h"
#include "core/StreamGathering.h"
#include "core/TVL_Stream.h"

// XML document stream: a fixed header with the root element "Tremvale", the tag and attribute
// calls rendered as nested elements, and the records as lines of numbers inside the innermost
// element. Text and attribute values are escaped, so the document stays well-formed whatever
// the values hold. Keeps a stack of open elements and whether the innermost start tag is still
// open for attributes.
class XmlFileStream : public TVL_Stream {
  public:
    explicit XmlFileStream(int indentSize = 4);
    XmlFileStream(const char *fileName, int appendMode = 0, int indentSize = 4);
    ~XmlFileStream() override;

    // Host of the schema location written in the header (default "tremvale.org").
    static void setSchemaHost(const char *host);
    static std::string schemaLocation();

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
    // Sent, the stream becomes the root of a gathered document; received, a remote part that
    // writes its records and header elements back to the root.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    struct OpenElement {
        std::string name;
        bool closed;  // already ended by "/>" because content came while its start tag was open
    };

    bool ready();
    bool tracksElements() const { return gathering.isGathering() && orderCalls < 2; }
    void elementStarts();
    void elementEnds();
    int mergeHeaders();
    void indent();
    void endStartTagAsEmpty();  // content arrived while the start tag was open: "/>"
    void escaped(const char *s, size_t n, bool attribute);

    OutputFile file;
    void appendValue(double d) {
        appendNumber(rowText, d, static_cast<int>(file.stream.precision()),
                     (file.stream.flags() & std::ios::fixed) != 0, (file.stream.flags() & std::ios::scientific) != 0);
    }
    std::string rowText;  // one row, formatted before it is written in one piece
    int indentSize;
    std::string indentString;
    int indentLevel;
    bool attributeMode;
    std::vector<OpenElement> openTags;

    // Gathering: the byte span of each top-level element in the file, written before the
    // headers are merged (end -1 while it is open); how many setOrder calls came; the number of
    // header elements a remote part declared; where the XML head starts and ends in the file.
    StreamGathering gathering{"XmlFileStream"};
    std::vector<std::pair<std::streamoff, std::streamoff>> elementSpans;
    int orderCalls = 0;
    int headerCount = 0;
    bool zeroSuffixed = false;  // the root writes under its name with ".0" until the merge
    bool merged = false;
    bool headWritten = false;
    std::streamoff headStart = 0, headEnd = 0;
    int requestedAppend = 0;
    std::vector<double> mergedRow;
};

#endif
