#ifndef LoadPattern_h
#define LoadPattern_h

#include "domain/DomainComponent.h"

class TimeSeries;
class NodalLoad;
class ElementalLoad;
class SP_Constraint;
class NodalLoadIter;
class ElementalLoadIter;
class SP_ConstraintIter;
class SingleDomSP_Iter;
class TaggedObjectStorage;
class GroundMotion;
class Vector;
class Domain;
class TVL_Stream;
class Channel;
class FEM_ObjectBroker;
class Parameter;
class Information;

// A load pattern groups nodal loads, elemental loads and single-point constraints that share
// one time history. At pseudo-time t it applies every load and constraint at the factor
//   lambda(t) = series.getFactor(t)        (frozen at its last value after makeLoadsConstant)
// nodal loads first, then elemental loads, then constraints, each kind in ascending tag order.
// The pattern owns its series and everything added to it.
class LoadPattern : public DomainComponent {
  public:
    explicit LoadPattern(int tag);
    LoadPattern(int tag, int classTag);
    LoadPattern();
    ~LoadPattern() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    void setDomain(Domain *theDomain) override;

    // Takes the series over; the one held so far is deleted.
    virtual void setTimeSeries(TimeSeries *theSeries);

    // Each add takes the object over on success; on refusal (tag in use) the caller keeps it.
    virtual bool addSP_Constraint(SP_Constraint *theSp);
    virtual bool addNodalLoad(NodalLoad *theLoad);
    virtual bool addElementalLoad(ElementalLoad *theLoad);

    // Reset and return the pattern's own iterators (ascending tag order).
    virtual NodalLoadIter &getNodalLoads();
    virtual ElementalLoadIter &getElementalLoads();
    virtual SP_ConstraintIter &getSPs();
    bool hasNodalLoad(int tag);

    virtual void clearAll();
    // Each remove hands the object (domain cleared) back to the caller, or null.
    virtual NodalLoad *removeNodalLoad(int tag);
    virtual ElementalLoad *removeElementalLoad(int tag);
    virtual SP_Constraint *removeSP_Constraint(int tag);

    virtual void applyLoad(double pseudoTime);
    // Adds to the nodes' unbalanced loads the change of this pattern's nodal loads from t to
    // t + dt: each load at the series' factor increment (nothing while the pattern's loads are
    // constant, nor for a load that is constant itself),
    // so that a linear series adds c dt P at every t. Element loads and constraints are left.
    virtual void applyNodalLoadIncrement(double pseudoTime, double increment);
    virtual void makeLoadsConstant();
    virtual void makeLoadsVariable();
    virtual double getLoadFactor();

    // A new pattern with the same tag, factor and variability and its own copy of the series;
    // it holds no loads or constraints.
    virtual LoadPattern *getCopy();

    // Plain patterns take no ground motions (only the multi-support pattern does).
    virtual int addMotion(GroundMotion *theMotion, int tag);  // owned on success (0)
    virtual GroundMotion *getMotion(int tag);
    // 0 when the pattern can drive a transient analysis; -1 after a message headed by who that
    // names what it lacks.
    virtual int checkForTransient(const char *who) { return 0; }

    virtual void applyLoadSensitivity(double pseudoTime);
    virtual const Vector &getLoadParameterList(int gradientNumber);

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // The nodal and element loads and the series carry their own derivatives.
    void auditSensitivity(SensitivityAudit &audit) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

    // Moves whenever the pattern's contents change (a load, constraint or ground motion added
    // or removed): equal stamps mean the same contents.
    int getContentStamp() const { return contentStamp; }

  protected:
    // For a derived pattern whose own contents changed (a ground motion added).
    void contentChanged() { contentStamp++; }

    int isVariable;     // 1: the factor follows the series; 0: frozen
    double loadFactor;  // factor of the last application

  private:
    void createStores();

    TimeSeries *theSeries;
    int contentStamp;
    int lastSentStamp;
    int dbSPs, dbNodalLoads, dbElementalLoads;
    TaggedObjectStorage *theNodalLoads;
    TaggedObjectStorage *theElementalLoads;
    TaggedObjectStorage *theSPs;
    NodalLoadIter *theNodIter;
    ElementalLoadIter *theEleIter;
    SingleDomSP_Iter *theSpIter;
    Vector *parameterList;
    int lastChannel;
};

#endif
