/*
 * Declares a fiber at a point (y, z) of a space section, carrying axial force and two bending
 * moments through one uniaxial material. It adds a second lever arm to the scheme of the plane
 * fiber, so its vectors have three entries and its tangent is 3 x 3.
 */
#ifndef UniaxialFiber3d_h
#define UniaxialFiber3d_h

#include "material/section/Fiber.h"

class Parameter;

// Space fiber: strain eps = e0 - y*kz + z*ky from (e0, kz, ky); order 3, codes (P, Mz, My).
class UniaxialFiber3d : public Fiber {
  public:
    UniaxialFiber3d(int tag, UniaxialMaterial &material, double area, const Vector &position);
    UniaxialFiber3d();
    ~UniaxialFiber3d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialFiberStrain(const Vector &sectionDeformation) override;
    const Vector &getFiberStressResultants() override;
    const Matrix &getFiberTangentStiffContr() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    Fiber *getCopy() override;
    int getOrder() override { return 3; }
    const ID &getType() override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    void getFiberLocation(double &y, double &z) override;
    // Lends the owned pointer. It is null in a default-built fiber that has not yet received a
    // record, and recvSelf may replace the object behind it.
    UniaxialMaterial *getMaterial() override { return theMaterial; }
    double getArea() override { return area; }

    const char *classTypeName() const override { return "UniaxialFiber3d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    // Owned: made by getCopy or by the broker, and deleted in the destructor.
    UniaxialMaterial *theMaterial;
    double area;
    double as[2];  // (-y, z)
};

#endif
