/*
 * Follows the responses that elements give to a list of words and keeps the minimum, maximum and
 * largest absolute value per response value. The first record() calls initialize(), which asks the
 * elements for Response objects, describes the columns to the stream and sizes the matrix. Later
 * calls read the handles into one sample row and fold that row into the envelope. Output leaves
 * only through the destructor. For use in another process, sendSelf() and recvSelf() carry the
 * settings but not the envelope, and the receiving recorder needs setDomain() before it records
 * anything.
 */
#include "recorder/EnvelopeElementRecorder.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "channel/Channel.h"
#include "channel/Message.h"
#include "channel/broker/FEM_ObjectBroker.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "recorder/EnvelopeRows.h"
#include "recorder/ElementResponseHandle.h"
#include "recorder/Response.h"

// Builds an idle recorder for recvSelf() to fill. The null pointers and zero word count let the
// destructor and recvSelf() free members without first checking whether they were set.
EnvelopeElementRecorder::EnvelopeElementRecorder()
    : Recorder(4), elementCount(0), elementTagList(nullptr), domain(nullptr), outputStream(nullptr),
      sampleInterval(0.0), nextSampleTime(0.0), envelopeRows(nullptr), sampleRow(nullptr), firstSample(true),
      initialized(false), responseWords(nullptr), wordCount(0), withTime(false), columnInfo(0) {}

// Copies the tags and words, so the caller keeps its own, but takes over the stream, which the
// destructor deletes; it must therefore come from new. A null eleTags means every element of the
// domain is asked, and a negative argc counts as no words.
EnvelopeElementRecorder::EnvelopeElementRecorder(const ID *eleTags, const char **argv, int argc,
                                                 Domain &theDomain, TVL_Stream &theOutputHandler, double dT,
                                                 bool echoTime)
    : Recorder(4), elementCount(0), elementTagList(nullptr), domain(&theDomain), outputStream(&theOutputHandler),
      sampleInterval(dT), nextSampleTime(0.0), envelopeRows(nullptr), sampleRow(nullptr), firstSample(true),
      initialized(false), responseWords(nullptr), wordCount(argc > 0 ? argc : 0), withTime(echoTime),
      columnInfo(0) {
    if (eleTags != nullptr) {
        elementTagList = new ID(*eleTags);
        elementCount = elementTagList->Size();
    }
    if (wordCount > 0) {
        responseWords = new char *[wordCount];
        for (int i = 0; i < wordCount; i++) {
            // The extra byte holds the terminating zero, which sendSelf() relies on when it
            // appends each word as a C string.
            size_t n = std::strlen(argv[i]);
            responseWords[i] = new char[n + 1];
            std::memcpy(responseWords[i], argv[i], n + 1);
        }
    }
}

EnvelopeElementRecorder::~EnvelopeElementRecorder() {
    delete elementTagList;
    // Both rows exist only after initialize(), so a recorder that never recorded writes no
    // envelope. The write must come before the deletes below, since it uses the stream and both
    // rows.
    if (outputStream != nullptr && sampleRow != nullptr && envelopeRows != nullptr)
        writeEnvelope(*outputStream, *envelopeRows, *sampleRow);
    delete outputStream;
    delete envelopeRows;
    delete sampleRow;
    for (Handle &h : responses) delete h.response;
    for (int i = 0; i < wordCount; i++) delete[] responseWords[i];
    delete[] responseWords;
}

// Takes ownership of theResponse, which initialize() or the destructor deletes later; the element
// stays with the domain. The size of the response data fixes how many columns the element gets, so
// 3 values add 3 to numValues and, with the time, declare 3 time columns too.
void EnvelopeElementRecorder::addHandle(Response *theResponse, Element *theEle, int &numValues) {
    int n = theResponse->getInformation().getData().Size();
    responses.push_back({theResponse, theEle, theEle->getTag(), n});
    numValues += n;
    if (withTime)
        for (int k = 0; k < n; k++) {
            outputStream->tag("TimeOutput");
            outputStream->tag("ResponseType", "time");
            outputStream->endTag();
        }
}

