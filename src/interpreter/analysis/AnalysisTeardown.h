#ifndef AnalysisTeardown_h
#define AnalysisTeardown_h

class TVL_Stream;

// Deletes the static and the transient analysis with every piece they hold and empties all the
// analysis references of the shell state (the body of `wipeAnalysis`, and the first step of `wipe`).
void clearAnalysisPieces();

// Deletes the reliability analyses that refer to `piece` (all of them for null), never their pieces:
// called before a piece command deletes or replaces the piece they would go on using.
void releaseReliabilityAnalyses(const void *piece = nullptr);

// Prints the current algorithm (or the static, else the transient integrator) with the flag;
// nothing when there is none. Returns the Tcl code.
int printAnalysisPieceWithFlag(TVL_Stream &output, bool algorithm, int flag);

#endif
