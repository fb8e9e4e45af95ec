#ifndef DatabaseStream_h
#define DatabaseStream_h

#include <string>
#include <vector>

#include "core/TVL_Stream.h"

class FE_Datastore;

// A recorder's rows into a table of the current database instead of a file. The columns are
// the "ResponseType" tags the recorder writes for its header, with "time" in front when the
// records carry one value more than there are such tags; the table is made when the first
// record arrives. Text, single numbers and other tags are ignored.
class DatabaseStream : public TVL_Stream {
  public:
    DatabaseStream(FE_Datastore *database = nullptr, const char *tableName = nullptr);
    ~DatabaseStream() override = default;

    int open();

    int tag(const char *name, const char *value) override;
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    int write(const Vector &record) override;
    using TVL_Stream::write;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    FE_Datastore *database;
    std::string tableName;
    bool haveTableName;
    std::vector<std::string> responseTypes;  // gathered from the header tags
    std::vector<std::string> columnNames;    // as handed to the datastore
    std::vector<char *> columnPointers;
    int numColumns;
    int commitTag;  // records handed over so far: the key of the next row
    bool opened;
};

#endif
