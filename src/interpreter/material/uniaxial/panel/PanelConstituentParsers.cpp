/*
 * Reads the words of four membrane constituent laws from the input cursor and returns a new
 * material, or null after a message on the error stream. Each parser keeps the same order: count
 * check, tag, values, value checks, construction. The cursor moves on as words are read, so a
 * count taken after the tag covers the values alone. The two concrete laws share one body, and the
 * steel and tendon laws share a check driven by a table.
 */
#include "interpreter/material/uniaxial/panel/PanelConstituentParsers.h"

#include <cmath>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "material/uniaxial/panel/ConcreteL01.h"
#include "material/uniaxial/panel/ConcreteZ01.h"
#include "material/uniaxial/panel/SteelZ01.h"
#include "material/uniaxial/panel/TendonL01.h"

namespace {

// Catches infinities and NaN, which a comparison with 0.0 alone would let through.
bool allFinite(const double *v, int n) {
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

// Both concrete laws: tag, fpc, epsc0. A zero strength or peak strain would divide by zero in
// every branch, so it is refused with the usage line.
UniaxialMaterial *parseConcrete(const char *name, bool linear) {
    // Three words are the tag and two values; further words are left unread here.
    if (TVL_GetRemainingInputCount() < 3) {
        errorStream << "Want: uniaxialMaterial " << name << " tag? fpc? epsc0?" << "\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial " << name << " tag" << "\n";
        return nullptr;
    }
    int two = 2;
    double data[2];
    // The read comes first: if it fails, the short circuit keeps the uninitialised data from being
    // looked at.
    if (TVL_GetDoubleInput(&two, data) != 0 || !allFinite(data, 2) || data[0] == 0.0 || data[1] == 0.0) {
        errorStream << "Invalid Args want: uniaxialMaterial " << name << " tag? fpc? epsc0?" << "\n";
        return nullptr;
    }
    if (linear)
        return new ConcreteL01(tag, data[0], data[1]);
    return new ConcreteZ01(tag, data[0], data[1]);
}

// A value the law cannot take, named with the reason: "WARNING invalid fpy - the yield stress must
// be positive" and the law's line. The checks take the values in order; false after a message.
enum class Need { Finite, NonZero, Positive };
// Row i describes data[i], so a law's table must keep the order of its data array.
struct ValueCheck {
    const char *word;
    const char *what;
    Need need;
};
bool valuesFit(const char *law, int tag, const double *data, const ValueCheck *checks, int n) {
    for (int i = 0; i < n; i++) {
        const ValueCheck &c = checks[i];
        const char *fault = nullptr;
        // Finiteness is tested first and for every need, so an infinite fy is reported as not
        // finite instead of passing the positive test.
        if (!std::isfinite(data[i]))
            fault = "must be a finite number";
        else if (c.need == Need::NonZero && data[i] == 0.0)
            fault = "must not be 0";
        else if (c.need == Need::Positive && !(data[i] > 0.0))
            fault = "must be positive";
        if (fault != nullptr) {
            errorStream << "WARNING invalid " << c.word << " - " << c.what << " " << fault << "\nuniaxialMaterial "
                        << law << ": " << tag << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

UniaxialMaterial *TVL_ConcreteZ01() { return parseConcrete("ConcreteZ01", false); }

UniaxialMaterial *TVL_ConcreteL01() { return parseConcrete("ConcreteL01", true); }

// The four required values and the optional pair land in one array, so defaults and typed values
// pass the same checks.
UniaxialMaterial *TVL_SteelZ01() {
    const char *usage = "Invalid Args want: uniaxialMaterial SteelZ01 tag? fy? E0? fpc? rou? <ac?> <rc?>";
    if (TVL_GetRemainingInputCount() < 5) {
        errorStream << usage << "\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial SteelZ01 tag" << "\n";
        return nullptr;
    }
    int count = TVL_GetRemainingInputCount();
    // The optional pair comes whole or not at all: 4 values leave ac and rc at their defaults, 6
    // replace both, and 5 are refused with the usage line.
    if (count != 4 && count != 6) {
        errorStream << usage << "\n";
        return nullptr;
    }
    // Only the first count slots are read into, so with four words the last two keep 1.9 and 10.0.
    double data[6] = {0.0, 0.0, 0.0, 0.0, 1.9, 10.0};
    if (TVL_GetDoubleInput(&count, data) != 0) {
        errorStream << usage << "\n";
        return nullptr;
    }
    // the law divides by fy, E0, the concrete strength (through B) and the reversal parameters
    static const ValueCheck checks[6] = {{"fy", "the yield stress", Need::Positive},
                                         {"E0", "the modulus", Need::Positive},
                                         {"fpc", "the concrete strength", Need::NonZero},
                                         {"rou", "the steel ratio", Need::Finite},
                                         {"ac", "the reversal-curve parameter ac", Need::Positive},
                                         {"rc", "the reversal-curve parameter rc", Need::Positive}};
    if (!valuesFit("SteelZ01", tag, data, checks, 6))
        return nullptr;
    // Must follow valuesFit, so that fy/E0 is a ratio of two finite positive numbers. For example,
    // fy 400 with E0 200000 gives 0.002, far above the limit.
    if (!SmearedSteelLaw::yieldStrainResolved(data[0], data[1])) {
        errorStream << "WARNING invalid E0 - the yield strain fy/E0 must be at least the precision of a double "
                       "(2.2e-16)\nuniaxialMaterial SteelZ01: " << tag << "\n";
        return nullptr;
    }
    return new SteelZ01(tag, data[0], data[1], data[2], data[3], data[4], data[5]);
}

// Takes the same steps as TVL_SteelZ01 with one required value more, epsp.
UniaxialMaterial *TVL_TendonL01() {
    const char *usage = "Invalid Args want: uniaxialMaterial TendonL01 tag? fpy? Eps? fpu? rou? epsp? <ac?> <rc?>";
    if (TVL_GetRemainingInputCount() < 6) {
        errorStream << usage << "\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial TendonL01 tag" << "\n";
        return nullptr;
    }
    int count = TVL_GetRemainingInputCount();
    // Five values leave ac and rc at their defaults and seven replace both; six would give ac
    // without rc and are refused.
    if (count != 5 && count != 7) {
        errorStream << usage << "\n";
        return nullptr;
    }
    double data[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 1.9, 10.0};
    if (TVL_GetDoubleInput(&count, data) != 0) {
        errorStream << usage << "\n";
        return nullptr;
    }
    // Need has no kind for "zero or more", so epsp is only checked as finite here and its sign is
    // tested separately below.
    static const ValueCheck checks[7] = {{"fpy", "the yield stress", Need::Positive},
                                         {"Eps", "the modulus", Need::Positive},
                                         {"fpu", "the ultimate strength", Need::Positive},
                                         {"rou", "the steel ratio", Need::Finite},
                                         {"epsp", "the prestrain", Need::Finite},
                                         {"ac", "the reversal-curve parameter ac", Need::Positive},
                                         {"rc", "the reversal-curve parameter rc", Need::Positive}};
    if (!valuesFit("TendonL01", tag, data, checks, 7))
        return nullptr;
    // Fails when fpy is so small against Eps that the yield strain drops below the limit named in
    // the message; both are known to be positive by now.
    if (!SmearedSteelLaw::yieldStrainResolved(data[0], data[1])) {
        errorStream << "WARNING invalid Eps - the yield strain fpy/Eps must be at least the precision of a double "
                       "(2.2e-16)\nuniaxialMaterial TendonL01: " << tag << "\n";
        return nullptr;
    }
    // the envelope (1 + g^5)^0.2 of the strain from the prestrain on holds for a prestrain that is
    // not negative
    if (!(data[4] >= 0.0)) {
        errorStream << "WARNING invalid epsp - the prestrain must not be negative\nuniaxialMaterial TendonL01: " << tag
                    << "\n";
        return nullptr;
    }
    return new TendonL01(tag, data[0], data[1], data[2], data[3], data[4], data[5], data[6]);
}
