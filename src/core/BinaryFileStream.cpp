#include "core/BinaryFileStream.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <vector>

#include "core/LostOutput.h"
#include "core/StandardStream.h"

#include "core/Vector.h"

static const char recordEnd = '\n';

BinaryFileStream::BinaryFileStream() : TVL_Stream(7), file("BinaryFileStream", "setFile", std::ios::binary) {}

BinaryFileStream::BinaryFileStream(const char *name, int append) : BinaryFileStream() {
    setFile(name, append);
}

// A stream that gathers releases its peers: the root tells each remote part it is done.
BinaryFileStream::~BinaryFileStream() {
    file.close();
    gathering.synchronise();
}

int BinaryFileStream::setFile(const char *name, int append) { return file.setFile(name, append); }

int BinaryFileStream::open() { return file.open(); }

int BinaryFileStream::close() {
    file.close();
    return 0;
}

bool BinaryFileStream::ready() { return file.ready(); }

TVL_Stream &BinaryFileStream::write(const double *values, int n) {
    if (!ready())
        return *this;
    if (n > 0)
        file.stream.write(reinterpret_cast<const char *>(values), static_cast<std::streamsize>(n) * 8);
    file.stream.put(recordEnd);
    file.flush();
    return *this;
}

int BinaryFileStream::write(const Vector &record) {
    if (!ready())
        return 0;
    if (gathering.merges()) {
        if (gathering.gather(record, mergedRow) > 0 && !mergedRow.empty())
            write(mergedRow.data(), static_cast<int>(mergedRow.size()));
        return 0;
    }
    int n = record.Size();
    if (n > 0)
        file.stream.write(reinterpret_cast<const char *>(&record(0)), static_cast<std::streamsize>(n) * 8);
    file.stream.put(recordEnd);
    file.flush();
    return 0;
}

TVL_Stream &BinaryFileStream::write(const void *, int) { ready(); return *this; }
TVL_Stream &BinaryFileStream::write(const signed char *, int) { ready(); return *this; }
TVL_Stream &BinaryFileStream::write(const unsigned char *, int) { ready(); return *this; }
TVL_Stream &BinaryFileStream::write(const char *, int) { ready(); return *this; }

TVL_Stream &BinaryFileStream::operator<<(double d) {
    if (ready())
        file.stream.write(reinterpret_cast<const char *>(&d), 8);
    return *this;
}

// Only "\n" means something to a binary stream: it ends the record.
TVL_Stream &BinaryFileStream::operator<<(const char *s) {
    if (ready() && s != nullptr && strcmp(s, "\n") == 0) {
        file.stream.put(recordEnd);
        file.flush();
    }
    return *this;
}

TVL_Stream &BinaryFileStream::operator<<(float) { ready(); return *this; }
TVL_Stream &BinaryFileStream::operator<<(unsigned int) { ready(); return *this; }
TVL_Stream &BinaryFileStream::operator<<(int) { ready(); return *this; }
TVL_Stream &BinaryFileStream::operator<<(const void *) { ready(); return *this; }
TVL_Stream &BinaryFileStream::operator<<(const signed char *) { ready(); return *this; }
TVL_Stream &BinaryFileStream::operator<<(const unsigned char *) { ready(); return *this; }
TVL_Stream &BinaryFileStream::operator<<(signed char) { ready(); return *this; }
TVL_Stream &BinaryFileStream::operator<<(unsigned char) { ready(); return *this; }
TVL_Stream &BinaryFileStream::operator<<(char) { ready(); return *this; }

int BinaryFileStream::setOrder(const ID &orderData) {
    errorStream << "BinaryFileStream::setOrder(const ID &orderData) - START\n";
    gathering.reportProgress("BinaryFileStream::setOrder(const ID &orderData)");
    return gathering.exchangeColumns(orderData);
}

int BinaryFileStream::sendSelf(int commitTag, Channel &theChannel) {
    return gathering.sendDescription(commitTag, theChannel, file.hasName() ? file.fileName : std::string(),
                                     file.getAppendMode() ? 1 : 0);
}

