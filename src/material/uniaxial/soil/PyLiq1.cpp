/*
 * Scales a p-y spring by the pore-pressure ratio of the surrounding soil. A trial first moves the
 * base spring, then hands its stress and tangent to liq, which forms the reduced stress and
 * tangent for the current stage. Commit, revert and restart act on the base spring and on liq
 * together, so that both describe the same step. The stage is shared by all objects of the class
 * and is changed through the parameter calls.
 */
#include "material/uniaxial/soil/PyLiq1.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/pattern/TimeSeries.h"

namespace {
const LiquefactionRatio::Family pyFamily{"PyLiq1", true};
}

int PyLiq1::loadStage = 0;

PyLiq1::PyLiq1(int tag, int type, double pu, double y5, double dr, double dp, double pr, int e1, int e2,
               Domain *domain)
    : PySimple1(tag, 208, type, pu, y5, dr, dp), pRes(pr), solidElem1(e1), solidElem2(e2),
      liq(pyFamily, e1, e2, domain) {
    // Gives liq its capacity and a first tangent, so it has to come before initialTangent replaces
    // the value taken by the base constructor.
    revertToStart();
    initialTangent = liq.getTangent();
}

PyLiq1::PyLiq1(int tag, int type, double pu, double y5, double dr, double dp, double pr, Domain *domain,
               std::shared_ptr<TimeSeries> series, int sTag)
    : PySimple1(tag, 208, type, pu, y5, dr, dp), pRes(pr), seriesTag(sTag),
      liq(pyFamily, domain, std::move(series), sTag) {
    revertToStart();
    initialTangent = liq.getTangent();
}

int PyLiq1::setTrialStrain(double strain, double rate) {
    // A refused base trial returns before liq is touched, so the ratio keeps matching the unmoved
    // spring.
    if (PySimple1::setTrialStrain(strain, rate) != 0)
        return -1;
    return liq.trial(strain, PySimple1::getStress(), PySimple1::getTangent(), loadStage);
}

// The scaled stress of the base spring, whose own dashpot term it already holds.
double PyLiq1::getStress() {
    const double s = liq.getStress();
    // The capacity shrinks with the applied ratio: with pult 100 and a ratio of 0.4 the stress
    // stays just under 60.
    const double limit = (1.0 - liq.getAppliedRatio()) * 0.999999999999 * pult;
    if (std::fabs(s) >= limit)
        return (s < 0.0 ? -1.0 : 1.0) * limit;
    return s;
}

double PyLiq1::getDampingTangent() { return (1.0 - liq.getAppliedRatio()) * PySimple1::getDampingTangent(); }

int PyLiq1::commitState() {
    PySimple1::commitState();
    liq.commit();
    return 0;
}

int PyLiq1::revertToLastCommit() {
    PySimple1::revertToLastCommit();
    liq.revert();
    return 0;
}

int PyLiq1::revertToStart() {
    // Has to run before liq.reset, since it can replace pult and y50 and its virtual commitState
    // call also commits liq.
    PySimple1::revertToStart();
    if (pRes <= 0.0)
        pRes = 0.01 * pult;
    if (pRes > pult)
        pRes = pult;
    // After the two bounds above the cap lies between 0 and 0.99: pult 50 with pRes 5 gives 0.9,
    // and pRes 0 becomes 0.5 and gives 0.99.
    liq.reset(pult, y50, 1.0 - pRes / pult);
    loadStage = 0;
    liq.trial(0.0, 0.0, PySimple1::getTangent(), 0);
    commitState();
    return 0;
}

UniaxialMaterial *PyLiq1::getCopy() {
    auto *copy = new PyLiq1(*this);
    return copy;
}

int PyLiq1::setParameter(const char **argv, int argc, Parameter &param) {
    // The tag picks the spring that answers, but the stage it then sets is the static one, read by
    // all PyLiq1 springs.
    if (argc >= 2 && std::strcmp(argv[0], "updateMaterialStage") == 0 && std::atoi(argv[1]) == getTag())
        return param.addTarget(1, this);
    return -1;
}

// A stage other than 0 or 1 is refused and the stage kept.
int PyLiq1::updateParameter(int, Information &info) {
    const int stage = info.getInt();
    if (stage != 0 && stage != 1) {
        errorStream << "WARNING updateMaterialStage for PyLiq1 material must be 0 or 1" << "\n";
        return -1;
    }
    loadStage = stage;
    return 0;
}

void PyLiq1::Print(TVL_Stream &s, int) {
    s << "PyLiq1, tag: " << getTag() << "\n";
    s << "  soilType: " << soilType << "\n";
    s << "  pult: " << pult << "\n";
    s << "  y50: " << y50 << "\n";
    s << "  drag: " << drag << "\n";
    s << "  pResidual: " << pRes << "\n";
    s << "  dashpot: " << dashpot << "\n";
    if (seriesTag != 0 || solidElem1 == 0)
        s << "  Time Series Tag: " << seriesTag << "\n";
    else
        s << "  solidElem1: " << solidElem1 << "\n" << "  solidElem2: " << solidElem2 << "\n";
}

int PyLiq1::sendSelf(int, Channel &theChannel) { return liq.refuseRecord(theChannel, getTag()); }

int PyLiq1::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "PyLiq1::recvSelf() - a PyLiq1 cannot be received: it reads its pore-pressure ratio from the "
                   "elements of its domain\n";
    return -1;
}