int EnvelopeElementRecorder::initialize() {
    if (domain == nullptr) return 0;
    // Frees the handles of an earlier run, since the loops below build the list from the start.
    for (Handle &h : responses) delete h.response;
    responses.clear();
    int numValues = 0;
    const char **words = const_cast<const char **>(responseWords);
    if (elementTagList != nullptr) {
        // Holds 1-based list positions of the elements that exist. With tags 5, 7, 9 and no
        // element 7 in the domain, it becomes 1, 3. It goes to the stream before any element
        // describes its output.
        ID itemOrder(0, elementCount > 0 ? elementCount : 1);
        int numFound = 0;
        for (int i = 0; i < elementCount; i++)
            if (domain->getElement((*elementTagList)(i)) != nullptr) itemOrder[numFound++] = i + 1;
        outputStream->setOrder(itemOrder);
        // the column order, filled by a recorder that travelled: each element's list position once
        // per column (a value and, with the time, its time column)
        ID columnOrder(0, 1);
        // An element at list position 3 with 2 values adds 3, 3, or 3, 3, 3, 3 when the time is
        // echoed.
        int numOrdered = 0;
        for (int i = 0; i < elementCount; i++) {
            Element *theEle = domain->getElement((*elementTagList)(i));
            if (theEle == nullptr) continue;
            // The group is opened only with the time, so that the time columns added by
            // addHandle() fall inside the same group as the element's own description.
            if (withTime) outputStream->tag("EnvelopeElementOutput");
            Response *theResponse = theEle->setResponse(words, wordCount, *outputStream);
            // An element that does not know the words returns null and gets no handle and no
            // columns.
            if (theResponse != nullptr) {
                const int before = numValues;
                addHandle(theResponse, theEle, numValues);
                if (columnInfo == 1)
                    for (int k = 0; k < (numValues - before) * (withTime ? 2 : 1); k++) columnOrder[numOrdered++] = i + 1;
            }
            if (withTime) outputStream->endTag();
        }
        outputStream->setOrder(columnOrder);
    } else {
        ElementIter &theElements = domain->getElements();
        Element *theEle;
        while ((theEle = theElements()) != nullptr) {
            Response *theResponse = theEle->setResponse(words, wordCount, *outputStream);
            if (theResponse != nullptr) addHandle(theResponse, theEle, numValues);
        }
        // Without a tag list the count becomes the number of elements that answered, not the
        // number in the domain.
        elementCount = static_cast<int>(responses.size());
    }
    warnElementsAtFirstRecord(*this, "EnvelopeElement", elementTagList, *domain, responses, words, wordCount);
    // Each value needs a time column beside it when the time is echoed: 7 values give 14 columns.
    int numColumns = withTime ? 2 * numValues : numValues;
    delete envelopeRows;
    delete sampleRow;
    envelopeRows = new Matrix(3, numColumns);
    sampleRow = new Vector(numColumns);
    // Set last, once the rows exist, because record() dereferences them without a further check.
    initialized = true;
    return 0;
}

int EnvelopeElementRecorder::record(int, double timeStamp) {
    if (!initialized) {
        if (domain == nullptr || outputStream == nullptr) return 0;
        if (initialize() != 0) {
            errorStream << "EnvelopeElementRecorder::record() - failed to initialize\n";
            return -1;
        }
        if (!initialized) return 0;
    }
    // An interval of 0 samples every call. Otherwise the next time is counted from the actual
    // sample: with 0.1, a sample at 0.12 sets 0.22, not 0.2, and a call at 0.2 is skipped.
    if (sampleInterval != 0.0) {
        if (timeStamp < nextSampleTime) return 0;
        nextSampleTime = timeStamp + sampleInterval;
    }
    int result = 0, pos = 0;
    Vector &v = *sampleRow;
    // The values are packed from position 0 without gaps for time columns; withTime tells
    // updateEnvelope() about those. A failing result does not stop the envelope update and is
    // returned afterwards.
    result = readElementResponses(responses, v, pos);
    updateEnvelope(*envelopeRows, v, pos, withTime, firstSample, timeStamp);
    firstSample = false;
    return result;
}

// Zeros alone would act as real bounds, for example a minimum of 0 under values of 3 and 5, so
// firstSample is raised as well. Handles and columns stay as they are.
int EnvelopeElementRecorder::restart() {
    if (envelopeRows != nullptr) envelopeRows->Zero();
    firstSample = true;
    return 0;
}

// Works on the existing handles only. The matrix is not resized and initialize() does not run
// again, so elements added after the first record get no columns.
int EnvelopeElementRecorder::domainChanged() {
    if (domain == nullptr) return 0;
    dropDepartedElements(responses, *domain);
    return 0;
}

int EnvelopeElementRecorder::setDomain(Domain &theDomain) {
    domain = &theDomain;
    return 0;
}

