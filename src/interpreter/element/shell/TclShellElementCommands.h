#ifndef TclShellElementCommands_h
#define TclShellElementCommands_h

class Element;

// element ShellMITC4 tag iNode jNode kNode lNode secTag (also shell, shellMITC4, Shell)
Element *TVL_ShellMITC4();
// element ShellNL tag node1 ... node9 secTag (also shellNL): corners counter-clockwise, midsides
// 1-2, 2-3, 3-4, 4-1, centre
Element *TVL_ShellNL();

#endif
