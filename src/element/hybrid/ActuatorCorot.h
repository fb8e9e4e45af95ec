#ifndef ActuatorCorot_h
#define ActuatorCorot_h

#include "element/hybrid/Actuator.h"

// The actuator on the rotating chord: with R the frame of the undeformed chord (row 0 its
// direction) and c = (L, 0, 0) + R du the current chord in that frame,
//   Ln = |c|,  db = Ln - L,  f_local = c q / Ln,
//   k_local = EA/(Ln^2 L) c c^T + q/Ln (I - c c^T / Ln^2),   K = R^T k_local R in the four blocks,
// so a rigid rotation changes no length and carries no force.
class ActuatorCorot : public Actuator {
  public:
    ActuatorCorot(int tag, int numDIM, int iNode, int jNode, double EA, int ipPort, double rho = 0.0);

    const Matrix &getInitialStiff() override;
    // the frame of the undeformed chord, row 0 its direction
    double frame(int row, int col) const { return R[row][col]; }

  protected:
    bool formGeometry(const Vector &dx) override;
    void formDeformation(const Vector &du) override;
    void formForces() override;
    void formStiffness(bool initial) override;

  private:
    void placeBlocks(const double k[3][3]);
    double Ln;
    double R[3][3];
    double chord[3];
};

#endif
