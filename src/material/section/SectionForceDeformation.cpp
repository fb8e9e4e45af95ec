/*
 * Supplies what sections have in common: flexibility by inverting the tangent, recorder output,
 * and fallback derivatives. Derived classes provide tangent, deformation and resultants, and the
 * methods here reach them through virtual calls. Results sit in matrices and vectors that are
 * created on first use and owned by the object, so a returned reference lasts only until the next
 * call that fills the same one. Each inversion also records a status that callers read afterwards.
 */
#include "material/section/SectionForceDeformation.h"

#include <cmath>
#include <cstring>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/SmallMatrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "recorder/MaterialResponse.h"

// The caches start as null because their size comes from getOrder, a virtual method whose derived
// version cannot be reached while this constructor runs.
SectionForceDeformation::SectionForceDeformation(int tag, int classTag)
    : Material(tag, classTag), fDefault(nullptr), sDefault(nullptr), kSensDefault(nullptr), fWork(nullptr),
      lastFlexibilityStatus(0), lastStandIns(0) {}

SectionForceDeformation::~SectionForceDeformation() {
    delete fDefault;
    delete sDefault;
    delete kSensDefault;
    delete fWork;
}

const char *SectionForceDeformation::deformationLabel(int code) {
    switch (code) {
    case SECTION_RESPONSE_MZ: return "kappaZ";
    case SECTION_RESPONSE_P: return "eps";
    case SECTION_RESPONSE_VY: return "gammaY";
    case SECTION_RESPONSE_MY: return "kappaY";
    case SECTION_RESPONSE_VZ: return "gammaZ";
    case SECTION_RESPONSE_T: return "theta";
    default: return "Unknown";
    }
}

const char *SectionForceDeformation::resultantLabel(int code) {
    switch (code) {
    case SECTION_RESPONSE_MZ: return "Mz";
    case SECTION_RESPONSE_P: return "P";
    case SECTION_RESPONSE_VY: return "Vy";
    case SECTION_RESPONSE_MY: return "My";
    case SECTION_RESPONSE_VZ: return "Vz";
    case SECTION_RESPONSE_T: return "T";
    default: return "Unknown";
    }
}

// f = k^-1: closed form for orders 1-3 (the common beam sections), the fixed-size LU kernels for
// orders 4-6, LAPACK beyond. A singular k leaves the cache as it was and the status negative, so
// callers that care can tell.
int SectionForceDeformation::invertIntoFlexibility(const Matrix &k) {
    int n = getOrder();
    // The comma operator frees the old matrix before the new one is made. This happens only on
    // first use or when the order has changed.
    if (fDefault == nullptr || fDefault->noRows() != n)
        fDefault = (delete fDefault, new Matrix(n, n));
    Matrix &f = *fDefault;
    int status = 0;
    if (n >= 1 && n <= 3) {
        status = SmallMatrix::invert(k, f);
    } else if (n >= 4 && n <= 6) {
        // Room for the largest case, 6 x 6 = 36. Working in a local array keeps the cache
        // untouched when the kernel fails. The flat copy is right for row or column storage,
        // because k and f are laid out alike and the inverse of a transpose is the transpose of
        // the inverse.
        double inv[36];
        status = n == 4 ? SmallMatrix::inverse<4>(&k(0, 0), inv)
                        : n == 5 ? SmallMatrix::inverse<5>(&k(0, 0), inv) : SmallMatrix::inverse<6>(&k(0, 0), inv);
        if (status == 0)
            for (int i = 0; i < n * n; i++)
                (&f(0, 0))[i] = inv[i];
    } else if (n > 6) {
        // A second matrix receives the result, so a failed inversion does not spoil the cached
        // flexibility.
        if (fWork == nullptr || fWork->noRows() != n)
            fWork = (delete fWork, new Matrix(n, n));
        status = k.Invert(*fWork);
        if (status == 0)
            f = *fWork;
    }
    lastFlexibilityStatus = status;
    lastStandIns = 0;
    return status;
}

// A singular tangent is not reported here: the element that asked, which can name itself and the
// section's place along it, reads the status and reports once for its failed state.
const Matrix &SectionForceDeformation::getSectionFlexibility() {
    invertIntoFlexibility(getSectionTangent());
    return *fDefault;
}

// Shortcut for a caller that already holds its tangent as n*n consecutive numbers. Only n = 2 and
// n = 3 are valid, since any value other than 2 is treated as 3. It fills the same cache and
// status as the general route.
const Matrix &SectionForceDeformation::flexibilityOfTangent(const double *k, int n) {
    if (fDefault == nullptr || fDefault->noRows() != n)
        fDefault = (delete fDefault, new Matrix(n, n));
    double *f = &(*fDefault)(0, 0);
    const int status = n == 2 ? SmallMatrix::inverse2x2(k, f) : SmallMatrix::inverse3x3(k, f);
    lastFlexibilityStatus = status;
    lastStandIns = 0;
    return *fDefault;
}

// Shares its cache and status with getSectionFlexibility. After calling both, the earlier
// reference and the status describe the later call.
const Matrix &SectionForceDeformation::getInitialFlexibility() {
    invertIntoFlexibility(getInitialTangent());
    return *fDefault;
}

