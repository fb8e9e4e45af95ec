#include "core/BinaryFileStream.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "StreamTestFiles.h"
#include "core/InvalidOperationTrap.h"
#include "core/ID.h"
#include "core/Vector.h"

using BinaryFileStreamTest = StreamFiles;

static std::string bytesOf(const std::vector<double> &v) {
    std::string b(v.size() * 8, '\0');
    if (!v.empty())
        memcpy(&b[0], v.data(), v.size() * 8);
    return b;
}

TEST_F(BinaryFileStreamTest, RecordIsRawDoublesAndANewline) {
    std::string name = path("r.bin");
    {
        BinaryFileStream s(name.c_str());
        double v[] = {1.5, -2};
        s.write(Vector(v, 2));
        s << 1.0f;          // floats, ints and other texts write nothing
        s << 3 << "text";
        s << 4.0;           // a double: its 8 bytes, no newline
        s << "\n";          // ends the record
        s.write(v, 0);      // the empty record: the newline alone
        s.tag("x");
        s.attr("y", 1.0);
    }
    std::string b = contents(name);
    ASSERT_EQ(b.size(), 17u + 9u + 1u);
    EXPECT_EQ(b.substr(0, 16), bytesOf({1.5, -2}));
    EXPECT_EQ(b.substr(0, 8), std::string("\x00\x00\x00\x00\x00\x00\xf8\x3f", 8));
    EXPECT_EQ(b[16], '\n');
    EXPECT_EQ(b.substr(17, 8), bytesOf({4.0}));
    EXPECT_EQ(b.substr(25), "\n\n");
}

TEST_F(BinaryFileStreamTest, SetOrderAnnouncesItselfAtEveryCall) {
    BinaryFileStream s;
    ID order(2);
    testing::internal::CaptureStderr();
    s.setOrder(order);
    s.setOrder(order);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "BinaryFileStream::setOrder(const ID &orderData) - START\n"
              "BinaryFileStream::setOrder(const ID &orderData) - START\n");
}

TEST_F(BinaryFileStreamTest, TextRowsConvertToRecordsAndBack) {
    put(path("t.txt"), "1.5 -2\n3 4 5\n\n  6\t7  \r\n");
    ASSERT_EQ(textToBinary(path("t.txt").c_str(), path("t.bin").c_str()), 0);
    EXPECT_EQ(contents(path("t.bin")),
              bytesOf({1.5, -2}) + "\n" + bytesOf({3, 4, 5}) + "\n" + bytesOf({6, 7}) + "\n");
    ASSERT_EQ(binaryToText(path("t.bin").c_str(), path("back.txt").c_str()), 0);
    EXPECT_EQ(contents(path("back.txt")), "1.5 -2 \n3 4 5 \n6 7 \n");
}

// Recorder files hold records of one length; values with 0x0A bytes anywhere (here the first,
// in file order, of 1.0000000000000022 = 0x3FF000000000000A, and the last of a tiny value)
// must keep the framing, and binary -> text -> binary must give the same bytes.
TEST_F(BinaryFileStreamTest, FramingSurvivesValuesHoldingNewlineBytes) {
    const double x = 1.0000000000000022;
    uint64_t tinyBits = 0x0A00000000000001ULL;
    double tiny;
    memcpy(&tiny, &tinyBits, 8);
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> pick(0, 3);
    for (int n : {1, 2, 3, 5, 8, 9}) {
        std::string name = path("f.bin");
        std::vector<std::vector<double>> records;
        {
            BinaryFileStream s(name.c_str());
            for (int r = 0; r < 12; r++) {
                std::vector<double> rec;
                for (int i = 0; i < n; i++) {
                    int k = pick(random);
                    rec.push_back(k == 0 ? x : k == 1 ? tiny : k == 2 ? 0.1 * (r + 1) : -i - 0.5);
                }
                s.write(rec.data(), n);
                records.push_back(rec);
            }
        }
        ASSERT_EQ(binaryToText(name.c_str(), path("f.txt").c_str()), 0);
        std::ifstream in(path("f.txt"));
        std::string line;
        for (const auto &rec : records) {
            ASSERT_TRUE(std::getline(in, line)) << "n = " << n;
            std::istringstream row(line);
            std::vector<double> got;
            double v;
            while (row >> v)
                got.push_back(v);
            EXPECT_EQ(got, rec) << "n = " << n << ": " << line;
        }
        EXPECT_FALSE(std::getline(in, line)) << "no extra rows";
        ASSERT_EQ(textToBinary(path("f.txt").c_str(), path("g.bin").c_str()), 0);
        EXPECT_EQ(contents(path("g.bin")), contents(name)) << "n = " << n;
    }
}

