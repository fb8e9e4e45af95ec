/*
 * Merges the rows that several processes record into one row on the root process, over one channel
 * per remote part. The sign of sendCount picks the side in each exchange: sendDescription raises
 * it on the root, receiveDescription sets it to -1 on a part. After that, exchangeColumns builds
 * the column map and sizes the receive slots that gather uses for each record. The two sides must
 * make matching calls in the same order, because each receive takes the message that the other
 * side's send produced.
 */
#include "core/StreamGathering.h"

#include <algorithm>
#include <cstring>

#include "channel/Channel.h"
#include "channel/Message.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {
// a record or name longer than this is taken for a damaged message
const int largestCount = 1 << 24;

// Looks at the name one path part at a time, so "a/../b" is caught at its second part while "a..b"
// passes. An empty name counts as neither absolute nor climbing.
bool climbsOrIsAbsolute(const std::string &name) {
    if (name.empty() || name[0] == '/')
        return !name.empty();
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return true;
        // Steps past the slash. When no slash was left, end is the name's size and this step ends
        // the loop.
        start = end + 1;
    }
    return false;
}
}  // namespace

StreamGathering::StreamGathering(const char *name) : className(name) {}

bool StreamGathering::isSafeReceivedName(const std::string &name) {
    // An embedded NUL would let a C string reader see a shorter name than the one checked here.
    return name.find('\0') == std::string::npos && !climbsOrIsAbsolute(name);
}

int StreamGathering::sendDescription(int commitTag, Channel &theChannel, const std::string &fileName,
                                     int appendMode) {
    // A negative count marks an object filled by receiveDescription. Its one channel leads to the
    // root, so it cannot take on parts of its own.
    if (sendCount < 0) {
        errorStream << className << "::sendSelf() - a received stream is not sent on\n";
        return -1;
    }
    ID data(3);
    data(0) = static_cast<int>(fileName.size());
    data(1) = appendMode != 0 ? 1 : 0;
    // The part's number is sent before the count goes up: the first channel is told 1. The count
    // and the channel list change only after both sends succeed, so a failed send leaves the
    // numbering as it was.
    data(2) = sendCount + 1;
    if (theChannel.sendID(0, commitTag, data) < 0) {
        errorStream << className << "::sendSelf() - failed to send id data\n";
        return -1;
    }
    if (!fileName.empty()) {
        std::string copy = fileName;
        Message message(&copy[0], static_cast<int>(copy.size()));
        if (theChannel.sendMsg(0, commitTag, message) < 0) {
            errorStream << className << "::sendSelf() - failed to send message\n";
            return -1;
        }
    }
    channels.push_back(&theChannel);
    sendCount++;
    return 0;
}

int StreamGathering::receiveDescription(int commitTag, Channel &theChannel, std::string &fileName, int &appendMode) {
    // Set before any transfer, so the object counts as a remote part even when the receive below
    // fails.
    sendCount = -1;
    channels.assign(1, &theChannel);
    fileName.clear();
    ID data(3);
    if (theChannel.recvID(0, commitTag, data) < 0) {
        errorStream << className << "::recvSelf() - failed to recv id data\n";
        return -1;
    }
    appendMode = data(1) != 0 ? 1 : 0;
    int length = data(0);
    // The sender skips the name message for an empty name, so waiting for one here would break the
    // pairing.
    if (length == 0)
        return 0;
    // The length comes from the other process and is checked before it sizes the buffer.
    if (length < 0 || length > 4096) {
        errorStream << className << "::recvSelf() - out of memory\n";
        return -1;
    }
    std::string name(static_cast<size_t>(length), '\0');
    Message message(&name[0], length);
    if (theChannel.recvMsg(0, commitTag, message) < 0) {
        errorStream << className << "::recvSelf() - failed to recv message\n";
        return -1;
    }
    if (!isSafeReceivedName(name)) {
        errorStream << className << "::recvSelf() - file name " << name.c_str()
                    << " refused: a received name is relative and does not climb with ..\n";
        return -1;
    }
    // With part number 2, "out.txt" becomes "out.txt.2", which keeps parts that share a directory
    // out of each other's files.
    fileName = name + "." + std::to_string(data(2));
    return 0;
}

