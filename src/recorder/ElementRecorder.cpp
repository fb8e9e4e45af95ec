/*
 * Gathers the responses of a set of elements into one row per recorded commit and writes it to the
 * output stream. The first record() runs initialize(), which asks each element for a response
 * handle, describes the columns to the stream and fixes the width of the row. Later calls refill
 * that same row through the handles. sendSelf() and recvSelf() carry the element tags, the words
 * and the stream over a channel in one fixed sequence. A received recorder starts uninitialised,
 * so its next record() builds the handles from its own Domain.
 */
#include "recorder/ElementRecorder.h"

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
#include "recorder/ElementResponseHandle.h"
#include "recorder/Response.h"

// Deep copy, so the recorder does not depend on the caller's argv. Each word is copied with its
// terminating zero (n + 1 bytes). No words give nullptr, which goes with a wordCount of 0 and is
// harmless to delete[].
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

// Without a Domain and a stream record() returns 0 and does nothing; setDomain() and recvSelf()
// supply the two.
ElementRecorder::ElementRecorder()
    : Recorder(1), elementCount(0), eleID(nullptr), domain(nullptr), outputStream(nullptr), withTime(true),
      sampleInterval(0.0), nextSampleTime(0.0), initialized(false), responseWords(nullptr), wordCount(0),
      columnInfo(0) {}

// A negative argc is stored as a wordCount of 0, in step with copyWords(), which then allocates
// nothing. The elements are not looked up here but at the first record, so they may be added to
// the Domain after the recorder.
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

// The closing tag has to go out before the stream is deleted, and only if initialize() got as far
// as opening "Data".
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

// A handle dropped by domainChanged() already holds a null response, so deleting it again does
// nothing.
void ElementRecorder::deleteHandles() {
    for (Handle &h : responses) delete h.response;
    responses.clear();
}

