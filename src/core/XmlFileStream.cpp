#include "core/XmlFileStream.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "core/Vector.h"

// The program reads no environment variables of its own: the host is a setting of the stream class.
static std::string &schemaHostSetting() {
    static std::string host = "tremvale.org";
    return host;
}

void XmlFileStream::setSchemaHost(const char *host) {
    if (host != nullptr && host[0] != '\0')
        schemaHostSetting() = host;
}

std::string XmlFileStream::schemaLocation() {
    return "https://" + schemaHostSetting() + "/xml-schema/xmlns/Tremvale.xsd";
}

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

int XmlFileStream::setFile(const char *name, int append) { return file.setFile(name, append); }

// The document head is written when the file is opened.
int XmlFileStream::open() {
    if (file.isOpen())
        return 0;
    if (file.open() < 0)
        return -1;
    file.stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    file.stream << " <Tremvale\n";
    file.stream << "  xmlns:xsi = \"http://www.w3.org/2001/XMLSchema-instance\"\n";
    file.stream << "  xsi:noNamespaceSchemaLocation = \"" << schemaLocation() << "\">\n";
    file.stream.flush();
    indentLevel = 0;
    attributeMode = false;
    return 0;
}

int XmlFileStream::close() {
    if (file.isOpen()) {
        while (!openTags.empty())
            endTag();
        file.stream << "</Tremvale>\n";
    }
    file.close();
    return 0;
}

bool XmlFileStream::ready() {
    if (!file.isOpen())
        open();
    return file.isOpen();
}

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
    for (int i = 0; i < indentLevel; i++)
        file.stream << indentString;
}

// Writes text with the markup characters replaced by entity references. Control characters
// other than tab, line feed and carriage return cannot appear in an XML 1.0 document at all
// (not even as references) and become "?".
void XmlFileStream::escaped(const char *s, size_t n, bool attribute) {
    size_t start = 0;
    for (size_t i = 0; i < n; i++) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const char *ref = nullptr;
        switch (c) {
        case '&': ref = "&amp;"; break;
        case '<': ref = "&lt;"; break;
        case '>': ref = "&gt;"; break;
        case '"': ref = attribute ? "&quot;" : nullptr; break;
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
        if (!openTags.empty())
            openTags.back().closed = true;
    }
}

int XmlFileStream::tag(const char *name) {
    if (!ready())
        return 0;
    if (attributeMode)
        file.stream << ">\n";
    indentLevel++;
    indent();
    file.stream << '<' << (name ? name : "");
    openTags.push_back(OpenElement{name ? name : "", false});
    attributeMode = true;
    return 0;
}

int XmlFileStream::tag(const char *name, const char *value) {
    if (!ready())
        return 0;
    if (attributeMode) {
        file.stream << ">\n";
        attributeMode = false;
    }
    indentLevel++;
    indent();
    indentLevel--;
    const char *n = name ? name : "";
    file.stream << '<' << n << '>';
    if (value != nullptr)
        escaped(value, strlen(value), false);
    file.stream << "</" << n << ">\n";
    file.stream.flush();
    return 0;
}

// Closes the innermost element; an element already ended by "/>" needs no closing tag.
int XmlFileStream::endTag() {
    if (openTags.empty())
        return -1;
    if (file.isOpen()) {
        if (attributeMode) {
            file.stream << "/>\n";
        } else if (!openTags.back().closed) {
            indent();
            file.stream << "</" << openTags.back().name << ">\n";
        }
        file.stream.flush();
    }
    openTags.pop_back();
    indentLevel--;
    attributeMode = false;
    return 0;
}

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
    if (!ready())
        return 0;
    if (attributeMode) {
        file.stream << ">\n";
        indentLevel++;
        attributeMode = false;
    }
    indent();
    int n = record.Size();
    rowText.clear();
    for (int i = 0; i < n; i++) {
        appendValue(record(i));
        rowText += ' ';
    }
    rowText += '\n';
    file.stream.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
    file.stream.flush();
    return 0;
}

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
    file.stream.flush();
    return *this;
}

TVL_Stream &XmlFileStream::write(const void *data, int n) {
    if (!ready())
        return *this;
    endStartTagAsEmpty();
    if (n > 0)
        escaped(static_cast<const char *>(data), static_cast<size_t>(n), false);
    return *this;
}
TVL_Stream &XmlFileStream::write(const signed char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &XmlFileStream::write(const unsigned char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &XmlFileStream::write(const char *data, int n) { return write(static_cast<const void *>(data), n); }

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
        file.stream.flush();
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
        escaped(&c, 1, false);
    }
    return *this;
}
TVL_Stream &XmlFileStream::operator<<(signed char c) { return *this << static_cast<char>(c); }
TVL_Stream &XmlFileStream::operator<<(unsigned char c) { return *this << static_cast<char>(c); }

int XmlFileStream::setOrder(const ID &) {
    ready();
    return 0;
}
