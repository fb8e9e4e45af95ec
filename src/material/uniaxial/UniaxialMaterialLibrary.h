#ifndef UniaxialMaterialLibrary_h
#define UniaxialMaterialLibrary_h

class UniaxialMaterial;

// The process-wide registry of uniaxial material prototypes, keyed by tag. Elements, sections
// and combining materials look a prototype up and keep their own getCopy() of it.

// Adds the material under its tag: true when added (the library then owns it); false when a
// material with that tag is already there (the caller still owns it).
bool addUniaxialMaterial(UniaxialMaterial &theMaterial);

// The prototype with that tag (not a copy), or null after a message on the error stream.
UniaxialMaterial *getUniaxialMaterial(int tag);

// The prototype with that tag, or null without a message: for a caller that says itself, in one
// line, what is missing.
UniaxialMaterial *findUniaxialMaterial(int tag);

// Empties the library, deleting every material in it.
void clearAllUniaxialMaterials();

#endif
