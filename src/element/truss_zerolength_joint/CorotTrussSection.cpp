#include "element/truss_zerolength_joint/CorotTrussSection.h"

#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/section/SectionForceDeformation.h"

CorotTrussSection::CorotTrussSection(int tag, int dim, int nd1, int nd2, SectionForceDeformation &sec, double r)
    : CorotTruss(tag, 4004, dim, nd1, nd2, r), theSection(sec.getCopy()), strain(0.0) {
    name = "CorotTrussSection";
    if (theSection == nullptr) {
        errorStream << "CorotTrussSection::CorotTrussSection - " << tag << " failed to get a copy of section "
                    << sec.getTag() << "\n";
        valid = false;
        return;
    }
    deformation = Vector(theSection->getOrder());
    const ID &code = theSection->getType();
    bool axial = false;
    for (int i = 0; i < code.Size(); i++)
        axial = axial || code(i) == SECTION_RESPONSE_P;
    if (!axial)
        errorStream << "CorotTrussSection::CorotTrussSection - section does not provide axial response\n";
}

CorotTrussSection::~CorotTrussSection() { delete theSection; }

int CorotTrussSection::setAxialStrain(double e, double) {
    strain = e;
    const ID &code = theSection->getType();
    for (int i = 0; i < code.Size(); i++)
        deformation(i) = code(i) == SECTION_RESPONSE_P ? e : 0.0;
    return theSection->setTrialSectionDeformation(deformation);
}

double CorotTrussSection::axialForce() {
    if (theSection == nullptr)
        return 0.0;
    const ID &code = theSection->getType();
    const Vector &s = theSection->getStressResultant();
    double N = 0.0;
    for (int i = 0; i < code.Size(); i++)
        if (code(i) == SECTION_RESPONSE_P)
            N += s(i);
    return N;
}

double CorotTrussSection::axialStiffness() {
    const ID &code = theSection->getType();
    const Matrix &k = theSection->getSectionTangent();
    double EA = 0.0;
    for (int i = 0; i < code.Size(); i++)
        if (code(i) == SECTION_RESPONSE_P)
            EA += k(i, i);
    return EA;
}

double CorotTrussSection::initialAxialStiffness() {
    const ID &code = theSection->getType();
    const Matrix &k = theSection->getInitialTangent();
    double EA = 0.0;
    for (int i = 0; i < code.Size(); i++)
        if (code(i) == SECTION_RESPONSE_P)
            EA += k(i, i);
    return EA;
}

double CorotTrussSection::axialStrain() { return strain; }
int CorotTrussSection::commitLaw() { return theSection != nullptr ? theSection->commitState() : 0; }
int CorotTrussSection::revertLawToLastCommit() {
    return theSection != nullptr ? theSection->revertToLastCommit() : 0;
}
int CorotTrussSection::revertLawToStart() { return theSection != nullptr ? theSection->revertToStart() : 0; }

Response *CorotTrussSection::setLawResponse(const char **argv, int argc, TVL_Stream &output) {
    return theSection->setResponse(argv, argc, output);
}

void CorotTrussSection::printLaw(TVL_Stream &s, int flag) {
    if (theSection == nullptr)
        return;
    s << "\tSection, tag: " << theSection->getTag() << "\n";
    theSection->Print(s, flag);
}

int CorotTrussSection::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 2 || theSection == nullptr || strstr(argv[0], "section") == nullptr)
        return -1;
    return theSection->setParameter(&argv[1], argc - 1, param);
}
