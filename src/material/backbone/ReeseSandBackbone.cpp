/*
 * Evaluates a p-y curve that is odd in y from five stored values, and passes those values through
 * a Channel. Nothing derived is kept: getStress and getTangent each build a SandShape from the
 * fields, so the curve follows the fields as soon as recvSelf has set them. Both choose a branch
 * from the magnitude of y with the same limits in the same order, which must stay so for the
 * tangent to belong to the stress. invalidInput repeats the SandShape formulas with a check after
 * each step, so a change to one has to be made in the other.
 */
#include "material/backbone/ReeseSandBackbone.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

#include <cmath>

#include "core/TVL_Stream.h"

namespace {
// The derived constants: the slope m of the straight segment, the parabola's exponent 1/n and
// factor C (through (ym, pm) with slope m there), and yk where kx y meets the parabola.
struct SandShape {
    double m, n, C, yk;
    SandShape(double kx, double ym, double pm, double yu, double pu) {
        m = (pu - pm) / (yu - ym);
        // From setting the parabola's slope at ym, pm / (n ym), equal to m. With ym = 1, pm = 2,
        // yu = 3, pu = 4 this gives m = 1, n = 2 and C = 2.
        n = pm / (m * ym);
        C = pm / std::pow(ym, 1.0 / n);
        // Solves kx y = C y^(1/n) for y > 0. With the numbers above and kx = 4, yk = 0.5^2 = 0.25,
        // where both sides give 1.
        yk = std::pow(C / kx, n / (n - 1.0));
    }
};
}  // namespace

// Stores the values unchecked: invalidInput is a separate static call, to be made before
// constructing.
ReeseSandBackbone::ReeseSandBackbone(int tag, double kx_, double ym_, double pm_, double yu_, double pu_)
    : HystereticBackbone(tag, 12), kx(kx_), ym(ym_), pm(pm_), yu(yu_), pu(pu_) {}

const char *ReeseSandBackbone::invalidInput(double kx, double ym, double pm, double yu, double pu) {
    if (!std::isfinite(kx) || !std::isfinite(ym) || !std::isfinite(pm) || !std::isfinite(yu) || !std::isfinite(pu))
        return "the values must be finite";
    if (ym <= 0.0) return "ym must be positive";
    if (yu == ym) return "yu must differ from ym";
    // the constants of SandShape one by one, each power taken of a positive base only
    const double m = (pu - pm) / (yu - ym);
    if (!std::isfinite(m)) return "the parabola through (ym, pm) has no finite constants";
    const double n = pm / (m * ym);
    // pm = 0 ends here, as n = 0 leaves the exponent 1/n without a value.
    if (n == 0.0 || !std::isfinite(n)) return "the parabola through (ym, pm) has no finite constants";
    // At n = 1 the parabola is itself a line through the origin, and the exponent n / (n - 1) of
    // yk divides by zero.
    if (std::fabs(n - 1.0) <= 1e-12) return "pm = m ym (with m = (pu - pm) / (yu - ym)) leaves no parabola";
    const double C = pm / std::pow(ym, 1.0 / n);
    if (!std::isfinite(C)) return "the parabola through (ym, pm) has no finite constants";
    // The negated comparison refuses a NaN quotient as well.
    if (!(C / kx > 0.0)) return "kx must have the sign of pm (the initial line meets the parabola C y^(1/n))";
    const double yk = std::pow(C / kx, n / (n - 1.0));
    if (!std::isfinite(yk)) return "the parabola through (ym, pm) has no finite constants";
    return nullptr;
}

double ReeseSandBackbone::getStress(double y) {
    const double s = y > 0.0 ? 1.0 : -1.0;
    const double ay = std::fabs(y);
    const SandShape c(kx, ym, pm, yu, pu);
    double p;
    if (ay <= c.yk)
        p = kx * ay;
    else if (ay <= ym)
        p = c.C * std::pow(ay, 1.0 / c.n);
    else if (ay <= yu)
        p = pm + c.m * (ay - ym);
    else
        p = pu;
    return s * p;
}

double ReeseSandBackbone::getTangent(double y) {
    const double ay = std::fabs(y);
    const SandShape c(kx, ym, pm, yu, pu);
    if (ay <= c.yk) return kx;
    // Derivative of C y^(1/n); at ay = ym it equals m, so the slope is continuous into the
    // straight segment.
    if (ay <= ym) return c.C / c.n * std::pow(ay, 1.0 / c.n - 1.0);
    if (ay <= yu) return c.m;
    // The stress is constant past yu, but the tangent returned is a thousandth of kx, not zero.
    return kx * 0.001;
}

double ReeseSandBackbone::getEnergy(double) { return 0.0; }

double ReeseSandBackbone::getYieldStrain() { return 0.0; }

HystereticBackbone *ReeseSandBackbone::getCopy() { return new ReeseSandBackbone(getTag(), kx, ym, pm, yu, pu); }

void ReeseSandBackbone::Print(TVL_Stream &s, int) {
    s << "ReeseSandBackbone, tag: " << getTag() << "\n";
    s << "\tkx: " << kx << "\n";
    s << "\tym: " << ym << "\n";
    s << "\tpm: " << pm << "\n";
    s << "\tyu: " << yu << "\n";
    s << "\tpu: " << pu << "\n";
}

// With every value zero SandShape would compute 0/0, so the curve is not to be evaluated before
// recvSelf succeeds.
ReeseSandBackbone::ReeseSandBackbone() : HystereticBackbone(0, 12), kx(0.0), ym(0.0), pm(0.0), yu(0.0), pu(0.0) {}

int ReeseSandBackbone::sendSelf(int commitTag, Channel &theChannel) {
    // One buffer serves all objects of the class and is overwritten by each call.
    static Vector data(6);
    const double values[6] = {static_cast<double>(getTag()), kx, ym, pm, yu, pu};
    for (int i = 0; i < 6; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ReeseSandBackbone::sendSelf -- could not send Vector\n";
    return res;
}

int ReeseSandBackbone::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(6);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ReeseSandBackbone::recvSelf -- could not receive Vector\n";
        return res;
    }
    int tag = 0;
    if (!MaterialRecordChecks::integer(data, 0, tag) ||
        !MaterialRecordChecks::stored(data, "ReeseSandBackbone", tag,
                                      {{1, "kx"}, {2, "ym", RecordChecks::positive}, {3, "pm"},
                                       MaterialRecordChecks::except(4, "yu", data(2)), {5, "pu"}})) {
        errorStream << "ReeseSandBackbone::recvSelf -- the record is not one of a ReeseSandBackbone (a tag that is no "
                       "integer or a value that is no number)\n";
        return -1;
    }
    // the curve's own checks, on the values as the record holds them
    if (const char *why = invalidInput(data(1), data(2), data(3), data(4), data(5))) {
        errorStream << "ReeseSandBackbone::recvSelf -- the record is not one of a ReeseSandBackbone: " << why << "\n";
        return -1;
    }
    // Reached only when all checks have passed, so a refused record leaves the object as it was.
    // The pointers follow the record's order from position 1.
    double *fields[5] = {&kx, &ym, &pm, &yu, &pu};
    setTag(tag);
    for (int i = 0; i < 5; i++)
        *fields[i] = data(1 + i);
    return res;
}
