/*
 * Reduces a spring's force and stiffness by 1 - ru, where ru follows the loss of mean effective
 * stress since consolidation. The stress comes from a time series or from two solid elements,
 * through effectiveStress and elementTerm. After reset, each iteration calls trial with the
 * unreduced force ps and stiffness ks, and commit or revert then closes the step. When ru falls
 * again, the force regains its strength along a line of limited stiffness instead of jumping.
 */
#include "material/uniaxial/soil/LiquefactionRatio.h"

#include <cmath>
#include <string>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/pattern/TimeSeries.h"
#include "element/solid/FourNodeQuad.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "element/up/NineFourNodeQuadUP.h"
#include "material/nd/NDMaterial.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"

LiquefactionRatio::LiquefactionRatio(const Family &f, int e1, int e2, Domain *domain)
    : family(f), solidElem1(e1), solidElem2(e2), theDomain(domain) {}

LiquefactionRatio::LiquefactionRatio(const Family &f, Domain *domain, std::shared_ptr<TimeSeries> series, int tag)
    : family(f), theDomain(domain), theSeries(std::move(series)), seriesTag(tag), seriesForm(true) {}

int LiquefactionRatio::refuseRecord(Channel &theChannel, int tag) const {
    // A zero first element tag is also reported as a series source, since there is no element pair
    // to name.
    const std::string reason = seriesTag != 0 || solidElem1 == 0
                                   ? "it reads its pore-pressure ratio from timeSeries " + std::to_string(seriesTag) +
                                         ", which its record does not carry"
                                   : "it reads its pore-pressure ratio from elements " + std::to_string(solidElem1) +
                                         " and " + std::to_string(solidElem2) + ", which a received spring does not find";
    return theChannel.refuseRecord("uniaxialMaterial", tag, family.name, reason.c_str());
}

void LiquefactionRatio::reset(double cap, double ref, double limit) {
    capacity = cap;
    reference = ref;
    ruCap = limit;
    ru = Tru = Cru = 0.0;
    Tstrain = Cstrain = Tstress = Cstress = 0.0;
    lastStage = ClastStage = 0;
    maxTangent = capacity / reference;
    // A nonzero capacity gives the ratio in trial a usable divisor before the first stage 1 step
    // replaces it.
    meanConsolStress = CmeanConsolStress = -capacity;
}

void LiquefactionRatio::sourceTail() const {
    if (seriesForm)
        errorStream << "Effective Stress file seriesTag: " << seriesTag << "\n";
    else
        errorStream << "Adjacent solidElems: " << solidElem1 << ", " << solidElem2 << "\n";
}

// The mean effective stress of the spring's source.
bool LiquefactionRatio::effectiveStress(double &p) const {
    if (seriesForm) {
        if (!theSeries || theDomain == nullptr) {
            errorStream << "WARNING no effective-stress series to read\n" << family.name << ": \n";
            sourceTail();
            return false;
        }
        p = theSeries->getFactor(theDomain->getCurrentTime());
        return true;
    }
    // Without a domain the stress equals its own reference, so trial arrives at ru = 0.
    if (theDomain == nullptr) {
        p = meanConsolStress;
        return true;
    }
    Element *e1 = theDomain->getElement(solidElem1);
    Element *e2 = theDomain->getElement(solidElem2);
    if (e1 == nullptr || e2 == nullptr) {
        errorStream << "WARNING solid element not found in getEffectiveStress\n" << family.name << ": \n";
        sourceTail();
        return false;
    }
    // Both tags are checked before either element is read: elementTerm casts by tag and its
    // default case takes whatever is left as SSPquadUP.
    for (Element *e : {e1, e2}) {
        const int c = e->getClassTag();
        if (c != 1010 && c != 7005 && c != 7012 && c != 18 && c != 19) {
            errorStream << "Element: " << e->getTag() << " cannot be used to read effective stress for a "
                        << family.name << " material.\n";
            return false;
        }
    }
    double sum = 0.0;
    for (Element *e : {e1, e2}) {
        double term;
        if (!elementTerm(*e, term))
            return false;
        sum += term;
    }
    p = sum;
    return true;
}

namespace {
template <class E>
NDMaterial *pointMaterial(Element &e, int i, int &count) {
    // The unchecked cast is valid only because the caller chose E from the class tag.
    auto &el = static_cast<E &>(e);
    count = el.getNumMaterials();
    return el.getMaterial(i);
}
}  // namespace

