/*
 * Writes an XML document piece by piece, opening the file at the first output and stacking the
 * open elements so that close() can end those left over. A start tag stays unfinished while
 * attributes may follow; a nested element or a record ends it with ">", loose text or numbers with
 * "/>". When several processes share one document, the root first writes under a ".0" name and
 * byte spans of the top-level elements are kept. The second setOrder() call uses these spans to
 * merge the header elements into the plainly named file, and gathered records follow as merged
 * rows.
 */
#include "core/XmlFileStream.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "core/StandardStream.h"
#include "core/Vector.h"

// The program reads no environment variables of its own: the host is a setting of the stream class.
static std::string &schemaHostSetting() {
    // One host serves all streams of the process. It is read when a head is written, so a change
    // affects only documents opened later.
    static std::string host = "tremvale.org";
    return host;
}

void XmlFileStream::setSchemaHost(const char *host) {
    // A null or empty host leaves the former setting in place.
    if (host != nullptr && host[0] != '\0')
        schemaHostSetting() = host;
}

std::string XmlFileStream::schemaLocation() {
    return "https://" + schemaHostSetting() + "/xml-schema/xmlns/Tremvale.xsd";
}

// An indent below 1 counts as 1. indentString is built from indentSize, so indentSize must stay
// declared before it in the class. Level -1 means that the document has not been begun.
XmlFileStream::XmlFileStream(int indent)
    : TVL_Stream(3), file("XmlFileStream", "open"), indentSize(indent < 1 ? 1 : indent),
      indentString(static_cast<size_t>(indentSize), ' '), indentLevel(-1), attributeMode(false) {}

XmlFileStream::XmlFileStream(const char *name, int append, int indent) : XmlFileStream(indent) {
    setFile(name, append);
}

XmlFileStream::~XmlFileStream() {
    if (file.isOpen())
        close();
}

int XmlFileStream::setFile(const char *name, int append) {
    // Kept because sendSelf() and mergeHeaders() name the file again and must pass the same mode.
    requestedAppend = append;
    return file.setFile(name, append);
}

// The document head is written when the file is opened. The root of a gathered document writes
// under its name with ".0" until the headers are merged; a remote part writes no head.
int XmlFileStream::open() {
    if (file.isOpen())
        return 0;
    // zeroSuffixed keeps a reopened root from gaining a second ".0"; merged keeps the suffix off
    // once the document stands under its own name.
    if (gathering.isRoot() && !merged && !zeroSuffixed && file.hasName()) {
        file.fileName += ".0";
        zeroSuffixed = true;
    }
    if (file.open() < 0)
        return -1;
    // A remote part, or a root reopened after its head was written, continues without a second
    // head. Level 0 puts its first element at level 1, as in a document with a head.
    if (gathering.isRemote() || (gathering.isRoot() && headWritten)) {
        if (indentLevel < 0)
            indentLevel = 0;
        return 0;
    }
    // The head lies between headStart and headEnd: sendSelf() cuts the file back to the first
    // offset, and mergeHeaders() copies the bytes between the two.
    headStart = file.stream.tellp();
    file.stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    file.stream << " <Tremvale\n";
    file.stream << "  xmlns:xsi = \"http://www.w3.org/2001/XMLSchema-instance\"\n";
    file.stream << "  xsi:noNamespaceSchemaLocation = \"" << schemaLocation() << "\">\n";
    file.flush();
    headEnd = file.stream.tellp();
    headWritten = true;
    indentLevel = 0;
    attributeMode = false;
    return 0;
}

int XmlFileStream::close() {
    if (file.isOpen()) {
        // endTag() pops one element per call, so the loop ends. The root element is not on the
        // stack and gets its closing tag separately; a remote part never opened one.
        while (!openTags.empty())
            endTag();
        if (!gathering.isRemote())
            file.stream << "</Tremvale>\n";
    }
    file.close();
    // a root whose headers were never merged keeps its document under its own name
    if (zeroSuffixed && !merged) {
        // Drops the two characters ".0", so "out.xml.0" becomes "out.xml". The name is then set in
        // append mode, since the finished document already stands there.
        std::string plain = file.fileName.substr(0, file.fileName.size() - 2);
        if (std::rename(file.fileName.c_str(), plain.c_str()) == 0)
            file.setFile(plain.c_str(), 1);
        zeroSuffixed = false;
        merged = true;
    }
    return 0;
}

