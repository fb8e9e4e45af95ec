#ifndef StreamGathering_h
#define StreamGathering_h

#include <string>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"

class Channel;
class Vector;

// Gathering of one recorder's records from several processes into the file of the process that
// sent the recorder (the root). Every process declares, with an ascending order ID, the global
// column of each entry of its record; the root merges each record column by column:
//   column j of columnMap = (process supplying j, first position in its record, entries).
// On the root sendCount is the number of remote parts (channel i reaches part i); on a remote
// part it is -1 and the one channel reaches the root. Messages name the owning stream class.
class StreamGathering {
  public:
    explicit StreamGathering(const char *className);

    bool isGathering() const { return sendCount != 0; }
    bool isRoot() const { return sendCount > 0; }
    bool isRemote() const { return sendCount < 0; }
    int getSendCount() const { return sendCount; }
    // records are merged: a remote part, or a root that has the column orders
    bool merges() const { return sendCount < 0 || (sendCount > 0 && !columns.empty()); }
    int getMaxColumn() const { return maxColumn; }
    // on the root after setOrder: the processes (root first) and the global columns of each
    int processCount() const { return static_cast<int>(columns.size()); }
    const ID &getColumns(int process) const { return columns[static_cast<size_t>(process)]; }
    // The binary stream reports each step of the column exchange on the error stream.
    void reportProgress(const char *prefix) { progressPrefix = prefix; }
    const Matrix &getColumnMap() const { return columnMap; }

    // Root side of sendSelf: the channel becomes remote part sendCount + 1, which is told the
    // file name, the append flag and its number. 0, or -1 with the message.
    int sendDescription(int commitTag, Channel &theChannel, const std::string &fileName, int appendMode);
    // Remote side of recvSelf: the file name (with "." and the part's number appended, empty
    // when the root has none) and the append flag. Names that are absolute or climb with ".."
    // are refused. 0, or -1 with the message.
    int receiveDescription(int commitTag, Channel &theChannel, std::string &fileName, int &appendMode);

    // A name a received stream may write to: not absolute, no ".." part, no NUL.
    static bool isSafeReceivedName(const std::string &name);

    // The column exchange of setOrder: remote parts send their order, the root builds the map.
    int exchangeColumns(const ID &order);
    // A record: a remote part sends it (0, nothing to write locally); the root receives every
    // part's record and gives the merged row (1). -1 on a failed transfer.
    int gather(const Vector &record, std::vector<double> &merged);
    // A text (an XML element) from a remote part to the root: its length with the terminating
    // NUL, then the bytes and the NUL. receiveText takes part's text (parts count from 1).
    int sendText(const std::string &text);
    int receiveText(int part, std::string &text);
    // The root releases each part, which waits for it.
    void synchronise();

  private:
    const char *className;
    const char *progressPrefix = nullptr;
    int sendCount = 0;
    std::vector<Channel *> channels;
    std::vector<ID> columns;                   // per process: global column of each entry
    std::vector<std::vector<double>> records;  // per process: room for its record
    int maxColumn = 0;
    Matrix columnMap;
};

#endif
