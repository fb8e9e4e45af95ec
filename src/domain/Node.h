#ifndef Node_h
#define Node_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/DomainComponent.h"

class Matrix;
class DOF_Group;
class Information;
class Parameter;
class Renderer;
class TVL_Stream;
class Channel;
class FEM_ObjectBroker;

// A point of the model with a fixed number of degrees of freedom (ndf).
// Motion is kept in three blocks created on first use:
//   displacement [trial | committed | step increment | iteration increment]  (4 ndf)
//   velocity     [trial | committed]                                         (2 ndf)
//   acceleration [trial | committed]                                         (2 ndf)
// with the step increment = trial - committed and the iteration increment = the change made by
// the last trial update. The getters hand out views on the blocks, never copies.
// Storage: the three blocks, the unbalanced load and the holder of the unbalanced load with
// inertia are parts of one zero-filled array of 10 ndf doubles, taken at the first use of any of
// them, and their views are members of the node; a part counts as created from its own first
// use on. So the state that every step reads and writes lies in a few cache lines per node.
// The class is final and its motion getters are inline: every element and analysis loop reads
// them through Node pointers, and so reads them without a call.
class Node final : public DomainComponent {
  public:
    Node(int tag, int ndf, double crd1);
    Node(int tag, int ndf, double crd1, double crd2);
    Node(int tag, int ndf, double crd1, double crd2, double crd3);
    explicit Node(int classTag);  // empty node for the object broker
    ~Node() override;

    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    // dofs and the analysis side
    virtual int getDofCount() const { return numberDOF; }
    virtual void setDofGroup(DOF_Group *theDOF_Grp) { theDOF_GroupPtr = theDOF_Grp; }
    virtual DOF_Group *getDofGroup() { return theDOF_GroupPtr; }
    virtual const Vector &getCoordinates();

    // committed and trial motion (each block is created, zero, at its first use)
    virtual const Vector &getDisp() { return dispView(COMMIT_DISP); }
    virtual const Vector &getVel() { return velView(COMMIT_VEL); }
    virtual const Vector &getAccel() { return accelView(COMMIT_ACCEL); }
    virtual const Vector &getStepDispIncrement() { return dispView(INCR_DISP); }
    virtual const Vector &getIterationDispIncrement() { return dispView(INCR_DELTA_DISP); }
    virtual const Vector &getTrialDisp() { return dispView(TRIAL_DISP); }
    virtual const Vector &getTrialVel() { return velView(TRIAL_VEL); }
    virtual const Vector &getTrialAccel() { return accelView(TRIAL_ACCEL); }

    // The trial displacement, velocity and acceleration entries (ndf each), or null before the block's first
    // use: element updates that read them entry by entry take them without the view.
    const double *trialDispEntries() const { return disp; }
    const double *trialVelEntries() const { return vel; }
    const double *trialAccelEntries() const { return accel; }

    virtual int setTrialDisp(const Vector &newTrialDisp);
    virtual int setTrialDisp(double value, int dof);
    virtual int setTrialVel(const Vector &newTrialVel);
    virtual int setTrialAccel(const Vector &newTrialAccel);
    virtual int incrTrialDisp(const Vector &incrDispl);
    virtual int incrTrialVel(const Vector &incrVel);
    virtual int incrTrialAccel(const Vector &incrAccel);

