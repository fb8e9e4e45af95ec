#ifndef ContactFlagWords_h
#define ContactFlagWords_h

// The optional trailing integers of a beam contact element, read through the argument cursor: its
// initial contact switch or flag (`flagName`, "cSwitch" or "cFlag"), 0 when there is none. The last
// word counts; the ones before it are reported as replaced by it. False after the message when a
// word is no integer.
bool readContactFlag(const char *type, int eleTag, const char *flagName, int &flag);

#endif
