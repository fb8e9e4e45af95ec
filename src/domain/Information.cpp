/*
 * Holds a value of a chosen kind, owns heap copies of the larger ones, and prints the value or
 * flattens it into a Vector. The constructors set the kind; a setter fills its own field and
 * leaves the kind alone, so Print on a double holder shows theDouble whatever setInt has stored.
 * getData uses theVector as its output buffer, so for kinds other than VectorType it can create or
 * overwrite that vector.
 */
#include "domain/Information.h"

#include <cstring>
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

Information::Information()
    : theType(UnknownType), theInt(0), theDouble(0.0), theID(nullptr), theVector(nullptr), theMatrix(nullptr),
      theString(nullptr) {}

// Delegating to the default constructor first nulls all the pointers, which lets the destructor
// delete them without knowing the kind.
Information::Information(double value) : Information() {
    theType = DoubleType;
    theDouble = value;
}

Information::Information(const Vector &value) : Information() {
    theType = VectorType;
    theVector = new Vector(value);
}

Information::Information(const Matrix &value) : Information() {
    theType = MatrixType;
    theMatrix = new Matrix(value);
}

// The object counts as constructed once the delegated constructor is done, so if the second
// allocation throws, the destructor still frees theID.
Information::Information(const ID &idValue, const Vector &vectorValue) : Information() {
    theType = IdType;
    theID = new ID(idValue);
    theVector = new Vector(vectorValue);
}

Information::~Information() {
    delete theID;
    delete theVector;
    delete theMatrix;
    delete[] theString;
}

int Information::setInt(int value) {
    theInt = value;
    return 0;
}

int Information::setDouble(double value) {
    theDouble = value;
    return 0;
}

// An ID already held is assigned in place, so theID keeps its address; setVector and setMatrix
// work the same way.
int Information::setID(const ID &value) {
    if (theID != nullptr)
        *theID = value;
    else
        theID = new ID(value);
    return 0;
}

int Information::setVector(const Vector &value) {
    if (theVector != nullptr)
        *theVector = value;
    else
        theVector = new Vector(value);
    return 0;
}

int Information::setMatrix(const Matrix &value) {
    if (theMatrix != nullptr)
        *theMatrix = value;
    else
        theMatrix = new Matrix(value);
    return 0;
}

int Information::setString(const char *text) {
    if (text == nullptr) text = "";
    size_t n = std::strlen(text);
    // The buffer has room for at least the text now in it, so a text no longer than that is copied
    // over it. With "abcd" held, "xy" reuses the buffer and "abcdef" gets a new one of 7 chars.
    if (theString == nullptr || std::strlen(theString) < n) {
        delete[] theString;
        theString = new char[n + 1];
    }
    std::strcpy(theString, text);
    return 0;
}

// One layout for both stream kinds: every value followed by a blank, a line end after each
// matrix row.
template <class Stream>
static void printInformation(Information &info, Stream &s) {
    switch (info.theType) {
    case Information::IntType:
        s << info.theInt << " ";
        break;
    case Information::DoubleType:
        s << info.theDouble << " ";
        break;
    case Information::IdType:
        if (info.theID != nullptr)
            for (int i = 0; i < info.theID->Size(); i++) s << (*info.theID)(i) << " ";
        break;
    case Information::VectorType:
        if (info.theVector != nullptr)
            for (int i = 0; i < info.theVector->Size(); i++) s << (*info.theVector)(i) << " ";
        break;
    case Information::MatrixType:
        if (info.theMatrix != nullptr)
            for (int r = 0; r < info.theMatrix->noRows(); r++) {
                for (int c = 0; c < info.theMatrix->noCols(); c++) s << (*info.theMatrix)(r, c) << " ";
                s << "\n";
            }
        break;
    default:
        break;
    }
}

void Information::Print(std::ostream &s, int) { printInformation(*this, s); }

void Information::Print(TVL_Stream &s, int) { printInformation(*this, s); }

const Vector &Information::getData() {
    switch (theType) {
    case IntType:
    case DoubleType:
        // An int 3 comes out as the single entry 3.0.
        if (theVector == nullptr) theVector = new Vector(1);
        (*theVector)(0) = (theType == IntType) ? static_cast<double>(theInt) : theDouble;
        break;
    case IdType:
        if (theID != nullptr) {
            int n = theID->Size();
            if (theVector == nullptr)
                theVector = new Vector(n);
            else if (theVector->Size() < n)
                theVector->resize(n);
            for (int i = 0; i < n; i++) (*theVector)(i) = static_cast<double>((*theID)(i));
        }
        break;
    case MatrixType:
        if (theMatrix != nullptr) {
            int nr = theMatrix->noRows(), nc = theMatrix->noCols();
            // Row by row: in a 2 by 3 matrix, entry (1, 2) lands at 1 * 3 + 2 = 5, the last of
            // six.
            if (theVector == nullptr) theVector = new Vector(nr * nc);
            if (theVector->Size() >= nr * nc)
                for (int r = 0; r < nr; r++)
                    for (int c = 0; c < nc; c++) (*theVector)(r * nc + c) = (*theMatrix)(r, c);
        }
        break;
    default:
        break;
    }
    // Reached when no vector was stored or built; the static one gives the reference something to
    // refer to and is shared by all holders.
    if (theVector == nullptr) {
        static Vector empty;
        return empty;
    }
    return *theVector;
}
