/*
 * Gathers column names from header tags, creates the database table when the first record arrives,
 * and then inserts each accepted record as one row under a running key. The header tags must come
 * before the first write(), because that call fixes the column list and runs open(). Sending to or
 * receiving from another process ends in an error.
 */
#include "core/DatabaseStream.h"

#include <cstring>

#include "channel/datastore/FE_Datastore.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// A null name is kept apart from an empty one by the flag, as both leave the same empty text in
// tableName.
DatabaseStream::DatabaseStream(FE_Datastore *theDatabase, const char *name)
    : TVL_Stream(5), database(theDatabase), tableName(name != nullptr ? name : ""), haveTableName(name != nullptr),
      numColumns(0), commitTag(0), opened(false) {}

int DatabaseStream::tag(const char *name, const char *value) {
    if (!opened && name != nullptr && value != nullptr && std::strcmp(name, "ResponseType") == 0)
        responseTypes.emplace_back(value);
    return 0;
}

int DatabaseStream::open() {
    if (database == nullptr) {
        errorStream << "DatabaseStream::open() - database has not been set\n";
        return -1;
    }
    if (!haveTableName) {
        errorStream << "DatabaseStream::open() - no tableName passed or failed to get memory\n";
        return -1;
    }
    // The pointers refer into the strings of columnNames, so they are taken once that list is
    // complete; adding a name later could leave them dangling.
    columnPointers.clear();
    for (std::string &c : columnNames) columnPointers.push_back(&c[0]);
    return database->createTable(tableName.c_str(), numColumns, columnPointers.data());
}

int DatabaseStream::write(const Vector &record) {
    if (!opened) {
        // Set before open() runs, so later records do not try to create the table again after a
        // failure.
        opened = true;
        // the columns: the header's response types, behind a time column when the records
        // carry one value more
        if (record.Size() == static_cast<int>(responseTypes.size()) + 1) columnNames.emplace_back("time");
        for (const std::string &c : responseTypes) columnNames.push_back(c);
        numColumns = static_cast<int>(columnNames.size());
        open();
    }
    // With three gathered types, a first record of four values makes four columns, and a later
    // record of three values is refused here.
    if (record.Size() != numColumns) {
        errorStream << "DatabaseStream::write() - Vector not of correct size or open() has not been called\n"
                    << numColumns << " " << record.Size() << "\n";
        return -1;
    }
    if (database == nullptr) {
        errorStream << "DatabaseStream::write() - database has not been set\n";
        return -1;
    }
    if (!haveTableName) {  // no table to hand the row to (the empty stream of the object broker)
        errorStream << "DatabaseStream::write() - no tableName passed\n";
        return -1;
    }
    int result = database->insertData(tableName.c_str(), columnPointers.data(), commitTag, record);
    // The key moves on even when the insertion failed, but not for records refused above.
    commitTag++;
    return result;
}

int DatabaseStream::sendSelf(int, Channel &) {
    errorStream << "DatabaseStream::sendSelf() - not yet implemented\n";
    return -1;
}

int DatabaseStream::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "DatabaseStream::recvSelf() - not yet implemented\n";
    return -1;
}
