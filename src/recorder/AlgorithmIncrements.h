#ifndef AlgorithmIncrements_h
#define AlgorithmIncrements_h

#include "recorder/Recorder.h"

#include <fstream>
#include <memory>
#include <string>

class EquiSolnAlgo;
class OpenGLRenderer;
class PlainMap;
class Vector;

// Recorder kept by a solution algorithm and called after every iteration: plots the right-hand
// side B (the unbalance left by the iteration) in the upper half of its window and the
// solution X (the increment) in the lower half, each against the equation number over a range
// symmetric about zero; optionally writes one line per iteration, X then B, to a file that
// holds the iterations of the latest step.
class AlgorithmIncrements : public Recorder {
  public:
    static constexpr int classTag = 8;

    AlgorithmIncrements(EquiSolnAlgo *theAlgorithm, const char *windowTitle, int xLoc, int yLoc, int width,
                        int height, bool displayPlots, const char *fileName);
    ~AlgorithmIncrements() override;

    bool isValid() const;
    int record(int iteration, double timeStamp) override;

  private:
    void plotHalf(const Vector &v, float portBottom, float portTop);

    std::unique_ptr<PlainMap> colorMap;
    std::unique_ptr<OpenGLRenderer> renderer;
    EquiSolnAlgo *algorithm;
    bool displayPlots;
    std::string fileName;
    bool haveFile;
    std::ofstream incrementsFile;
};

#endif
