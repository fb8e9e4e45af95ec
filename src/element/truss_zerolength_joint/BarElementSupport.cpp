/*
 * Does the arithmetic common to two-node bars along one unit direction, and picks the axial part
 * out of sections with several components. Nothing is kept between calls. Some functions overwrite
 * their target and others add to it, so end forces have to be set before inertia forces are added.
 */
#include "element/truss_zerolength_joint/BarElementSupport.h"
#include <cstdio>
#include <cstring>
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

// With direction (0.6, 0.8) and k = 100 each node block gains [36 48; 48 64]. For numDOF = 6 in
// the plane, n is 3, so node 2 starts at row 3 and the third entry of each node gets nothing. K is
// not zeroed here.
void addBarStiffness(Matrix &K, const double *cosX, double k, int dimension, int numDOF) {
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++)
        for (int j = 0; j < dimension; j++) {
            const double t = cosX[i] * cosX[j] * k;
            K(i, j) += t;
            K(i + n, j + n) += t;
            K(i, j + n) -= t;
            K(i + n, j) -= t;
        }
}

// A positive N is tension: N = 50 along (0.6, 0.8) with two entries per node gives P = (-30, -40,
// 30, 40).
void setBarEndForces(Vector &P, const double *cosX, double N, int dimension, int numDOF) {
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++) {
        P(i) = -cosX[i] * N;
        P(i + n) = cosX[i] * N;
    }
}

void formBarLumpedMass(Matrix &mass, double m, int dimension, int numDOF) {
    mass.Zero();
    if (m == 0.0)
        return;
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++) {
        mass(i, i) = m;
        mass(i + n, i + n) = m;
    }
}

void addBarInertiaLoad(Vector &load, Node *const nodes[2], const Vector &accel, double m, int dimension,
                       int numDOF) {
    const int n = numDOF / 2;
    // Node 1's result is used up before node 2 is asked, so the loops hold even if both results
    // share storage.
    const Vector &Raccel1 = nodes[0]->getRV(accel);
    for (int i = 0; i < dimension; i++)
        load(i) -= m * Raccel1(i);
    const Vector &Raccel2 = nodes[1]->getRV(accel);
    for (int i = 0; i < dimension; i++)
        load(i + n) -= m * Raccel2(i);
}

void addBarInertiaForces(Vector &P, Node *const nodes[2], double m, int dimension, int numDOF) {
    const Vector &accel1 = nodes[0]->getTrialAccel();
    const Vector &accel2 = nodes[1]->getTrialAccel();
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++) {
        P(i) += m * accel1(i);
        P(i + n) += m * accel2(i);
    }
}

// Tags are written only after a match, so a caller that gets nullptr can still try words of its
// own on the same output.
Response *setBarResponse(Element *element, const char *w, TVL_Stream &output, int numDOF,
                         const char *const *axialWords) {
    if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForce") == 0 ||
        strcmp(w, "globalForces") == 0) {
        const int n = numDOF / 2;
        char text[32];
        for (int i = 1; i <= n; i++) {
            snprintf(text, sizeof(text), "P1_%d", i);
            output.tag("ResponseType", text);
        }
        for (int i = 1; i <= n; i++) {
            snprintf(text, sizeof(text), "P2_%d", i);
            output.tag("ResponseType", text);
        }
        return new ElementResponse(element, 1, Vector(numDOF));
    }
    for (const char *const *a = axialWords; *a != nullptr; a++)
        if (strcmp(w, *a) == 0) {
            output.tag("ResponseType", "N");
            return new ElementResponse(element, 2, 0.0);
        }
    if (strcmp(w, "defo") == 0 || strcmp(w, "deformation") == 0 || strcmp(w, "deformations") == 0 ||
        strcmp(w, "basicDefo") == 0 || strcmp(w, "basicDeformation") == 0 || strcmp(w, "basicDeformations") == 0) {
        output.tag("ResponseType", "U");
        return new ElementResponse(element, 3, 0.0);
    }
    return nullptr;
}

double sectionAxialSum(SectionForceDeformation &section, const Vector &s) {
    const ID &code = section.getType();
    double q = 0.0;
    // A section may list P more than once: with P as first and third of three components, s = (10,
    // 3, 5) gives 15. Without P the sum is 0.
    for (int i = 0; i < code.Size(); i++)
        if (code(i) == SECTION_RESPONSE_P)
            q += s(i);
    return q;
}

double sectionAxialStiffness(SectionForceDeformation &section, const Matrix &k) {
    const ID &code = section.getType();
    double EA = 0.0;
    // The axial components all get the same strain from setSectionAxialDeformation, so their
    // stiffnesses add like parallel springs: 200 and 300 give 500.
    for (int i = 0; i < code.Size(); i++)
        if (code(i) == SECTION_RESPONSE_P)
            EA += k(i, i);
    return EA;
}

void setSectionAxialDeformation(SectionForceDeformation &section, double e, Vector &deformation) {
    // Each component is written, so no value from an earlier call survives.
    const ID &code = section.getType();
    for (int i = 0; i < code.Size(); i++)
        deformation(i) = code(i) == SECTION_RESPONSE_P ? e : 0.0;
}

void commitSectionAxialSensitivity(SectionForceDeformation &section, double de, int gradIndex, int numGrads) {
    const ID &code = section.getType();
    double data[12];
    // The stack array has 12 entries, so a longer section is cut to its first 12 components.
    const int order = code.Size() < 12 ? code.Size() : 12;
    Vector dv(data, order);
    for (int i = 0; i < order; i++)
        dv(i) = code(i) == SECTION_RESPONSE_P ? de : 0.0;
    section.commitSensitivity(dv, gradIndex, numGrads);
}