// Opens the file on demand. After a failure no further opening is tried, and the output calls drop
// their data while still returning success.
bool XmlFileStream::ready() {
    if (!file.isOpen() && !file.failed() && open() < 0)
        file.giveUp();
    return file.isOpen();
}

// Goes through ready(), so setting the precision before any output already opens the file, and the
// name must be set beforehand.
int XmlFileStream::setPrecision(int precision) {
    if (ready())
        file.setPrecision(precision);
    return 0;
}

int XmlFileStream::setFloatField(int format) {
    if (ready())
        file.setFloatField(format);
    return 0;
}

void XmlFileStream::indent() {
    // Level 2 with an indent of 4 gives 8 spaces; level 0 or -1 gives none.
    for (int i = 0; i < indentLevel; i++)
        file.stream << indentString;
}

// Writes text with the markup characters replaced by entity references. Control characters
// other than tab, line feed and carriage return cannot appear in an XML 1.0 document at all
// (not even as references) and become "?".
void XmlFileStream::escaped(const char *s, size_t n, bool attribute) {
    // start is the first byte not yet written, so unchanged runs go out in one piece. For "a<b"
    // the loop writes "a" and "&lt;" at i = 1 and sets start to 2; the last write adds "b".
    size_t start = 0;
    for (size_t i = 0; i < n; i++) {
        // Unsigned, because bytes of UTF-8 sequences could be negative as plain char and would
        // then pass the c < 0x20 test and become "?".
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const char *ref = nullptr;
        switch (c) {
        case '&': ref = "&amp;"; break;
        case '<': ref = "&lt;"; break;
        case '>': ref = "&gt;"; break;
        case '"': ref = attribute ? "&quot;" : nullptr; break;
        // An XML parser turns a raw line feed or tab inside an attribute value into a space, so
        // references are needed there. A raw carriage return would be read as a line feed even in
        // text, so it is replaced everywhere.
        case '\n': ref = attribute ? "&#10;" : nullptr; break;
        case '\t': ref = attribute ? "&#9;" : nullptr; break;
        case '\r': ref = "&#13;"; break;
        default:
            if (c < 0x20)
                ref = "?";
        }
        if (ref != nullptr) {
            file.stream.write(s + start, static_cast<std::streamsize>(i - start));
            file.stream << ref;
            start = i + 1;
        }
    }
    file.stream.write(s + start, static_cast<std::streamsize>(n - start));
}

void XmlFileStream::endStartTagAsEmpty() {
    if (attributeMode) {
        file.stream << "/>\n";
        attributeMode = false;
        // The element stays on the stack, so a later endTag() still pops it and lowers the level
        // but, seeing closed, writes no closing tag.
        if (!openTags.empty())
            openTags.back().closed = true;
    }
}

int XmlFileStream::tag(const char *name) {
    if (!ready())
        return 0;
    // The parent's start tag must be ended before its first child begins.
    if (attributeMode)
        file.stream << ">\n";
    // An empty stack means a top-level element. Its span starts before the indentation, so the
    // copied bytes keep their layout.
    if (openTags.empty())
        elementStarts();
    indentLevel++;
    indent();
    file.stream << '<' << (name ? name : "");
    openTags.push_back(OpenElement{name ? name : "", false});
    // The start tag is left without ">" so that attr() can add to it; the next content or endTag()
    // ends it.
    attributeMode = true;
    return 0;
}

// Writes a whole element on one line. It never enters the stack, so the level is raised only for
// the indentation, and at top level the span opens and ends within this call.
int XmlFileStream::tag(const char *name, const char *value) {
    if (!ready())
        return 0;
    if (attributeMode) {
        file.stream << ">\n";
        attributeMode = false;
    }
    if (openTags.empty())
        elementStarts();
    indentLevel++;
    indent();
    indentLevel--;
    const char *n = name ? name : "";
    file.stream << '<' << n << '>';
    if (value != nullptr)
        escaped(value, strlen(value), false);
    file.stream << "</" << n << ">\n";
    file.flush();
    if (openTags.empty())
        elementEnds();
    return 0;
}

