#include "material/uniaxial/soil/LiquefactionRatio.h"

#include <cmath>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/pattern/TimeSeries.h"

LiquefactionRatio::LiquefactionRatio(const Family &f, int e1, int e2, Domain *domain)
    : family(f), solidElem1(e1), solidElem2(e2), theDomain(domain) {}

LiquefactionRatio::LiquefactionRatio(const Family &f, Domain *domain, std::shared_ptr<TimeSeries> series, int tag)
    : family(f), theDomain(domain), theSeries(std::move(series)), seriesTag(tag), seriesForm(true) {}

void LiquefactionRatio::reset(double cap, double ref, double limit) {
    capacity = cap;
    reference = ref;
    ruCap = limit;
    ru = Tru = Cru = 0.0;
    Tstrain = Cstrain = Tstress = Cstress = 0.0;
    lastStage = 0;
    maxTangent = capacity / reference;
    meanConsolStress = -capacity;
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
    for (Element *e : {e1, e2}) {
        const int c = e->getClassTag();
        if (c != 1010 && c != 7005 && c != 7012 && c != 18 && c != 19) {
            errorStream << "Element: " << e->getTag() << " cannot be used to read effective stress for a "
                        << family.name << " material.\n";
            return false;
        }
    }
    // the porous soil materials these elements would carry are not part of this build
    errorStream << "Element: " << solidElem1 << " cannot be used to read effective stress for a " << family.name
                << " material.\n";
    return false;
}

int LiquefactionRatio::trial(double strain, double ps, double ks, int loadStage) {
    const double previousStress = Tstress;
    Tstrain = strain;

    if (lastStage == 0 && loadStage == 1) {
        double p;
        if (!effectiveStress(p))
            return -1;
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
        ru = 1.0 - p / meanConsolStress;
        if (ru > ruCap)
            ru = ruCap;
    } else {
        ru = 0.0;
    }

    const bool moved = Tstrain != Cstrain || previousStress != Cstress;
    if (family.pyRules)
        Tru = moved ? ru : Cru;
    else if (moved)
        Tru = ru;

    if (family.pyRules ? Tru < Cru : ru < Cru) {
        maxTangent = (capacity / reference) * (1.0 - Cru);
        if ((Cstrain > 0.0 && Tstrain < Cstrain && ps > 0.0) || (Cstrain < 0.0 && Tstrain > Cstrain && ps < 0.0))
            Tru = Cru;
        const double rStar = family.pyRules ? Tru : ru;
        const double yEnd = Cstrain + (Cru - rStar) * ps / maxTangent;
        if ((Cstrain > 0.0 && Tstrain > Cstrain && Tstrain < yEnd) ||
            (Cstrain < 0.0 && Tstrain < Cstrain && Tstrain > yEnd))
            Tru = 1.0 - ((Tstrain - Cstrain) * maxTangent + Cstress) / ps;
        if (family.pyRules) {
            if (Tru > Cru)
                Tru = Cru;
            if (Tru < ru)
                Tru = ru;
        }
    }
    Tstress = (1.0 - Tru) * ps;
    Ttangent = (Tru == Cru || Tru == ru) ? (1.0 - Tru) * ks : maxTangent;
    return 0;
}

void LiquefactionRatio::commit() {
    Cstrain = Tstrain;
    Cstress = Tstress;
    Cru = Tru;
}

void LiquefactionRatio::revert() {
    Tstrain = Cstrain;
    Tstress = Cstress;
    Tru = Cru;
}
