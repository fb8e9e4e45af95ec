/*
 * Keeps the design-point records in parallel arrays, prints them as table rows, and saves them to
 * or loads them from a binary file. Callers number points from 1, while the arrays count from 0,
 * so the shift by one is made at each access. allocate gives all arrays their common length and
 * zeroes them; the constructor, clear and the file reader go through it. Writer and reader must
 * walk the arrays in the same order, because the file holds no field names, just counts followed
 * by values.
 */
#include "reliability/randomvibration/OutCrossingResults.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>

#include "core/StandardStream.h"

namespace {

// Takes the bytes by shifting, lowest first, so the file is the same on machines of either byte
// order. The int 258 becomes the bytes 2, 1, 0, 0.
void putWord(std::string &buffer, std::uint64_t bits, int bytes) {
    for (int b = 0; b < bytes; b++)
        buffer.push_back(static_cast<char>((bits >> (8 * b)) & 0xFFu));
}

// Going through the unsigned type keeps the bit pattern of negative values: -1 is stored as four
// bytes of 255.
void putInt(std::string &buffer, int value) {
    putWord(buffer, static_cast<std::uint32_t>(value), 4);
}

// Copies the bits instead of converting the number, so a value comes back exactly, including
// infinities and NaN.
void putDouble(std::string &buffer, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putWord(buffer, bits, 8);
}

// Reads little-endian words from a byte buffer whose length was checked beforehand.
class ByteReader {
  public:
    explicit ByteReader(const std::string &data) : data(data) {}
    std::uint64_t word(int bytes) {
        std::uint64_t bits = 0;
        for (int b = 0; b < bytes; b++)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[pos++])) << (8 * b);
        return bits;
    }
    // Turns the stored pattern back into a signed value, so a negative count in a file shows up as
    // negative and can be refused.
    int getInt() { return static_cast<int>(static_cast<std::uint32_t>(word(4))); }
    double getDouble() {
        std::uint64_t bits = word(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

  private:
    // A reference, not a copy: the string must outlive the reader. pos moves on with every byte,
    // so the order of the calls decides which field is read.
    const std::string &data;
    std::size_t pos = 0;
};

}  // namespace

OutCrossingResults::OutCrossingResults(int passedNumLsf, int passedNumFragility, int passedNumRV,
                                       const char *name, bool printFlag)
    : numLsf(passedNumLsf), numFragility(passedNumFragility),
      fileName(name != nullptr ? name : "designpoints.bin"), print(printFlag) {
    // A zero or negative count gives an empty store, also when both are negative and their product
    // would be positive.
    int points = numLsf > 0 && numFragility > 0 ? numLsf * numFragility : 0;
    if (print) {
        output.open("OutCrossingResults.txt", std::ios::out | std::ios::trunc);
        output << "\n" << "OutCrossingResults::OutCrossingResults\n" << "\n" << "numPoints " << points << "\n"
               << "numRV " << passedNumRV << "\n";
        output.flush();
    }
    allocate(points, passedNumRV);
}

// Discards the old contents, resizes every array and sets it to zero; negative sizes count as 0.
// It leaves numLsf and numFragility alone, so a caller that changes the shape sets those two
// itself, as clear and readDesignPoints do.
int OutCrossingResults::allocate(int points, int rv) {
    numPoints = points > 0 ? points : 0;
    numRV = rv > 0 ? rv : 0;
    for (std::vector<int> *a : {&lsf, &numSteps, &numAna, &numAnaIncSens, &numLinSearch, &iresult})
        a->assign(numPoints, 0);
    // With numRV at 0 the records hold empty vectors, and the vector setters then accept just a
    // vector of size 0.
    for (std::vector<Vector> *a : {&xDesPoints, &uDesPoints, &alphaPoints, &hfuncs})
        a->assign(numPoints, numRV > 0 ? Vector(numRV) : Vector());
    for (Vector *v : {&thresholdVal, &betaPoints, &pfPoints, &nuPoints, &resTime, &check1, &check2, &check1Init,
                      &check2Init})
        *v = numPoints > 0 ? Vector(numPoints) : Vector();
    return 0;
}

