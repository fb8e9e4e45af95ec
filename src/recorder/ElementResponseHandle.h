#ifndef ElementResponseHandle_h
#define ElementResponseHandle_h

#include <vector>

class Domain;
class Element;
class ID;
class Recorder;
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

// The first record's warnings of an element or envelope element recorder: each listed element that
// does not exist, and the response words when elements were found but none of them answers them.
void warnElementsAtFirstRecord(const Recorder &recorder, const char *type, const ID *eleTags, Domain &theDomain,
                               const std::vector<ElementResponseHandle> &handles, const char *const *words,
                               int wordCount);

#endif
