#ifndef SolutionAlgorithm_h
#define SolutionAlgorithm_h

#include "core/MovableObject.h"

class Recorder;

// Base of the solution algorithms: keeps the recorders attached to the algorithm.
class SolutionAlgorithm : public MovableObject {
  public:
    explicit SolutionAlgorithm(int classTag);
    ~SolutionAlgorithm() override;

    virtual int domainChanged();
    virtual int addRecorder(Recorder &theRecorder);
    virtual int record(int commitTag);

  private:
    Recorder **theRecorders = nullptr;
    int numRecorders = 0;
};

#endif
