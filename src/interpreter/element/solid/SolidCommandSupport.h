#ifndef SolidCommandSupport_h
#define SolidCommandSupport_h

#include <tcl.h>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"

// Why the words after the material of a plane element are passed over when they are not the whole
// optional group (pressure, rho, b1 and b2 are read together or not at all).
constexpr const char *unreadOptionalGroup =
    "not read: pressure? rho? b1? b2? are read only as the group of all four at the end of the command";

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

// For the cursor parsers: a made element's words left after the cursor (the words after the
// material that were not the whole optional group) are reported as passed over, and the cursor
// moves past them.
template <class SolidElement> SolidElement *passOverUnreadGroup(SolidElement *element, int tag) {
    ParserCursor &c = theParserCursor;
    if (element != nullptr && c.position < c.argc) {
        SkippedWords::warnCursorWords(c.position, c.argc, tag, unreadOptionalGroup);
        c.position = c.argc;
    }
    return element;
}

#endif
