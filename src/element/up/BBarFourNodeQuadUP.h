#ifndef BBarFourNodeQuadUP_h
#define BBarFourNodeQuadUP_h

#include "element/up/FourNodeQuadUP.h"

class NDMaterial;

// The u-p quadrilateral with a B-bar volumetric strain: the volumetric part of each node's strain
// rows is replaced by its element average Nbar_a = (1/V) int grad N_a,
//   rows 11, 22, 33: ((2 N_a,x + Nbar_a,x)/3, (Nbar_a,y - N_a,y)/3), ((Nbar_a,x - N_a,x)/3, (2 N_a,y + Nbar_a,y)/3),
//                    ((Nbar_a,x - N_a,x)/3, (Nbar_a,y - N_a,y)/3);  row 12: (N_a,y, N_a,x).
// The coupling uses the averaged derivatives (the sum of the normal rows), the permeability and the
// gravity flux the modified derivatives X_a = (2 N_a,x + Nbar_a,x)/3, Y_a = (2 N_a,y + Nbar_a,y)/3.
// A material reporting four stress components (11, 22, 33, 12; the soils after id 20) uses all four
// rows; one with three (11, 22, 12) leaves the 33 row out. Mass, loads and responses as in the
// plain element.
class BBarFourNodeQuadUP : public FourNodeQuadUP {
  public:
    BBarFourNodeQuadUP(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double thickness,
                       double fluidBulk, double fluidDensity, double kx, double ky, double b1 = 0.0, double b2 = 0.0,
                       double pressure = 0.0);
    BBarFourNodeQuadUP();

    const char *classTypeName() const override { return "BBarFourNodeQuadUP"; }

  protected:
    // the plain tables, then the element averages and the B-bar rows of every point
    void evaluateShape() override;
    void pointStrain(int i, const double u[4][2], Vector &eps) const override;
    void addPointStiffness(int i, const Matrix &D, Matrix &into) const override;
    void addPointStress(int i, int a, const Vector &sigma, double rho, const double *b) const override;
    const double *couplingDerivative(int i, int dir) const override { return averaged[dir]; }
    const double *fluxDerivative(int i, int dir) const override { return modified[i][dir]; }
    const char *loadMessageName() const override { return "BBarFourNodeQuad"; }

  private:
    // kept with the plain tables (formed by evaluateShape)
    double bbar[4][4][4][2];   // point, row (11, 22, 33, 12), node, (ux, uy)
    double modified[4][2][4];  // point, (X, Y), node
    double averaged[2][4];     // (Nbar_x, Nbar_y), node
};

#endif