    // The analysis side's write-back of a solution vector x: trial entry i takes x(eqn(i)) where
    // eqn(i) is an equation of x (0 <= eqn(i) < size of x) and keeps its value elsewhere; for the
    // displacement the step and iteration increments follow as in setTrialDisp. The same as
    // setTrialDisp (Vel, Accel) with the merged vector, without forming it. Inline: they run once
    // per node and solution over the whole model.
    void mergeTrialDisp(const Vector &x, const ID &eqn) {
        if (disp == nullptr) createDisp();
        const int n = numberDOF, numEqn = x.Size(), m = mappedCount(eqn);
        double *__restrict d = disp;
        for (int i = 0; i < m; i++) {
            const int loc = eqn(i);
            const double value = loc >= 0 && loc < numEqn ? x(loc) : d[i];
            d[2 * n + i] = value - d[n + i];
            d[3 * n + i] = value - d[i];
            d[i] = value;
        }
        if (m < n) keepTrialDisp(m);
    }
    void mergeTrialVel(const Vector &x, const ID &eqn) {
        if (vel == nullptr) createVel();
        mergeTrial(vel, x, eqn);
    }
    void mergeTrialAccel(const Vector &x, const ID &eqn) {
        if (accel == nullptr) createAccel();
        mergeTrial(accel, x, eqn);
    }
    // mergeTrialVel and mergeTrialAccel in one loop (the two vectors have the same equations).
    void mergeTrialVelAccel(const Vector &udot, const Vector &udotdot, const ID &eqn) {
        const int n = udot.Size();  // one DOF, the common case: no loop set-up
        if (eqn.Size() == 1 && udotdot.Size() == n &&
            mergeOneDOFTrialVelAccel(n > 0 ? &udot(0) : nullptr, n > 0 ? &udotdot(0) : nullptr, n, eqn(0)))
            return;
        mergeTrialVelAccelAnyDOF(udot, udotdot, eqn);
    }
    // The one-DOF write-backs for a caller that settled once per pass that the vectors it took the
    // entries of (numEqn each) have the same size: the DOF's trial velocity and acceleration take
    // entry loc when loc is an equation, as in mergeTrialVelAccel. False, with nothing written,
    // when the node is not of one DOF with its motion blocks in place (take the general merge).
    bool mergeOneDOFTrialVelAccel(const double *udot, const double *udotdot, int numEqn, int loc) {
        if (!oneDOFMotion) return false;
        double *__restrict s = theStorage;  // one DOF: vel at 4, accel at 6
        if (loc >= 0 && loc < numEqn) {
            s[4] = udot[loc];
            s[6] = udotdot[loc];
        }
        return true;
    }
    // The same for the three, as in mergeTrialResponse.
    bool mergeOneDOFTrialResponse(const double *u, const double *udot, const double *udotdot, int numEqn,
                                  int loc) {
        if (!oneDOFMotion) return false;
        double *__restrict s = theStorage;  // one DOF: disp at 0 (trial, committed, increments), vel 4, accel 6
        if (loc >= 0 && loc < numEqn) {
            const double value = u[loc];
            s[2] = value - s[1];
            s[3] = value - s[0];
            s[0] = value;
            s[4] = udot[loc];
            s[6] = udotdot[loc];
        } else {
            const double value = s[0];
            s[2] = value - s[1];
            s[3] = value - value;
        }
        return true;
    }
    // The three in one loop.
    void mergeTrialResponse(const Vector &u, const Vector &udot, const Vector &udotdot, const ID &eqn) {
        const int n = u.Size();  // one DOF, the common case: no loop set-up
        if (eqn.Size() == 1 && udot.Size() == n && udotdot.Size() == n &&
            mergeOneDOFTrialResponse(n > 0 ? &u(0) : nullptr, n > 0 ? &udot(0) : nullptr,
                                     n > 0 ? &udotdot(0) : nullptr, n, eqn(0)))
            return;
        mergeTrialResponseAnyDOF(u, udot, udotdot, eqn);
    }

    // unbalanced load
    virtual void clearUnbalancedLoad() {
        if (!hasUnbalLoad) return;
        if (numberDOF == 1) {
            theStorage[8] = 0.0;  // the common case, without a call of memset
            return;
        }
        double *__restrict P = theStorage + 8 * numberDOF;
        for (int i = 0; i < numberDOF; i++) P[i] = 0.0;
    }
    virtual int addunbalLoad(const Vector &load, double fact = 1.0);
    virtual int addInertiaLoadToUnbalance(const Vector &accelG, double fact = 1.0);
    virtual const Vector &getunbalLoad() {
        if (!hasUnbalLoad) createUnbalLoad();
        return views[UNBAL_LOAD];
    }
    // P - M a - alphaM M v (trial acceleration and velocity). A node of one DOF whose parts all
    // exist, the common case of every step, is served inline.
    virtual const Vector &getunbalLoadWithInertia() {
        if (oneDOFInertia) {
            oneDOFUnbalLoadWithInertia();
            return views[UNBAL_LOAD_INERTIA];
        }
        return formUnbalLoadWithInertia();
    }
    // The one entry of getunbalLoadWithInertia for a node of one DOF (numberDOF 1), kept in its
    // holder as there; the same arithmetic.
    double unbalLoadWithInertiaOfOneDOF() {
        if (oneDOFInertia) return oneDOFUnbalLoadWithInertia();
        return formUnbalLoadWithInertia()(0);
    }

