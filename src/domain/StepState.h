#ifndef StepState_h
#define StepState_h

// Process-wide state of the analysis step that materials read directly.

// Time increment of the current step, read by rate-dependent materials; the domain sets it as it
// advances in time.
extern double ops_Dt;

// True while an initial-state analysis runs: materials that honour it keep their state when the
// model is reverted to its start, so the analysis that follows starts from the stresses reached.
extern bool theInitialStateAnalysisFlag;

#endif
