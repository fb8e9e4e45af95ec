#ifndef LiquefactionRatio_h
#define LiquefactionRatio_h

#include <memory>

class Channel;
class Domain;
class Element;
class TimeSeries;

// The pore-pressure rules shared by the liquefaction springs. A spring reports (1 - ru) times
// its base spring's force, with ru = 1 - p'/p'c (p' the current mean effective stress of the
// soil, p'c the one found by the first step in stage 1), capped by the family's limit.
// The applied ratio drops below its committed value only on the spring's own reloading line of
// slope (capacity/reference)(1 - Cru); unloading toward zero keeps it.
class LiquefactionRatio {
  public:
    // The family's row: its name in messages, the p-y form of the rules (PyLiq1) or the t-z form
    // (TzLiq1).
    struct Family {
        const char *name;
        bool pyRules;
    };

    // Element form: the two solid elements of the domain around the spring.
    LiquefactionRatio(const Family &family, int solidElem1, int solidElem2, Domain *domain);
    // Series form: p' is the series' factor at the domain's time.
    LiquefactionRatio(const Family &family, Domain *domain, std::shared_ptr<TimeSeries> series, int seriesTag);

    // Sets the capacity and reference displacement of the base spring and the cap of ru, and
    // clears the state.
    void reset(double capacity, double reference, double ruCap);

    // One trial: strain, the base spring's stress (with its dashpot) and tangent, and the class's
    // stage. Returns -1 (after the message) when p' cannot be read.
    int trial(double strain, double ps, double ks, int loadStage);
    void commit();
    void revert();

    // A spring's sendSelf: the series or the elements it reads p' from are the domain's, and a
    // received spring would not find them, so the record is refused with that reason (-1).
    int refuseRecord(Channel &theChannel, int tag) const;

    double getStress() const { return Tstress; }
    double getTangent() const { return Ttangent; }
    double getAppliedRatio() const { return Tru; }
    double getSourceRatio() const { return ru; }

  private:
    bool elementTerm(Element &element, double &term) const;
    bool effectiveStress(double &p) const;
    void sourceTail() const;

    Family family;
    int solidElem1 = 0, solidElem2 = 0;
    Domain *theDomain = nullptr;
    std::shared_ptr<TimeSeries> theSeries;
    int seriesTag = 0;
    bool seriesForm = false;

    double capacity = 0.0, reference = 1.0, ruCap = 0.0;
    double meanConsolStress = 0.0, CmeanConsolStress = 0.0;  // p'c of the trial and of the last commit
    double ru = 0.0, Tru = 0.0, Cru = 0.0;
    double Tstrain = 0.0, Cstrain = 0.0, Tstress = 0.0, Cstress = 0.0;
    double Ttangent = 0.0, maxTangent = 0.0;
    int lastStage = 0, ClastStage = 0;  // the stage of the last trial and of the last commit
};

#endif
