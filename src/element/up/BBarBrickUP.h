#ifndef BBarBrickUP_h
#define BBarBrickUP_h

#include "element/up/BrickUP.h"

class NDMaterial;

// The u-p brick with a B-bar volumetric strain: the normal rows of each node's strain matrix take
// their volumetric part from the element averages Nbar_a = (1/V) int grad N_a,
//   row i (normal): (Nbar_a,d - N_a,d)/3 in column d != i, (2 N_a,i + Nbar_a,i)/3 in column i;
// shear rows as in BrickUP. The coupling uses the sum of the normal rows (the averaged derivatives),
// the permeability and the gravity flux the rows R_a = (2 grad N_a + Nbar_a)/3. Mass, loads and
// responses as in BrickUP.
class BBarBrickUP : public BrickUP {
  public:
    BBarBrickUP(int tag, const int nodeTags[8], NDMaterial &m, double bulk, double fluidDensity, double kx, double ky,
                double kz, double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    // The empty form the broker makes before a receive.
    BBarBrickUP();

    const char *classTypeName() const override { return "BBarBrickUP"; }

  protected:
    // the plain tables, then the element averages and the B-bar rows of every point
    void evaluateShape() override;
    void pointStrain(int g, const double u[8][3], Vector &eps) const override;
    void addPointStiffness(int g, const double D[6][6], Matrix &into) const override;
    void pointStressForce(int g, const double s[6], double out[8][3]) const override;
    const double *couplingDerivative(int g, int dir) const override { return volRows[g][dir]; }
    const double *fluxDerivative(int g, int dir) const override { return rRows[g][dir]; }

    // the B-bar tables of the element, from its kept tables and averages (class scope: built again
    // for the call when another element or another geometry built them last)
    void tablesForCall() override;

  private:
    double average[3][8];  // kept with the plain tables: Nbar_a
    // shared by every BBarBrickUP: a result is valid until the next call on any of them
    static double bbar[8][8][6][3];  // point, node, strain row, displacement column
    static double rRows[8][3][8];    // point, direction, node: (2 grad N + Nbar)/3
    static double volRows[8][3][8];  // point, direction, node: sum of the normal rows (Nbar)
    static long tablesStamp;         // the geometry the tables were built for
};

#endif