void OutCrossingResults::clear(int passedNumLsf, int passedNumFrag, int passedNumRV) {
    int passedPoints = passedNumLsf * passedNumFrag;
    // The factors are compared as well as the product: 2 limit states with 3 levels and 3 with 2
    // both make 6 points, but the counts differ.
    if (passedNumLsf != numLsf || passedNumFrag != numFragility || passedPoints != numPoints ||
        passedNumRV != numRV) {
        errorStream << "!!!!!Warning!!!!!\n" << "Inconsistent numbers for theOutCrossingResults \n"
                    << "passednumLsf " << passedNumLsf << "numLsf " << numLsf << "\n" << "passednumFrag "
                    << passedNumFrag << "numFragility " << numFragility << "\n" << "passednumPoints "
                    << passedPoints << "numPoints " << numPoints << "\n" << "passednumRV" << passedNumRV
                    << "numRV " << numRV << "\n";
        numLsf = passedNumLsf;
        numFragility = passedNumFrag;
        allocate(passedPoints, passedNumRV);
    }
    // Needed when the counts agreed too, since this is what wipes the previous results.
    allocate(numPoints, numRV);
    // Must follow allocate, which sets resTime to 0.
    for (int i = 0; i < numPoints; i++)
        resTime(i) = 1.0e10;
}

// Both texts go to the error stream ahead of the rejected number. Setters call this before they
// touch an array, so a bad point number changes nothing.
bool OutCrossingResults::pointInRange(int i, const char *first, const char *second) {
    if (i >= 1 && i <= numPoints)
        return true;
    errorStream << first << second << "indicator " << i << "\n";
    return false;
}

// Besides the range, the length must equal numRV, because writeDesignPoints reads exactly numRV
// entries from every stored vector.
bool OutCrossingResults::vectorFits(int i, const Vector &v, const char *first, const char *second) {
    if (i >= 1 && i <= numPoints && v.Size() == numRV)
        return true;
    errorStream << first << second << "indicator " << i << "\n" << "size of vector " << v.Size() << "\n";
    return false;
}

// Generates one range-checked setter per field. The integer fields are std::vector<int>, so this
// version indexes with square brackets.
#define TVL_INT_SETTER(name, field, first, second)                                                         \
    int OutCrossingResults::name(int i, int value) {                                                        \
        if (!pointInRange(i, first, second))                                                                \
            return -1;                                                                                      \
        field[i - 1] = value;                                                                               \
        return 0;                                                                                           \
    }
// Same pattern for the fields held in a Vector, which are indexed with round brackets.
#define TVL_DOUBLE_SETTER(name, field, first, second)                                                      \
    int OutCrossingResults::name(int i, double value) {                                                     \
        if (!pointInRange(i, first, second))                                                                \
            return -1;                                                                                      \
        field(i - 1) = value;                                                                               \
        return 0;                                                                                           \
    }
// Here the whole vector is assigned into the record, after its size has been checked.
#define TVL_VECTOR_SETTER(name, field, first, second)                                                      \
    int OutCrossingResults::name(int i, const Vector &value) {                                              \
        if (!vectorFits(i, value, first, second))                                                           \
            return -1;                                                                                      \
        field[i - 1] = value;                                                                               \
        return 0;                                                                                           \
    }

TVL_INT_SETTER(setLsf, lsf, "Fail to put number in Lsf\n", "OutCrossingResults::setnumAna\n")
TVL_INT_SETTER(setNumAna, numAna, "Fail to put number in numnAna\n", "OutCrossingResults::setnumAna\n")
TVL_INT_SETTER(setNumAnaIncSens, numAnaIncSens, "Fail to put number in numAnaIncSens\n",
               "OutCrossingResults::setnumAnaIncSens\n")
TVL_INT_SETTER(setNumLinSearch, numLinSearch, "Fail to put number in numAnaIncSens\n",
               "OutCrossingResults::setnumLinSearch\n")
