/*
 * Ties a Response to one element and a response number. The constructors differ only in the
 * initial value they hand to the base class; both queries go back to the element, which fills
 * responseInfo.
 */
#include "recorder/ElementResponse.h"

#include "domain/Element.h"

ElementResponse::ElementResponse(Element *ele, int id) : Response(), theElement(ele), responseID(id) {}

ElementResponse::ElementResponse(Element *ele, int id, double val)
    : Response(val), theElement(ele), responseID(id) {}

ElementResponse::ElementResponse(Element *ele, int id, const Vector &val)
    : Response(val), theElement(ele), responseID(id) {}

ElementResponse::ElementResponse(Element *ele, int id, const Matrix &val)
    : Response(val), theElement(ele), responseID(id) {}

ElementResponse::ElementResponse(Element *ele, int id, const Vector &vecVal, const ID &idVal)
    : Response(vecVal, idVal), theElement(ele), responseID(id) {}

ElementResponse::~ElementResponse() = default;

int ElementResponse::getResponse() { return theElement->getResponse(responseID, responseInfo); }

// Fills the same responseInfo as getResponse(), so a caller that needs both results has to take
// the first before asking for the second.
int ElementResponse::getResponseSensitivity(int gradNumber) {
    return theElement->getResponseGradient(responseID, gradNumber, responseInfo);
}