// Closes the innermost element; an element already ended by "/>" needs no closing tag.
int XmlFileStream::endTag() {
    if (openTags.empty())
        return -1;
    if (file.isOpen()) {
        // With the start tag still open nothing came inside, so the element ends as "/>".
        if (attributeMode) {
            file.stream << "/>\n";
        } else if (!openTags.back().closed) {
            indent();
            file.stream << "</" << openTags.back().name << ">\n";
        }
        file.flush();
    }
    openTags.pop_back();
    indentLevel--;
    attributeMode = false;
    // Tested after the pop: an empty stack now means that a top-level element has ended, its line
    // feed included in the span.
    if (openTags.empty() && file.isOpen())
        elementEnds();
    return 0;
}

// Belongs between tag(name) and the first content, while the start tag is open. A null value gives
// an empty attribute.
int XmlFileStream::attr(const char *name, const char *value) {
    if (!ready())
        return 0;
    file.stream << ' ' << (name ? name : "") << "=\"";
    if (value != nullptr)
        escaped(value, strlen(value), true);
    file.stream << '"';
    return 0;
}

int XmlFileStream::attr(const char *name, double value) {
    if (!ready())
        return 0;
    // The number follows the precision and float format set on the stream; digits need no
    // escaping.
    file.stream << ' ' << (name ? name : "") << "=\"" << value << '"';
    return 0;
}

int XmlFileStream::attr(const char *name, int value) {
    if (!ready())
        return 0;
    file.stream << ' ' << (name ? name : "") << "=\"" << value << '"';
    return 0;
}

// A record inside the element whose start tag is still open: the start tag is ended with ">"
// and the records stand one level deeper.
int XmlFileStream::write(const Vector &record) {
    // a remote part sends its record and writes nothing; the root writes the merged row
    bool merging = gathering.merges();
    // The result is only kept here, because gather() must run even if this process cannot open its
    // file: the other processes take part in the same exchange.
    bool writable = ready();
    if (merging && (gathering.gather(record, mergedRow) <= 0 || mergedRow.empty()))
        return 0;
    if (!writable)
        return 0;
    // Only the first record finds the start tag open and raises the level; later ones stay at that
    // depth.
    if (attributeMode) {
        file.stream << ">\n";
        indentLevel++;
        attributeMode = false;
    }
    indent();
    int n = merging ? static_cast<int>(mergedRow.size()) : record.Size();
    // The buffer is reused from row to row. Each value is followed by a space, so (1, 2) gives "1
    // 2 " and a line feed.
    rowText.clear();
    for (int i = 0; i < n; i++) {
        appendValue(merging ? mergedRow[static_cast<size_t>(i)] : record(i));
        rowText += ' ';
    }
    rowText += '\n';
    file.stream.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
    file.flush();
    return 0;
}

// Unlike the Vector form, this ends an open start tag with "/>", writes no indentation and takes
// no part in gathering.
TVL_Stream &XmlFileStream::write(const double *values, int n) {
    if (!ready())
        return *this;
    endStartTagAsEmpty();
    rowText.clear();
    for (int i = 0; i < n; i++) {
        appendValue(values[i]);
        rowText += ' ';
    }
    rowText += '\n';
    file.stream.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
    file.flush();
    return *this;
}

