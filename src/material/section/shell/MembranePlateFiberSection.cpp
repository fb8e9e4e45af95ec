#include "material/section/shell/MembranePlateFiberSection.h"

#include <cmath>

#include "core/TVL_Stream.h"
#include "material/nd/NDMaterial.h"
#include "material/section/shell/PlateFiberIntegration.h"

namespace {
const double shearFactor = std::sqrt(5.0 / 6.0);
}

const double MembranePlateFiberSection::sg[5] = {-1.0, -0.65465367, 0.0, 0.65465367, 1.0};
const double MembranePlateFiberSection::wg[5] = {0.1, 0.5444444444, 0.7111111111, 0.5444444444, 0.1};

MembranePlateFiberSection::MembranePlateFiberSection(int tag, double h_, NDMaterial &material)
    : SectionForceDeformation(tag, 15), h(h_), strain(8), fiberStrain(5), resultant(8), tangent(8, 8) {
    for (NDMaterial *&m : materials)
        m = material.getCopy("PlateFiber");
}

MembranePlateFiberSection::MembranePlateFiberSection()
    : SectionForceDeformation(0, 15), h(0.0), strain(8), fiberStrain(5), resultant(8), tangent(8, 8) {
    for (NDMaterial *&m : materials)
        m = nullptr;
}

MembranePlateFiberSection::~MembranePlateFiberSection() {
    for (NDMaterial *m : materials)
        delete m;
}

bool MembranePlateFiberSection::isValid() const {
    for (NDMaterial *m : materials)
        if (m == nullptr || m->getOrder() != 5)
            return false;
    return true;
}

int MembranePlateFiberSection::setTrialSectionDeformation(const Vector &deformation) {
    strain = deformation;
    int result = 0;
    for (int i = 0; i < 5; i++) {
        plateFiberStrain(strain, 0.5 * h * sg[i], shearFactor, fiberStrain);
        result += materials[i]->setTrialStrain(fiberStrain);
    }
    return result;
}

const Vector &MembranePlateFiberSection::getStressResultant() {
    resultant.Zero();
    for (int i = 0; i < 5; i++)
        addPlateFiberResultant(materials[i]->getStress(), 0.5 * h * sg[i], 0.5 * h * wg[i], shearFactor, resultant);
    return resultant;
}

const Matrix &MembranePlateFiberSection::getSectionTangent() {
    tangent.Zero();
    for (int i = 0; i < 5; i++)
        addPlateFiberTangent(materials[i]->getTangent(), 0.5 * h * sg[i], 0.5 * h * wg[i], shearFactor, tangent);
    return tangent;
}

double MembranePlateFiberSection::getRho() {
    double rho = 0.0;
    for (int i = 0; i < 5; i++)
        rho += materials[i]->getRho() * 0.5 * h * wg[i];
    return rho;
}

int MembranePlateFiberSection::commitState() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->commitState();
    return result;
}

int MembranePlateFiberSection::revertToLastCommit() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->revertToLastCommit();
    return result;
}

int MembranePlateFiberSection::revertToStart() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->revertToStart();
    return result;
}

// Every point of the copy is a fresh copy of point 0's material; none when that material gives
// no plate-fiber copy of order 5 (so an element never holds a section with missing points).
SectionForceDeformation *MembranePlateFiberSection::getCopy() {
    if (materials[0] == nullptr)
        return nullptr;
    MembranePlateFiberSection *copy = new MembranePlateFiberSection(getTag(), h, *materials[0]);
    if (!copy->isValid()) {
        delete copy;
        return nullptr;
    }
    copy->strain = strain;
    return copy;
}

const ID &MembranePlateFiberSection::getType() {
    static ID codes(8);
    return codes;
}

void MembranePlateFiberSection::Print(TVL_Stream &s, int flag) {
    s << "MembranePlateFiberSection: \n ";
    s << "  Thickness h = " << h << "\n";
    for (NDMaterial *m : materials)
        if (m != nullptr)
            m->Print(s, flag);
}
