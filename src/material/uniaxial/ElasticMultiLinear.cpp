/*
 * Evaluates a piecewise linear elastic law: one step finds the segment that holds the strain, the
 * next takes its slope and interpolates the stress. The response depends on the strain alone, so
 * there is no history to commit, and the segment index carried between calls is only a starting
 * place for the search. Construction and receiving both end by placing the law at zero strain,
 * which also yields the initial tangent. Points travel between processes as two messages, and the
 * receiver checks them in full before it changes its own members.
 */
#include "material/uniaxial/ElasticMultiLinear.h"

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

// Class tag 4600: ElasticBilin keeps 46.
ElasticMultiLinear::ElasticMultiLinear(int tag, const Vector &strain, const Vector &stress)
    : UniaxialMaterial(tag, 4600), strainPoints(strain), stressPoints(stress), trialID(0), trialIDmin(0),
      trialIDmax(strain.Size() - 2), numDataPoints(strain.Size()), initialTangent(0.0), trialStrain(0.0),
      trialStress(0.0), trialTangent(0.0) {
    // A polyline needs two points with the same count of strains and stresses; anything else is
    // reported and reduced to what the law can use (the command refuses such input beforehand).
    if (strain.Size() != stress.Size())
        errorStream << "ElasticMultiLinear::ElasticMultiLinear() " << "- strain and stress arrays do not have same length\n";
    // The shorter length wins, so an index below numDataPoints is valid in both vectors: 5 strains
    // with 4 stresses leave 4 points and 3 segments.
    numDataPoints = strain.Size() < stress.Size() ? strain.Size() : stress.Size();
    if (numDataPoints < 2) {
        errorStream << "ElasticMultiLinear::ElasticMultiLinear() - at least two points are needed, using a zero law\n";
        strainPoints = Vector(2);
        stressPoints = Vector(2);
        // Strains 0 and 1 give the zero law a segment of width 1, since segmentTangent divides by
        // that width.
        strainPoints(1) = 1.0;
        numDataPoints = 2;
    }
    // Segment i runs from point i to point i + 1, so n points end with segment n - 2. This must be
    // set before revertToStart, which reads it as its search limit.
    trialIDmax = numDataPoints - 2;
    revertToStart();
    initialTangent = trialTangent;
}

// A segment includes its left strain and excludes its right one. With strains 0, 1, 3, a strain of
// 1 lands in segment 1; a strain of 5 also stays in segment 1 and -2 in segment 0, because the
// index stops at the limits and the end segments serve as extensions.
void ElasticMultiLinear::findSegment(double strain) {
    if (strain >= strainPoints(trialID + 1) && trialID < trialIDmax) {
        while (trialID < trialIDmax && strain >= strainPoints(trialID + 1))
            trialID++;
    } else if (strain < strainPoints(trialID) && trialID > trialIDmin) {
        while (trialID > trialIDmin && strain < strainPoints(trialID))
            trialID--;
    }
}

// The strains must ascend strictly, because two equal neighbours would make this divisor zero.
double ElasticMultiLinear::segmentTangent() const {
    return (stressPoints(trialID + 1) - stressPoints(trialID)) / (strainPoints(trialID + 1) - strainPoints(trialID));
}

int ElasticMultiLinear::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    findSegment(strain);
    trialTangent = segmentTangent();
    // Measured from the left point of the segment, also beyond the ends. For points (0,0), (1,10),
    // (3,14), strain 2 has slope 2 and stress 10 + 2 * 1 = 12, and strain 5 gives 10 + 2 * 4 = 18.
    trialStress = stressPoints(trialID) + trialTangent * (strain - strainPoints(trialID));
    return 0;
}

int ElasticMultiLinear::revertToStart() {
    trialID = 0;
    trialStrain = 0.0;
    trialStress = 0.0;
    // Same rule as findSegment: a point at zero strain belongs to the segment on its right.
    // Strains -1, 0, 1 therefore start in segment 1, and the initial tangent is the slope on the
    // positive side.
    if (strainPoints(1) <= 0.0 && trialIDmax > 0) {
        while (trialID < trialIDmax && 0.0 >= strainPoints(trialID + 1))
            trialID++;
    }
    trialTangent = segmentTangent();
    return 0;
}

