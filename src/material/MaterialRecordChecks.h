#ifndef MaterialRecordChecks_h
#define MaterialRecordChecks_h

#include <cmath>
#include <initializer_list>

#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/Vector.h"

// Checks a material's recvSelf makes on a record before it takes any of it, so that a record a
// material of its class could not have written is refused and leaves the object as it was.
namespace MaterialRecordChecks {

// The integer stored at data(i), within [lo, hi].
inline bool integer(const Vector &data, int i, int &result, int lo = -2147483647 - 1, int hi = 2147483647) {
    return IntegerConversion::stored(data(i), result, lo, hi);
}

// A double of a record: where it is kept, its name in a refusal, and the values its command
// takes (a parameter: the range the command accepts; a state value: any finite number). A
// parameter the command refuses at one value inside its range (a divisor at zero, a ratio at 1)
// has that value as its hole.
struct Slot {
    int index;
    const char *field;
    RecordChecks::ValueRange range = RecordChecks::anyFinite;
    bool holed = false;
    double hole = 0.0;
};

// A parameter the command takes as any finite number but one.
inline Slot nonZero(int index, const char *field) { return {index, field, RecordChecks::anyFinite, true, 0.0}; }
inline Slot except(int index, const char *field, double refused,
                   RecordChecks::ValueRange range = RecordChecks::anyFinite) {
    return {index, field, range, true, refused};
}

// Every slot of data finite and within its values; otherwise false, the first refused slot named
// as RecordChecks::checkedDouble names it:
//   "WARNING <className>::recvSelf() - <tag>: stored <field> <value> is not finite|not in <range>; record refused"
bool stored(const Vector &data, const char *className, int tag, std::initializer_list<Slot> slots);

// A value already read, refused as above when not finite or outside the slot's values (the
// slot's index unused).
bool checked(double value, const char *className, int tag, const Slot &slot);

// A derived value a record keeps beside its inputs: finite and equal to the value the inputs give
// (derived), else refused as "... stored <field> <value> is not <derived>, the value its inputs
// give; record refused".
bool derivedMatches(double value, double derived, const char *className, int tag, const char *field);

// State a record carries in bulk is checked with RecordChecks::finiteEntries.

}  // namespace MaterialRecordChecks

#endif
