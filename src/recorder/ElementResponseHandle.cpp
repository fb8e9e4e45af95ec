/*
 * Works on the handle lists of element recorders: reads them into a row, drops those whose element
 * has left, and issues the warnings of the first record. The number of columns per handle stays
 * constant throughout, which keeps the row layout valid.
 */
#include "recorder/ElementResponseHandle.h"

#include <string>

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "recorder/Recorder.h"
#include "recorder/Response.h"

int readElementResponses(std::vector<ElementResponseHandle> &handles, Vector &row, int &pos) {
    int result = 0;
    for (ElementResponseHandle &h : handles) {
        int r = h.response != nullptr ? h.response->getResponse() : -1;
        if (r < 0) {
            // A failed response adds its negative code, while a dropped handle adds 0: a departed
            // element is not an error.
            result += h.response != nullptr ? r : 0;
            for (int k = 0; k < h.columns; k++) row(pos++) = 0.0;
            continue;
        }
        const Vector &values = h.response->getInformation().getData();
        // With 3 columns, a response of 2 values is followed by one zero, and one of 5 values is
        // cut to its first 3.
        int n = values.Size() < h.columns ? values.Size() : h.columns;
        for (int k = 0; k < n; k++) row(pos + k) = values(k);
        for (int k = n; k < h.columns; k++) row(pos + k) = 0.0;
        pos += h.columns;
    }
    return result;
}

// Compares pointers instead of testing for null, so a new element that reuses the tag also counts
// as a departure. The stored element pointer is never dereferenced.
void dropDepartedElements(std::vector<ElementResponseHandle> &handles, Domain &theDomain) {
    for (ElementResponseHandle &h : handles)
        if (h.response != nullptr && theDomain.getElement(h.elementTag) != h.element) {
            delete h.response;
            h.response = nullptr;
        }
}

void warnElementsAtFirstRecord(const Recorder &recorder, const char *type, const ID *eleTags, Domain &theDomain,
                               const std::vector<ElementResponseHandle> &handles, const char *const *words,
                               int wordCount) {
    int found = 0;
    if (eleTags != nullptr) {
        for (int i = 0; i < eleTags->Size(); i++) {
            if (theDomain.getElement((*eleTags)(i)) != nullptr)
                found++;
            else
                recorder.warnAbsentAtFirstRecord(type, "element", (*eleTags)(i));
        }
    } else {
        found = theDomain.getNumElements();
    }
    // Silent when no element was found, as the words cannot be blamed then.
    if (found > 0 && handles.empty()) {
        std::string said = "no element answers the response";
        for (int i = 0; i < wordCount; i++) said += std::string(" ") + words[i];
        recorder.warnAtFirstRecord(type, said + ": no response is recorded");
    }
}
