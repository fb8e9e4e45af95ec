#include "core/FileStream.h"

#include <cstring>
#include <iostream>

#include "core/Vector.h"

FileStream::FileStream(int indent)
    : TVL_Stream(1), file("FileStream", "setFile"), indentSize(indent < 1 ? 1 : indent),
      indentString(static_cast<size_t>(indentSize), ' '), indentLevel(-1), sendCount(0) {}

FileStream::FileStream(const char *name, int append, int indent) : FileStream(indent) {
    setFile(name, append);
}

FileStream::~FileStream() = default;

int FileStream::setFile(const char *name, int append) { return file.setFile(name, append); }

int FileStream::open() {
    if (sendCount != 0 && file.hasName() && !file.isOpen())
        file.fileName += ".1";
    return file.open();
}

int FileStream::close() {
    file.close();
    return 0;
}

bool FileStream::ready() {
    if (!file.isOpen())
        open();
    return file.isOpen();
}

int FileStream::setPrecision(int precision) {
    if (ready())
        file.setPrecision(precision);
    return 0;
}

// Flags are added, never cleared: fixed (0) or scientific (1).
int FileStream::setFloatField(int format) {
    if (ready())
        file.setFloatField(format);
    return 0;
}

void FileStream::indent() {
    if (!file.isOpen())
        return;
    for (int i = 0; i < indentLevel; i++)
        file.stream << indentString;
}

int FileStream::tag(const char *name) {
    ready();
    indent();
    *this << name << "\n";
    indentLevel++;
    return 0;
}

int FileStream::tag(const char *name, const char *value) {
    ready();
    indentLevel++;
    indent();
    indentLevel--;
    *this << name << " = " << value << "\n";
    return 0;
}

int FileStream::endTag() {
    indentLevel--;
    return 0;
}

int FileStream::attr(const char *name, const char *value) {
    ready();
    indent();
    *this << name << " = " << value << "\n";
    return 0;
}

int FileStream::attr(const char *name, double value) {
    ready();
    indent();
    *this << name << " = " << value << "\n";
    return 0;
}

int FileStream::attr(const char *name, int value) {
    ready();
    indent();
    *this << name << " = " << value << "\n";
    return 0;
}

// One row: every value followed by a blank, then a line end; built in the file's buffer and
// flushed once.
void FileStream::row(const double *values, int n) {
    rowText.clear();
    for (int i = 0; i < n; i++) {
        appendValue(values[i]);
        rowText += ' ';
    }
    rowText += '\n';
    file.stream.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
}

TVL_Stream &FileStream::write(const double *values, int n) {
    if (n == 0 || !ready())
        return *this;
    row(values, n < 0 ? 0 : n);
    file.stream.flush();
    return *this;
}

int FileStream::write(const Vector &record) {
    if (!ready())
        return 0;
    indent();
    int n = record.Size();
    if (n != 0)
        row(n > 0 ? &record(0) : nullptr, n > 0 ? n : 0);
    file.stream << '\n';
    file.stream.flush();
    return 0;
}

TVL_Stream &FileStream::write(const void *data, int n) {
    if (ready() && n > 0)
        file.stream.write(static_cast<const char *>(data), n);
    return *this;
}
TVL_Stream &FileStream::write(const signed char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &FileStream::write(const unsigned char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &FileStream::write(const char *data, int n) { return write(static_cast<const void *>(data), n); }

TVL_Stream &FileStream::operator<<(double d) {
    if (ready())
        file.stream << d;
    return *this;
}

// Integers are written exactly, whatever the number format.
TVL_Stream &FileStream::operator<<(int n) {
    if (ready())
        file.stream << n;
    return *this;
}

TVL_Stream &FileStream::operator<<(unsigned int n) {
    if (ready())
        file.stream << n;
    return *this;
}

TVL_Stream &FileStream::operator<<(const char *s) {
    if (ready() && s != nullptr) {
        file.stream << s;
        file.stream.flush();
    }
    return *this;
}

TVL_Stream &FileStream::operator<<(const signed char *s) {
    if (ready() && s != nullptr)
        file.stream << reinterpret_cast<const char *>(s);
    return *this;
}

TVL_Stream &FileStream::operator<<(const unsigned char *s) {
    if (ready() && s != nullptr)
        file.stream << reinterpret_cast<const char *>(s);
    return *this;
}

TVL_Stream &FileStream::operator<<(char c) {
    if (ready())
        file.stream.put(c);
    return *this;
}
TVL_Stream &FileStream::operator<<(signed char c) { return *this << static_cast<char>(c); }
TVL_Stream &FileStream::operator<<(unsigned char c) { return *this << static_cast<char>(c); }
