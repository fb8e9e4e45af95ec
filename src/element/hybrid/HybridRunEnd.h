#ifndef HybridRunEnd_h
#define HybridRunEnd_h

// How a hybrid-simulation server element ends the run when its controller sends the end code:
// the front end installs a handler that completes the output files and ends the process. Without
// one the process simply exits.
void setHybridRunEndHandler(void (*handler)(int status));
void endHybridRun(int status);

#endif
