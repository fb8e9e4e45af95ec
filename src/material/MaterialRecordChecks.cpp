#include "material/MaterialRecordChecks.h"

#include <sstream>
#include <string>

#include "core/StandardStream.h"

namespace MaterialRecordChecks {

bool checked(double value, const char *className, int tag, const Slot &slot) {
    if (!RecordChecks::checkedDouble(value, className, tag, slot.field, slot.range))
        return false;
    if (!slot.holed || value != slot.hole)
        return true;
    std::ostringstream text;
    text.precision(17);
    text << slot.hole;
    const std::string h = text.str();
    const bool whole = slot.range.lo == -RecordChecks::inf && slot.range.hi == RecordChecks::inf;
    const std::string values = whole ? "(-inf, " + h + ") or (" + h + ", inf)" : slot.range.text() + " without " + h;
    errorStream << "WARNING " << className << "::recvSelf() - " << tag << ": stored " << slot.field << " " << h.c_str()
                << " is not in " << values.c_str() << "; record refused\n";
    return false;
}

bool stored(const Vector &data, const char *className, int tag, std::initializer_list<Slot> slots) {
    for (const Slot &s : slots) {
        if (s.index < 0 || s.index >= data.Size()) {
            errorStream << "WARNING " << className << "::recvSelf() - " << tag << ": stored " << s.field
                        << " is missing from the record; record refused\n";
            return false;
        }
        if (!checked(data(s.index), className, tag, s))
            return false;
    }
    return true;
}

bool derivedMatches(double value, double derived, const char *className, int tag, const char *field) {
    if (!RecordChecks::checkedDouble(value, className, tag, field))
        return false;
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
