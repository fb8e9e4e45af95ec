#include "analysis/FE_EleIter.h"

FE_Element *FE_EleIter::operator()() {
    while (position < theStore.size()) {
        FE_Element *result = theStore[position++];
        if (result != nullptr)
            return result;
    }
    return nullptr;
}
