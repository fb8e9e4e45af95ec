#include "analysis/SolutionAlgorithm.h"

#include "core/StandardStream.h"

#if __has_include("recorder/Recorder.h")
#include "recorder/Recorder.h"
#define TREMVALE_HAVE_RECORDER 1
#endif

SolutionAlgorithm::SolutionAlgorithm(int clasTag) : MovableObject(clasTag) {}

SolutionAlgorithm::~SolutionAlgorithm() {
#ifdef TREMVALE_HAVE_RECORDER
    for (int i = 0; i < numRecorders; i++)
        delete theRecorders[i];
#endif
    delete[] theRecorders;
}

int SolutionAlgorithm::domainChanged() { return 0; }

int SolutionAlgorithm::addRecorder(Recorder &theRecorder) {
    Recorder **newRecorders = new Recorder *[numRecorders + 1];
    for (int i = 0; i < numRecorders; i++)
        newRecorders[i] = theRecorders[i];
    newRecorders[numRecorders] = &theRecorder;
    delete[] theRecorders;
    theRecorders = newRecorders;
    numRecorders++;
    return 0;
}

int SolutionAlgorithm::record(int cTag) {
#ifdef TREMVALE_HAVE_RECORDER
    for (int i = 0; i < numRecorders; i++)
        theRecorders[i]->record(cTag, 0.0);
#endif
    return 0;
}
