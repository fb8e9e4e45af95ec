/*
 * Decides whether values read from a material's record can be taken, and writes the refusal
 * message when they cannot. The range test is left to RecordChecks; this code adds the single
 * excluded value inside a range and the comparison of a derived value with its inputs. All three
 * entry points return false after a refusal, so a caller that runs them before assigning anything
 * keeps its old state.
 */
#include "material/MaterialRecordChecks.h"

#include <sstream>
#include <string>

#include "core/StandardStream.h"

namespace MaterialRecordChecks {

namespace {
// A value already found finite and within the slot's range: refused when it is the slot's hole.
bool outsideHole(double value, const char *className, int tag, const Slot &slot) {
    // The comparison is exact, and a hole of 0.0 also refuses -0.0, since the two compare equal.
    if (!slot.holed || value != slot.hole)
        return true;
    std::ostringstream text;
    text.precision(17);
    text << slot.hole;
    const std::string h = text.str();
    // An unbounded range with hole 0 reads "(-inf, 0) or (0, inf)"; a bounded one reads as its own
    // text followed by " without 0".
    const bool whole = slot.range.lo == -RecordChecks::inf && slot.range.hi == RecordChecks::inf;
    const std::string values = whole ? "(-inf, " + h + ") or (" + h + ", inf)" : slot.range.text() + " without " + h;
    errorStream << "WARNING " << className << "::recvSelf() - " << tag << ": stored " << slot.field << " " << h.c_str()
                << " is not in " << values.c_str() << "; record refused\n";
    return false;
}
}  // namespace

bool checked(double value, const char *className, int tag, const Slot &slot) {
    return RecordChecks::checkedDouble(value, className, tag, slot.field, slot.range) &&
           outsideHole(value, className, tag, slot);
}

bool stored(const Vector &data, const char *className, int tag, std::initializer_list<Slot> slots) {
    double value;
    for (const Slot &s : slots)
        if (!RecordChecks::storedDouble(data, s.index, value, className, tag, s.field, s.range) ||
            !outsideHole(value, className, tag, s))
            return false;
    return true;
}

bool derivedMatches(double value, double derived, const char *className, int tag, const char *field) {
    if (!RecordChecks::checkedDouble(value, className, tag, field))
        return false;
    // No tolerance is applied, so derived must come from the same arithmetic that the sender used.
    if (value == derived)
        return true;
    std::ostringstream text;
    text.precision(17);
    text << "WARNING " << className << "::recvSelf() - " << tag << ": stored " << field << " " << value << " is not "
         << derived << ", the value its inputs give; record refused\n";
    errorStream << text.str().c_str();
    return false;
}

}  // namespace MaterialRecordChecks
