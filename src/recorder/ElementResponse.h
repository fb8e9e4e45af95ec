#ifndef ElementResponse_h
#define ElementResponse_h

#include "recorder/Response.h"

class Element;

// Response of an element: getResponse asks element->getResponse(responseID, info).
class ElementResponse : public Response {
  public:
    ElementResponse(Element *ele, int id);
    ElementResponse(Element *ele, int id, double val);
    ElementResponse(Element *ele, int id, const Vector &val);
    ElementResponse(Element *ele, int id, const Matrix &val);
    ElementResponse(Element *ele, int id, const Vector &vecVal, const ID &idVal);
    ~ElementResponse() override;

    int getResponse() override;
    int getResponseSensitivity(int gradNumber) override;

  private:
    // Not owned, and used without a null check: the response has to be deleted or left unused once
    // the element is gone.
    Element *theElement;
    // Handed back to the element unchanged at each query; only the element gives it a meaning.
    int responseID;
};

#endif
