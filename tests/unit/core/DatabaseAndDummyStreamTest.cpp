/*
 * Checks a DatabaseStream against a recording datastore, and a DummyStream against the console and
 * the file system. Response types given to the DatabaseStream as header tags become column names,
 * its first record triggers createTable, and an accepted record arrives at insertData with its
 * number as commitTag. TableStore overrides these two calls and keeps what they are given in
 * public fields, which the tests read afterwards. The bad-input test leaves out the datastore or
 * the table name and checks the messages on stderr.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "channel/MemoryDatastore.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/DatabaseStream.h"
#include "core/DummyStream.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"

namespace {

// A datastore that keeps the tables it is asked to make and the rows it is handed.
class TableStore : public MemoryDatastore {
  public:
    // createResult is the answer createTable will give, so a test can play a datastore that
    // reports a failure; insertData accepts rows either way.
    TableStore(Domain &d, FEM_ObjectBroker &b, int createResult) : MemoryDatastore(d, b), createResult(createResult) {}
    int createResult;
    int tablesMade = 0;
    std::vector<std::string> columns;
    std::vector<int> rowKeys;
    std::vector<std::vector<double>> rows;
    int createTable(const char *, int numColumns, char *names[]) override {
        tablesMade++;
        // The names are copied into strings, so columns does not depend on the caller's char
        // arrays after the call.
        for (int i = 0; i < numColumns; i++)
            columns.emplace_back(names[i]);
        return createResult;
    }
    int insertData(const char *, char *[], int commitTag, const Vector &data) override {
        rowKeys.push_back(commitTag);
        // Copies Size() consecutive values starting at data(0), so a record needs at least one
        // value here.
        rows.emplace_back(&data(0), &data(0) + data.Size());
        return 0;
    }
};

Vector row(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

}  // namespace

// The table is made once, at the first record, from the header's response types (behind a time
// column when the records carry one value more), whatever createTable answered; the rows are
// numbered 0, 1, 2 in the order they arrive, and a record of another size is refused with both
// numbers and takes no number.
TEST(DatabaseStream, TableMadeOnceAndRowsNumberedInOrder) {
    for (int createResult : {0, -1}) {
        Domain domain;
        FEM_ObjectBrokerAllClasses broker;
        TableStore store(domain, broker, createResult);
        DatabaseStream s(&store, "disp");
        s.tag("NodeOutput");
        s.tag("ResponseType", "UX");
        s.tag("ResponseType", "UY");
        s.endTag();
        // Three values against two response types: the extra one is the time, so the table gets
        // the columns time, UX and UY.
        EXPECT_EQ(s.write(row({0.1, 1.0, 2.0})), 0);
        testing::internal::CaptureStderr();
        // Two values do not fit the three columns; the message gives the expected size first, then
        // the one received: 3 2.
        EXPECT_EQ(s.write(row({1.0, 2.0})), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "DatabaseStream::write() - Vector not of correct size or open() has not been called\n3 2\n");
        EXPECT_EQ(s.write(row({0.2, 3.0, 4.0})), 0);
        EXPECT_EQ(s.write(row({0.3, 5.0, 6.0})), 0);
        EXPECT_EQ(store.tablesMade, 1) << "createTable answered " << createResult;
        EXPECT_EQ(store.columns, (std::vector<std::string>{"time", "UX", "UY"}));
        // Three keys for four writes: the refused record left no gap, so the row of 0.2 has key 1
        // and that of 0.3 has key 2.
        EXPECT_EQ(store.rowKeys, (std::vector<int>{0, 1, 2}));
        ASSERT_EQ(store.rows.size(), 3u);
        EXPECT_EQ(store.rows[2], (std::vector<double>{0.3, 5.0, 6.0}));
    }
}

TEST(DatabaseStreamBadInput, NoDatastoreOrNoTableNameRefusesEveryRecord) {
    DatabaseStream none;
    testing::internal::CaptureStderr();
    EXPECT_EQ(none.write(row({1.0})), -1);
    EXPECT_EQ(none.write(Vector()), -1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("DatabaseStream::open() - database has not been set\n"), std::string::npos) << said;
    EXPECT_NE(said.find("DatabaseStream::write() - database has not been set\n"), std::string::npos) << said;
    // The search starts one character past the first open(), so it finds the message only if the
    // second record repeated it.
    EXPECT_EQ(said.find("DatabaseStream::open()", said.find("open()") + 1), std::string::npos) << "opened once";
    Domain domain;
    FEM_ObjectBrokerAllClasses broker;
    TableStore channel(domain, broker, 0);
    DatabaseStream unnamed(&channel, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(unnamed.write(row({1.0})), -1);
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "DatabaseStream::open() - no tableName passed or failed to get memory\n"
                    "DatabaseStream::write() - no tableName passed\n");
    EXPECT_EQ(channel.tablesMade, 0);
    EXPECT_TRUE(channel.rows.empty());
    testing::internal::CaptureStderr();
    EXPECT_EQ(none.sendSelf(0, channel), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DatabaseStream::sendSelf() - not yet implemented\n");
}

// Everything a DummyStream is given is accepted and leaves no trace: every result is 0 or the
// stream itself, and nothing reaches the console.
TEST(DummyStream, AcceptsEverythingAndWritesNothing) {
    DummyStream s;
    EXPECT_EQ(s.getClassTag(), 6);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(s.setFile("never.txt", 1), 0);
    EXPECT_EQ(s.setPrecision(12), 0);
    EXPECT_EQ(s.setFloatField(1), 0);
    EXPECT_EQ(s.formatOption(), 0);
    EXPECT_EQ(s.setFieldWidth(15), 0);
    EXPECT_EQ(s.tag("A", "b"), 0);
    EXPECT_EQ(s.tag("C"), 0);
    EXPECT_EQ(s.attr("d", "e"), 0);
    EXPECT_EQ(s.attr("f", 1.5), 0);
    EXPECT_EQ(s.attr("g", 3), 0);
    EXPECT_EQ(s.endTag(), 0);
    EXPECT_EQ(s.endTag(), 0);
    double v[] = {1.0, 2.0};
    EXPECT_EQ(&s.write(v, 2), &s);
    EXPECT_EQ(&s.write("raw", 3), &s);
    EXPECT_EQ(s.write(row({1.0, 2.0})), 0);
    // Each << must return the stream itself for the chain to end at &s; it runs through double,
    // float, int, unsigned, text, char and pointer.
    EXPECT_EQ(&(s << 1.5 << 2.5f << 3 << 4u << "text" << 'c' << static_cast<const void *>(&s)), &s);
    EXPECT_EQ(s.setOrder(ID(3)), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // An ifstream does not create a file, so a failed open shows that setFile left none behind.
    EXPECT_FALSE(std::ifstream("never.txt").is_open());
}
