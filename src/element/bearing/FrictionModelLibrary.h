#ifndef FrictionModelLibrary_h
#define FrictionModelLibrary_h

class FrictionModel;

// The process-wide registry of friction-model prototypes, ordered by tag. Sliding bearings take
// their own getCopy() of a prototype. Emptied when the model builder goes (next `model`), not by wipe.

// True when added (the registry then owns the model); false when the tag is taken (the map's own
// message is printed; the caller still owns the model).
bool addFrictionModel(FrictionModel &theModel);

// The prototype with that tag, or null after "FrictionModel *getFrictionModel(int tag) - none found
// with tag: ".
FrictionModel *getFrictionModel(int tag);
// The same without the message when there is none.
FrictionModel *findFrictionModel(int tag);

// Deletes every registered model.
void clearAllFrictionModels();

#endif