    // committed = trial; the step and iteration increments start again from zero
    virtual int commitState() {
        const int n = numberDOF;
        if (oneDOFMotion) {
            double *__restrict s = theStorage;  // the common case, without the loops' set-up
            s[1] = s[0];
            s[2] = 0.0;
            s[3] = 0.0;
            s[5] = s[4];
            s[7] = s[6];
            return 0;
        }
        if (disp != nullptr) {
            double *__restrict d = disp;
            for (int i = 0; i < n; i++) {
                d[n + i] = d[i];
                d[2 * n + i] = 0.0;
                d[3 * n + i] = 0.0;
            }
        }
        if (vel != nullptr) {
            double *__restrict v = vel;
            for (int i = 0; i < n; i++) v[n + i] = v[i];
        }
        if (accel != nullptr) {
            double *__restrict a = accel;
            for (int i = 0; i < n; i++) a[n + i] = a[i];
        }
        return 0;
    }
    virtual int revertToLastCommit();
    virtual int revertToStart();

    // mass, ground-excitation influence and damping
    virtual const Matrix &getMass();
    virtual int setMass(const Matrix &theMass);
    virtual int setNumColR(int numCol);
    virtual int setR(int row, int col, double value);
    virtual const Vector &getRV(const Vector &V);
    // The entries getRV(V) gives for one excitation (V of size 1) on a node of n DOFs whose
    // influence matrix has one column: rv[i] = 0 + V(0) R(i, 0), with no holder written. False, and
    // nothing written, for any other node or V (the caller then asks getRV).
    bool singleExcitationRV(const Vector &V, int n, double *rv) const {
        if (R == nullptr || V.Size() != 1 || R->noCols() != 1 || R->noRows() != n)
            return false;
        const double v0 = V(0);
        const double *r = &(*R)(0, 0);
        for (int i = 0; i < n; i++)
            rv[i] = 0.0 + v0 * r[i];
        return true;
    }
    virtual int setRayleighDampingFactor(double alphaM);
    virtual const Matrix &getDampMatrix();

    // eigenvectors
    virtual int setNumEigenvectors(int numVectorsToStore);
    virtual int setEigenvectors(int mode, const Vector &eigenVector);
    virtual const Matrix &getEigenvectors();  // check hasEigenvectors first
    virtual const Matrix &getDampSensitivity();

    // reactions and responses
    virtual const Vector &getReaction();
    virtual int addReactionForce(const Vector &force, double factor);
    virtual int resetReaction(int flag);
    virtual const Vector *getResponse(int responseType);

    // channel record and parameters
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // Masses (codes 1-3, 7, 8) and coordinates (4-6) are differentiated; a coordinate only when
    // every element on the node differentiates by the motion of its nodes.
    bool givesSensitivity(int parameterID) override;
    void auditSensitivity(SensitivityAudit &audit) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

    // True once eigenvectors are stored (getEigenvectors must not be asked before).
    bool hasEigenvectors() const { return theEigenvectors != nullptr; }
    bool hasMass() const { return mass != nullptr; }

    // sensitivity storage (gradIndex from 0, dof from 1)
    int saveDispSensitivity(const Vector &v, int gradIndex, int numGrads);
    int saveVelSensitivity(const Vector &vdot, int gradIndex, int numGrads);
    int saveAccelSensitivity(const Vector &vdot, int gradIndex, int numGrads);
    double getDispSensitivity(int dof, int gradIndex);
    double getVelSensitivity(int dof, int gradIndex);
    double getAccelSensitivity(int dof, int gradIndex);
    Matrix getMassSensitivity();
    int getCoordinateSensitivity();
    int addInertiaLoadSensitivity(const Vector &accelG, double fact, bool useMass);

  private:
    // The member views on the storage array, the most used first.
    enum { TRIAL_DISP, TRIAL_VEL, TRIAL_ACCEL, UNBAL_LOAD, UNBAL_LOAD_INERTIA, COMMIT_DISP, COMMIT_VEL,
           COMMIT_ACCEL, INCR_DISP, INCR_DELTA_DISP, NUM_VIEWS };

