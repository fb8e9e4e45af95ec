#include "recorder/ElementResponseHandle.h"

#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "recorder/Response.h"

int readElementResponses(std::vector<ElementResponseHandle> &handles, Vector &row, int &pos) {
    int result = 0;
    for (ElementResponseHandle &h : handles) {
        int r = h.response != nullptr ? h.response->getResponse() : -1;
        if (r < 0) {
            result += h.response != nullptr ? r : 0;
            for (int k = 0; k < h.columns; k++) row(pos++) = 0.0;
            continue;
        }
        const Vector &values = h.response->getInformation().getData();
        int n = values.Size() < h.columns ? values.Size() : h.columns;
        for (int k = 0; k < n; k++) row(pos + k) = values(k);
        for (int k = n; k < h.columns; k++) row(pos + k) = 0.0;
        pos += h.columns;
    }
    return result;
}

void dropDepartedElements(std::vector<ElementResponseHandle> &handles, Domain &theDomain) {
    for (ElementResponseHandle &h : handles)
        if (h.response != nullptr && theDomain.getElement(h.elementTag) != h.element) {
            delete h.response;
            h.response = nullptr;
        }
}
