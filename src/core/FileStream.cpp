/*
 * Writes text, numbers and records to one file through an OutputFile, with ready() in front of the
 * output calls to open the file on demand. Tags move an indentation level up and down, and the
 * lines written for tags, attributes and records start at that level. Records and numeric arrays
 * are formatted into a text buffer first and written in one piece. sendSelf() and recvSelf() pass
 * on the file name and append flag, and the two sides then write under different names.
 */
#include "core/FileStream.h"

#include <cstring>
#include <iostream>

#include "channel/Channel.h"
#include "channel/Message.h"
#include "core/StandardStream.h"
#include "core/StreamGathering.h"
#include "core/Vector.h"

// An indent below 1 becomes 1. indentString is built from indentSize, so indentSize has to stay
// declared before it in the class.
FileStream::FileStream(int indent)
    : TVL_Stream(1), file("FileStream", "setFile"), indentSize(indent < 1 ? 1 : indent),
      indentString(static_cast<size_t>(indentSize), ' '), indentLevel(-1), sendCount(0) {}

FileStream::FileStream(const char *name, int append, int indent) : FileStream(indent) {
    setFile(name, append);
}

FileStream::~FileStream() = default;

int FileStream::setFile(const char *name, int append) { return file.setFile(name, append); }

int FileStream::open() {
    // The suffix goes on only after a successful sendSelf() and before the file is opened, so the
    // name of a file already open stays as it is.
    if (sendCount != 0 && file.hasName() && !file.isOpen())
        file.fileName += ".1";
    return file.open();
}

int FileStream::close() {
    file.close();
    return 0;
}

bool FileStream::ready() {
    // Nothing is opened again while the file is open or marked as failed. Callers test the result
    // and drop their output when it is false.
    if (!file.isOpen() && !file.failed() && open() < 0)
        file.giveUp();
    return file.isOpen();
}

int FileStream::setPrecision(int precision) {
    // The format belongs to the open file's stream, so setting it opens the file if necessary.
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
    // Levels -1 and 0 both write no blanks. With an indent size of 2, a first tag("A") is written
    // flush left and raises the level from -1 to 0; a tag("B") inside it is also flush left and
    // raises it to 1, after which attributes get two blanks.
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
    // A name and value pair sits one level deeper than the current one, without opening a level
    // that endTag() would have to close.
    indentLevel++;
    indent();
    indentLevel--;
    *this << name << " = " << value << "\n";
    return 0;
}

int FileStream::endTag() {
    // Only the level changes; no closing text is written.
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
    // The buffer is a member, reused from row to row. appendValue() reads precision and notation
    // from the file's stream, so rows follow setPrecision() and setFloatField().
    rowText.clear();
    for (int i = 0; i < n; i++) {
        appendValue(values[i]);
        rowText += ' ';
    }
    rowText += '\n';
    file.stream.write(rowText.data(), static_cast<std::streamsize>(rowText.size()));
}

TVL_Stream &FileStream::write(const double *values, int n) {
    // A count of zero writes nothing at all and does not open the file, while a negative count
    // writes a bare line end.
    if (n == 0 || !ready())
        return *this;
    row(values, n < 0 ? 0 : n);
    file.flush();
    return *this;
}

int FileStream::write(const Vector &record) {
    if (!ready())
        return 0;
    indent();
    int n = record.Size();
    // An empty record skips the row and leaves just the line end below. Element 0 is addressed
    // only when the record has one.
    if (n != 0)
        row(n > 0 ? &record(0) : nullptr, n > 0 ? n : 0);
    file.stream << '\n';
    file.flush();
    return 0;
}

TVL_Stream &FileStream::write(const void *data, int n) {
    // Raw bytes go out unformatted and without a flush; a count of zero or less writes nothing,
    // though the file is still opened.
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
    // A null string is skipped. This overload flushes after each string, so tag and attribute
    // lines reach the file as they are written.
    if (ready() && s != nullptr) {
        file.stream << s;
        file.flush();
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

int FileStream::sendSelf(int commitTag, Channel &theChannel) {
    std::string name = file.hasName() ? file.fileName : std::string();
    ID data(2);
    // The length travels ahead of the name so that the receiver can size its buffer. For an empty
    // name no second message follows, and recvSelf() stops at length 0 to match.
    data(0) = static_cast<int>(name.size());
    data(1) = file.getAppendMode() ? 1 : 0;
    if (theChannel.sendID(0, commitTag, data) < 0) {
        errorStream << "FileStream::sendSelf() - failed to send id data\n";
        return -1;
    }
    if (!name.empty()) {
        Message message(&name[0], static_cast<int>(name.size()));
        if (theChannel.sendMsg(0, commitTag, message) < 0) {
            errorStream << "FileStream::sendSelf() - failed to send message\n";
            return -1;
        }
    }
    sendCount++;
    return 0;
}

int FileStream::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    ID data(2);
    if (theChannel.recvID(0, commitTag, data) < 0) {
        errorStream << "FileStream::recvSelf() - failed to recv id data\n";
        return -1;
    }
    int length = data(0);
    if (length == 0)
        return 0;
    // The length comes from the other process, so it is limited to 1 to 4096 before a buffer of
    // that size is allocated.
    if (length < 0 || length > 4096) {
        errorStream << "FileStream::recvSelf() - out of memory\n";
        return -1;
    }
    std::string name(static_cast<size_t>(length), '\0');
    Message message(&name[0], length);
    if (theChannel.recvMsg(0, commitTag, message) < 0) {
        errorStream << "FileStream::recvSelf() - failed to recv message\n";
        return -1;
    }
    if (!StreamGathering::isSafeReceivedName(name)) {
        errorStream << "FileStream::recvSelf() - file name " << name.c_str()
                    << " refused: a received name is relative and does not climb with ..\n";
        return -1;
    }
    // The received name is checked before the suffix is added. With commit tag 3, "out.txt"
    // becomes "out.txt.3".
    name += "." + std::to_string(commitTag);
    if (setFile(name.c_str(), data(1)) < 0)
        errorStream << "FileStream::FileStream() - setFile() failed\n";
    return 0;
}
