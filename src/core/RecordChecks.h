#ifndef RecordChecks_h
#define RecordChecks_h

#include <initializer_list>
#include <limits>
#include <string>

#include "core/ID.h"
#include "core/IntegerConversion.h"
#include "core/Matrix.h"
#include "core/Vector.h"

// Checks a recvSelf makes on the integers of a record (counts, directions, tags, sizes) before
// it takes any of them: a record its class could not have written (damaged, forged, or from
// another build) is refused rather than sizing, indexing or converting with what it holds.
namespace RecordChecks {

constexpr int anyInt = std::numeric_limits<int>::min();
constexpr int maxInt = std::numeric_limits<int>::max();

// The most entries a received count may give a list or an array.
constexpr int maxCount = 1 << 24;

// The int a record keeps as a double at data(i), in [lo, hi]: false (result unchanged) for NaN,
// infinities, fractions and values outside, which static_cast<int> would make undefined.
inline bool storedInt(const Vector &data, int i, int &result, int lo = anyInt, int hi = maxInt) {
    return i >= 0 && i < data.Size() && IntegerConversion::stored(data(i), result, lo, hi);
}

// The ints kept as doubles at data(first), data(first + 1), ...: all of them, or none changed.
inline bool storedInts(const Vector &data, int first, std::initializer_list<int *> results) {
    int k = first;
    for (int *r : results) {
        int value;
        if (!storedInt(data, k++, value))
            return false;
        (void)r;
    }
    k = first;
    for (int *r : results)
        storedInt(data, k++, *r);
    return true;
}

// A flag kept as a double: exactly 0 or 1.
inline bool storedFlag(const Vector &data, int i, bool &result) {
    int v;
    if (!storedInt(data, i, v, 0, 1))
        return false;
    result = v == 1;
    return true;
}

inline bool within(int value, int lo, int hi) { return value >= lo && value <= hi; }

// A count that sizes a list: 0 up to hi.
inline bool count(int n, int hi = maxCount) { return n >= 0 && n <= hi; }

// Every entry of id[from, to) in [lo, hi] (to < 0: to the end).
inline bool allWithin(const ID &id, int lo, int hi, int from = 0, int to = -1) {
    const int end = to < 0 ? id.Size() : to;
    for (int i = from; i < end; i++)
        if (id(i) < lo || id(i) > hi)
            return false;
    return true;
}

// The range a command accepts for a parameter: [lo, hi], each end open or closed. A stored value
// a command would refuse is refused by the record's reader too.
struct ValueRange {
    double lo;
    double hi;
    bool loOpen;
    bool hiOpen;
    bool contains(double v) const {
        return (loOpen ? v > lo : v >= lo) && (hiOpen ? v < hi : v <= hi);
    }
    std::string text() const;  // "(0, inf)", "[0, 1]", ...
};
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr ValueRange anyFinite{-inf, inf, true, true};
constexpr ValueRange positive{0.0, inf, true, true};
constexpr ValueRange nonNegative{0.0, inf, false, true};
constexpr ValueRange negative{-inf, 0.0, true, true};
constexpr ValueRange nonPositive{-inf, 0.0, true, false};
constexpr ValueRange unitClosed{0.0, 1.0, false, false};
inline constexpr ValueRange closed(double lo, double hi) { return {lo, hi, false, false}; }
inline constexpr ValueRange open(double lo, double hi) { return {lo, hi, true, true}; }
inline constexpr ValueRange atLeast(double lo) { return {lo, inf, false, true}; }
inline constexpr ValueRange above(double lo) { return {lo, inf, true, true}; }

// A parameter kept as a double at data(i): finite and within range. Otherwise false, result
// unchanged, and the refusal named on the error stream:
//   "WARNING <className>::recvSelf() - <tag>: stored <field> <value> is not finite|not in <range>; record refused\n"
bool storedDouble(const Vector &data, int i, double &result, const char *className, int tag, const char *field,
                  const ValueRange &range = anyFinite);

// The same for a value already read (a derived value checked against its inputs, a value of
// another record layout): true when finite and within range, else the refusal as above.
bool checkedDouble(double value, const char *className, int tag, const char *field,
                   const ValueRange &range = anyFinite);

// One parameter slot of a record: its position, where the value goes, its name in a refusal and
// the range the command accepts.
struct DoubleSlot {
    int index;
    double *result;
    const char *field;
    ValueRange range = anyFinite;
};

// The parameters kept as doubles at the slots given: each checked as storedDouble checks it, and
// all of them taken or none (the first refused slot is named, the results stay as they were). A
// slot whose result is null is checked only.
bool storedDoubles(const Vector &data, const char *className, int tag, std::initializer_list<DoubleSlot> slots);

// State a record carries in bulk (committed displacements, stresses, a history): every entry of
// data[from, to) finite (to < 0: to the end), else the first that is not is refused as
// "<field>(<i>)" in the message of checkedDouble.
bool finiteEntries(const Vector &data, const char *className, int tag, const char *field, int from = 0, int to = -1);
bool finiteEntries(const Matrix &data, const char *className, int tag, const char *field);

// Every entry of data[from, to) within range (to < 0: to the end), the first outside named as above.
bool entriesWithin(const Vector &data, const char *className, int tag, const char *field, const ValueRange &range,
                   int from = 0, int to = -1);

// A rotation kept as a matrix (the orientation of a spring, a link or a frame, formed from the
// vectors its command gives): every entry finite and in [-1, 1] (the first outside named as
// "<field>(i,j)"), and the rows orthonormal to within rounding, else
// "WARNING <className>::recvSelf() - <tag>: stored <field> is not a rotation; record refused\n".
bool orthonormalRows(const Matrix &data, const char *className, int tag, const char *field);

}  // namespace RecordChecks

#endif
