#ifndef TclShellElementCommands_h
#define TclShellElementCommands_h

class Element;

// element ShellMITC4 tag iNode jNode kNode lNode secTag (also shell, shellMITC4, Shell)
Element *TVL_ShellMITC4();

#endif