    int createDisp();
    int createVel();
    int createAccel();
    void createUnbalLoad();
    double *storage();
    void lookupScratchMatrix();
    Vector &unbalLoadHolder();
    const Vector &formUnbalLoadWithInertia();
    // The entries of eqn that can name an equation: at most ndf.
    int mappedCount(const ID &eqn) const { return eqn.Size() < numberDOF ? eqn.Size() : numberDOF; }
    // trial(i) = x(eqn(i)) for the entries of eqn that are equations of x
    void mergeTrial(double *__restrict trial, const Vector &x, const ID &eqn) const {
        const int numEqn = x.Size(), m = mappedCount(eqn);
        for (int i = 0; i < m; i++) {
            const int loc = eqn(i);
            if (loc >= 0 && loc < numEqn) trial[i] = x(loc);
        }
    }
    // The displacement entries from 'from' on, which no equation names, keep their trial value;
    // the increments follow as for a merged entry.
    void keepTrialDisp(int from);
    // The write-backs one after the other, for the first use of a block, vectors of different
    // sizes or an eqn that does not cover the DOFs.
    void mergeTrialVelAccelSeparately(const Vector &udot, const Vector &udotdot, const ID &eqn);
    // The loops of the two write-backs for any DOF count (out of line, so that the inline one-DOF
    // paths need no frame of their own).
    void mergeTrialVelAccelAnyDOF(const Vector &udot, const Vector &udotdot, const ID &eqn);
    void mergeTrialResponseAnyDOF(const Vector &u, const Vector &udot, const Vector &udotdot, const ID &eqn);
    void mergeTrialResponseSeparately(const Vector &u, const Vector &udot, const Vector &udotdot, const ID &eqn);
    const Vector &dispView(int view) {
        if (disp == nullptr) createDisp();
        return views[view];
    }
    const Vector &velView(int view) {
        if (vel == nullptr) createVel();
        return views[view];
    }
    const Vector &accelView(int view) {
        if (accel == nullptr) createAccel();
        return views[view];
    }

    // P - M a - alphaM M v of a node of one DOF with all its parts (oneDOFInertia), into its holder:
    // storage entries 8 (P), 6 (trial acceleration), 4 (trial velocity) and 9 (the holder).
    double oneDOFUnbalLoadWithInertia() {
        double *__restrict s = theStorage;
        const double m = massEntry0;
        double h = s[8] - s[6] * m;
        if (massDamped) h += (negAlphaM * s[4]) * m;
        s[9] = h;
        return h;
    }
    void setMassDamping(double alpham) {
        alphaM = alpham;
        negAlphaM = -alpham;
        massDamped = negAlphaM != 0.0;
    }

    // The paths of a node of one DOF test one flag: oneDOFMotion while its displacement, velocity
    // and acceleration blocks exist, oneDOFInertia while its mass and both unbalanced loads do too.
    // noteParts() sets them again whenever a part is created.
    void noteParts() {
        oneDOFMotion = numberDOF == 1 && disp != nullptr && vel != nullptr && accel != nullptr;
        oneDOFInertia = oneDOFMotion && mass != nullptr && hasUnbalLoad && hasUnbalLoadWithInertia;
    }

    // the state of every step first, so that it shares the node's first cache lines
    int numberDOF;
    bool hasUnbalLoad, hasUnbalLoadWithInertia;
    bool oneDOFMotion = false, oneDOFInertia = false;
    bool massDamped = false;  // -alphaM != 0: the unbalance with inertia takes the damping term
    double *disp, *vel, *accel;  // the blocks inside the storage array, null until created
    Matrix *mass;
    double massEntry0;  // mass(0, 0) of a node of one DOF, kept with the state of every step
    double alphaM;
    double negAlphaM = -0.0;  // -alphaM, as the damping term takes it
    double *theStorage;  // 10 ndf doubles, null until first use
    Vector views[NUM_VIEWS];

    DOF_Group *theDOF_GroupPtr;
    Vector *Crd;
    int dbTag1, dbTag2, dbTag3, dbTag4;
    Matrix *R;
    Matrix *theEigenvectors;
    Matrix *dispSensitivity, *velSensitivity, *accSensitivity;
    int parameterID;
    int index;
    Vector *reaction;

    // class-wide scratch matrices, one ndf x ndf per distinct ndf
    static Matrix **theMatrices;
    static int numMatrices;
};

#endif
