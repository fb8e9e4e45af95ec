/*
 * Offers the model to a remote client as one condensed element on its external equations. setUp
 * has to succeed before serve runs, because it builds the subdomain and its analysis and sets ne,
 * the count that the client's announced sizes are checked against. serve then takes one connection
 * and loops: each vector received begins with an action code, and only requests for a force or a
 * tangent send a vector back. Those answers are read from the subdomain as the latest move left
 * it, so the client has to send targets before it asks for new values.
 */
#include "analysis/decomposition/SubdomainServer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/decomposition/DomainDecompAlgo.h"
#include "analysis/decomposition/DomainDecompositionAnalysis.h"
#include "analysis/decomposition/Subdomain.h"
#include "analysis/integrator/LoadControl.h"
#include "channel/socket/TCP_Socket.h"
#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/ProfileSPDLinSubstrSolver.h"

SubdomainServer::SubdomainServer(Domain &domain, const ID &external, ConstraintHandler *handler,
                                 DOF_Numberer *numberer)
    : theDomain(domain), externalNodes(external), theHandler(handler), theNumberer(numberer), ne(0) {}

// The handler and the numberer are deleted here only while no analysis has been built around them,
// as when setUp rejects an external node. Once the analysis exists, clearAll takes over. The
// members are destroyed in reverse order of declaration, so the analysis goes before the subdomain
// it refers to.
SubdomainServer::~SubdomainServer() {
    if (theAnalysis != nullptr) {
        theAnalysis->clearAll();
    } else {
        delete theHandler;
        delete theNumberer;
    }
}

// The node checks come before anything is allocated, so a rejected node leaves theAnalysis null. A
// failure while mapping the equations comes later and leaves the analysis in place for the
// destructor.
bool SubdomainServer::setUp(std::string &message) {
    std::set<std::pair<int, int>> fixed;
    SP_ConstraintIter &sps = theDomain.getSPs();
    for (SP_Constraint *sp = sps(); sp != nullptr; sp = sps()) fixed.insert({sp->getNodeTag(), sp->getDof()});
    std::set<int> external;
    for (int i = 0; i < externalNodes.Size(); i++) {
        int tag = externalNodes(i);
        Node *node = theDomain.getNode(tag);
        if (node == nullptr) {
            message = "serveSubdomain - node " + std::to_string(tag) + " does not exist in the subdomain\n";
            return false;
        }
        // One fixed DOF is enough to refuse the node: with node 4 and a constraint on its DOF 1,
        // the lookup of {4, 1} succeeds and setUp ends there.
        for (int d = 0; d < node->getDofCount(); d++)
            if (fixed.count({tag, d}) != 0) {
                message = "serveSubdomain - node " + std::to_string(tag) +
                          " is fixed in the subdomain: external nodes must be free\n";
                return false;
            }
        // insert reports false for a tag already in the set, so the list 3, 5, 3 is refused at its
        // third entry.
        if (!external.insert(tag).second) {
            message = "serveSubdomain - node " + std::to_string(tag) + " is named twice\n";
            return false;
        }
    }
    // The subdomain has to exist first, since the analysis below is built on a reference to it.
    theSubdomain.reset(new Subdomain(0, theDomain, externalNodes));
    ProfileSPDLinSubstrSolver *solver = new ProfileSPDLinSubstrSolver(1.0e-12);
    ProfileSPDLinSOE *soe = new ProfileSPDLinSOE(*solver);
    theAnalysis.reset(new DomainDecompositionAnalysis(*theSubdomain, *theHandler, *theNumberer, *new AnalysisModel(),
                                                      *new DomainDecompAlgo(), *new LoadControl(1.0, 1, 1.0, 1.0),
                                                      *soe, *solver));
    std::string why;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    if (!theSubdomain->mapExternalEquations(why)) {
        // Only the text after the first " - " is kept, so the message carries this function's
        // prefix instead of the one it came with.
        message = "serveSubdomain - " + why.substr(why.find(" - ") + 3);
        return false;
    }
    // ne counts equations, not nodes, and sets the layout of every vector exchanged in serve.
    ne = theSubdomain->getDofCount();
    errorStream << "serveSubdomain - " << theAnalysis->getInternalEqnCount() + theAnalysis->getExternalEqnCount()
                << " equations numbered and condensed onto " << ne << " in "
                << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
    return true;
}

