#ifndef CyclicModel_h
#define CyclicModel_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

// Tracks the force-deformation history of one plastic hinge and turns it into a stiffness
// degradation factor (1 undamaged, floored at 0.05 when read). Forces and deformations are
// normalised by the values at the first committed yield. A load reversal starts a task, a branch
// from the last committed point towards the peak (or first-yield point) in the direction of
// motion; while it runs, the law of the derived class gives the factor from the branch's secant
// stiffness over the initial one, blended with the resultant factor the owner hands over.
class CyclicModel : public TaggedObject, public MovableObject {
  public:
    CyclicModel(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}
    ~CyclicModel() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    // A fresh model with the same tag and parameters, none of the history.
    virtual CyclicModel *getCopy() = 0;
    virtual double getCurrentFactor();

    // The owner's raw force and deformation at a state update, and whether the hinge yields.
    void setCurrent(double force, double deformation, bool yielding);
    // Computes this step's factor, then takes the owner's resultant factor for the next.
    int commitState(double resultantFactor);
    // The trial point goes back to the committed one (a failed step of the owner).
    void revertToLastCommit();

    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  protected:
    virtual int createFullCycleTask();
    virtual int createHalfCycleTask();
    virtual double getTaskFactor() = 0;

    static double sign(double x) { return x > 0.0 ? 1.0 : -1.0; }
    static bool isBetween(double a, double b, double c) { return (a <= c && c <= b) || (b <= c && c <= a); }
    // |(y2 - y1) / (x2 - x1)| / k_init
    double secantRatio(double x1, double y1, double x2, double y2) const;
    void printLawEnd(TVL_Stream &s);

    double resFactor = 1.0, cycFactor = 1.0, cycFactor_hist = 1.0;
    double f_hist = 0.0, d_hist = 0.0, f_curr = 0.0, d_curr = 0.0;
    double delT_curr = 0.0, delT_hist = 0.0;
    double f_bgn = 0.0, d_bgn = 0.0, f_end = 0.0, d_end = 0.0;
    bool initYieldPos = false, initYieldNeg = false, fullCycleTask = false, yielding = false;
    double initFpos = 0.0, initDpos = 0.0, initFneg = 0.0, initDneg = 0.0;
    double f_norm = 0.0, d_norm = 0.0, k_init = 0.0;
    double fpeakPos = 0.0, fpeakNeg = 0.0, dpeakPos = 0.0, dpeakNeg = 0.0;
    int state_hist = 1, state = 1;

  private:
    void getFactor();
    void setTaskBounds();
    int taskStatus();
};

#endif