int BinaryFileStream::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    std::string name;
    int append = 0;
    if (gathering.receiveDescription(commitTag, theChannel, name, append) < 0)
        return -1;
    if (!name.empty() && setFile(name.c_str(), append) < 0)
        errorStream << "BinaryFileStream::BinaryFileStream() - setFile() failed\n";
    return 0;
}


// Exponent field all ones: an infinity or a NaN. The files hold any bit pattern (a signalling NaN
// too), so values are told apart by their bits: a comparison with a NaN raises the invalid flag.
static bool notFinite(uint64_t bits) { return (bits & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL; }

// Decimal text that reads back as exactly the same double: the shortest %g form that round
// trips; a NaN is written with its sign and payload, "nan(0x...)", which textToBinary restores.
static void exactNumber(double v, char *buf, size_t size) {
    uint64_t bits;
    memcpy(&bits, &v, 8);
    if (notFinite(bits) && (bits & 0xFFFFFFFFFFFFFULL) != 0) {
        snprintf(buf, size, "%snan(0x%llx)", (bits >> 63) ? "-" : "",
                 static_cast<unsigned long long>(bits & 0xFFFFFFFFFFFFFULL));
        return;
    }
    // Any decimal of up to 15 significant digits survives a trip through a double, so %.15g
    // already gives the shortest text of such values ("0.1", "1.5"); others need 16 or 17.
    for (int digits = 15; digits <= 17; digits++) {
        snprintf(buf, size, "%.*g", digits, v);
        if (strtod(buf, nullptr) == v)
            return;
    }
}

// The text of one value back as a double: a "nan(0x...)" token gives exactly the NaN it names,
// anything else the standard conversion (its leading number, 0 when none).
static double numberFromText(const std::string &token) {
    size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+'))
        negative = token[i++] == '-';
    if (token.size() > i + 4 && strncasecmp(token.c_str() + i, "nan(", 4) == 0) {
        char *endp = nullptr;
        unsigned long long payload = strtoull(token.c_str() + i + 4, &endp, 0);
        if (endp != nullptr && *endp == ')' && payload != 0 && payload <= 0xFFFFFFFFFFFFFULL) {
            uint64_t bits = (negative ? (1ULL << 63) : 0) | 0x7FF0000000000000ULL | payload;
            double v;
            memcpy(&v, &bits, 8);
            return v;
        }
    }
    return strtod(token.c_str(), nullptr);
}

// A value a structural model is unlikely to produce: NaN, infinite, subnormal, or of a magnitude
// outside [1e-100, 1e100] (zero is plausible). Misframed bytes form such values almost always.
static bool implausible(const unsigned char *bytes) {
    uint64_t bits;
    memcpy(&bits, bytes, 8);
    if (notFinite(bits))
        return true;
    double v;
    memcpy(&v, bytes, 8);
    double a = std::fabs(v);
    return !(a == 0.0 || (a >= 1e-100 && a <= 1e100));
}

// Framing of records of mixed lengths: among the readings into whole records, the one with the
// fewest implausible values (an empty record counts as one), found by dynamic programming over
// the possible record starts (the file start and every byte after a possible end):
//   cost(s) = min over ends j of s: [implausible values in s..j) + (j == s) + cost(j + 1)].
// Each start looks at its first few possible ends only, and the search gives up (false) when it
// would take more than a few passes over the file; the caller then reads greedily.
static bool plausibleFraming(const std::vector<unsigned char> &b, const std::vector<char> &canEnd,
                             std::vector<size_t> &ends) {
    const size_t N = b.size();
    const unsigned char nl = static_cast<unsigned char>(recordEnd);
    const int endsPerStart = 8;
    const size_t budget = 64 * (N / 8 + 1);
    std::vector<size_t> starts;  // increasing
    for (size_t q = 0; q < N; q++)
        if (q == 0 || (b[q - 1] == nl && canEnd[q]))
            starts.push_back(q);
    std::vector<size_t> cost(starts.size(), SIZE_MAX), choice(starts.size(), 0);
    auto costOf = [&](size_t q) -> size_t {
        if (q == N)
            return 0;
        auto it = std::lower_bound(starts.begin(), starts.end(), q);
        return (it != starts.end() && *it == q) ? cost[static_cast<size_t>(it - starts.begin())] : SIZE_MAX;
    };
    size_t work = 0;
    for (size_t k = starts.size(); k-- > 0;) {
        const size_t s0 = starts[k];
        if (!canEnd[s0])
            continue;
        size_t acc = 0;
        int found = 0;
        for (size_t q = s0; q < N && found < endsPerStart; q += 8) {
            if (++work > budget)
                return false;
            if (b[q] == nl && canEnd[q + 1]) {
                size_t rest = costOf(q + 1);
                if (rest != SIZE_MAX) {
                    size_t c = acc + (q == s0 ? 1 : 0) + rest;
                    if (c < cost[k]) {
                        cost[k] = c;
                        choice[k] = q;
                    }
                    found++;
                }
            }
            if (q + 8 <= N && implausible(&b[q]))
                acc++;
        }
    }
    if (starts.empty() || cost[0] == SIZE_MAX)
        return false;
    for (size_t p = 0; p < N;) {
        auto it = std::lower_bound(starts.begin(), starts.end(), p);
        size_t stop = choice[static_cast<size_t>(it - starts.begin())];
        ends.push_back(stop);
        p = stop + 1;
    }
    return true;
}

// Record framing of a binary file. A record is 8 k bytes of values and the byte 0x0A, and the
// file carries no lengths, while a value may itself hold 0x0A bytes. So a 0x0A at a value
// boundary is only a candidate end; the framing is chosen among the readings that cover the
// whole file with whole records:
// 1. A recorder writes records of one length n, so the file is first tried as R records of
//    8 n + 1 bytes, each ending in 0x0A (smallest such n). A wrong n would need R chance 0x0A
//    bytes at exact places.
// 2. Otherwise the reading with the fewest implausible values (plausibleFraming).
// 3. When that search is too long, or the file is not whole records, each record ends at the
//    first candidate that keeps the rest readable as whole records, trying first the previous
//    record's length, then the shortest non-empty record, and an empty record only when
//    nothing else fits.
// canEnd[p] (the bytes from p on are whole records) is built backwards in one pass:
//      canEnd[N] = 1,  ends(q) = b[q] == 0x0A && canEnd[q+1],  canEnd[q] = ends(q) || canEnd'(q+8)
//    with canEnd'(x) = canEnd[x] for x < N and 0 for x >= N.
// Any reading into non-empty records gives back the same bytes through textToBinary. Some byte
// runs have two plausible readings, e.g. [A][B] with B's last byte 0x0A and [A, X][]; the
// reading with records of values is taken.
static std::vector<size_t> frameRecords(const std::vector<unsigned char> &b, bool &whole) {
    const size_t N = b.size();
    const unsigned char nl = static_cast<unsigned char>(recordEnd);
    std::vector<size_t> ends;  // position of the 0x0A of each record
    for (size_t len = 1; len <= N; len += 8) {
        if (N % len != 0)
            continue;
        bool uniform = true;
        for (size_t j = len - 1; j < N && uniform; j += len)
            uniform = b[j] == nl;
        if (uniform) {
            for (size_t j = len - 1; j < N; j += len)
                ends.push_back(j);
            whole = true;
            return ends;
        }
    }

    std::vector<char> canEnd(N + 1, 0), reach(N + 9, 0);
    canEnd[N] = 1;
    for (size_t q = N; q-- > 0;) {
        reach[q] = (b[q] == nl && canEnd[q + 1]) || reach[q + 8];
        canEnd[q] = reach[q];
    }
    whole = canEnd[0] != 0;
    if (whole && plausibleFraming(b, canEnd, ends))
        return ends;
    auto endsAt = [&](size_t j) { return j < N && b[j] == nl && (!whole || canEnd[j + 1]); };

    size_t p = 0, previous = 0;
    while (p < N) {
        size_t stop = N;
        if (previous > 0 && endsAt(p + previous))
            stop = p + previous;
        for (size_t j = p + 8; stop == N && j < N; j += 8)
            if (endsAt(j))
                stop = j;
        if (stop == N && endsAt(p))
            stop = p;
        if (stop == N)
            break;  // incomplete bytes at the end: not a record
        ends.push_back(stop);
        previous = stop - p;
        p = stop + 1;
    }
    return ends;
}

// Closes a converted file: 0, or -1 with a message when a write to it failed (a full disk).
static int closeConverted(std::ofstream &out, const char *who, const char *outputFile) {
    errno = 0;
    out.close();
    if (!out.fail())
        return 0;
    const int error = errno;
    std::cerr << "WARNING - BinaryFileStream - " << who << "() - could not write to file " << outputFile << ": "
              << LostOutput::writeFailure(error) << "\n";
    return -1;
}

int binaryToText(const char *inputFile, const char *outputFile) {
    std::ifstream in(inputFile, std::ios::in | std::ios::binary);
    std::ofstream out(outputFile, std::ios::out | std::ios::trunc);
    if (!in.is_open()) {
        std::cerr << "WARNING - BinaryFileStream - binaryToText()" << " - could not open file " << inputFile
                  << "\n";
        return -1;
    }
    if (!out.is_open()) {
        std::cerr << "WARNING - BinaryFileStream - binaryToText()" << " - could not open file " << outputFile
                  << "\n";
        return -1;
    }
    // A name that opens but cannot be read (a directory) makes the stream buffer throw.
    std::vector<unsigned char> b;
    try {
        b.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure &) {
        std::cerr << "WARNING - BinaryFileStream - binaryToText()" << " - could not read file " << inputFile
                  << "\n";
        return -1;
    }
    bool whole = false;
    std::vector<size_t> ends = frameRecords(b, whole);

    char number[64];
    size_t p = 0;
    for (size_t stop : ends) {
        for (size_t q = p; q + 8 <= stop; q += 8) {
            double v;
            memcpy(&v, &b[q], 8);
            exactNumber(v, number, sizeof number);
            out << number << ' ';
        }
        if (stop > p)  // an empty record gives no line
            out << '\n';
        p = stop + 1;
    }
    if (closeConverted(out, "binaryToText", outputFile) < 0)
        return -1;
    if (!whole) {
        std::cerr << "WARNING - BinaryFileStream - binaryToText()" << " - file " << inputFile
                  << " does not hold whole records; its incomplete bytes are not converted\n";
        return -1;
    }
    return 0;
}

int textToBinary(const char *inputFile, const char *outputFile) {
    std::ifstream in(inputFile);
    std::ofstream out(outputFile, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!in.is_open()) {
        std::cerr << "WARNING - BinaryFileStream - textToBinary()" << " - could not open file " << inputFile
                  << "\n";
        return -1;
    }
    if (!out.is_open()) {
        std::cerr << "WARNING - BinaryFileStream - textToBinary()" << " - could not open file " << outputFile
                  << "\n";
        return -1;
    }
    std::string line, token;
    while (std::getline(in, line)) {
        bool any = false;
        size_t i = 0;
        const size_t n = line.size();
        while (i < n) {
            while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\v' ||
                             line[i] == '\f'))
                i++;
            size_t start = i;
            while (i < n && !(line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\v' ||
                              line[i] == '\f'))
                i++;
            if (i > start) {
                token.assign(line, start, i - start);
                double v = numberFromText(token);
                out.write(reinterpret_cast<const char *>(&v), 8);
                any = true;
            }
        }
        if (any)
            out.put(recordEnd);
    }
    if (in.bad()) {
        std::cerr << "WARNING - BinaryFileStream - textToBinary()" << " - could not read file " << inputFile
                  << "\n";
        return -1;
    }
    return closeConverted(out, "textToBinary", outputFile);
}
