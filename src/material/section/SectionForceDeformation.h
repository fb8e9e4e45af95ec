#ifndef SectionForceDeformation_h
#define SectionForceDeformation_h

#include <cstdint>

#include "material/Material.h"

class Vector;
class Matrix;
class ID;
class Information;
class Response;
class TVL_Stream;

// Section response codes: entry i of getType() names component i of both the deformation and the
// resultant vector.
enum SectionResponseCode {
    SECTION_RESPONSE_MZ = 1,  // moment about z / curvature about z
    SECTION_RESPONSE_P = 2,   // axial force / axial strain
    SECTION_RESPONSE_VY = 3,  // shear along y / shear strain along y
    SECTION_RESPONSE_MY = 4,  // moment about y / curvature about y
    SECTION_RESPONSE_VZ = 5,  // shear along z / shear strain along z
    SECTION_RESPONSE_T = 6    // torque / rate of twist
};

// Abstract cross-section model: a vector of generalized section deformations e (length getOrder())
// maps to stress resultants s(e) and the tangent ks = ds/de. Elements hold copies (getCopy) of a
// prototype and drive them through trial / commit / revert. The base supplies the flexibility
// f = ks^-1, the "SectionOutput" recorder responses and zero sensitivity defaults.
class SectionForceDeformation : public Material {
  public:
    SectionForceDeformation(int tag, int classTag);
    ~SectionForceDeformation() override;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    int getResponseSensitivity(int responseID, int gradNumber, Information &info) override;

    virtual int setTrialSectionDeformation(const Vector &deformation) = 0;
    virtual const Vector &getSectionDeformation() = 0;
    virtual const Vector &getStressResultant() = 0;
    virtual const Matrix &getSectionTangent() = 0;
    virtual const Matrix &getInitialTangent() = 0;
    virtual const Matrix &getSectionFlexibility();
    virtual const Matrix &getInitialFlexibility();
    virtual double getRho() { return 0.0; }
    // The least and the greatest trial fiber strain; false for a section without fibers.
    virtual bool getFiberStrainRange(double &minStrain, double &maxStrain) { return false; }
    // The largest damage index of the components under the axial code and under the two moment
    // codes (0 where none reports one); false when no component reports a damage index.
    virtual bool getDamageIndices(double &axial, double &flexure) { return false; }

    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    virtual SectionForceDeformation *getCopy() = 0;
    virtual const ID &getType() = 0;
    virtual int getOrder() const = 0;

    virtual const Vector &getStressResultantSensitivity(int gradNumber, bool conditional);
    virtual const Vector &getSectionDeformationSensitivity(int gradNumber);
    virtual const Matrix &getSectionTangentSensitivity(int gradNumber);
    virtual const Matrix &getSectionFlexibilitySensitivity(int gradNumber);
    virtual const Matrix &getInitialTangentSensitivity(int gradNumber);
    virtual const Matrix &getInitialFlexibilitySensitivity(int gradNumber);
    virtual double getRhoSensitivity(int gradNumber) { return 0.0; }
    virtual int commitSensitivity(const Vector &deformationSensitivity, int gradNumber, int numGrads) { return -1; }

    // Flexibility inversion status of the last getSectionFlexibility/getInitialFlexibility call:
    // 0 when the tangent was inverted, 1 when a component of zero tangent took a finite stand-in
    // flexibility (formed, regularised), < 0 when it was singular (the cache then keeps its old values).
    int getLastFlexibilityStatus() const { return lastFlexibilityStatus; }
    // With status 1: bit k is set for each component k whose entry is the stand-in (a diagonal entry
    // with no coupling to the others).
    std::uint64_t getLastStandIns() const { return lastStandIns; }

    // Labels the recorder output gives the deformation and resultant of a response code.
    static const char *deformationLabel(int code);
    static const char *resultantLabel(int code);

  protected:
    // Inverts k into the flexibility cache (created on first use); returns the inversion status.
    int invertIntoFlexibility(const Matrix &k);
    // getSectionFlexibility for a section whose order-n tangent (n = 2 or 3) it holds in the column-major
    // array k: the closed-form inverse without the general path's checks, the same result and message.
    const Matrix &flexibilityOfTangent(const double *k, int n);
    // For a section that forms its flexibility itself: 1 for a stand-in of a zero tangent (standIns
    // marks its components), < 0 when a part of it could not be formed.
    void setLastFlexibilityStatus(int status, std::uint64_t standIns = 0) {
        lastFlexibilityStatus = status;
        lastStandIns = standIns;
    }

  private:
    Matrix *fDefault;  // flexibility cache, order x order
    Vector *sDefault;  // zero sensitivity vector, order
    Matrix *kSensDefault;
    Matrix *fWork;  // inversion work for orders above 6, sized once
    int lastFlexibilityStatus;
    std::uint64_t lastStandIns;
};

#endif