int SubdomainServer::serve(int port) {
    TCP_Socket socket(static_cast<unsigned>(port), false, 1);
    // The port is printed before the connection is set up, so the client can be told the number
    // even when port 0 left the choice to the system.
    errorStream << "serveSubdomain - waiting for the client on port " << socket.getPort() << "\n";
    if (socket.setUpConnection() != 0)
        return -1;
    // Of the eleven integers in this first message, only entry 0 (the DOF count) and entry 10 (the
    // vector length) are used.
    ID sizes(11);
    if (socket.recvID(0, 0, sizes) != 0)
        return -1;
    if (sizes(0) != ne) {
        errorStream << "serveSubdomain - the client announces " << sizes(0) << " basic DOFs, the subdomain has " << ne
                    << " external equations\n";
        return -1;
    }
    const int size = sizes(10);
    // An incoming vector needs 3 * ne + 2 entries, as the time sits at index 1 + 3 * ne, and an
    // outgoing tangent needs ne * ne. For ne = 3 the minimum is 11, for ne = 6 it is 36. The upper
    // limit of 16777216 doubles bounds the two allocations below.
    if (size < std::max(3 * ne + 2, ne * ne) || size > (1 << 24)) {
        errorStream << "serveSubdomain - the client's vectors of " << size << " doubles cannot carry " << ne
                    << " external equations\n";
        return -1;
    }
    // the tangent was condensed when the equations were numbered; the loads add the residual
    theDomain.applyLoad(theDomain.getCurrentTime());
    if (theSubdomain->formCondensedResidual() < 0) {
        errorStream << "serveSubdomain - the subdomain's tangent could not be condensed\n";
        return -1;
    }
    // The member keeps its own matrix, so action 12 goes on answering this tangent after later
    // moves have changed the condensed one.
    initialTangent = theSubdomain->getCondensedTangent();
    Vector in(size), out(size);
    using Clock = std::chrono::steady_clock;
    double forming = 0.0, waiting = 0.0, sending = 0.0, recovering = 0.0;
    int exchanges = 0;
    auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
    while (true) {
        Clock::time_point before = Clock::now();
        int got = socket.recvVector(0, 0, in);
        Clock::time_point after = Clock::now();
        waiting += seconds(before, after);
        // The closing message counts too: a move, a force request and the end code are reported as
        // 3 exchanges.
        exchanges++;
        if (got != 0) {
            errorStream << "serveSubdomain - the client went away\n";
            return -1;
        }
        int action = 0;
        if (!IntegerConversion::truncate(in(0), action)) {
            errorStream << "serveSubdomain - the client's action " << in(0) << " is not a number of an action\n";
            return -1;
        }
        // Answers have the full length whatever they carry, so clearing keeps a force of 6 values
        // from being followed by 30 entries of an earlier 36-entry tangent.
        out.Zero();
        switch (action) {
        // With ne = 2 the targets are entries 1 and 2 and the time is entry 7; entries 3 to 6 are
        // not read.
        case 3: {
            // the targets and their time must be numbers: a NaN or an infinity would be moved to
            // and committed
            for (int k = 0; k < ne; k++)
                if (!std::isfinite(in(1 + k))) {
                    errorStream << "serveSubdomain - the client's target displacement " << k + 1 << " is " << in(1 + k)
                                << "\n";
                    return -1;
                }
            if (!std::isfinite(in(1 + 3 * ne))) {
                errorStream << "serveSubdomain - the client's target time is " << in(1 + 3 * ne) << "\n";
                return -1;
            }
            bool formAgain = false;
            int result = theSubdomain->moveToTargets(&in(1), in(1 + 3 * ne), formAgain);
            Clock::time_point moved = Clock::now();
            recovering += seconds(after, moved);
            if (formAgain) {
                int condensed = theSubdomain->formCondensed();
                // A failed move keeps its own negative code, which a successful condensation would
                // otherwise overwrite.
                if (result >= 0)
                    result = condensed;
            }
            if (result < 0)
                errorStream << "serveSubdomain - the subdomain could not follow the targets\n";
            // Measured from the arrival of the message, so it includes the move: 0.2 s moving and
            // 0.5 s condensing add 0.2 to recovering and 0.7 to forming.
            forming += seconds(after, Clock::now());
            break;
        }
        case 5:
            theSubdomain->commitState();
            break;
        case 10: {
            const Vector &q = theSubdomain->getCondensedForce();
            for (int k = 0; k < ne; k++) out(k) = q(k);
            Clock::time_point start = Clock::now();
            if (socket.sendVector(0, 0, out) != 0) return -1;
            sending += seconds(start, Clock::now());
            break;
        }
        case 12:
        case 13: {
            const Matrix &m = action == 12 ? initialTangent : theSubdomain->getCondensedTangent();
            // The matrix is packed column by column: for ne = 3, the term in row 1 and column 2
            // goes to entry 7.
            for (int c = 0; c < ne; c++)
                for (int r = 0; r < ne; r++) out(r + c * ne) = m(r, c);
            Clock::time_point start = Clock::now();
            if (socket.sendVector(0, 0, out) != 0) return -1;
            sending += seconds(start, Clock::now());
            break;
        }
        case 15:
            errorStream << "serveSubdomain - mass asked: a subdomain serves static analyses only\n";
            return -1;
        // The end code is the only way to a return of 0.
        case 99:
            errorStream << "serveSubdomain - served " << exchanges << " exchanges: " << forming
                        << " s moving, forming and condensing, " << waiting << " s waiting for the client, "
                        << sending << " s sending the answers, " << recovering << " s of the moving recovering the interior\n";
            return 0;
        default:
            errorStream << "serveSubdomain - unknown action " << action << " from the client\n";
            return -1;
        }
    }
}
