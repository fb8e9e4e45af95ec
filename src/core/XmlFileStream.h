#ifndef XmlFileStream_h
#define XmlFileStream_h

#include <string>
#include <vector>

#include "core/OutputFile.h"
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
    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }

  private:
    struct OpenElement {
        std::string name;
        bool closed;  // already ended by "/>" because content came while its start tag was open
    };

    bool ready();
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
};

#endif