TVL_INT_SETTER(setNumSteps, numSteps, "Fail to put number in numSteps\n", "OutCrossingResults::setnumSteps\n")
TVL_INT_SETTER(setIresult, iresult, "Fail to put number in numSteps\n", "OutCrossingResults::setnumSteps\n")
TVL_DOUBLE_SETTER(setThresholdVal, thresholdVal, "Fail to put value in setbeta\n", "OutCrossingResults::setbeta\n")
TVL_DOUBLE_SETTER(setBetaPoints, betaPoints, "Fail to put value in setbeta\n", "OutCrossingResults::setbeta\n")
TVL_DOUBLE_SETTER(setPfPoints, pfPoints, "Fail to put value in setpf\n", "OutCrossingResults::setpf\n")
TVL_DOUBLE_SETTER(setNuPoints, nuPoints, "Fail to put value in setnu\n", "OutCrossingResults::setnu\n")
TVL_DOUBLE_SETTER(setResTime, resTime, "Fail to put value in setTime\n", "OutCrossingResults::setTime\n")
TVL_DOUBLE_SETTER(setCheck1, check1, "Fail to put value in setTime\n", "OutCrossingResults::setTime\n")
TVL_DOUBLE_SETTER(setCheck2, check2, "Fail to put value in setTime\n", "OutCrossingResults::setTime\n")
TVL_DOUBLE_SETTER(setCheck1Init, check1Init, "Fail to put value in setTime\n", "OutCrossingResults::setTime\n")
TVL_DOUBLE_SETTER(setCheck2Init, check2Init, "Fail to put value in setTime\n", "OutCrossingResults::setTime\n")
TVL_VECTOR_SETTER(setXDesPoints, xDesPoints, "Fail to put vector in DesPoints\n", "OutCrossingResults::setDesPoints\n")
TVL_VECTOR_SETTER(setUDesPoints, uDesPoints, "Fail to put vector in DesPoints\n", "OutCrossingResults::setDesPoints\n")
TVL_VECTOR_SETTER(setAlphaPoints, alphaPoints, "Fail to put vector in DesAlpha\n", "OutCrossingResults::setDesAlpha\n")
TVL_VECTOR_SETTER(setHfuncs, hfuncs, "Fail to put vector in hfuncs\n", "OutCrossingResults::setHfunc\n")

#undef TVL_INT_SETTER
#undef TVL_DOUBLE_SETTER
#undef TVL_VECTOR_SETTER

void OutCrossingResults::printResultHeader(std::ostream &s, int lsfNumber) {
    // The titles are padded to the column widths in printSinglePoint, such as 5 for Lsf, 15 for
    // Threshold and 10 for time. A width changed in one place has to be changed in the other.
    const char *dashes = "-------------------------------------------------------\n";
    s << "\n" << dashes << "----- Design Point Results for Lsf " << lsfNumber << "\n" << dashes << "\n";
    s << "  Lsf" << "      Threshold" << " step" << "      time" << "           beta" << "             pf"
      << "             nu" << "    numAna" << "   IncSens" << "   LinSear" << "         check1"
      << "         check2" << "    iresult" << "\n";
}

// A number out of range prints a message and no row. A point with numSteps 0 draws the same
// message, and its row is still printed.
void OutCrossingResults::printSinglePoint(std::ostream &s, int i) {
    if (i < 1 || i > numPoints) {
        errorStream << "No results found for point" << i << "\n" << "OutCrossingResults::printSinglePoint\n";
        return;
    }
    int k = i - 1;
    if (numSteps[k] == 0)
        errorStream << "No results found for point" << i << "\n" << "OutCrossingResults::printSinglePoint\n";
    // The caller's format is saved here and restored at the end, since the stream may go on to
    // other output.
    std::ios::fmtflags flags = s.flags();
    std::streamsize precision = s.precision();
    s << std::right;
    s << std::setw(5) << lsf[k];
    s << std::scientific << std::setw(15) << std::setprecision(5) << thresholdVal(k);
    s << std::setw(5) << numSteps[k];
    s << std::fixed << std::setw(10) << std::setprecision(2) << resTime(k);
    // Scientific notation with five digits stays in force from here on, so the convergence values
    // further down use it without setting it again; the integers between are unaffected.
    s << std::scientific << std::setprecision(5) << std::setw(15) << betaPoints(k) << std::setw(15) << pfPoints(k)
      << std::setw(15) << nuPoints(k);
    s << std::setw(10) << numAna[k] << std::setw(10) << numAnaIncSens[k] << std::setw(10) << numLinSearch[k];
    s << std::setw(15) << check1(k) << std::setw(15) << check2(k);
    s << std::setw(10) << iresult[k];
    s << std::setw(15) << check1Init(k) << std::setw(15) << check2Init(k) << "\n";
    s.flush();
    s.flags(flags);
    s.precision(precision);
}

