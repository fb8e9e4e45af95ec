/*
 * Holds a ground-motion record as evenly spaced values and answers load factors by straight-line
 * interpolation between them. readValues turns the text of a reply into numbers and sets path;
 * while path is null, getFactor answers 0. sendSelf and recvSelf move the series in two parts, a
 * five-number header and then the values, so that a datastore can keep the long part once while
 * later commits add just a header. pathDbTag, storedCommitTag and lastChannel remember where the
 * values went.
 */
#include "domain/pattern/RecordDatabaseSeries.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "channel/Channel.h"
#include "channel/http/HttpClient.h"
#include "channel/socket/NetSettings.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/PathFileReader.h"

// name is kept as a pointer, not copied, so it must outlive the series. A storedCommitTag of -1
// means that no datastore has been given the values yet.
RecordDatabaseSeries::RecordDatabaseSeries(int tag, double factor, const char *name)
    : TimeSeries(tag, 11), path(nullptr), dT(0.0), cFactor(factor), pathDbTag(0), storedCommitTag(-1),
      className(name) {}

RecordDatabaseSeries::RecordDatabaseSeries(int tag, const Vector *values, double step, double factor,
                                           const char *name)
    : RecordDatabaseSeries(tag, factor, name) {
    dT = step;
    // The values are copied, so the caller keeps its own Vector; a null leaves the series without
    // a record.
    if (values != nullptr)
        path = new Vector(*values);
}

RecordDatabaseSeries::~RecordDatabaseSeries() { delete path; }

int RecordDatabaseSeries::getNPts() const { return path == nullptr ? 0 : path->Size(); }

int RecordDatabaseSeries::fetch(const std::string &page, char **reply) {
    *reply = nullptr;
    std::string host;
    int port = 80;
    if (!NetSettings::get().getRecordHost(host, port)) {
        errorStream << className << "::" << className
                    << "() - no record database: set TREMVALE_RECORD_HOST to its host[:port]\n";
        return -1;
    }
    return httpGet(host.c_str(), page.c_str(), port, reply);
}

bool RecordDatabaseSeries::readValues(const char *text, int n, const std::string &page) {
    // The numbers gather in a local Vector that becomes path only once all n are read, so a
    // refused text leaves path as it was. Call this while path is null, since the assignment does
    // not free an older Vector. Text after the n-th number is ignored.
    Vector *values = new Vector(n);
    int found = 0;
    const char *p = text;
    const char *end = text + std::strlen(text);
    while (found < n) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            p++;
        if (p >= end)
            break;
        // the numbers of a local path file: "nan", "inf" and values beyond a double are refused
        double v = 0.0;
        const char *after = PathFileReader::scanNumber(p, end, v);
        if (after == nullptr) {
            const char *wordEnd = p;
            while (wordEnd < end && !std::isspace(static_cast<unsigned char>(*wordEnd)) && wordEnd - p < 40)
                wordEnd++;
            errorStream << className << " - record " << page.c_str() << ": value " << found + 1 << " '"
                        << std::string(p, wordEnd).c_str() << "' is not a finite number\n";
            delete values;
            return false;
        }
        (*values)(found++) = v;
        p = after;
    }
    if (found < n) {
        errorStream << className << " - record " << page.c_str() << ": " << n << " values announced, " << found
                    << " found\n";
        delete values;
        return false;
    }
    path = values;
    return true;
}

double RecordDatabaseSeries::getFactor(double t) {
    if (t < 0.0 || path == nullptr || !(dT > 0.0))
        return 0.0;
    int n = path->Size();
    double x = t / dT;
    // Tested before the cast, because converting a NaN or a value too large for an int is
    // undefined.
    if (!(x < static_cast<double>(n)))
        return 0.0;
    int k = static_cast<int>(std::floor(x));
    // The last value serves just as the right end of an interval. With values 1, 3, 5, dT 0.5 and
    // cFactor 1, t = 0.75 gives x = 1.5, k = 1 and 3 + 2 * 0.5 = 4, while t = 1.0 gives k = 2 and
    // so 0.
    if (k + 1 >= n)
        return 0.0;
    double v1 = (*path)(k), v2 = (*path)(k + 1);
    return cFactor * (v1 + (v2 - v1) * (x - k));
}

