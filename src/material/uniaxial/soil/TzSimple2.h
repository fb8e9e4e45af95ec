/*
 * Specialises the t-z spring by class tag alone: both constructors hand 211 to the base.
 */
#ifndef TzSimple2_h
#define TzSimple2_h

#include "material/uniaxial/soil/TzSimple1.h"

// The second t-z form: type 2 with z0 = 0.26 z50.
class TzSimple2 : public TzSimple1 {
  public:
    TzSimple2(int tag, int tzType, double tult, double z50, double dashpot)
        : TzSimple1(tag, 211, tzType, tult, z50, dashpot) {}
    TzSimple2() : TzSimple1(211) {}

    UniaxialMaterial *getCopy() override {
        // Starting from the default constructor gives the copy class tag 211 too.
        auto *copy = new TzSimple2();
        copy->setTag(getTag());
        copy->copyStateFrom(*this);
        return copy;
    }
};

#endif