// The copy starts at zero strain; as the law has no history, its next setTrialStrain gives the
// same response as this object would. The caller receives a newly allocated object.
UniaxialMaterial *ElasticMultiLinear::getCopy() { return new ElasticMultiLinear(getTag(), strainPoints, stressPoints); }

void ElasticMultiLinear::Print(TVL_Stream &s, int flag) {
    s << "ElasticMultiLinear tag: " << getTag() << "\n";
    s << "Input Parameter: strainPoints: " << strainPoints << "\n";
    s << "Input Parameter: stressPoints: " << stressPoints << "\n";
    s << "Current State: strain: " << trialStrain << " stress: " << trialStress << " tangent: " << trialTangent
      << "\n";
}

ElasticMultiLinear::ElasticMultiLinear()
    : UniaxialMaterial(0, 4600), strainPoints(2), stressPoints(2), trialID(0), trialIDmin(0), trialIDmax(0),
      numDataPoints(2), initialTangent(0.0), trialStrain(0.0), trialStress(0.0), trialTangent(0.0) {
    strainPoints(1) = 1.0;
}

// Record: a Vector of 5 (tag, lowest and highest segment, point count, initial tangent), then the
// points as one Vector of 2n (the strains, then the stresses) under the same database tag.
int ElasticMultiLinear::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    data(0) = getTag();
    data(1) = trialIDmin;
    data(2) = trialIDmax;
    data(3) = numDataPoints;
    data(4) = initialTangent;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    // The points follow only if the header went through. For n = 3, entries 0 to 2 are strains and
    // 3 to 5 are stresses, the layout recvSelf unpacks.
    if (res >= 0) {
        Vector points(2 * numDataPoints);
        for (int i = 0; i < numDataPoints; i++) {
            points(i) = strainPoints(i);
            points(numDataPoints + i) = stressPoints(i);
        }
        res = theChannel.sendVector(getDbTag(), commitTag, points);
    }
    if (res < 0)
        errorStream << "ElasticMultiLinear::sendSelf() - failed to send data\n";
    return res;
}

int ElasticMultiLinear::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    // a count is checked before it sizes anything; the record holds the state it starts from
    int n = 0, tag, low, high;
    // The order matters: n is read first because the check of the highest segment uses it, and the
    // || chain stops at the first failure.
    if (res < 0 || !RecordChecks::storedInt(data, 3, n, 2, 1 << 20) || !RecordChecks::storedInt(data, 0, tag) ||
        !RecordChecks::storedInt(data, 1, low, 0, 0) || !RecordChecks::storedInt(data, 2, high, n - 2, n - 2)) {
        errorStream << "ElasticMultiLinear::recvSelf() - failed to recv data\n";
        return res < 0 ? res : -1;
    }
    Vector points(2 * n);
    res = theChannel.recvVector(getDbTag(), commitTag, points);
    if (res < 0) {
        errorStream << "ElasticMultiLinear::recvSelf() - failed to recv data\n";
        return res;
    }
    // the strains increase from point to point, as the command takes them; the initial tangent
    // (entry 4) is that of the received polyline at zero strain
    if (!MaterialRecordChecks::stored(data, "ElasticMultiLinear", tag, {{4, "initialTangent"}}) ||
        !RecordChecks::finiteEntries(points, "ElasticMultiLinear", tag, "strain point", 0, n) ||
        !RecordChecks::finiteEntries(points, "ElasticMultiLinear", tag, "stress point", n, 2 * n))
        return -1;
    // Starts at 1 so that each strain is compared with its predecessor, keeping the divisor in
    // segmentTangent above zero.
    for (int i = 1; i < n; i++)
        if (!RecordChecks::checkedDouble(points(i), "ElasticMultiLinear", tag, "strain point",
                                         RecordChecks::above(points(i - 1))))
            return -1;
    // Members change only from here on, so a refused record leaves the object as it was.
    setTag(tag);
    trialIDmin = low;
    trialIDmax = high;
    numDataPoints = n;
    strainPoints = Vector(n);
    stressPoints = Vector(n);
    for (int i = 0; i < n; i++) {
        strainPoints(i) = points(i);
        stressPoints(i) = points(n + i);
    }
    // Needs the new points and the new trialIDmax in place, since it searches them for the segment
    // at zero strain.
    revertToStart();
    initialTangent = trialTangent;
    return res;
}
