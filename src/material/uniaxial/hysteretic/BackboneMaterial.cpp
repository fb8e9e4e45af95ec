#include "material/uniaxial/hysteretic/BackboneMaterial.h"

#include "core/TVL_Stream.h"
#include "material/backbone/HystereticBackbone.h"

BackboneMaterial::BackboneMaterial(int tag, HystereticBackbone &b)
    : UniaxialMaterial(tag, 10), backbone(b.getCopy()), strain(0.0) {}

BackboneMaterial::~BackboneMaterial() { delete backbone; }

int BackboneMaterial::setTrialStrain(double e, double) {
    strain = e;
    return 0;
}

double BackboneMaterial::getStress() { return backbone->getStress(strain); }
double BackboneMaterial::getTangent() { return backbone->getTangent(strain); }
double BackboneMaterial::getInitialTangent() { return backbone->getTangent(0.0); }

UniaxialMaterial *BackboneMaterial::getCopy() {
    BackboneMaterial *copy = new BackboneMaterial(getTag(), *backbone);
    copy->strain = strain;
    return copy;
}

void BackboneMaterial::Print(TVL_Stream &s, int flag) {
    s << "BackboneMaterial tag: " << getTag() << "\n";
    backbone->Print(s, flag);
}
