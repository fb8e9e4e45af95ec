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

}  // namespace RecordChecks
