#include "core/DataFileStream.h"

#include <iostream>

#include "core/Vector.h"

DataFileStream::DataFileStream(int indent)
    : TVL_Stream(4), fileOpen(0), appendMode(0), haveName(false), indentSize(indent < 1 ? 1 : indent),
      csv(0) {}

DataFileStream::DataFileStream(const char *name, int append, int indent, int doCSV) : DataFileStream(indent) {
    csv = doCSV;
    setFile(name, append);
}

DataFileStream::~DataFileStream() {
    if (fileOpen)
        theFile.close();
}

int DataFileStream::setFile(const char *name, int append) {
    if (name == nullptr) {
        std::cerr << "DataFileStream::setFile() - no name passed\n";
        return -1;
    }
    fileName = name;
    haveName = true;
    if (fileOpen) {
        theFile.close();
        fileOpen = 0;
    }
    appendMode = append != 0 ? 1 : 0;
    return 0;
}

int DataFileStream::open() {
    if (!haveName) {
        std::cerr << "DataFileStream::open(void) - no file name has been set\n";
        return -1;
    }
    if (fileOpen)
        return 0;
    theFile.clear();
    theFile.open(fileName, appendMode ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
    appendMode = 1;
    if (!theFile.is_open()) {
        std::cerr << "WARNING - DataFileStream::setFile()" << " - could not open file " << fileName << "\n";
        fileOpen = 0;
        return -1;
    }
    fileOpen = 1;
    return 0;
}

int DataFileStream::close() {
    if (fileOpen)
        theFile.close();
    fileOpen = 0;
    return 0;
}

bool DataFileStream::ready() {
    if (!fileOpen)
        open();
    return fileOpen != 0;
}

int DataFileStream::setPrecision(int precision) {
    if (ready())
        theFile.precision(precision);
    return 0;
}

int DataFileStream::setFloatField(int format) {
    if (ready()) {
        if (format == 0)
            theFile.setf(std::ios::fixed);
        else if (format == 1)
            theFile.setf(std::ios::scientific);
    }
    return 0;
}

// values[0] sep values[1] sep ... values[n-1] "\n"; the row is flushed once.
TVL_Stream &DataFileStream::write(const double *values, int n) {
    if (!ready() || n <= 0)
        return *this;
    const char sep = csv ? ',' : ' ';
    rowText.clear();
    for (int i = 0; i < n; i++) {
        appendValue(values[i]);
        rowText += (i < n - 1) ? sep : '\n';
    }
    theFile.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
    theFile.flush();
    return *this;
}

int DataFileStream::write(const Vector &record) {
    if (!ready())
        return 0;
    int n = record.Size();
    if (n > 0)
        write(&record(0), n);
    return 0;
}

TVL_Stream &DataFileStream::write(const void *data, int n) {
    if (ready() && n > 0)
        theFile.write(static_cast<const char *>(data), n);
    return *this;
}
TVL_Stream &DataFileStream::write(const signed char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &DataFileStream::write(const unsigned char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &DataFileStream::write(const char *data, int n) { return write(static_cast<const void *>(data), n); }

TVL_Stream &DataFileStream::operator<<(double d) {
    if (ready())
        theFile << d;
    return *this;
}

// Integers are written exactly, whatever the number format.
TVL_Stream &DataFileStream::operator<<(int n) {
    if (ready())
        theFile << n;
    return *this;
}

TVL_Stream &DataFileStream::operator<<(unsigned int n) {
    if (ready())
        theFile << n;
    return *this;
}

TVL_Stream &DataFileStream::operator<<(const char *s) {
    if (ready() && s != nullptr) {
        theFile << s;
        theFile.flush();
    }
    return *this;
}

TVL_Stream &DataFileStream::operator<<(const signed char *s) {
    if (ready() && s != nullptr)
        theFile << reinterpret_cast<const char *>(s);
    return *this;
}

TVL_Stream &DataFileStream::operator<<(const unsigned char *s) {
    if (ready() && s != nullptr)
        theFile << reinterpret_cast<const char *>(s);
    return *this;
}

TVL_Stream &DataFileStream::operator<<(char c) {
    if (ready())
        theFile.put(c);
    return *this;
}
TVL_Stream &DataFileStream::operator<<(signed char c) { return *this << static_cast<char>(c); }
TVL_Stream &DataFileStream::operator<<(unsigned char c) { return *this << static_cast<char>(c); }

// A single process writes its records as they come: the column order matters only when the
// records of several processes are merged.
int DataFileStream::setOrder(const ID &) { return 0; }
