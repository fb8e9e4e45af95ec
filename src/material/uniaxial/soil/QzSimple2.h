#ifndef QzSimple2_h
#define QzSimple2_h

#include "material/uniaxial/soil/QzSimple1.h"

// The second q-z form: C 0.22 (type 1) and 0.36 (type 2), z0 0.5 z50 and 9.29 z50.
class QzSimple2 : public QzSimple1 {
  public:
    QzSimple2(int tag, int qzType, double Qult, double z50, double suction, double dashpot)
        : QzSimple1(tag, 212, qzType, Qult, z50, suction, dashpot) {}
    QzSimple2() : QzSimple1(212) {}

    UniaxialMaterial *getCopy() override {
        auto *copy = new QzSimple2();
        copy->setTag(getTag());
        copy->copyStateFrom(*this);
        return copy;
    }
};

#endif
