#include "recorder/ElementRecorder.h"

#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "recorder/Response.h"

static char **copyWords(const char **argv, int argc) {
    if (argc <= 0) return nullptr;
    char **words = new char *[argc];
    for (int i = 0; i < argc; i++) {
        size_t n = std::strlen(argv[i]);
        words[i] = new char[n + 1];
        std::memcpy(words[i], argv[i], n + 1);
    }
    return words;
}

ElementRecorder::ElementRecorder()
    : Recorder(1), elementCount(0), eleID(nullptr), domain(nullptr), outputStream(nullptr), withTime(true),
      sampleInterval(0.0), nextSampleTime(0.0), initialized(false), responseWords(nullptr), wordCount(0),
      columnInfo(0) {}

ElementRecorder::ElementRecorder(const ID *eleTags, const char **argv, int argc, bool echoTime,
                                 Domain &theDomain, TVL_Stream &theOutputHandler, double dT)
    : Recorder(1), elementCount(0), eleID(nullptr), domain(&theDomain), outputStream(&theOutputHandler),
      withTime(echoTime), sampleInterval(dT), nextSampleTime(0.0), initialized(false),
      responseWords(copyWords(argv, argc)), wordCount(argc > 0 ? argc : 0), columnInfo(0) {
    if (eleTags != nullptr) {
        eleID = new ID(*eleTags);
        elementCount = eleID->Size();
    }
}

ElementRecorder::~ElementRecorder() {
    if (outputStream != nullptr) {
        if (initialized) outputStream->endTag();  // "Data"
        delete outputStream;
    }
    delete eleID;
    deleteHandles();
    for (int i = 0; i < wordCount; i++) delete[] responseWords[i];
    delete[] responseWords;
}

void ElementRecorder::deleteHandles() {
    for (Handle &h : responses) delete h.response;
    responses.clear();
}

int ElementRecorder::initialize() {
    if (domain == nullptr) return 0;
    deleteHandles();
    int numColumns = 0;
    if (withTime) {
        outputStream->tag("TimeOutput");
        outputStream->tag("ResponseType", "time");
        outputStream->endTag();
        numColumns = 1;
    }
    const char **words = const_cast<const char **>(responseWords);
    if (eleID != nullptr) {
        ID itemOrder(0, elementCount > 0 ? elementCount : 1);
        int numFound = 0;
        for (int i = 0; i < elementCount; i++)
            if (domain->getElement((*eleID)(i)) != nullptr) itemOrder[numFound++] = i + 1;
        outputStream->setOrder(itemOrder);
        for (int i = 0; i < elementCount; i++) {
            Element *theEle = domain->getElement((*eleID)(i));
            if (theEle == nullptr) continue;
            Response *theResponse = theEle->setResponse(words, wordCount, *outputStream);
            if (theResponse == nullptr) continue;
            int n = theResponse->getInformation().getData().Size();
            responses.push_back({theResponse, theEle, theEle->getTag(), n});
            numColumns += n;
        }
        outputStream->setOrder(ID());
    } else {
        responses.reserve(static_cast<size_t>(domain->getNumElements()));
        ElementIter &theElements = domain->getElements();
        Element *theEle;
        while ((theEle = theElements()) != nullptr) {
            Response *theResponse = theEle->setResponse(words, wordCount, *outputStream);
            if (theResponse == nullptr) continue;
            int n = theResponse->getInformation().getData().Size();
            responses.push_back({theResponse, theEle, theEle->getTag(), n});
            numColumns += n;
        }
        elementCount = static_cast<int>(responses.size());
    }
    data.resize(numColumns);
    data.Zero();
    outputStream->tag("Data");
    initialized = true;
    return 0;
}

int ElementRecorder::record(int, double timeStamp) {
    if (!initialized) {
        if (domain == nullptr || outputStream == nullptr) return 0;
        if (initialize() != 0) {
            errorStream << "ElementRecorder::record() - failed to initialize\n";
            return -1;
        }
        if (!initialized) return 0;
    }
    if (sampleInterval != 0.0) {
        if (timeStamp < nextSampleTime) return 0;
        nextSampleTime = timeStamp + sampleInterval;
    }
    int result = 0, pos = 0;
    if (withTime) {
        data(0) = timeStamp;
        pos = 1;
    }
    result = readElementResponses(responses, data, pos);
    outputStream->write(data);
    return result;
}

int ElementRecorder::restart() {
    data.Zero();
    return 0;
}

// Handles of elements that left the Domain are deleted before the element is: their columns
// read 0 from then on.
int ElementRecorder::domainChanged() {
    if (domain == nullptr) return 0;
    dropDepartedElements(responses, *domain);
    return 0;
}

int ElementRecorder::setDomain(Domain &theDomain) {
    domain = &theDomain;
    return 0;
}

int ElementRecorder::sendSelf(int, Channel &) { return -1; }

int ElementRecorder::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
