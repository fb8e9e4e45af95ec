#include "analysis/ConstraintHandler.h"

#include "analysis/AnalysisModel.h"
#include "analysis/FE_Element.h"

ConstraintHandler::ConstraintHandler(int clasTag) : MovableObject(clasTag) {}

ConstraintHandler::~ConstraintHandler() = default;

void ConstraintHandler::setLinks(Domain &domain, AnalysisModel &model, Integrator &integrator) {
    theDomain = &domain;
    theAnalysisModel = &model;
    theIntegrator = &integrator;
}

int ConstraintHandler::update() { return 0; }

int ConstraintHandler::applyLoad() { return 0; }

int ConstraintHandler::doneNumberingDOF() {
    FE_EleIter &theEles = theAnalysisModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr)
        elePtr->setID();
    return 0;
}
