/*
 * Evaluates a piecewise linear curve, its tangent and its area from three break points and three
 * stored slopes, and passes all nine values through a Channel. The slopes are computed in the
 * constructors and then kept, so the break points and slopes must change together. The form built
 * from two points stores a halfway middle point and one slope for both later segments, and
 * getCopy, slopesMatch and recvSelf take care to preserve that slope exactly. getEnergy relies on
 * getStress for the stress inside a segment.
 */
#include "material/backbone/TrilinearBackbone.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

TrilinearBackbone::TrilinearBackbone(int tag, double e1_, double s1_, double e2_, double s2_, double e3_, double s3_)
    : HystereticBackbone(tag, 5), e1(e1_), e2(e2_), e3(e3_), s1(s1_), s2(s2_), s3(s3_) {
    // Only writes a message; construction goes on and the slopes are computed all the same.
    if (e1 <= 0.0 || e1 >= e2 || e2 >= e3) checkOrder();
    E1 = s1 / e1;
    E2 = (s2 - s1) / (e2 - e1);
    E3 = (s3 - s2) / (e3 - e2);
}

TrilinearBackbone::TrilinearBackbone(int tag, double e1_, double s1_, double e2_, double s2_)
    : HystereticBackbone(tag, 5), e1(e1_), e3(e2_), s1(s1_), s3(s2_) {
    if (e1 <= 0.0 || e1 >= e3) checkOrder();
    // The middle point lies on the line between the given ones, so the evaluation code needs no
    // separate case. Points (1, 10) and (3, 14) give (2, 12) and a slope of 2.
    e2 = 0.5 * (e1 + e3);
    s2 = 0.5 * (s1 + s3);
    E1 = s1 / e1;
    // Taken from the given points, not from the rounded middle one, so E2 and E3 are exactly
    // equal.
    E2 = E3 = (s3 - s1) / (e3 - e1);
}

void TrilinearBackbone::checkOrder() {
    errorStream << "TrilinearBackbone::TrilinearBackbone -- input backbone is not unique (one-to-one)" << "\n";
}

const char *TrilinearBackbone::invalidInput(double e1, double s1, double e2, double s2, double e3, double s3) {
    if (!std::isfinite(e1) || !std::isfinite(e2) || !std::isfinite(e3) || !std::isfinite(s1) ||
        !std::isfinite(s2) || !std::isfinite(s3))
        return "the break points must be finite";
    // e1 divides s1 in the first slope.
    if (e1 <= 0.0) return "e1 must be positive";
    // Each difference is a divisor of a slope. Only equality is refused here; strains out of order
    // are reported by the constructor.
    if (e2 == e1 || e3 == e2) return "two break points have the same strain";
    return nullptr;
}

const char *TrilinearBackbone::invalidInput(double e1, double s1, double e2, double s2) {
    if (!std::isfinite(e1) || !std::isfinite(e2) || !std::isfinite(s1) || !std::isfinite(s2))
        return "the break points must be finite";
    if (e1 <= 0.0) return "e1 must be positive";
    if (e2 == e1) return "the two break points have the same strain";
    return nullptr;
}

// The comparisons are strict, so a strain equal to a break point belongs to the segment after it.
// For the points above, strain 2.5 gives 12 + 2 * 0.5 = 13.
double TrilinearBackbone::getStress(double strain) {
    if (strain < e1) return E1 * strain;
    if (strain < e2) return s1 + E2 * (strain - e1);
    if (strain < e3) return s2 + E3 * (strain - e2);
    return s3;
}

double TrilinearBackbone::getTangent(double strain) {
    if (strain < e1) return E1;
    if (strain < e2) return E2;
    if (strain < e3) return E3;
    // The curve is flat from e3 on, but a tiny fraction of E1 is returned instead of zero.
    return E1 * 1.0e-9;
}

// The area under the curve from the origin.
double TrilinearBackbone::getEnergy(double strain) {
    // Also serves negative strains, for which the energy comes out positive when E1 is.
    if (strain < e1) return 0.5 * E1 * strain * strain;
    // Completed segments are added up as a triangle and trapezoids. With (1, 10), (2, 12), (3,
    // 14), first = 5 and second = 5 + 11 = 16; strain 2.5 adds 0.5 * (13 + 12) * 0.5, giving
    // 22.25.
    const double first = 0.5 * E1 * e1 * e1;
    if (strain < e2) return first + 0.5 * (getStress(strain) + s1) * (strain - e1);
    const double second = first + 0.5 * (s1 + s2) * (e2 - e1);
    if (strain < e3) return second + 0.5 * (getStress(strain) + s2) * (strain - e2);
    // The last trapezoid plus a rectangle of height s3: 16 + 13 + 14 = 43 at strain 4.
    return second + 0.5 * (s2 + s3) * (e3 - e2) + s3 * (strain - e3);
}

