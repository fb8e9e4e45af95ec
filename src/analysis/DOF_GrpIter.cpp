#include "analysis/DOF_GrpIter.h"

DOF_Group *DOF_GrpIter::operator()() {
    while (position < theStore.size()) {
        DOF_Group *result = theStore[position++];
        if (result != nullptr)
            return result;
    }
    return nullptr;
}