// Records of mixed lengths (a converted hand-made table): values whose first byte is 0x0A
// throughout, and still each record comes back as its own row.
TEST_F(BinaryFileStreamTest, MixedLengthRecordsKeepTheirRows) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> length(1, 12), pick(0, 2);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::string name = path("m.bin");
    std::vector<std::vector<double>> records;
    {
        BinaryFileStream s(name.c_str());
        for (int r = 0; r < 300; r++) {
            std::vector<double> rec;
            int n = length(random);
            for (int i = 0; i < n; i++) {
                double v = value(random);
                if (pick(random) == 0) {  // force 0x0A into the first byte in file order
                    uint64_t bits;
                    memcpy(&bits, &v, 8);
                    bits = (bits & ~0xFFULL) | 0x0AULL;
                    memcpy(&v, &bits, 8);
                }
                rec.push_back(v);
            }
            s.write(rec.data(), n);
            records.push_back(rec);
        }
    }
    ASSERT_EQ(binaryToText(name.c_str(), path("m.txt").c_str()), 0);
    std::ifstream in(path("m.txt"));
    std::string line;
    int row = 0;
    for (const auto &rec : records) {
        ASSERT_TRUE(std::getline(in, line)) << "row " << row;
        std::istringstream text(line);
        std::vector<double> got;
        double v;
        while (text >> v)
            got.push_back(v);
        ASSERT_EQ(got, rec) << "row " << row;
        row++;
    }
    ASSERT_EQ(textToBinary(path("m.txt").c_str(), path("m2.bin").c_str()), 0);
    EXPECT_EQ(contents(path("m2.bin")), contents(name));
}

// NaNs of every kind, signalling ones too, in records of two lengths (so that the framing weighs
// every value): converted to text and back with invalid operations trapped, which a comparison
// with a NaN would raise.
TEST_F(BinaryFileStreamTest, NaNsAreConvertedWithoutAnInvalidOperation) {
    const uint64_t patterns[] = {0x7FF0000000000001ULL, 0xFFF4000000000000ULL, 0x7FF8000000000000ULL,
                                 0x7FF0000000000000ULL};
    std::vector<double> nans;
    for (uint64_t bits : patterns) {
        double v;
        memcpy(&v, &bits, 8);
        nans.push_back(v);
    }
    const std::string bin = path("n.bin"), text = path("n.txt"), back = path("n2.bin");
    {
        BinaryFileStream s(bin.c_str());
        s.write(nans.data(), 4);
        s.write(nans.data(), 1);
    }
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            const bool converted = binaryToText(bin.c_str(), text.c_str()) == 0 &&
                                   textToBinary(text.c_str(), back.c_str()) == 0;
            _exit(converted ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(contents(text), "nan(0x1) -nan(0x4000000000000) nan(0x8000000000000) inf \nnan(0x1) \n");
    EXPECT_EQ(contents(back), contents(bin));
}

TEST_F(BinaryFileStreamTest, BadInputMissingFilesAndTruncatedRecords) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(binaryToText(path("none.bin").c_str(), path("out.txt").c_str()), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("WARNING - BinaryFileStream - binaryToText() - could not open file " + path("none.bin")),
              std::string::npos);
    EXPECT_TRUE(exists(path("out.txt")));
    EXPECT_EQ(contents(path("out.txt")), "");

    testing::internal::CaptureStderr();
    EXPECT_EQ(textToBinary(path("none.txt").c_str(), path("out.bin").c_str()), -1);
    testing::internal::GetCapturedStderr();

    // a whole record, then three stray bytes: the record converts, the run reports the rest
    put(path("cut.bin"), bytesOf({2.5}) + "\n" + std::string("\x01\x02\x03", 3));
    testing::internal::CaptureStderr();
    EXPECT_EQ(binaryToText(path("cut.bin").c_str(), path("cut.txt").c_str()), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(contents(path("cut.txt")), "2.5 \n");
}
