/*
 * Opens the log and writes the nodal displacements into it for the derived static analyses, which
 * do the solving themselves.
 */
#include "reliability/randomvibration/InitialStaticAnalysis.h"

#include <iomanip>

#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"

InitialStaticAnalysis::InitialStaticAnalysis(ReliabilityDomain *rd, Domain *domain, bool printFlag)
    : theReliabilityDomain(rd), theDomain(domain), print(printFlag) {
    if (print)
        log.open("InitialStaticAnalysis.txt");
}

// Prints the displacements the domain holds at the time of the call, so it belongs after the
// solution. The log is opened only when print is set.
void InitialStaticAnalysis::printResults() {
    log << "\n" << " ---- result of initial static analysis -----\n" << "\n" << std::right << std::scientific;
    NodeIter &it = theDomain->getNodes();
    Node *nd;
    while ((nd = it()) != nullptr) {
        log << std::setw(10) << nd->getTag();
        const Vector &d = nd->getDisp();
        for (int i = 0; i < d.Size(); i++)
            log << std::setw(15) << std::setprecision(5) << d(i);
        log << "\n";
    }
    log.flush();
}
