#ifndef DamageModel_h
#define DamageModel_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

class Vector;
class Response;
class Information;

// A damage index of one response point: the history of (deformation, force, unloading stiffness)
// given by setTrial turns into one scalar that starts at 0. Every model keeps its history twice
// (trial, committed): setTrial builds the trial copy from the committed one, commitState takes
// committed <- trial, revertToLastCommit discards the trial (trial <- committed). A revert never
// goes back behind the last commit, so no older copy is kept.
//
// The trial vector: entry 0 deformation, entry 1 force, entry 2 unloading stiffness (>= 0; 0 means
// no elastic part is taken off).
class DamageModel : public TaggedObject, public MovableObject {
  public:
    DamageModel(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}
    ~DamageModel() override = default;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    virtual int setTrial(const Vector &trialVector) = 0;
    virtual double getDamage() = 0;
    virtual double getPosDamage() = 0;
    virtual double getNegDamage() = 0;
    virtual int commitState() = 0;
    // The step of a material at its commit: setTrial and commitState in one call; the setTrial
    // result when it failed, else commitState's. The index is not read: a model that records its
    // index in getDamage commits the one its last reader saw. A model overrides it only to save
    // the virtual calls.
    virtual int commitTrial(const Vector &trialVector);
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;
    virtual DamageModel *getCopy() = 0;

    // "damage" / "damageindex": id 1, the index as a double; anything else null.
    virtual Response *setResponse(const char **argv, int argc);
    // id 1: the index as a double; any other id -1.
    virtual int getResponse(int responseID, Information &info);
};

#endif
