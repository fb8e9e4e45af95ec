#ifndef SolidCommandSupport_h
#define SolidCommandSupport_h

#include <tcl.h>

#include "core/StandardStream.h"
#include "domain/Domain.h"

// The last steps every solid parser shares: a built element whose constructor refused its type word or
// material copy, or that fails its creation check, is deleted and the command fails; otherwise the
// Domain takes it. `elementLine` is the parser's "<Class> element: " prefix of its element line.
template <class SolidElement>
int addCheckedSolid(SolidElement *element, Domain *theDomain, const char *elementLine) {
    if (!element->hasMaterials() || element->checkSetDomain(theDomain) != 0) {
        delete element;
        return TCL_ERROR;
    }
    if (!theDomain->addElement(element)) {
        errorStream << "WARNING could not add element to the domain\n" << elementLine << element->getTag() << "\n";
        delete element;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// The cursor parsers' form: the checked element, or null after deleting it.
template <class SolidElement>
SolidElement *checkedSolid(SolidElement *element, Domain *theDomain) {
    if (!element->hasMaterials() || (theDomain != nullptr && element->checkSetDomain(theDomain) != 0)) {
        delete element;
        return nullptr;
    }
    return element;
}

#endif