// The bytes are treated as text and escaped. With n of 0 or less nothing is written, though an
// open start tag is still ended.
TVL_Stream &XmlFileStream::write(const void *data, int n) {
    if (!ready())
        return *this;
    endStartTagAsEmpty();
    if (n > 0)
        escaped(static_cast<const char *>(data), static_cast<size_t>(n), false);
    return *this;
}
// The cast selects the const void * overload; without it these calls would choose themselves
// again.
TVL_Stream &XmlFileStream::write(const signed char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &XmlFileStream::write(const unsigned char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &XmlFileStream::write(const char *data, int n) { return write(static_cast<const void *>(data), n); }

// Widening keeps the float's exact value, so 0.1f shows as 0.100000001490116 at 15 digits.
TVL_Stream &XmlFileStream::operator<<(float f) { return *this << static_cast<double>(f); }

TVL_Stream &XmlFileStream::operator<<(double d) {
    if (ready()) {
        endStartTagAsEmpty();
        file.stream << d;
    }
    return *this;
}

// Integers are written exactly, whatever the number format.
TVL_Stream &XmlFileStream::operator<<(int n) {
    if (ready()) {
        endStartTagAsEmpty();
        file.stream << n;
    }
    return *this;
}

TVL_Stream &XmlFileStream::operator<<(unsigned int n) {
    if (ready()) {
        endStartTagAsEmpty();
        file.stream << n;
    }
    return *this;
}

// The address is not written; the call only ends an open start tag.
TVL_Stream &XmlFileStream::operator<<(const void *) {
    if (ready())
        endStartTagAsEmpty();
    return *this;
}

TVL_Stream &XmlFileStream::operator<<(const char *s) {
    if (ready()) {
        endStartTagAsEmpty();
        if (s != nullptr)
            escaped(s, strlen(s), false);
        file.flush();
    }
    return *this;
}

TVL_Stream &XmlFileStream::operator<<(const signed char *s) {
    if (ready()) {
        endStartTagAsEmpty();
        if (s != nullptr)
            escaped(reinterpret_cast<const char *>(s), strlen(reinterpret_cast<const char *>(s)), false);
    }
    return *this;
}

TVL_Stream &XmlFileStream::operator<<(const unsigned char *s) {
    if (ready()) {
        endStartTagAsEmpty();
        if (s != nullptr)
            escaped(reinterpret_cast<const char *>(s), strlen(reinterpret_cast<const char *>(s)), false);
    }
    return *this;
}

TVL_Stream &XmlFileStream::operator<<(char c) {
    if (ready()) {
        endStartTagAsEmpty();
        // A single character also passes through the escaping, so '<' comes out as "&lt;".
        escaped(&c, 1, false);
    }
    return *this;
}
// Converted to char so that the byte appears as a character and not as a number.
TVL_Stream &XmlFileStream::operator<<(signed char c) { return *this << static_cast<char>(c); }
TVL_Stream &XmlFileStream::operator<<(unsigned char c) { return *this << static_cast<char>(c); }

void XmlFileStream::elementStarts() {
    // The end of -1 marks the span as open until elementEnds() or mergeHeaders() fills it in.
    if (tracksElements())
        elementSpans.emplace_back(file.stream.tellp(), -1);
}

void XmlFileStream::elementEnds() {
    if (tracksElements() && !elementSpans.empty() && elementSpans.back().second < 0)
        elementSpans.back().second = file.stream.tellp();
}

// The first call declares the column of each top-level header element, the second the columns
// of the record entries; between them the header elements of all processes are merged into the
// root's document, one element per column (the first process to supply a column wins).
int XmlFileStream::setOrder(const ID &orderData) {
    ready();
    if (!gathering.isGathering())
        return 0;
    int result = 0;
    // Must run before exchangeColumns() below: mergeHeaders() reads the header columns exchanged
    // by the first call, and this call brings the record columns.
    if (orderCalls == 0) {
        headerCount = orderData.Size();
        orderCalls = 1;
    } else if (orderCalls == 1) {
        result = mergeHeaders();
        orderCalls = 2;
    }
    if (gathering.exchangeColumns(orderData) < 0)
        result = -1;
    gathering.synchronise();
    return result;
}

// Each process reads its own file back and cuts it by the spans. Remote parts send one text per
// declared header; the root writes its own and the received texts in column order.
int XmlFileStream::mergeHeaders() {
    std::string written;
    if (file.isOpen()) {
        file.flush();
        std::streamoff end = file.stream.tellp();
        // An element not yet ended is taken up to the current end of the file.
        for (auto &span : elementSpans)
            if (span.second < 0)
                span.second = end;
        file.close();
        std::ifstream in(file.fileName, std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A missing element or a span outside the file gives an empty text, so a remote part still
    // sends exactly headerCount texts, as many as the root expects.
    auto element = [&](int k) {
        if (k >= static_cast<int>(elementSpans.size()))
            return std::string();
        auto span = elementSpans[static_cast<size_t>(k)];
        if (span.first < 0 || span.second > static_cast<std::streamoff>(written.size()) || span.second < span.first)
            return std::string();
        return written.substr(static_cast<size_t>(span.first), static_cast<size_t>(span.second - span.first));
    };
    int result = 0;
    if (gathering.isRemote()) {
        for (int k = 0; k < headerCount; k++)
            if (gathering.sendText(element(k)) < 0)
                result = -1;
        gathering.synchronise();
        return result;
    }
    // the root starts its document afresh under the plain name
    std::string zeroName = file.fileName;
    bool writing = false;
    // file.open() opens the bare file and writes no head, so the head is copied from the bytes
    // read back.
    if (zeroSuffixed) {
        std::string plain = zeroName.substr(0, zeroName.size() - 2);
        file.setFile(plain.c_str(), requestedAppend);
        merged = true;
        writing = file.open() == 0;
        if (writing && headEnd > headStart && headEnd <= static_cast<std::streamoff>(written.size()))
            file.stream.write(written.data() + headStart, static_cast<std::streamsize>(headEnd - headStart));
    }
    merged = true;
    // next[k] is the position reached in process k's column list, which must be ascending for the
    // walk to reach each entry. With root columns (0, 2) and process 1 columns (0, 1), the root
    // supplies column 0, process 1 column 1 and the root column 2.
    std::vector<int> next(static_cast<size_t>(gathering.processCount()), 0);
    std::string text;
    for (int n = 0; n <= gathering.getMaxColumn(); n++) {
        int writer = -1;
        for (int k = 0; k < gathering.processCount(); k++) {
            const ID &c = gathering.getColumns(k);
            int &p = next[static_cast<size_t>(k)];
            while (p < c.Size() && c(p) == n) {
                if (k == 0)
                    text = element(p);
                else if (gathering.receiveText(k, text) < 0)
                    result = -1;
                p++;
                // The winning process may write several elements for the same column.
                if (writer < 0 || writer == k) {
                    writer = k;
                    if (writing)
                        file.stream << text;
                }
            }
        }
    }
    if (writing)
        file.flush();
    if (zeroSuffixed)
        std::remove(zeroName.c_str());
    gathering.synchronise();
    return result;
}

int XmlFileStream::sendSelf(int commitTag, Channel &theChannel) {
    // a document already begun cannot be merged: only a bare head may stand in the file
    if (file.isOpen()) {
        // Only a file that ends right after the head, with no element open, may be sent.
        if (!openTags.empty() || file.stream.tellp() != headEnd) {
            errorStream << "XmlFileStream::sendSelf() - the document " << file.fileName.c_str()
                        << " is begun already: a stream is sent before anything is written to it\n";
            return -1;
        }
        file.close();
        std::error_code ignored;
        // Removes the head but keeps what stood before headStart. The state is then reset so that
        // the next open() begins the document anew, as root.
        std::filesystem::resize_file(file.fileName, static_cast<std::uintmax_t>(headStart), ignored);
        std::string name = file.fileName;
        if (zeroSuffixed) {
            name.resize(name.size() - 2);
            zeroSuffixed = false;
        }
        file.setFile(name.c_str(), requestedAppend);
        headWritten = false;
        indentLevel = -1;
    }
    return gathering.sendDescription(commitTag, theChannel, file.hasName() ? file.fileName : std::string(),
                                     requestedAppend != 0 ? 1 : 0);
}

int XmlFileStream::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    std::string name;
    int append = 0;
    if (gathering.receiveDescription(commitTag, theChannel, name, append) < 0)
        return -1;
    // A name that cannot be set is reported, but the description did arrive, so the call still
    // succeeds.
    if (!name.empty() && setFile(name.c_str(), append) < 0)
        errorStream << "XmlFileStream::XmlFileStream() - setFile() failed\n";
    return 0;
}