int StreamGathering::exchangeColumns(const ID &order) {
    if (sendCount == 0)
        return 0;
    if (sendCount < 0) {
        ID count(1);
        count(0) = order.Size();
        if (progressPrefix != nullptr)
            errorStream << progressPrefix << " - SENT numColumnData : " << count;
        if (channels[0]->sendID(0, 0, count) < 0)
            return -1;
        if (order.Size() != 0 && channels[0]->sendID(0, 0, order) < 0)
            return -1;
        if (progressPrefix != nullptr)
            errorStream << progressPrefix << " - SENT\n";
        return 0;
    }
    // Slot 0 is the root itself and slot i belongs to channels[i - 1], hence one slot more than
    // there are channels.
    columns.assign(static_cast<size_t>(sendCount) + 1, ID());
    records.assign(static_cast<size_t>(sendCount) + 1, std::vector<double>());
    columns[0] = order;
    records[0].assign(static_cast<size_t>(order.Size()), 0.0);
    for (int i = 1; i <= sendCount; i++) {
        ID count(1);
        Channel &ch = *channels[static_cast<size_t>(i) - 1];
        if (progressPrefix != nullptr)
            errorStream << progressPrefix << " - RECEIVING\n";
        if (ch.recvID(0, 0, count) < 0 || count(0) < 0 || count(0) > largestCount) {
            errorStream << className << "::setOrder - failed to recv column size for process: " << i << "\n";
            return -1;
        }
        if (progressPrefix != nullptr)
            errorStream << progressPrefix << " - NumColumns: " << count(0) << "\n";
        if (count(0) > 0) {
            ID received(count(0));
            if (ch.recvID(0, 0, received) < 0) {
                errorStream << className << "::setOrder - failed to recv column data for process: " << i << "\n";
                return -1;
            }
            columns[static_cast<size_t>(i)] = received;
        }
        // A part without columns gets an empty slot, which gather reads as "no message to expect",
        // since that part sends nothing for an empty record.
        records[static_cast<size_t>(i)].assign(static_cast<size_t>(count(0)), 0.0);
    }
    maxColumn = 0;
    for (const ID &c : columns)
        for (int k = 0; k < c.Size(); k++)
            if (c(k) < 0 || c(k) > largestCount || (k > 0 && c(k) < c(k - 1))) {
                // Repeated columns are allowed, as one column may hold several entries. Descending
                // ones are not: the single forward pass below would never reach them.
                errorStream << className << "::setOrder - the column order must ascend from 0\n";
                return -1;
            } else {
                maxColumn = std::max(maxColumn, c(k));
            }
    if (progressPrefix != nullptr)
        errorStream << progressPrefix << " - STARTING MAPPING;\n";
    // column j from the last process whose next entry is j; the others skip their entries for j
    columnMap.resize(3, maxColumn + 1);
    // A column that no process supplies keeps an entry count of 0 and adds nothing to the merged
    // row.
    columnMap.Zero();
    // For each process, the first entry not yet mapped.
    std::vector<int> position(columns.size(), 0);
    for (int j = 0; j <= maxColumn; j++)
        for (size_t k = 0; k < columns.size(); k++) {
            const ID &c = columns[k];
            int p = position[k];
            int n = 0;
            while (p + n < c.Size() && c(p + n) == j)
                n++;
            if (n == 0)
                continue;
            // A later process overwrites an earlier one. With root order 0 1 1 and part 1 order 1
            // 2, column 0 maps to (0, 0, 1), column 1 first to (0, 1, 2) and then to (1, 0, 1),
            // and column 2 to (1, 1, 1).
            columnMap(0, j) = static_cast<double>(k);
            columnMap(1, j) = p;
            columnMap(2, j) = n;
            position[k] = p + n;
        }
    if (progressPrefix != nullptr)
        errorStream << columnMap;
    return 0;
}

int StreamGathering::gather(const Vector &record, std::vector<double> &merged) {
    merged.clear();
    if (sendCount < 0) {
        if (record.Size() != 0 && channels[0]->sendVector(0, 0, record) < 0)
            return -1;
        return 0;
    }
    // Without a column exchange the local record passes through unchanged, and nothing is
    // received.
    if (columns.empty()) {
        for (int i = 0; i < record.Size(); i++)
            merged.push_back(record(i));
        return 1;
    }
    std::vector<double> &own = records[0];
    // The root's record is fitted to its declared order: missing entries become 0 and surplus ones
    // are dropped.
    for (size_t i = 0; i < own.size(); i++)
        own[i] = static_cast<int>(i) < record.Size() ? record(static_cast<int>(i)) : 0.0;
    int result = 1;
    for (int i = 1; i <= sendCount; i++) {
        std::vector<double> &slot = records[static_cast<size_t>(i)];
        if (slot.empty())
            continue;
        Vector view(slot.data(), static_cast<int>(slot.size()));
        // A failure is remembered but the loop goes on, so the messages of the remaining parts are
        // still taken for this record.
        if (channels[static_cast<size_t>(i) - 1]->recvVector(0, 0, view) < 0)
            result = -1;
    }
    // the merge ends at the last column anybody supplies
    for (int j = 0; j <= maxColumn; j++) {
        int k = static_cast<int>(columnMap(0, j)), p = static_cast<int>(columnMap(1, j)),
            n = static_cast<int>(columnMap(2, j));
        for (int e = 0; e < n; e++)
            merged.push_back(records[static_cast<size_t>(k)][static_cast<size_t>(p + e)]);
    }
    return result;
}

int StreamGathering::sendText(const std::string &text) {
    if (sendCount >= 0)
        return -1;
    std::string copy = text;
    // The NUL is counted in the length, so "ab" is sent as 3 and an empty text as 1, the smallest
    // length receiveText accepts.
    copy.push_back('\0');
    ID length(1);
    length(0) = static_cast<int>(copy.size());
    if (channels[0]->sendID(0, 0, length) < 0)
        return -1;
    Message message(&copy[0], length(0));
    return channels[0]->sendMsg(0, 0, message);
}

int StreamGathering::receiveText(int part, std::string &text) {
    text.clear();
    // This also turns away calls on a remote part or without any parts, where no number fits the
    // range.
    if (part < 1 || part > sendCount)
        return -1;
    Channel &ch = *channels[static_cast<size_t>(part) - 1];
    ID length(1);
    if (ch.recvID(0, 0, length) < 0 || length(0) < 1 || length(0) > largestCount) {
        errorStream << className << "::setOrder - failed to recv the header of process: " << part << "\n";
        return -1;
    }
    text.assign(static_cast<size_t>(length(0)), '\0');
    Message message(&text[0], length(0));
    if (ch.recvMsg(0, 0, message) < 0) {
        errorStream << className << "::setOrder - failed to recv the header of process: " << part << "\n";
        text.clear();
        return -1;
    }
    // written without its terminating NUL (and without anything past a NUL inside it)
    text.resize(std::strlen(text.c_str()));
    return 0;
}

void StreamGathering::synchronise() {
    // The token's value is never read; its arrival is the signal.
    ID token(1);
    if (sendCount > 0) {
        for (Channel *ch : channels)
            ch->sendID(0, 0, token);
    } else if (sendCount < 0) {
        channels[0]->recvID(0, 0, token);
    }
}