// Writes the column labels and returns a response object, or null if the request is unknown or
// this section cannot answer it. The number given to each object is the case getResponse will be
// called with, so the two methods must change together.
Response *SectionForceDeformation::setResponse(const char **argv, int argc, TVL_Stream &output) {
    const ID &codes = getType();
    int n = getOrder();
    output.tag("SectionOutput");
    output.attr("secType", classTypeName());
    output.attr("secTag", getTag());
    Response *r = nullptr;
    if (argc > 0) {
        const char *w = argv[0];
        if (strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0) {
            for (int i = 0; i < n; i++)
                output.tag("ResponseType", deformationLabel(codes(i)));
            r = new MaterialResponse(this, 1, getSectionDeformation());
        } else if (strcmp(w, "forces") == 0 || strcmp(w, "force") == 0) {
            for (int i = 0; i < n; i++)
                output.tag("ResponseType", resultantLabel(codes(i)));
            r = new MaterialResponse(this, 2, getStressResultant());
        } else if (strcmp(w, "forceAndDeformation") == 0) {
            for (int i = 0; i < n; i++)
                output.tag("ResponseType", deformationLabel(codes(i)));
            for (int i = 0; i < n; i++)
                output.tag("ResponseType", resultantLabel(codes(i)));
            r = new MaterialResponse(this, 4, Vector(2 * n));
        } else if (strcmp(w, "damageIndex") == 0) {
            double axial, flexure;
            // Called here only to learn whether the section has such values; the numbers are
            // dropped and fetched again in getResponse. The same goes for the strain range below.
            if (getDamageIndices(axial, flexure)) {
                output.tag("ResponseType", "axialDI");
                output.tag("ResponseType", "flexureDI");
                r = new MaterialResponse(this, 10, Vector(2));
            }
        } else if (strcmp(w, "fiberStrainRange") == 0) {
            double lo, hi;
            if (getFiberStrainRange(lo, hi)) {
                output.tag("ResponseType", "minStrain");
                output.tag("ResponseType", "maxStrain");
                r = new MaterialResponse(this, 9, Vector(2));
            }
        }
    }
    // Reached on every path, so the tag opened above is closed even when null is returned.
    output.endTag();
    return r;
}

int SectionForceDeformation::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setVector(getSectionDeformation());
    case 2: return info.setVector(getStressResultant());
    case 4: {
        int n = getOrder();
        // Deformations come first, then resultants: for order 3 they take entries 0 to 2 and 3 to
        // 5. This matches the label order written by setResponse.
        Vector both(2 * n);
        const Vector &e = getSectionDeformation();
        for (int i = 0; i < n && i < e.Size(); i++)
            both(i) = e(i);
        const Vector &s = getStressResultant();
        for (int i = 0; i < n && i < s.Size(); i++)
            both(n + i) = s(i);
        return info.setVector(both);
    }
    case 9: {
        // The values are written in place, so a vector of size 2 must already be there, the size
        // setResponse hands over. Anything else returns -1.
        if (info.theVector == nullptr || info.theVector->Size() != 2)
            return -1;
        double lo, hi;
        if (!getFiberStrainRange(lo, hi))
            return -1;
        (*info.theVector)(0) = lo;
        (*info.theVector)(1) = hi;
        return 0;
    }
    case 10: {
        if (info.theVector == nullptr || info.theVector->Size() != 2)
            return -1;
        double axial, flexure;
        if (!getDamageIndices(axial, flexure))
            return -1;
        (*info.theVector)(0) = axial;
        (*info.theVector)(1) = flexure;
        return 0;
    }
    default: return -1;
    }
}

int SectionForceDeformation::getResponseSensitivity(int responseID, int gradNumber, Information &info) {
    if (responseID == 1)
        return info.setVector(getSectionDeformationSensitivity(gradNumber));
    if (responseID == 2) {
        // The total derivative is the one at fixed deformation plus the tangent times the
        // deformation's derivative. With 3, a tangent of 10 and 0.2, the result is 3 + 10 x 0.2 =
        // 5. ds must be a copy, because a section may use the same buffer for both derivatives, as
        // SectionAggregator does.
        Vector ds(getStressResultantSensitivity(gradNumber, true));
        ds.addMatrixVector(1.0, getSectionTangent(), getSectionDeformationSensitivity(gradNumber), 1.0);
        return info.setVector(ds);
    }
    return -1;
}

// Fallback for sections without their own derivatives. It shares one vector with the deformation
// version below, sized by the order at first use.
const Vector &SectionForceDeformation::getStressResultantSensitivity(int, bool) {
    if (sDefault == nullptr)
        sDefault = new Vector(getOrder());
    return *sDefault;
}

const Vector &SectionForceDeformation::getSectionDeformationSensitivity(int) {
    if (sDefault == nullptr)
        sDefault = new Vector(getOrder());
    return *sDefault;
}

const Matrix &SectionForceDeformation::getSectionTangentSensitivity(int) {
    int n = getOrder();
    if (kSensDefault == nullptr)
        kSensDefault = new Matrix(n, n);
    return *kSensDefault;
}

// Unless overridden, the initial tangent's derivative is taken to be that of the current tangent.
const Matrix &SectionForceDeformation::getInitialTangentSensitivity(int g) {
    return getSectionTangentSensitivity(g);
}

// df/dh = -f (dk/dh) f
const Matrix &SectionForceDeformation::getSectionFlexibilitySensitivity(int gradNumber) {
    // Copied because forming the flexibility calls for the tangent, which may rewrite the storage
    // this came from. For a single component with k = 2 and dk/dh = 0.5, f is 0.5 and the result
    // is -0.5 x 0.5 x 0.5 = -0.125.
    Matrix dk(getSectionTangentSensitivity(gradNumber));
    Matrix f(getSectionFlexibility());
    Matrix product = f * dk * f;
    *fDefault = product * -1.0;
    return *fDefault;
}

const Matrix &SectionForceDeformation::getInitialFlexibilitySensitivity(int gradNumber) {
    Matrix dk(getInitialTangentSensitivity(gradNumber));
    Matrix f(getInitialFlexibility());
    Matrix product = f * dk * f;
    *fDefault = product * -1.0;
    return *fDefault;
}
