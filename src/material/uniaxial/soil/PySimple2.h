#ifndef PySimple2_h
#define PySimple2_h

#include "material/uniaxial/soil/PySimple1.h"

// The second p-y form: soil type 2 with C = 0.33 and y0 = 1.1 y50.
class PySimple2 : public PySimple1 {
  public:
    PySimple2(int tag, int soilType, double pult, double y50, double drag, double dashpot)
        : PySimple1(tag, 210, soilType, pult, y50, drag, dashpot) {}
    PySimple2() : PySimple1(210) {}

    UniaxialMaterial *getCopy() override {
        auto *copy = new PySimple2();
        copy->setTag(getTag());
        copy->copyStateFrom(*this);
        return copy;
    }
};

#endif
