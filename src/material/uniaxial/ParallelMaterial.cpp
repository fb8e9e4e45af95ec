#include "material/uniaxial/ParallelMaterial.h"

#include "core/StandardStream.h"
#include <cstdlib>
#include <cstring>

#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "recorder/MaterialResponse.h"

ParallelMaterial::ParallelMaterial(int tag, int num, UniaxialMaterial **theMaterials)
    : UniaxialMaterial(tag, 3), trialStrain(0.0), trialStrainRate(0.0), numMaterials(num),
      theModels(new UniaxialMaterial *[num]) {
    for (int i = 0; i < numMaterials; i++)
        theModels[i] = theMaterials[i]->getCopy();
}

ParallelMaterial::ParallelMaterial()
    : UniaxialMaterial(0, 3), trialStrain(0.0), trialStrainRate(0.0), numMaterials(0), theModels(nullptr) {}

ParallelMaterial::~ParallelMaterial() {
    for (int i = 0; i < numMaterials; i++)
        delete theModels[i];
    delete[] theModels;
}

int ParallelMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    trialStrainRate = strainRate;
    for (int i = 0; i < numMaterials; i++)
        theModels[i]->setTrialStrain(strain, strainRate);
    return 0;
}

double ParallelMaterial::getStress() {
    double stress = 0.0;
    for (int i = 0; i < numMaterials; i++)
        stress += theModels[i]->getStress();
    return stress;
}

double ParallelMaterial::getTangent() {
    double E = 0.0;
    for (int i = 0; i < numMaterials; i++)
        E += theModels[i]->getTangent();
    return E;
}

double ParallelMaterial::getInitialTangent() {
    double E = 0.0;
    for (int i = 0; i < numMaterials; i++)
        E += theModels[i]->getInitialTangent();
    return E;
}

double ParallelMaterial::getDampingTangent() {
    double eta = 0.0;
    for (int i = 0; i < numMaterials; i++)
        eta += theModels[i]->getDampingTangent();
    return eta;
}

int ParallelMaterial::commitState() {
    for (int i = 0; i < numMaterials; i++) {
        if (theModels[i]->commitState() != 0) {
            errorStream << "WARNING ParallelMaterial::commitState() " << "MaterialModel failed to commitState():";
            theModels[i]->Print(errorStream, 0);
        }
    }
    return 0;
}

int ParallelMaterial::revertToLastCommit() {
    for (int i = 0; i < numMaterials; i++) {
        if (theModels[i]->revertToLastCommit() != 0) {
            errorStream << "WARNING ParallelMaterial::revertToLastCommit() "
                        << "MaterialModel failed to revertToLastCommit():";
            theModels[i]->Print(errorStream, 0);
        }
    }
    return 0;
}

int ParallelMaterial::revertToStart() {
    trialStrain = 0.0;
    trialStrainRate = 0.0;
    for (int i = 0; i < numMaterials; i++) {
        if (theModels[i]->revertToStart() != 0) {
            errorStream << "WARNING ParallelMaterial::revertToStart() " << "MaterialModel failed to revertToStart():";
            theModels[i]->Print(errorStream, 0);
        }
    }
    return 0;
}

UniaxialMaterial *ParallelMaterial::getCopy() {
    auto *theCopy = new ParallelMaterial(getTag(), numMaterials, theModels);
    theCopy->trialStrain = trialStrain;
    theCopy->trialStrainRate = trialStrainRate;
    return theCopy;
}

void ParallelMaterial::Print(TVL_Stream &s, int flag) {
    s << "Parallel tag: " << getTag() << "\n";
    for (int i = 0; i < numMaterials; i++) {
        s << " ";
        theModels[i]->Print(s, flag);
    }
}

Response *ParallelMaterial::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("UniaxialMaterialOutput");
    output.attr("matType", classTypeName());
    output.attr("matTag", getTag());

    Response *theResponse = nullptr;
    const char *word = argc > 0 ? argv[0] : "";
    if (std::strcmp(word, "stress") == 0) {
        output.tag("ResponseType", "sigma11");
        theResponse = new MaterialResponse(this, 1, getStress());
    } else if (std::strcmp(word, "tangent") == 0) {
        output.tag("ResponseType", "C11");
        theResponse = new MaterialResponse(this, 2, getTangent());
    } else if (std::strcmp(word, "strain") == 0) {
        output.tag("ResponseType", "eps11");
        theResponse = new MaterialResponse(this, 3, getStrain());
    } else if (std::strcmp(word, "stressStrain") == 0 || std::strcmp(word, "stressANDstrain") == 0) {
        output.tag("ResponseType", "sig11");
        output.tag("ResponseType", "eps11");
        theResponse = new MaterialResponse(this, 4, Vector(2));
    } else if (std::strcmp(word, "stresses") == 0) {
        for (int i = 0; i < numMaterials; i++) {
            output.tag("UniaxialMaterialOutput");
            output.attr("matType", classTypeName());
            output.attr("matTag", getTag());
            output.tag("ResponseType", "sigma11");
            output.endTag();
        }
        theResponse = new MaterialResponse(this, 100, Vector(numMaterials));
    } else if (std::strcmp(word, "material") == 0 || std::strcmp(word, "component") == 0) {
        if (argc > 2) {
            int n = std::atoi(argv[1]);
            if (n > 0 && n <= numMaterials)
                theResponse = theModels[n - 1]->setResponse(&argv[2], argc - 2, output);
        }
    }
    output.endTag();
    return theResponse;
}

int ParallelMaterial::getResponse(int responseID, Information &info) {
    if (responseID != 100)
        return UniaxialMaterial::getResponse(responseID, info);
    static Vector values(0);
    if (values.Size() != numMaterials)
        values.resize(numMaterials);  // sized once per component count
    for (int i = 0; i < numMaterials; i++)
        values(i) = theModels[i]->getStress();
    return info.setVector(values);
}
