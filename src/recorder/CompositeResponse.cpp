/*
 * Joins the results of several response handles into a single integer or real array. addResponse
 * fixes the kind of the result from the first handle that carries numbers and reserves room for
 * each later one; getResponse then refreshes the handles and copies their values into that room.
 * Both take the handles in the same order, so the slot positions need not be stored.
 */
#include "recorder/CompositeResponse.h"

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

CompositeResponse::CompositeResponse() : Response(), theResponses(nullptr), numResponses(0) {}

CompositeResponse::~CompositeResponse() {
    for (int i = 0; i < numResponses; i++) delete theResponses[i];
    delete[] theResponses;
}

int CompositeResponse::addResponse(Response *theResponse) {
    if (theResponse == nullptr) return 0;
    Information &other = theResponse->getInformation();
    int otherType = other.theType;
    if (otherType == Information::IntType || otherType == Information::IdType) {
        if (responseInfo.theType == Information::UnknownType) {
            responseInfo.theType = Information::IdType;
            responseInfo.setID(ID());
        }
        if (responseInfo.theType != Information::IdType) {
            errorStream << "WARNING: CompositeResponse::addResponse() - mismatching type, no responses will "
                           "be addeed\n";
            // A refused handle has not been stored yet, so it still belongs to the caller.
            return -1;
        }
        int grow =
            (otherType == Information::IntType) ? 1 : (other.theID != nullptr ? other.theID->Size() : 0);
        ID &mine = *responseInfo.theID;
        int oldSize = mine.Size();
        // The ID is lengthened by writing one element past its end at a time, which relies on
        // ID::operator[] extending it.
        for (int i = 0; i < grow; i++) mine[oldSize + i] = 0;
    } else if (otherType == Information::DoubleType || otherType == Information::VectorType) {
        if (responseInfo.theType == Information::UnknownType) {
            responseInfo.theType = Information::VectorType;
            responseInfo.setVector(Vector());
        }
        if (responseInfo.theType != Information::VectorType) {
            errorStream << "WARNING: CompositeResponse::addResponse() - mismatching type, no responses will "
                           "be addeed\n";
            return -1;
        }
        int grow = (otherType == Information::DoubleType)
                       ? 1
                       : (other.theVector != nullptr ? other.theVector->Size() : 0);
        Vector &mine = *responseInfo.theVector;
        // Only the new size matters here, because getResponse writes the values.
        mine.resize(mine.Size() + grow);
    }

    // Handles of any other type also arrive here: they are owned and counted but take no slot in
    // the result.
    Response **grown = new Response *[numResponses + 1];
    for (int i = 0; i < numResponses; i++) grown[i] = theResponses[i];
    grown[numResponses] = theResponse;
    delete[] theResponses;
    theResponses = grown;
    return ++numResponses;
}

// The held values, in the order of adding, one after the other.
int CompositeResponse::getResponse() {
    // pos is the next free slot: a double, a Vector of 3 and another double fill slots 0, 1 to 3
    // and 4. result adds up the codes returned by the handles.
    int result = 0, pos = 0;
    for (int i = 0; i < numResponses; i++) {
        result += theResponses[i]->getResponse();
        Information &other = theResponses[i]->getInformation();
        switch (other.theType) {
        case Information::IntType:
            // The bounds test covers handles whose arrays have grown since they were added; pos
            // advances even when a value is dropped, so it keeps counting values in order.
            if (responseInfo.theID != nullptr && pos < responseInfo.theID->Size())
                (*responseInfo.theID)(pos) = other.theInt;
            pos++;
            break;
        case Information::DoubleType:
            if (responseInfo.theVector != nullptr && pos < responseInfo.theVector->Size())
                (*responseInfo.theVector)(pos) = other.theDouble;
            pos++;
            break;
        case Information::IdType:
            if (other.theID != nullptr)
                for (int j = 0; j < other.theID->Size(); j++, pos++)
                    if (responseInfo.theID != nullptr && pos < responseInfo.theID->Size())
                        (*responseInfo.theID)(pos) = (*other.theID)(j);
            break;
        case Information::VectorType:
            if (other.theVector != nullptr)
                for (int j = 0; j < other.theVector->Size(); j++, pos++)
                    if (responseInfo.theVector != nullptr && pos < responseInfo.theVector->Size())
                        (*responseInfo.theVector)(pos) = (*other.theVector)(j);
            break;
        default:
            break;
        }
    }
    return result;
}
