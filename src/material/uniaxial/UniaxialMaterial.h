#ifndef UniaxialMaterial_h
#define UniaxialMaterial_h

#include "material/Material.h"

// One-dimensional stress-strain law. Elements, sections, fibers and the combining materials
// drive it with a trial strain (and strain rate), read back stress and tangents, and commit or
// revert its state. State operations return 0 for success and a negative number for failure.
//
// Response ids of setResponse/getResponse: 1 stress, 2 tangent, 3 strain, 4 (stress, strain),
// 5 (stress, strain, tangent), 10000 + g stress sensitivity, 20000 + g strain sensitivity.
class UniaxialMaterial : public Material {
  public:
    UniaxialMaterial(int tag, int classTag) : Material(tag, classTag) {}
    ~UniaxialMaterial() override = default;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    virtual int setTrialStrain(double strain, double strainRate = 0.0) = 0;
    // Trial strain with stress and tangent handed back together; on failure the outputs are
    // left as they were.
    virtual int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0);
    // Trial strains of a group of materials of this object's own class, the fibers of a section:
    // group[i] takes strain[i] and hands back stress[i] and tangent[i]. Every entry of group must have
    // exactly the dynamic type of this object, so that a class can override this to reach its own
    // update without a virtual call per material. Returns the sum of the setTrial results.
    virtual int setTrialGroup(UniaxialMaterial *const *group, int n, const double *strain, double *stress,
                              double *tangent);
    // commitState of every material of such a group; the sum of the results.
    virtual int commitGroup(UniaxialMaterial *const *group, int n);
    // The sensitivity passes over such a group: out[i] = group[i]->getStressSensitivity(g, true),
    // and group[i]->commitSensitivity(strainGradient[i], g, numGrads) (the sum of the results).
    virtual void getStressSensitivityGroup(UniaxialMaterial *const *group, int n, int gradIndex, double *out);
    virtual int commitSensitivityGroup(UniaxialMaterial *const *group, int n, const double *strainGradient,
                                       int gradIndex, int numGrads);
    virtual double getStrain() = 0;
    virtual double getStrainRate() { return 0.0; }
    virtual double getStress() = 0;
    virtual double getTangent() = 0;
    virtual double getInitialTangent() = 0;
    virtual double getDampingTangent() { return 0.0; }  // stress per unit strain rate
    virtual double getSecant();                          // stress/strain, the tangent at zero strain
    virtual double reservedQuery() { return 0.0; }
    // The largest committed index of the damage models that drive this law; false for a law
    // without damage models.
    virtual bool getDamageIndex(double &index) { return false; }

    virtual int commitState() = 0;
    // False for a law whose commitState does nothing (it keeps no committed state).
    virtual bool keepsCommittedState() const { return true; }
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    // A new heap object of the same class and tag, owned by the caller.
    virtual UniaxialMaterial *getCopy(void *) { return getCopy(); }
    virtual UniaxialMaterial *getCopy() = 0;

    virtual double getStressSensitivity(int gradNumber, bool conditional) { return 0.0; }
    virtual double getStrainSensitivity(int gradNumber) { return 0.0; }
    virtual double getInitialTangentSensitivity(int gradNumber) { return 0.0; }
    virtual double getAuxSensitivityA(int gradNumber) { return 0.0; }
    virtual double getAuxSensitivityB(int gradNumber) { return 0.0; }
    virtual int commitSensitivity(double strainGradient, int gradNumber, int numGrads) { return -1; }
};

#endif