// Builds the whole file in memory, then writes it in one go under a temporary name, so a failure
// part way leaves the old file as it was.
int OutCrossingResults::writeDesignPoints() {
    std::string buffer;
    // An upper estimate that avoids regrowth, not the file size. For 2 points and 10 variables it
    // reserves 1776 bytes, while the file takes 16 + 160 + 640 = 816.
    buffer.reserve(16 + 80 * static_cast<std::size_t>(numPoints) * (1 + static_cast<std::size_t>(numRV)));
    for (int v : {numPoints, numLsf, numFragility, numRV})
        putInt(buffer, v);
    // Six ints and seven doubles per point make 24 + 56 = 80 bytes, the figure in the reader's
    // size check. A field added here changes that figure and the reader's loops.
    for (const std::vector<int> *a : {&numSteps, &lsf, &numAna, &numAnaIncSens, &numLinSearch, &iresult})
        for (int v : *a)
            putInt(buffer, v);
    for (const Vector *v : {&thresholdVal, &betaPoints, &pfPoints, &nuPoints, &resTime, &check1, &check2})
        for (int i = 0; i < numPoints; i++)
            putDouble(buffer, (*v)(i));
    for (int i = 0; i < numPoints; i++)
        for (const std::vector<Vector> *a : {&xDesPoints, &uDesPoints, &alphaPoints, &hfuncs})
            for (int r = 0; r < numRV; r++)
                putDouble(buffer, (*a)[i](r));

    // The temporary file lies in the same directory as the target, so the rename does not have to
    // cross file systems.
    std::string temporary = fileName + ".tmp";
    std::FILE *file = std::fopen(temporary.c_str(), "wb");
    bool ok = file != nullptr;
    if (ok) {
        ok = std::fwrite(buffer.data(), 1, buffer.size(), file) == buffer.size();
        // fclose stands first so that the file is closed even after a short write. Its result
        // counts because buffered data may fail to reach the disk only at this point.
        ok = std::fclose(file) == 0 && ok;
    }
    if (ok)
        ok = std::rename(temporary.c_str(), fileName.c_str()) == 0;
    if (!ok) {
        // Removes a partly written temporary file; the result is ignored, as there may be none if
        // fopen failed.
        std::remove(temporary.c_str());
        errorStream << "OutCrossingResults::writeDesignPoints - could not write the design-point file " << fileName.c_str()
                    << "\n";
        return -1;
    }
    return 0;
}

int OutCrossingResults::readDesignPoints() {
    std::ifstream file(fileName, std::ios::in | std::ios::binary);
    if (!file) {
        errorStream << "No file " << fileName.c_str() << " exists\n";
        return -1;
    }
    std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Gives every failed check the same message form and the -1 to return.
    auto refuse = [this](const char *why) {
        errorStream << "OutCrossingResults::readDesignPoints - " << fileName.c_str() << " is not a design-point file: " << why
                    << "\n";
        return -1;
    };
    // Must precede the first getInt, because the reader does not check its position against the
    // length.
    if (data.size() < 16)
        return refuse("shorter than its four counts");
    ByteReader reader(data);
    // Separate declarators are initialised from left to right, so the four reads follow the file
    // order. As arguments of one function call their order would not be fixed.
    int p = reader.getInt(), l = reader.getInt(), f = reader.getInt(), r = reader.getInt();
    if (p <= 0 || l <= 0 || f <= 0 || r <= 0)
        return refuse("a count is not positive");
    // The product is taken in 64 bits: 65536 x 65536 is 4294967296, which cannot match any int,
    // whereas 32-bit arithmetic would overflow.
    if (static_cast<std::int64_t>(l) * f != p)
        return refuse("the number of points is not numLsf x numFragility");
    // For 2 points and 3 variables this is 16 + 160 + 192 = 368 bytes. The match must be exact, so
    // trailing bytes are refused as well as missing ones, and the reads below cannot run past the
    // end.
    std::int64_t expected = 16 + 80 * static_cast<std::int64_t>(p) + 32 * static_cast<std::int64_t>(p) * r;
    if (static_cast<std::int64_t>(data.size()) != expected)
        return refuse("its size does not match its counts");

    // The store is changed from here on. allocate sets numPoints and numRV from the file and
    // clears old values; check1Init and check2Init are not in the file, so they stay at 0 after a
    // read.
    numLsf = l;
    numFragility = f;
    allocate(p, r);
    for (std::vector<int> *a : {&numSteps, &lsf, &numAna, &numAnaIncSens, &numLinSearch, &iresult})
        for (int &v : *a)
            v = reader.getInt();
    for (Vector *v : {&thresholdVal, &betaPoints, &pfPoints, &nuPoints, &resTime, &check1, &check2})
        for (int i = 0; i < numPoints; i++)
            (*v)(i) = reader.getDouble();
    // Point by point, with the four vectors of a point together, as the writer laid them out.
    for (int i = 0; i < numPoints; i++)
        for (std::vector<Vector> *a : {&xDesPoints, &uDesPoints, &alphaPoints, &hfuncs})
            for (int k = 0; k < numRV; k++)
                (*a)[i](k) = reader.getDouble();
    return 0;
}