// One element's share of p': half its average over its integration points of
// 2/3 s(0) + 1/3 s(1) (less the excess pore pressure for the drained-fluid form carried by the
// pure-solid elements), so the two elements' shares add up to the mean of their averages.
bool LiquefactionRatio::elementTerm(Element &e, double &term) const {
    const int c = e.getClassTag();
    const bool fluidForm = c == 1010 || c == 18;
    term = 0.0;
    // Starting at 1 lets the first pass run; that pass then sets the real number of points.
    int count = 1;
    for (int i = 0; i < count; ++i) {
        NDMaterial *m = nullptr;
        switch (c) {
        case 1010: m = pointMaterial<FourNodeQuad>(e, i, count); break;
        case 7005: m = pointMaterial<FourNodeQuadUP>(e, i, count); break;
        case 7012: m = pointMaterial<NineFourNodeQuadUP>(e, i, count); break;
        case 18: m = pointMaterial<SSPquad>(e, i, count); break;
        default: m = pointMaterial<SSPquadUP>(e, i, count); break;
        }
        if (m == nullptr) {
            errorStream << "Material: 0 cannot be used to read effective stress for a " << family.name
                        << " material.\n";
            return false;
        }
        // the coupled elements also take a wrapped multi-yield soil; the fluid form must be direct
        int mc = m->getClassTag();
        // A wrapper is judged by the material inside it, while the stress is still read through
        // the wrapper.
        if (!fluidForm && mc == 14011)
            mc = static_cast<InitialStateAnalysisWrapper *>(m)->getMainClassTag();
        const bool accepted = fluidForm ? mc == 100 : (mc == 101 || mc == 103);
        if (!accepted) {
            errorStream << "Material: " << m->getTag() << " cannot be used to read effective stress for a "
                        << family.name << " material.\n";
            return false;
        }
        const Vector &st = m->getStress();
        double v = 2.0 / 3.0 * st(0) + 1.0 / 3.0 * st(1);
        // The cast relies on the test above, which for the fluid form admits nothing but tag 100.
        if (fluidForm)
            v -= static_cast<FluidSolidPorousMaterial *>(m)->getTrialExcessPressure();
        term += v;
    }
    // Averages of -70 and -50 yield shares of -35 and -25, and the caller's sum is their mean,
    // -60.
    term /= 2.0 * count;
    return true;
}

int LiquefactionRatio::trial(double strain, double ps, double ks, int loadStage) {
    // Saved before this trial overwrites it, because the movement test below compares the
    // preceding trial's stress with the committed one.
    const double previousStress = Tstress;
    Tstrain = strain;

    // p'c is found by the first step in stage 1: every trial of that step reads it again, and commit
    // keeps the last
    meanConsolStress = CmeanConsolStress;
    if (ClastStage == 0 && loadStage == 1) {
        double p;
        if (!effectiveStress(p))
            return -1;
        // This value becomes the divisor of the ratio below, so the step is refused.
        if (p == 0.0) {
            errorStream << "WARNING meanConsolStress is 0 in solid elements, ru will divide by zero" << family.name
                        << ": \n";
            sourceTail();
            return -1;
        }
        meanConsolStress = p;
    }
    lastStage = loadStage;

    if (loadStage == 1) {
        double p;
        if (!effectiveStress(p))
            return -1;
        // A consolidation stress of -100 that has dropped to -40 gives ru = 0.6.
        ru = 1.0 - p / meanConsolStress;
        if (ru > ruCap)
            ru = ruCap;
    } else {
        ru = 0.0;
    }

    // After a commit or revert the stresses agree, so a first trial at unchanged strain counts as
    // not moved. The pyRules family then holds the committed ratio, the other keeps the current
    // Tru.
    const bool moved = Tstrain != Cstrain || previousStress != Cstress;
    if (family.pyRules)
        Tru = moved ? ru : Cru;
    else if (moved)
        Tru = ru;

    if (family.pyRules ? Tru < Cru : ru < Cru) {
        // Recovery of strength: the regain path uses the initial stiffness reduced by the
        // committed ratio.
        maxTangent = (capacity / reference) * (1.0 - Cru);
        // While the spring unloads towards zero strain the committed ratio is held, so no strength
        // returns in that phase.
        if ((Cstrain > 0.0 && Tstrain < Cstrain && ps > 0.0) || (Cstrain < 0.0 && Tstrain > Cstrain && ps < 0.0))
            Tru = Cru;
        const double rStar = family.pyRules ? Tru : ru;
        // End of the regain line, where it meets the curve for the new ratio. With Cru 0.6, new
        // ratio 0.4, ps 50 and an initial stiffness of 1000, the slope is 400, the gain 10 and the
        // length 0.025.
        const double yEnd = Cstrain + (Cru - rStar) * ps / maxTangent;
        if ((Cstrain > 0.0 && Tstrain > Cstrain && Tstrain < yEnd) ||
            (Cstrain < 0.0 && Tstrain < Cstrain && Tstrain > yEnd))
            Tru = 1.0 - ((Tstrain - Cstrain) * maxTangent + Cstress) / ps;
        // Keeps the solved ratio between the new and the committed one.
        if (family.pyRules) {
            if (Tru > Cru)
                Tru = Cru;
            if (Tru < ru)
                Tru = ru;
        }
    }
    Tstress = (1.0 - Tru) * ps;
    // Exact comparison is intended: Tru equals one of the two ratios when it was assigned from it,
    // and otherwise the point lies on the regain line, whose slope is maxTangent.
    Ttangent = (Tru == Cru || Tru == ru) ? (1.0 - Tru) * ks : maxTangent;
    return 0;
}

void LiquefactionRatio::commit() {
    Cstrain = Tstrain;
    Cstress = Tstress;
    Cru = Tru;
    // Committing the stage ends the search for the consolidation stress, which trial repeats while
    // the committed stage is 0.
    ClastStage = lastStage;
    CmeanConsolStress = meanConsolStress;
}

void LiquefactionRatio::revert() {
    Tstrain = Cstrain;
    Tstress = Cstress;
    Tru = Cru;
    lastStage = ClastStage;
    // Discards a consolidation stress found in the abandoned step; the next trial looks it up
    // again.
    meanConsolStress = CmeanConsolStress;
}
