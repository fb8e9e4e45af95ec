#include "core/RecordChecks.h"

#include <cmath>
#include <sstream>

#include "core/StandardStream.h"

namespace RecordChecks {

namespace {
std::string number(double v) {
    if (std::isinf(v))
        return v > 0 ? "inf" : "-inf";
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}
}  // namespace

std::string ValueRange::text() const {
    return std::string(loOpen ? "(" : "[") + number(lo) + ", " + number(hi) + (hiOpen ? ")" : "]");
}

bool checkedDouble(double value, const char *className, int tag, const char *field, const ValueRange &range) {
    if (std::isfinite(value) && range.contains(value))
        return true;
    const std::string why = std::isfinite(value) ? "not in " + range.text() : std::string("not finite");
    errorStream << "WARNING " << className << "::recvSelf() - " << tag << ": stored " << field << " "
                << number(value).c_str() << " is " << why.c_str() << "; record refused\n";
    return false;
}

bool storedDouble(const Vector &data, int i, double &result, const char *className, int tag, const char *field,
                  const ValueRange &range) {
    if (i < 0 || i >= data.Size()) {
        errorStream << "WARNING " << className << "::recvSelf() - " << tag << ": stored " << field
                    << " is missing from the record; record refused\n";
        return false;
    }
    if (!checkedDouble(data(i), className, tag, field, range))
        return false;
    result = data(i);
    return true;
}

bool storedDoubles(const Vector &data, const char *className, int tag, std::initializer_list<DoubleSlot> slots) {
    double ignored;
    for (const DoubleSlot &slot : slots)
        if (!storedDouble(data, slot.index, ignored, className, tag, slot.field, slot.range))
            return false;
    for (const DoubleSlot &slot : slots)
        if (slot.result != nullptr)
            *slot.result = data(slot.index);
    return true;
}

namespace {
std::string entryName(const char *field, int i) { return std::string(field) + "(" + std::to_string(i) + ")"; }

// Every entry of a matrix within range, column by column; the first outside is refused as
// "<field>(i,j)".
bool matrixEntriesWithin(const Matrix &data, const char *className, int tag, const char *field,
                         const ValueRange &range) {
    for (int j = 0; j < data.noCols(); j++)
        for (int i = 0; i < data.noRows(); i++)
            if (!(std::isfinite(data(i, j)) && range.contains(data(i, j))))
                return checkedDouble(
                    data(i, j), className, tag,
                    (std::string(field) + "(" + std::to_string(i) + "," + std::to_string(j) + ")").c_str(), range);
    return true;
}
}  // namespace

bool entriesWithin(const Vector &data, const char *className, int tag, const char *field, const ValueRange &range,
                   int from, int to) {
    const int end = to < 0 ? data.Size() : to;
    for (int i = from; i < end; i++)
        if (!(std::isfinite(data(i)) && range.contains(data(i))))
            return checkedDouble(data(i), className, tag, entryName(field, i).c_str(), range);
    return true;
}

bool finiteEntries(const Vector &data, const char *className, int tag, const char *field, int from, int to) {
    return entriesWithin(data, className, tag, field, anyFinite, from, to);
}

bool finiteEntries(const Matrix &data, const char *className, int tag, const char *field) {
    return matrixEntriesWithin(data, className, tag, field, anyFinite);
}

bool orthonormalRows(const Matrix &data, const char *className, int tag, const char *field) {
    if (!matrixEntriesWithin(data, className, tag, field, closed(-1.0, 1.0)))
        return false;
    const int rows = data.noRows(), cols = data.noCols();
    for (int a = 0; a < rows; a++)
        for (int b = a; b < rows; b++) {
            double dot = 0.0;
            for (int j = 0; j < cols; j++)
                dot += data(a, j) * data(b, j);
            if (std::fabs(dot - (a == b ? 1.0 : 0.0)) > 1.0e-10) {
                errorStream << "WARNING " << className << "::recvSelf() - " << tag << ": stored " << field
                            << " is not a rotation; record refused\n";
                return false;
            }
        }
    return true;
}

}  // namespace RecordChecks
