/*
 * Scales the response of a TzSimple1 spring by a pore-pressure ratio. Each trial runs the base
 * spring first and then hands its stress and tangent to liq, from which getStress and getTangent
 * report. Commit and revert move both parts together, so they stay on the same step. The stage
 * passed to liq is a static that the whole class shares.
 */
#include "material/uniaxial/soil/TzLiq1.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/pattern/TimeSeries.h"

namespace {
const LiquefactionRatio::Family tzFamily{"TzLiq1", false};
}

int TzLiq1::loadStage = 0;

TzLiq1::TzLiq1(int tag, int type, double tu, double z5, double dp, int e1, int e2, Domain *domain)
    : TzSimple1(tag, 209, type, tu, z5, dp), solidElem1(e1), solidElem2(e2), liq(tzFamily, e1, e2, domain) {
    // The base constructor could run only its own revertToStart. This call resets liq as well, and
    // the initial tangent has to be read after it.
    revertToStart();
    initialTangent = liq.getTangent();
}

TzLiq1::TzLiq1(int tag, int type, double tu, double z5, double dp, Domain *domain,
               std::shared_ptr<TimeSeries> series, int sTag)
    : TzSimple1(tag, 209, type, tu, z5, dp), seriesTag(sTag), liq(tzFamily, domain, std::move(series), sTag) {
    revertToStart();
    initialTangent = liq.getTangent();
}

int TzLiq1::setTrialStrain(double strain, double rate) {
    if (TzSimple1::setTrialStrain(strain, rate) != 0)
        return -1;
    // The base calls are qualified because the overrides here return values that liq has already
    // scaled.
    return liq.trial(strain, TzSimple1::getStress(), TzSimple1::getTangent(), loadStage);
}

// The scaled stress of the base spring, whose own dashpot term it already holds.
double TzLiq1::getStress() {
    const double s = liq.getStress();
    // With a ratio of 0.4 and tult 100 the force is held just under 60 in either direction.
    const double limit = (1.0 - liq.getAppliedRatio()) * 0.999999999999 * tult;
    if (std::fabs(s) >= limit)
        return (s < 0.0 ? -1.0 : 1.0) * limit;
    return s;
}

double TzLiq1::getDampingTangent() { return (1.0 - liq.getAppliedRatio()) * TzSimple1::getDampingTangent(); }

int TzLiq1::commitState() {
    TzSimple1::commitState();
    liq.commit();
    return 0;
}

int TzLiq1::revertToLastCommit() {
    TzSimple1::revertToLastCommit();
    liq.revert();
    return 0;
}

int TzLiq1::revertToStart() {
    // The base goes first: for type 0 it replaces tult and z50, and the trial below reads its
    // fresh tangent. Since the stage is shared, restarting or building one spring puts every
    // TzLiq1 back to stage 0.
    TzSimple1::revertToStart();
    liq.reset(tult, z50, 0.999);
    loadStage = 0;
    liq.trial(0.0, 0.0, TzSimple1::getTangent(), 0);
    commitState();
    return 0;
}

// The copy constructor carries the trial and committed states over without running revertToStart,
// which would zero them and reset the shared stage.
UniaxialMaterial *TzLiq1::getCopy() { return new TzLiq1(*this); }

int TzLiq1::setParameter(const char **argv, int argc, Parameter &param) {
    // Only the spring with the matching tag registers, yet updateParameter then sets the stage for
    // the whole class.
    if (argc >= 2 && std::strcmp(argv[0], "updateMaterialStage") == 0 && std::atoi(argv[1]) == getTag())
        return param.addTarget(1, this);
    return -1;
}

// A stage other than 0 or 1 is refused and the stage kept.
int TzLiq1::updateParameter(int, Information &info) {
    const int stage = info.getInt();
    if (stage != 0 && stage != 1) {
        errorStream << "WARNING updateMaterialStage for TzLiq1 material must be 0 or 1" << "\n";
        return -1;
    }
    loadStage = stage;
    return 0;
}

void TzLiq1::Print(TVL_Stream &s, int) {
    s << "TzLiq1, tag: " << getTag() << "\n";
    s << "  tzType: " << tzType << "\n";
    s << "  tult: " << tult << "\n";
    s << "  z50: " << z50 << "\n";
    s << "  dashpot: " << dashpot << "\n";
    if (seriesTag != 0 || solidElem1 == 0)
        s << "  Time Series Tag: " << seriesTag << "\n";
    else
        s << "  solidElem1: " << solidElem1 << "\n" << "  solidElem2: " << solidElem2 << "\n";
}

int TzLiq1::sendSelf(int, Channel &theChannel) { return liq.refuseRecord(theChannel, getTag()); }

int TzLiq1::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "TzLiq1::recvSelf() - a TzLiq1 cannot be received: it reads its pore-pressure ratio from the "
                   "elements of its domain\n";
    return -1;
}
