/*
 * Numbers the equations by handing the whole job to numberInOrder() with no ordering of its own.
 * Requests to place certain DOFs last are answered with a warning and otherwise ignored.
 */
#include "analysis/PlainNumberer.h"

#include "analysis/AnalysisModel.h"
#include "core/ID.h"
#include "core/StandardStream.h"

PlainNumberer::PlainNumberer() : DOF_Numberer(2) {}

PlainNumberer::~PlainNumberer() = default;

int PlainNumberer::numberDOF(int lastDOF) {
    AnalysisModel *theModel = getAnalysisModelPtr();
    // Both the model and its domain must be linked before numbering, otherwise -1 is returned.
    if (theModel == nullptr || theModel->getDomainPtr() == nullptr) {
        errorStream << "WARNING PlainNumberer::numberDOF(int) -"
                    << " - no AnalysisModel - has setLinks() been invoked?\n";
        return -1;
    }
    if (lastDOF != -1)
        errorStream << "WARNING PlainNumberer::numberDOF(int lastDOF):"
                    << " does not use the lastDOF as requested\n";
    return numberInOrder(nullptr, "PlainNumberer");
}

int PlainNumberer::numberDOF(ID &) {
    errorStream << "WARNING PlainNumberer::numberDOF(ID):"
                << " does not use the lastDOFs as requested\n";
    // Passing -1 avoids a second warning from the other overload.
    return numberDOF(-1);
}

int PlainNumberer::sendSelf(int, Channel &) { return 0; }

int PlainNumberer::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
