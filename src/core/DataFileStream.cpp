/*
 * Writes records as rows of text to a file, separated by blanks or, when csv is set, by commas.
 * Output methods ask ready() first and write nothing when it is false. A record either goes
 * straight to the file or, when gathering merges, is combined with those of other processes and
 * written as one row. Rows are assembled in rowText, which is reused between calls, while the <<
 * operators write directly to the file stream and add no separators.
 */
#include "core/DataFileStream.h"

#include <iostream>

#include "core/StandardStream.h"
#include "core/Vector.h"

DataFileStream::DataFileStream(int indent)
    : TVL_Stream(4), file("DataFileStream", "setFile"), indentSize(indent < 1 ? 1 : indent),
      csv(0) {}

DataFileStream::DataFileStream(const char *name, int append, int indent, int doCSV) : DataFileStream(indent) {
    // Set after the delegated constructor, which leaves csv at 0.
    csv = doCSV;
    setFile(name, append);
}

// A stream that gathers releases its peers: the root tells each remote part it is done.
DataFileStream::~DataFileStream() {
    file.close();
    gathering.synchronise();
}

int DataFileStream::setFile(const char *name, int append) { return file.setFile(name, append); }

int DataFileStream::open() { return file.open(); }

int DataFileStream::close() {
    file.close();
    return 0;
}

bool DataFileStream::ready() { return file.ready(); }

int DataFileStream::setPrecision(int precision) {
    // The setting reaches the file only when it is ready; the result is 0 either way.
    if (ready())
        file.setPrecision(precision);
    return 0;
}

int DataFileStream::setFloatField(int format) {
    if (ready())
        file.setFloatField(format);
    return 0;
}

// values[0] sep values[1] sep ... values[n-1] "\n"; the row is flushed once.
TVL_Stream &DataFileStream::write(const double *values, int n) {
    // With n of 0 or less not even a line end is written.
    if (!ready() || n <= 0)
        return *this;
    const char sep = csv ? ',' : ' ';
    rowText.clear();
    // Three values give "a b c" or "a,b,c" and the line end, with no separator after the last
    // value.
    for (int i = 0; i < n; i++) {
        appendValue(values[i]);
        rowText += (i < n - 1) ? sep : '\n';
    }
    file.stream.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
    file.flush();
    return *this;
}

int DataFileStream::write(const Vector &record) {
    if (!ready())
        return 0;
    if (gathering.merges()) {
        // remote parts send; the root writes the merged row, each value followed by its
        // separator (a comma row ends in its line end instead)
        if (gathering.gather(record, mergedRow) <= 0 || mergedRow.empty())
            return 0;
        rowText.clear();
        for (size_t i = 0; i < mergedRow.size(); i++) {
            appendValue(mergedRow[i]);
            // Three merged values give "a,b,c" with csv; without it a blank also follows c before
            // the line end, unlike the row of a single process.
            if (csv)
                rowText += i + 1 < mergedRow.size() ? ',' : '\n';
            else
                rowText += ' ';
        }
        if (!csv)
            rowText += '\n';
        file.stream.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
        file.flush();
        return 0;
    }
    int n = record.Size();
    // record(0) exists only when the vector has an element, so its address is taken after this
    // test.
    if (n > 0)
        write(&record(0), n);
    return 0;
}

// Copies n bytes unchanged, with no separator, line end or flush.
TVL_Stream &DataFileStream::write(const void *data, int n) {
    if (ready() && n > 0)
        file.stream.write(static_cast<const char *>(data), n);
    return *this;
}
// The cast to const void * selects the raw byte overload; without it the call would choose this
// method again.
TVL_Stream &DataFileStream::write(const signed char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &DataFileStream::write(const unsigned char *data, int n) { return write(static_cast<const void *>(data), n); }
TVL_Stream &DataFileStream::write(const char *data, int n) { return write(static_cast<const void *>(data), n); }

// Uses the number format of the stream itself and bypasses appendValue and rowText.
TVL_Stream &DataFileStream::operator<<(double d) {
    if (ready())
        file.stream << d;
    return *this;
}

// Integers are written exactly, whatever the number format.
TVL_Stream &DataFileStream::operator<<(int n) {
    if (ready())
        file.stream << n;
    return *this;
}

TVL_Stream &DataFileStream::operator<<(unsigned int n) {
    if (ready())
        file.stream << n;
    return *this;
}

TVL_Stream &DataFileStream::operator<<(const char *s) {
    if (ready() && s != nullptr) {
        file.stream << s;
        // Text is the only << output flushed here, so values written before it go out with it, for
        // example when "\n" ends a row.
        file.flush();
    }
    return *this;
}

TVL_Stream &DataFileStream::operator<<(const signed char *s) {
    if (ready() && s != nullptr)
        file.stream << reinterpret_cast<const char *>(s);
    return *this;
}

TVL_Stream &DataFileStream::operator<<(const unsigned char *s) {
    if (ready() && s != nullptr)
        file.stream << reinterpret_cast<const char *>(s);
    return *this;
}

TVL_Stream &DataFileStream::operator<<(char c) {
    if (ready())
        file.stream.put(c);
    return *this;
}
// Converted to char so that the character is written, not its numeric code.
TVL_Stream &DataFileStream::operator<<(signed char c) { return *this << static_cast<char>(c); }
TVL_Stream &DataFileStream::operator<<(unsigned char c) { return *this << static_cast<char>(c); }

// A single process writes its records as they come: the column order matters only when the
// records of several processes are merged.
int DataFileStream::setOrder(const ID &orderData) { return gathering.exchangeColumns(orderData); }

int DataFileStream::sendSelf(int commitTag, Channel &theChannel) {
    // The file is described by its name, empty when none was set, and by the append mode as 1 or
    // 0.
    return gathering.sendDescription(commitTag, theChannel, file.hasName() ? file.fileName : std::string(),
                                     file.getAppendMode() ? 1 : 0);
}

int DataFileStream::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    std::string name;
    int append = 0;
    if (gathering.receiveDescription(commitTag, theChannel, name, append) < 0)
        return -1;
    // An empty name means the sender had no file, so none is set here. A setFile failure is
    // reported but still returns 0; only a failed description gives -1.
    if (!name.empty() && setFile(name.c_str(), append) < 0)
        errorStream << "DataFileStream::DataFileStream() - setFile() failed\n";
    return 0;
}

