#ifndef AllocationCounter_h
#define AllocationCounter_h

// Counts the calls of the global operator new made by this thread (the unit-test program
// replaces operator new in AllocationCounter.cpp). Used to check that the element-loop kernels
// allocate nothing.
long allocationCount();

#endif