HystereticBackbone *TrilinearBackbone::getCopy() {
    TrilinearBackbone *copy = new TrilinearBackbone(getTag(), e1, s1, e2, s2, e3, s3);
    // The constructor called above recomputes E2 and E3 from the middle point, which can differ in
    // the last digits for a two-point backbone; the copy takes the stored slopes instead.
    copy->E1 = E1;
    copy->E2 = E2;
    copy->E3 = E3;
    return copy;
}

int TrilinearBackbone::getParameterID(const char *name) { return std::strcmp(name, "yieldStrain") == 0 ? 1 : -1; }

// Returns 1 on success; for another id it returns -1 and leaves value untouched.
int TrilinearBackbone::getParameterValue(int id, double &value) {
    if (id != 1) return -1;
    value = e1;
    return 1;
}

void TrilinearBackbone::Print(TVL_Stream &s, int) {
    s << "TrilinearBackbone, tag: " << getTag() << "\n";
    s << "\te1: " << e1 << ", s1: " << s1 << "\n";
    s << "\te2: " << e2 << ", s2: " << s2 << "\n";
    s << "\te3: " << e3 << ", s3: " << s3 << "\n";
    s << "\t\tE1: " << E1 << "\n";
    s << "\t\tE2: " << E2 << "\n";
    s << "\t\tE3: " << E3 << "\n";
}

TrilinearBackbone::TrilinearBackbone()
    : HystereticBackbone(0, 5), E1(0.0), E2(0.0), E3(0.0), e1(0.0), e2(0.0), e3(0.0), s1(0.0), s2(0.0), s3(0.0) {}

int TrilinearBackbone::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(10);
    const double values[10] = {static_cast<double>(getTag()), e1, e2, e3, s1, s2, s3, E1, E2, E3};
    for (int i = 0; i < 10; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "TrilinearBackbone::sendSelf -- could not send Vector\n";
    return res;
}

// The slopes a record keeps are those its break points give: E1 = s1/e1 and the slopes between
// the points, or (a backbone of two points, its middle point halfway) one slope from the first
// point to the last.
bool TrilinearBackbone::slopesMatch(const Vector &data, int tag) {
    const double e1 = data(1), e2 = data(2), e3 = data(3), s1 = data(4), s2 = data(5), s3 = data(6);
    const char *name = "TrilinearBackbone";
    if (!MaterialRecordChecks::derivedMatches(data(7), s1 / e1, name, tag, "E1"))
        return false;
    // Same expression as in the two-point constructor, so an exact comparison can recognise that
    // form. Testing its slopes against the stored middle point would bring in the rounding of the
    // halving.
    const double twoPoint = (s3 - s1) / (e3 - e1);
    if (data(8) == twoPoint && data(9) == twoPoint)
        return true;
    return MaterialRecordChecks::derivedMatches(data(8), (s2 - s1) / (e2 - e1), name, tag, "E2") &&
           MaterialRecordChecks::derivedMatches(data(9), (s3 - s2) / (e3 - e2), name, tag, "E3");
}

int TrilinearBackbone::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(10);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "TrilinearBackbone::recvSelf -- could not receive Vector\n";
        return res;
    }
    int tag = 0;
    if (!MaterialRecordChecks::integer(data, 0, tag) ||
        !MaterialRecordChecks::stored(data, "TrilinearBackbone", tag,
                                      {{1, "e1", RecordChecks::positive},
                                       MaterialRecordChecks::except(2, "e2", data(1)),
                                       MaterialRecordChecks::except(3, "e3", data(2)), {4, "s1"}, {5, "s2"},
                                       {6, "s3"}}) ||
        !slopesMatch(data, tag)) {
        errorStream << "TrilinearBackbone::recvSelf -- the record is not one of a TrilinearBackbone (a tag that is no "
                       "integer or a value that is no number)\n";
        return -1;
    }
    // the curve's own checks, on the values as the record holds them
    if (const char *why = invalidInput(data(1), data(4), data(2), data(5), data(3), data(6))) {
        errorStream << "TrilinearBackbone::recvSelf -- the record is not one of a TrilinearBackbone: " << why << "\n";
        return -1;
    }
    // The slopes are restored as stored, not recomputed, and nothing is assigned unless the record
    // passed.
    double *fields[9] = {&e1, &e2, &e3, &s1, &s2, &s3, &E1, &E2, &E3};
    setTag(tag);
    for (int i = 0; i < 9; i++)
        *fields[i] = data(1 + i);
    return res;
}
