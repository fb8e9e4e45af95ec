#ifndef ReliabilityCommandSet_h
#define ReliabilityCommandSet_h

#include <tcl.h>

class Domain;
class ReliabilityDomain;
class RandomNumberGenerator;

// The reliability commands of one interpreter: owns the reliability domain and the
// random-number generator, registers `filter`, `modulatingFunction`, `spectrum` and
// `randomNumberGenerator`, and removes them again when it goes (`wipeReliability`).
class ReliabilityCommandSet {
  public:
    ReliabilityCommandSet(Domain &structuralDomain, Tcl_Interp *interp);
    ~ReliabilityCommandSet();
    ReliabilityCommandSet(const ReliabilityCommandSet &) = delete;
    ReliabilityCommandSet &operator=(const ReliabilityCommandSet &) = delete;

    ReliabilityDomain *getReliabilityDomain() { return theReliabilityDomain; }
    RandomNumberGenerator *getRandomNumberGenerator() { return theRandomNumberGenerator; }
    void setRandomNumberGenerator(RandomNumberGenerator *g);

    // The command set of the process, or null before `reliability`.
    static ReliabilityCommandSet *current();

  private:
    Tcl_Interp *interp;
    ReliabilityDomain *theReliabilityDomain;
    RandomNumberGenerator *theRandomNumberGenerator = nullptr;
};

int TclCommand_reliability(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_wipeReliability(ClientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
