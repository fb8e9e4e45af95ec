#ifndef ElementResponseHandle_h
#define ElementResponseHandle_h

#include <vector>

class Domain;
class Element;
class Response;
class Vector;

// One response of an element recorder, with the element it answers for and its place in the row.
struct ElementResponseHandle {
    Response *response;  // owned
    Element *element;    // not owned; the handle is dropped when the element leaves the Domain
    int elementTag;
    int columns;         // values of this handle, fixed at initialisation
};

// Writes the values of every handle into row from pos on, each in its own columns, and moves pos
// past them. A handle that cannot answer (or was dropped) writes zeros in its columns, so every
// later column stays in place. Returns the sum of the failure codes of the handles that failed.
int readElementResponses(std::vector<ElementResponseHandle> &handles, Vector &row, int &pos);

// Deletes the responses of the handles whose element left theDomain: their columns read 0 from
// then on.
void dropDepartedElements(std::vector<ElementResponseHandle> &handles, Domain &theDomain);

#endif
