#ifndef TclContactMaterial3DCommand_h
#define TclContactMaterial3DCommand_h

class NDMaterial;

// nDMaterial ContactMaterial3D tag mu G c t, read through the parser cursor (set after the keyword)
NDMaterial *TVL_ContactMaterial3D();

#endif