double RecordDatabaseSeries::getDuration() {
    if (path == nullptr) {
        errorStream << "WARNING -- " << className << "::getDuration() on empty Vector" << "\n";
        return 0.0;
    }
    // Counts n steps, one more than the n - 1 intervals getFactor covers: three values at 0.5 give
    // 1.5.
    return path->Size() * dT;
}

double RecordDatabaseSeries::getPeakFactor() {
    if (path == nullptr) {
        errorStream << "WARNING -- " << className << "::getPeakFactor() on empty Vector" << "\n";
        return 0.0;
    }
    double peak = 0.0;
    for (int i = 0; i < path->Size(); i++)
        peak = std::fmax(peak, std::fabs((*path)(i)));
    return peak * cFactor;
}

void RecordDatabaseSeries::Print(TVL_Stream &s, int flag) {
    s << "Path Time Series: constant factor: " << cFactor << " dT: " << dT << "\n";
    if (flag == 1 && path != nullptr) {
        s << " specified path: ";
        s << *path;
    }
}

// Five entries (factor, step, size or -1, the values' database tag, the commit tag they were
// stored at), then the values when this commit holds them or the channel is not a datastore.
int RecordDatabaseSeries::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    Vector data(5);
    data(0) = cFactor;
    data(1) = dT;
    data(2) = path == nullptr ? -1 : path->Size();
    if (path != nullptr && pathDbTag == 0)
        pathDbTag = theChannel.getDbTag();
    // A datastore holds the values once, under the commit tag of the first save to it; another
    // datastore (or one that lost them with a refused save, which renews its number) is sent them
    // again.
    if (path != nullptr && theChannel.isDatastore() &&
        (storedCommitTag == -1 || lastChannel != theChannel.getSerialNumber()))
        storedCommitTag = commitTag;
    // Filled in after the choice above, because recvSelf looks the values up by these two tags. If
    // the first save to a datastore is at commit 3, a later save to it at commit 7 writes 3 here
    // and sends no values.
    data(3) = pathDbTag;
    data(4) = storedCommitTag;
    int result = theChannel.sendVector(dbTag, commitTag, data);
    if (result < 0) {
        errorStream << className << "::sendSelf() - channel failed to send data\n";
        return result;
    }
    if (path != nullptr && (commitTag == storedCommitTag || !theChannel.isDatastore())) {
        result = theChannel.sendVector(pathDbTag, commitTag, *path);
        if (result < 0) {
            errorStream << className << "::sendSelf() - " << "channel failed to send tha Path Vector\n";
            return result;
        }
    }
    // Reached only when the sends succeeded. After a failed first save the serial number still
    // differs, so the next save sends the values again.
    lastChannel = theChannel.getSerialNumber();
    return 0;
}

int RecordDatabaseSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(5);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << className << "::recvSelf() - channel failed to receive data\n";
        cFactor = 1.0;
        return result;
    }
    // a count of values (-1 for none) and the tags of their record
    int size, valuesTag, valuesCommit;
    if (!RecordChecks::storedInt(data, 2, size, -1) || !RecordChecks::storedInts(data, 3, {&valuesTag, &valuesCommit})) {
        errorStream << className << "::recvSelf() - channel failed to receive data\n";
        return -1;
    }
    // Caps the allocation at 16777216 values, whatever the header claims.
    if (size > (1 << 24)) {
        errorStream << className << "::recvSelf() - ran out of memory" << " a Vector of size: " << size << "\n";
        return -1;
    }
    double factor, step;
    if (!RecordChecks::storedDoubles(data, className, getTag(), {{0, &factor, "cFactor"}, {1, &step, "dT"}}))
        return -1;
    // Values already held are kept, and just the header fields change.
    if (path == nullptr && size >= 1) {
        Vector *values = new Vector(size);
        // Read under the commit tag from the header, since a datastore may have been given the
        // values at an earlier commit than commitTag.
        result = theChannel.recvVector(valuesTag, valuesCommit, *values);
        if (result < 0) {
            errorStream << className << "::recvSelf() - " << "channel failed to receive tha Path Vector\n";
            delete values;
            return result;
        }
        if (!RecordChecks::finiteEntries(*values, className, getTag(), "value")) {
            delete values;
            return -1;
        }
        path = values;
    }
    // Assigned last, so a record refused by the checks above leaves these fields as they were.
    cFactor = factor;
    dT = step;
    pathDbTag = valuesTag;
    storedCommitTag = valuesCommit;
    return 0;
}
