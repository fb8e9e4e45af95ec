/*
 * Declares the planar counterpart of the space fiber: one uniaxial material, an area and a stored
 * lever arm behind the Fiber interface. A caller sets a trial section deformation, reads back
 * resultants and tangent for it, and then commits or reverts the state.
 */
#ifndef UniaxialFiber2d_h
#define UniaxialFiber2d_h

#include "material/section/Fiber.h"

class Parameter;

// Plane fiber: strain eps = e0 - y*kz from the section deformation (e0, kz); order 2, codes (P, Mz).
class UniaxialFiber2d : public Fiber {
  public:
    UniaxialFiber2d(int tag, UniaxialMaterial &material, double area, double y);
    UniaxialFiber2d();
    ~UniaxialFiber2d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialFiberStrain(const Vector &sectionDeformation) override;
    const Vector &getFiberStressResultants() override;
    const Matrix &getFiberTangentStiffContr() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    Fiber *getCopy() override;
    int getOrder() override { return 2; }
    const ID &getType() override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    void getFiberLocation(double &y, double &z) override;
    // Hands out the fiber's own pointer, not a copy, so changes made through it change this fiber.
    UniaxialMaterial *getMaterial() override { return theMaterial; }
    double getArea() override { return area; }

    const char *classTypeName() const override { return "UniaxialFiber2d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    // Refuses whatever id it is given, so no parameter can be made active through this fiber.
    int activateParameter(int parameterID) override { return -1; }

  private:
    UniaxialMaterial *theMaterial;
    double area;
    // With y = 3 this is -3, so e0 = 0.001 and kz = 0.0002 give a strain of 0.001 - 0.0006 =
    // 0.0004.
    double as1;  // -y, the second entry of the compatibility row
};

#endif
