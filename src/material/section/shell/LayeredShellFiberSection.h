#ifndef LayeredShellFiberSection_h
#define LayeredShellFiberSection_h

#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

class NDMaterial;

// Shell section of order 8 from a stack of layers (layer 0 at the bottom), each with its thickness
// t_i and plate-fiber material, integrated at the mid-plane of each layer:
//   z_i = the layer's mid-plane height above the stack's mid-surface, w_i = t_i,
//   p = sum t_i s(0..2),  m = sum z_i t_i s(0..2),  q = sum t_i s(3..4),
// with the layer strain (eps - z_i theta, gamma) (no shear factor). The bending block is negative
// definite, sum -z_i^2 t_i d_i.
class LayeredShellFiberSection : public SectionForceDeformation {
  public:
    LayeredShellFiberSection(int tag, int nLayers, const double *thickness, NDMaterial *const *materials);
    LayeredShellFiberSection();
    ~LayeredShellFiberSection() override;

    // false when a layer's "PlateFiber" copy is missing or is not of order 5
    bool isValid() const;
    int getLayerCount() const { return nLayers; }
    double getThickness() const { return h; }

    void Print(TVL_Stream &s, int flag = 0) override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return strain; }
    const Vector &getStressResultant() override;
    const Matrix &getSectionTangent() override;
    const Matrix &getInitialTangent() override { return getSectionTangent(); }
    double getRho() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 8; }

    const char *classTypeName() const override { return "LayeredShellFiberSection"; }
    // An ID (tag, nLayers, 0), a Vector of the layer locations, weights and the thickness, an ID of
    // the layer materials' class and database tags, then each layer material's own record.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int nLayers;
    std::vector<double> sg, wg;
    double h;
    std::vector<NDMaterial *> materials;
    Vector strain;
    Vector layerStrain;  // work
    Vector resultant;
    Matrix tangent;
};

#endif
