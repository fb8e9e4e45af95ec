/*
 * Supplies the neutral defaults of an integration rule and the helpers that rules share. A rule
 * that overrides nothing here adds no interior loads or flexibility, has zero location and weight
 * derivatives and accepts no parameter. copyRuleValues fills the caller's arrays from a rule's
 * stored values, while sendInnerRule and recvInnerRule move a rule held inside another one over a
 * channel and must keep the same record and order.
 */
#include "element/beamintegration/BeamIntegration.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

BeamIntegration::BeamIntegration(int classTag) : MovableObject(classTag) {}

BeamIntegration::~BeamIntegration() = default;

void BeamIntegration::addInteriorLoadDeformations(ElementalLoad *, double, double, double *) {}

// Zero means success with nothing added to the matrix.
int BeamIntegration::addInteriorFlexibility(double, Matrix &) { return 0; }

double BeamIntegration::getTangentDriftI(double, double, double, double, bool) { return 0.0; }

double BeamIntegration::getTangentDriftJ(double, double, double, double, bool) { return 0.0; }

void BeamIntegration::getLocationsDeriv(int numSections, double, double, double *dptsdh) {
    for (int i = 0; i < numSections; i++)
        dptsdh[i] = 0.0;
}

void BeamIntegration::getWeightsDeriv(int numSections, double, double, double *dwtsdh) {
    for (int i = 0; i < numSections; i++)
        dwtsdh[i] = 0.0;
}

int BeamIntegration::addInteriorFlexibilityDeriv(double, Matrix &, double) { return 0; }

// The -1 says that no parameter was recognised, unlike the 0 of the two methods below.
int BeamIntegration::setParameter(const char **, int, Parameter &) { return -1; }

int BeamIntegration::updateParameter(int, Information &) { return 0; }

int BeamIntegration::activateParameter(int) { return 0; }

void BeamIntegration::copyRuleValues(const Vector &values, int numSections, double *out, const char *who,
                                     double extra) {
    const int n = values.Size();
    // A mismatch is reported but copying goes on, so out is filled for every section. With 3
    // values and 5 sections, the last two entries get extra; with fewer sections, the surplus
    // values are left out.
    if (numSections != n)
        errorStream << who << " -- " << numSections << " sections for a rule of " << n << " points\n";
    for (int i = 0; i < numSections; i++)
        out[i] = i < n ? values(i) : extra;
}

int BeamIntegration::sendInnerRule(BeamIntegration &inner, int dbTag, int commitTag, Channel &theChannel,
                                   const char *who) {
    static ID data(2);
    int innerDb = inner.getDbTag();
    // A tag of 0 counts as not yet assigned. The channel may answer 0 as well, in which case the
    // rule keeps its tag.
    if (innerDb == 0) {
        innerDb = theChannel.getDbTag();
        if (innerDb != 0)
            inner.setDbTag(innerDb);
    }
    data(0) = inner.getClassTag();
    data(1) = innerDb;
    // The record goes first because the receiver needs the class tag to create the rule before
    // that rule can read its own data. If the record fails, the rule is not sent.
    if (theChannel.sendID(dbTag, commitTag, data) < 0 || inner.sendSelf(commitTag, theChannel) < 0) {
        errorStream << who << "::sendSelf() - failed to send its inner rule\n";
        return -1;
    }
    return 0;
}

BeamIntegration *BeamIntegration::recvInnerRule(int dbTag, int commitTag, Channel &theChannel,
                                                FEM_ObjectBroker &theBroker, int wrapperClassTag, const char *who) {
    static ID data(2);
    if (theChannel.recvID(dbTag, commitTag, data) < 0) {
        errorStream << who << "::recvSelf() - failed to receive its inner rule\n";
        return nullptr;
    }
    // A record naming the wrapper's own class is refused, so a wrapper cannot be nested directly
    // in its own kind. A negative database tag is refused too.
    BeamIntegration *made = data(0) != wrapperClassTag && data(1) >= 0 ? theBroker.getBeamIntegration(data(0)) : nullptr;
    if (made == nullptr) {
        errorStream << who << "::recvSelf() - the record names no inner rule the broker makes (class tag " << data(0)
                    << ")\n";
        return nullptr;
    }
    // The tag is set before recvSelf so the rule has it when it reads its data. It is also the
    // last use of data, a static buffer that a nested receive through this function would
    // overwrite.
    made->setDbTag(data(1));
    if (made->recvSelf(commitTag, theChannel, theBroker) < 0) {
        delete made;
        errorStream << who << "::recvSelf() - failed to receive its inner rule\n";
        return nullptr;
    }
    // The caller owns the returned rule; on a failed receive it has already been deleted and the
    // caller gets null.
    return made;
}