// Record: ID(6) (element count, word count, length of the words with a zero byte after each,
// stream class tag, time flag, tag), Vector(1) (sample interval), the element tags, the words as
// one message, then the stream's own record. A datastore is refused: the envelope is not kept.
int EnvelopeElementRecorder::sendSelf(int commitTag, Channel &theChannel) {
    // Both ends set this flag, so an initialize() that runs after the transfer gives the stream
    // list positions per column.
    columnInfo = 1;
    if (theChannel.isDatastore()) {
        errorStream << "EnvelopeElementRecorder::sendSelf() - does not send data to a datastore\n";
        return -1;
    }
    // The words "force" and "2" become 8 bytes, 6 and 2, each with its zero byte, so recvSelf()
    // can split them again.
    std::string words;
    for (int i = 0; i < wordCount; i++) {
        words += responseWords[i];
        words += '\0';
    }
    ID idData(6);
    idData(0) = elementTagList == nullptr ? 0 : elementTagList->Size();
    idData(1) = wordCount;
    idData(2) = static_cast<int>(words.size());
    idData(3) = outputStream == nullptr ? 0 : outputStream->getClassTag();
    idData(4) = withTime ? 1 : 0;
    idData(5) = getTag();
    if (theChannel.sendID(0, commitTag, idData) < 0) {
        errorStream << "EnvelopeElementRecorder::sendSelf() - failed to send idData\n";
        return -1;
    }
    Vector dData(1);
    dData(0) = sampleInterval;
    if (theChannel.sendVector(0, commitTag, dData) < 0) {
        errorStream << "EnvelopeElementRecorder::sendSelf() - failed to send dData\n";
        return -1;
    }
    if (idData(0) != 0 && theChannel.sendID(0, commitTag, *elementTagList) < 0) {
        errorStream << "EnvelopeElementRecorder::sendSelf() - failed to send idData\n";
        return -1;
    }
    // The receiver stops at the same point when the length in idData(2) is 0, so neither side goes
    // on to the stream's record.
    if (words.empty()) {
        errorStream << "EnvelopeElementRecorder::sendSelf() - no data to send!!\n";
        return -1;
    }
    Message message(&words[0], static_cast<int>(words.size()));
    if (theChannel.sendMsg(0, commitTag, message) < 0) {
        errorStream << "EnvelopeElementRecorder::sendSelf() - failed to send message\n";
        return -1;
    }
    if (outputStream == nullptr || outputStream->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "EnvelopeElementRecorder::sendSelf() - failed to send the DataOutputHandler\n";
        return -1;
    }
    return 0;
}

// Reads the messages in exactly the order sendSelf() writes them; a change to one side needs the
// same change in the other.
int EnvelopeElementRecorder::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    columnInfo = 1;
    if (theChannel.isDatastore()) {
        errorStream << "EnvelopeElementRecorder::recvSelf() - does not recv data from a datastore\n";
        return -1;
    }
    // Pointer and count are cleared together before anything can fail, so an early return leaves
    // nothing for the destructor to free twice.
    for (int i = 0; i < wordCount; i++) delete[] responseWords[i];
    delete[] responseWords;
    responseWords = nullptr;
    wordCount = 0;
    ID idData(6);
    if (theChannel.recvID(0, commitTag, idData) < 0) {
        errorStream << "EnvelopeElementRecorder::recvSelf() - failed to recv idData\n";
        return -1;
    }
    // The received counts size the allocations below, so negative ones and those above 16777216
    // are refused first.
    const int largest = 1 << 24;
    if (idData(0) < 0 || idData(0) > largest || idData(1) < 0 || idData(1) > largest || idData(2) < 0 ||
        idData(2) > largest) {
        errorStream << "EnvelopeElementRecorder::recvSelf() - out of memory\n";
        return -1;
    }
    setTag(idData(5));
    withTime = idData(4) == 1;
    Vector dData(1);
    if (theChannel.recvVector(0, commitTag, dData) < 0) {
        errorStream << "EnvelopeElementRecorder::recvSelf() - failed to recv dData\n";
        return -1;
    }
    sampleInterval = dData(0);
    delete elementTagList;
    elementTagList = nullptr;
    elementCount = idData(0);
    if (idData(0) != 0) {
        elementTagList = new ID(idData(0));
        if (theChannel.recvID(0, commitTag, *elementTagList) < 0) {
            errorStream << "EnvelopeElementRecorder::recvSelf() - failed to recv idData\n";
            return -1;
        }
    }
    if (idData(2) == 0) {
        errorStream << "EnvelopeElementRecorder::recvSelf() - 0 sized string for responses\n";
        return -1;
    }
    // The buffer has its full length before the message is received, because the message writes
    // straight into it.
    std::string words(static_cast<size_t>(idData(2)), '\0');
    Message message(&words[0], idData(2));
    if (theChannel.recvMsg(0, commitTag, message) < 0) {
        errorStream << "EnvelopeElementRecorder::recvSelf() - failed to recv message\n";
        return -1;
    }
    // the words, each ended by its zero byte; a record with fewer words keeps those it has
    std::vector<std::string> pieces;
    for (size_t start = 0; start < words.size() && static_cast<int>(pieces.size()) < idData(1);) {
        // Text after the last zero byte is dropped, and splitting ends once idData(1) words are
        // found.
        size_t end = words.find('\0', start);
        if (end == std::string::npos) break;
        pieces.emplace_back(words, start, end - start);
        start = end + 1;
    }
    // The count follows the words found rather than the number announced, so it matches the array
    // that the destructor walks.
    wordCount = static_cast<int>(pieces.size());
    responseWords = wordCount > 0 ? new char *[wordCount] : nullptr;
    for (int i = 0; i < wordCount; i++) {
        const std::string &w = pieces[static_cast<size_t>(i)];
        responseWords[i] = new char[w.size() + 1];
        std::memcpy(responseWords[i], w.c_str(), w.size() + 1);
    }
    delete outputStream;
    // A class tag of 0 stands for a sender without a stream and ends in the failure below.
    outputStream = idData(3) == 0 ? nullptr : theBroker.getPtrNewStream(idData(3));
    if (outputStream == nullptr || outputStream->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "EnvelopeElementRecorder::recvSelf() - failed to get a data output handler\n";
        return -1;
    }
    return 0;
}
