#ifndef DamageModelLibrary_h
#define DamageModelLibrary_h

class DamageModel;

// The process-wide registry of damage-model prototypes, ordered by tag. Users (snap materials,
// damage recorders) take their own getCopy() of a prototype.

// True when added (the registry then owns the model); false when the tag is taken (the map's own
// message is printed; the caller still owns the model).
bool addDamageModel(DamageModel &theModel);

// The prototype with that tag, or null after "DamageModel *getDamageModel(int tag) - none found
// with tag: ".
DamageModel *getDamageModel(int tag);
// The same without the message when there is none.
DamageModel *findDamageModel(int tag);

// Deletes every registered model.
void clearAllDamageModels();

#endif