// Builds the handles and the row layout. The order in which elements are asked here is the order
// of their columns in every later row.
int ElementRecorder::initialize() {
    if (domain == nullptr) return 0;
    deleteHandles();
    int numColumns = 0;
    // Sets the count to 1 instead of adding to it, so it has to run before any element's columns
    // are counted.
    auto writeTimeOutput = [this, &numColumns]() {
        if (!withTime) return;
        outputStream->tag("TimeOutput");
        outputStream->tag("ResponseType", "time");
        outputStream->endTag();
        numColumns = 1;
    };
    // The cast is needed because char ** does not convert to const char ** by itself; the words
    // are not copied.
    const char **words = const_cast<const char **>(responseWords);
    if (eleID != nullptr) {
        // the item order (the 1-based list position of each element found) goes to the stream before
        // the descriptions and the column order (that position once per column) after them; a
        // recorder that travelled puts the time first in both, and only it fills the column order
        const bool travelled = columnInfo == 1;
        // Example with time, tags {7, 9, 12}, element 9 absent and two values per element: a
        // recorder that travelled sends the item order 0, 1, 3 and then the column order 0, 1, 1,
        // 3, 3. One that did not travel sends 1, 3 and then an empty order.
        ID itemOrder(0, elementCount + 1), columnOrder(0, 1);
        int numItems = 0, numOrdered = 0;
        if (withTime && travelled) {
            itemOrder[numItems++] = 0;
            columnOrder[numOrdered++] = 0;
        }
        for (int i = 0; i < elementCount; i++)
            if (domain->getElement((*eleID)(i)) != nullptr) itemOrder[numItems++] = i + 1;
        outputStream->setOrder(itemOrder);
        writeTimeOutput();
        for (int i = 0; i < elementCount; i++) {
            Element *theEle = domain->getElement((*eleID)(i));
            if (theEle == nullptr) continue;
            Response *theResponse = theEle->setResponse(words, wordCount, *outputStream);
            if (theResponse == nullptr) continue;
            // The size found now becomes the handle's fixed number of columns;
            // readElementResponses() later cuts or pads the values to it.
            int n = theResponse->getInformation().getData().Size();
            responses.push_back({theResponse, theEle, theEle->getTag(), n});
            numColumns += n;
            if (travelled)
                for (int k = 0; k < n; k++) columnOrder[numOrdered++] = i + 1;
        }
        outputStream->setOrder(columnOrder);
    } else {
        // Without a tag list every element of the Domain is asked, in the iterator's order, and no
        // order is sent to the stream.
        writeTimeOutput();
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
        // Here the count covers just the elements that answered. eleID stays null, so sendSelf()
        // still sends 0 tags and the receiver asks all elements of its own Domain.
        elementCount = static_cast<int>(responses.size());
    }
    // Runs after the handles are built, since an empty handle list is what shows that no element
    // knows the words.
    warnElementsAtFirstRecord(*this, "Element", eleID, *domain, responses, words, wordCount);
    // With time and three elements of 6 values each, the row has 1 + 18 = 19 entries.
    data.resize(numColumns);
    data.Zero();
    // "Data" stays open while the rows are written; the destructor closes it.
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
    // An interval of 0 records every commit. With 0.5, a commit at 0.0 is written and sets the
    // next time to 0.5; 0.3 is skipped; 0.6 is written and sets 1.1, as the interval counts from
    // the time written and not from a fixed grid.
    if (sampleInterval != 0.0) {
        if (timeStamp < nextSampleTime) return 0;
        nextSampleTime = timeStamp + sampleInterval;
    }
    int result = 0, pos = 0;
    if (withTime) {
        data(0) = timeStamp;
        pos = 1;
    }
    // Failed handles leave zeros in their columns, so the row is written even when result is
    // negative; the caller gets the summed codes afterwards.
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

// Record: ID(6) (element count, word count, bytes of the words with their terminating zeros,
// stream class tag, time flag, tag), Vector(1) (sample interval), the element tags, the words,
// then the stream's own record.
int ElementRecorder::sendSelf(int commitTag, Channel &theChannel) {
    // Marks the sender too, so that its own initialize() fills the column order just as the
    // receiver's does.
    columnInfo = 1;
    if (theChannel.isDatastore()) {
        errorStream << "ElementRecorder::sendSelf() - does not send data to a datastore\n";
        return -1;
    }
    // The words travel as one block: "section" and "force" become 8 + 6 = 14 bytes, a zero byte
    // after each.
    std::string words;
    for (int i = 0; i < wordCount; i++) {
        words += responseWords[i];
        words += '\0';
    }
    ID idData(6);
    // A count of 0 makes the receiver leave eleID null, which stands for every element.
    idData(0) = eleID == nullptr ? 0 : eleID->Size();
    idData(1) = wordCount;
    idData(2) = static_cast<int>(words.size());
    idData(3) = outputStream == nullptr ? 0 : outputStream->getClassTag();
    idData(4) = withTime ? 1 : 0;
    idData(5) = getTag();
    if (theChannel.sendID(0, commitTag, idData) < 0) {
        errorStream << "ElementRecorder::sendSelf() - failed to send idData\n";
        return -1;
    }
    Vector dData(1);
    dData(0) = sampleInterval;
    if (theChannel.sendVector(0, commitTag, dData) < 0) {
        errorStream << "ElementRecorder::sendSelf() - failed to send dData\n";
        return -1;
    }
    // No tag message is sent for a count of 0. recvSelf() skips the matching receive on the same
    // test, so both sides stay in step.
    if (eleID != nullptr && eleID->Size() != 0 && theChannel.sendID(0, commitTag, *eleID) < 0) {
        errorStream << "ElementRecorder::sendSelf() - failed to send idData\n";
        return -1;
    }
    if (words.empty()) {
        errorStream << "ElementRecorder::sendSelf() - no data to send!!\n";
        return -1;
    }
    Message message(&words[0], static_cast<int>(words.size()));
    if (theChannel.sendMsg(0, commitTag, message) < 0) {
        errorStream << "ElementRecorder::sendSelf() - failed to send message\n";
        return -1;
    }
    // The stream goes last: the receiver first makes an object of the class tag in idData(3) and
    // then lets it read its own record.
    if (outputStream == nullptr || outputStream->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "ElementRecorder::sendSelf() - failed to send the DataOutputHandler\n";
        return -1;
    }
    return 0;
}

// Receives in exactly the order sendSelf() sends. Members are replaced as their data arrive, so a
// failure part way leaves the recorder partly overwritten.
int ElementRecorder::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    columnInfo = 1;
    if (theChannel.isDatastore()) {
        errorStream << "ElementRecorder::recvSelf() - does not recv data to a datastore\n";
        return -1;
    }
    // The pointer and the count are cleared at once, so that an early return below does not make
    // the destructor free the old words again.
    for (int i = 0; i < wordCount; i++) delete[] responseWords[i];
    delete[] responseWords;
    responseWords = nullptr;
    wordCount = 0;
    ID idData(6);
    if (theChannel.recvID(0, commitTag, idData) < 0) {
        errorStream << "ElementRecorder::recvSelf() - failed to recv idData\n";
        return -1;
    }
    // Sizes come from the channel, so a negative one or one above 16777216 is refused before
    // anything is allocated from it.
    const int largest = 1 << 24;
    if (idData(0) < 0 || idData(0) > largest || idData(1) < 0 || idData(1) > largest || idData(2) < 0 ||
        idData(2) > largest) {
        errorStream << "ElementRecorder::recvSelf() - out of memory\n";
        return -1;
    }
    setTag(idData(5));
    withTime = idData(4) == 1;
    elementCount = idData(0);
    Vector dData(1);
    if (theChannel.recvVector(0, commitTag, dData) < 0) {
        errorStream << "ElementRecorder::recvSelf() - failed to recv dData\n";
        return -1;
    }
    sampleInterval = dData(0);
    delete eleID;
    eleID = nullptr;
    if (idData(0) != 0) {
        eleID = new ID(idData(0));
        if (theChannel.recvID(0, commitTag, *eleID) < 0) {
            errorStream << "ElementRecorder::recvSelf() - failed to recv idData\n";
            return -1;
        }
    }
    if (idData(2) == 0) {
        errorStream << "ElementRecorder::recvSelf() - 0 sized string for responses\n";
        return -1;
    }
    // The string is given its full length first because the message is received straight into its
    // buffer.
    std::string words(static_cast<size_t>(idData(2)), '\0');
    Message message(&words[0], idData(2));
    if (theChannel.recvMsg(0, commitTag, message) < 0) {
        errorStream << "ElementRecorder::recvSelf() - failed to recv message\n";
        return -1;
    }
    // the words, each ended by its zero byte; a record with fewer words keeps those it has
    std::vector<const char *> pieces;
    // For the 14 bytes of "section" and "force" the first zero is at 7, the next word starts at 8,
    // its zero is at 13, and start = 14 ends the loop. Bytes after the last zero are ignored. The
    // pieces point into words, so they have to be copied before it goes out of scope.
    for (size_t start = 0; start < words.size() && static_cast<int>(pieces.size()) < idData(1);) {
        size_t end = words.find('\0', start);
        if (end == std::string::npos)
            break;
        pieces.push_back(words.c_str() + start);
        start = end + 1;
    }
    wordCount = static_cast<int>(pieces.size());
    responseWords = copyWords(pieces.data(), wordCount);
    delete outputStream;
    outputStream = idData(3) == 0 ? nullptr : theBroker.getPtrNewStream(idData(3));
    if (outputStream == nullptr || outputStream->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "ElementRecorder::recvSelf() - failed to get a data output handler\n";
        return -1;
    }
    // The old handles answer the old words and have the old columns, so they go, and the next
    // record() describes everything to the new stream.
    deleteHandles();
    initialized = false;
    return 0;
}
