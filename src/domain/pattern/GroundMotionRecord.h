#ifndef GroundMotionRecord_h
#define GroundMotionRecord_h

#include "domain/pattern/GroundMotion.h"

// An acceleration record read from a file of values at a constant step (a PathSeries scaled by
// the given factor). Velocities and displacements are integrated as for any ground motion, but
// without the integration warnings.
class GroundMotionRecord : public GroundMotion {
  public:
    GroundMotionRecord(const char *fileName, double timeStep, double factor = 1.0, double dTintegration = 0.01);
    GroundMotionRecord();
    ~GroundMotionRecord() override;

    double getVel(double time) override;
    double getDisp(double time) override;
    double getAccelSensitivity(double time) override { return 0.0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override { return -1; }

    // True when the record file could not be read as given (see PathSeries::hasReadProblem).
    bool hasReadProblem() const { return readProblem; }

  private:
    bool readProblem;
};

#endif
