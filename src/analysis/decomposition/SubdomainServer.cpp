#include "analysis/decomposition/SubdomainServer.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "channel/socket/TCP_Socket.h"
#include "core/StandardStream.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "system_of_eqn/LapackRoutines.h"

SubdomainServer::SubdomainServer(Domain &domain, const ID &external)
    : theDomain(domain), externalNodes(external), ni(0), ne(0), N(0) {}

bool SubdomainServer::setUp(std::string &message) {
    std::set<std::pair<int, int>> fixed;
    SP_ConstraintIter &sps = theDomain.getSPs();
    for (SP_Constraint *sp = sps(); sp != nullptr; sp = sps()) fixed.insert({sp->getNodeTag(), sp->getDof()});
    MP_ConstraintIter &mps = theDomain.getMPs();
    if (mps() != nullptr) {
        message = "serveSubdomain - multi-point constraints are not handled in a subdomain\n";
        return false;
    }
    std::set<int> external;
    for (int i = 0; i < externalNodes.Size(); i++) {
        int tag = externalNodes(i);
        Node *node = theDomain.getNode(tag);
        if (node == nullptr) {
            message = "serveSubdomain - node " + std::to_string(tag) + " does not exist in the subdomain\n";
            return false;
        }
        for (int d = 0; d < node->getDofCount(); d++)
            if (fixed.count({tag, d}) != 0) {
                message = "serveSubdomain - node " + std::to_string(tag) +
                          " is fixed in the subdomain: external nodes must be free\n";
                return false;
            }
        if (!external.insert(tag).second) {
            message = "serveSubdomain - node " + std::to_string(tag) + " is named twice\n";
            return false;
        }
    }
    nodeEquations.clear();
    ni = 0;
    NodeIter &nodes = theDomain.getNodes();
    for (Node *node = nodes(); node != nullptr; node = nodes()) {
        int tag = node->getTag();
        if (external.count(tag) != 0)
            continue;
        std::vector<int> eq(static_cast<size_t>(node->getDofCount()), -1);
        for (int d = 0; d < node->getDofCount(); d++)
            if (fixed.count({tag, d}) == 0) eq[static_cast<size_t>(d)] = ni++;
        nodeEquations[tag] = eq;
    }
    ne = 0;
    for (int i = 0; i < externalNodes.Size(); i++) {
        Node *node = theDomain.getNode(externalNodes(i));
        std::vector<int> eq(static_cast<size_t>(node->getDofCount()));
        for (int d = 0; d < node->getDofCount(); d++) eq[static_cast<size_t>(d)] = ni + ne++;
        nodeEquations[externalNodes(i)] = eq;
    }
    N = ni + ne;
    if (N > maxEquations) {
        message = "serveSubdomain - " + std::to_string(N) + " equations: the dense condensation serves at most " +
                  std::to_string(maxEquations) + "\n";
        return false;
    }
    K.assign(static_cast<size_t>(N) * N, 0.0);
    F.assign(static_cast<size_t>(N), 0.0);
    R.assign(static_cast<size_t>(N), 0.0);
    luKii.assign(static_cast<size_t>(ni) * ni, 0.0);
    pivots.assign(static_cast<size_t>(ni), 0);
    Kc.assign(static_cast<size_t>(ne) * ne, 0.0);
    Rc.assign(static_cast<size_t>(ne), 0.0);
    return true;
}

void SubdomainServer::addLoads(std::vector<double> &P) {
    NodeIter &nodes = theDomain.getNodes();
    for (Node *node = nodes(); node != nullptr; node = nodes()) {
        const std::vector<int> &eq = nodeEquations[node->getTag()];
        const Vector &load = node->getunbalLoad();
        for (int d = 0; d < load.Size() && d < static_cast<int>(eq.size()); d++)
            if (eq[static_cast<size_t>(d)] >= 0) P[static_cast<size_t>(eq[static_cast<size_t>(d)])] += load(d);
    }
}

// K and F at the trial state, R = P - F, then the condensation.
int SubdomainServer::formSystem() {
    std::fill(K.begin(), K.end(), 0.0);
    std::fill(F.begin(), F.end(), 0.0);
    ElementIter &elements = theDomain.getElements();
    std::vector<int> where;
    for (Element *ele = elements(); ele != nullptr; ele = elements()) {
        where.clear();
        const ID &tags = ele->getNodeTags();
        for (int i = 0; i < tags.Size(); i++) {
            const std::vector<int> &eq = nodeEquations[tags(i)];
            where.insert(where.end(), eq.begin(), eq.end());
        }
        const Matrix &ke = ele->getTangentStiff();
        const Vector &fe = ele->getResistingForce();
        int n = static_cast<int>(where.size());
        if (ke.noRows() != n || fe.Size() != n) {
            errorStream << "serveSubdomain - element " << ele->getTag() << " has " << fe.Size()
                        << " dofs where its nodes have " << n << "\n";
            return -1;
        }
        for (int c = 0; c < n; c++) {
            int cc = where[static_cast<size_t>(c)];
            if (cc < 0) continue;
            F[static_cast<size_t>(cc)] += fe(c);
            for (int r = 0; r < n; r++) {
                int rr = where[static_cast<size_t>(r)];
                if (rr >= 0) K[static_cast<size_t>(rr) + static_cast<size_t>(cc) * N] += ke(r, c);
            }
        }
    }
    std::vector<double> P(static_cast<size_t>(N), 0.0);
    addLoads(P);
    for (int i = 0; i < N; i++) R[static_cast<size_t>(i)] = P[static_cast<size_t>(i)] - F[static_cast<size_t>(i)];

    // X = Kii^-1 [Kie | Ri]
    auto at = [this](int r, int c) { return K[static_cast<size_t>(r) + static_cast<size_t>(c) * N]; };
    std::vector<double> X(static_cast<size_t>(ni) * (ne + 1));
    if (ni > 0) {
        for (int c = 0; c < ni; c++)
            for (int r = 0; r < ni; r++) luKii[static_cast<size_t>(r) + static_cast<size_t>(c) * ni] = at(r, c);
        for (int c = 0; c < ne; c++)
            for (int r = 0; r < ni; r++) X[static_cast<size_t>(r) + static_cast<size_t>(c) * ni] = at(r, ni + c);
        for (int r = 0; r < ni; r++) X[static_cast<size_t>(r) + static_cast<size_t>(ne) * ni] = R[static_cast<size_t>(r)];
        int n = ni, nrhs = ne + 1, info = 0;
        dgesv_(&n, &nrhs, luKii.data(), &n, pivots.data(), X.data(), &n, &info);
        if (info != 0) {
            errorStream << "serveSubdomain - the interior stiffness is singular (LAPACK info " << info << ")\n";
            return -1;
        }
    }
    for (int c = 0; c < ne; c++) {
        for (int r = 0; r < ne; r++) {
            double sum = at(ni + r, ni + c);
            for (int k = 0; k < ni; k++) sum -= at(ni + r, k) * X[static_cast<size_t>(k) + static_cast<size_t>(c) * ni];
            Kc[static_cast<size_t>(r) + static_cast<size_t>(c) * ne] = sum;
        }
    }
    for (int r = 0; r < ne; r++) {
        double sum = R[static_cast<size_t>(ni + r)];
        for (int k = 0; k < ni; k++) sum -= at(ni + r, k) * X[static_cast<size_t>(k) + static_cast<size_t>(ne) * ni];
        Rc[static_cast<size_t>(r)] = sum;
    }
    return 0;
}

int SubdomainServer::applyTargets(const double *targets, double time) {
    theDomain.applyLoad(time);
    std::vector<double> P(static_cast<size_t>(N), 0.0);
    addLoads(P);
    // du_e = targets - trial, in the order of the external equations
    std::vector<double> du(static_cast<size_t>(N), 0.0);
    int k = 0;
    for (int i = 0; i < externalNodes.Size(); i++) {
        const Vector &u = theDomain.getNode(externalNodes(i))->getTrialDisp();
        for (int d = 0; d < u.Size(); d++, k++) du[static_cast<size_t>(ni + k)] = targets[k] - u(d);
    }
    if (ni > 0) {
        // du_i = Kii^-1 (P_i - F_i - Kie du_e)
        for (int r = 0; r < ni; r++) {
            double sum = P[static_cast<size_t>(r)] - F[static_cast<size_t>(r)];
            for (int c = 0; c < ne; c++)
                sum -= K[static_cast<size_t>(r) + static_cast<size_t>(ni + c) * N] * du[static_cast<size_t>(ni + c)];
            du[static_cast<size_t>(r)] = sum;
        }
        int n = ni, nrhs = 1, info = 0;
        dgetrs_("N", &n, &nrhs, luKii.data(), &n, pivots.data(), du.data(), &n, &info, 1);
        if (info != 0)
            return -1;
    }
    NodeIter &nodes = theDomain.getNodes();
    for (Node *node = nodes(); node != nullptr; node = nodes()) {
        const std::vector<int> &eq = nodeEquations[node->getTag()];
        Vector increment(node->getDofCount());
        bool any = false;
        for (size_t d = 0; d < eq.size(); d++)
            if (eq[d] >= 0 && du[static_cast<size_t>(eq[d])] != 0.0) {
                increment(static_cast<int>(d)) = du[static_cast<size_t>(eq[d])];
                any = true;
            }
        if (any) node->incrTrialDisp(increment);
    }
    // exactly the targets on the external DOFs
    k = 0;
    for (int i = 0; i < externalNodes.Size(); i++) {
        Node *node = theDomain.getNode(externalNodes(i));
        Vector u(node->getDofCount());
        for (int d = 0; d < u.Size(); d++) u(d) = targets[k++];
        node->setTrialDisp(u);
    }
    if (theDomain.update() != 0)
        return -1;
    return formSystem();
}

int SubdomainServer::serve(int port) {
    TCP_Socket socket(static_cast<unsigned>(port), false, 1);
    errorStream << "serveSubdomain - waiting for the client on port " << socket.getPort() << "\n";
    if (socket.setUpConnection() != 0)
        return -1;
    ID sizes(11);
    if (socket.recvID(0, 0, sizes) != 0)
        return -1;
    if (sizes(0) != ne) {
        errorStream << "serveSubdomain - the client announces " << sizes(0) << " basic DOFs, the subdomain has " << ne
                    << " external equations\n";
        return -1;
    }
    const int size = sizes(10);
    if (size < std::max(3 * ne + 2, ne * ne) || size > (1 << 24)) {
        errorStream << "serveSubdomain - the client's vectors of " << size << " doubles cannot carry " << ne
                    << " external equations\n";
        return -1;
    }
    theDomain.applyLoad(theDomain.getCurrentTime());
    if (formSystem() != 0)
        return -1;
    KcInitial = Kc;
    Vector in(size), out(size);
    while (true) {
        if (socket.recvVector(0, 0, in) != 0) {
            errorStream << "serveSubdomain - the client went away\n";
            return -1;
        }
        int action = static_cast<int>(in(0));
        out.Zero();
        switch (action) {
        case 3:
            if (applyTargets(&in(1), in(1 + 3 * ne)) != 0)
                errorStream << "serveSubdomain - the subdomain could not follow the targets\n";
            break;
        case 5:
            theDomain.commit();
            break;
        case 10:
            for (int k = 0; k < ne; k++) out(k) = -Rc[static_cast<size_t>(k)];
            if (socket.sendVector(0, 0, out) != 0) return -1;
            break;
        case 12:
        case 13: {
            const std::vector<double> &m = action == 12 ? KcInitial : Kc;
            for (size_t k = 0; k < m.size(); k++) out(static_cast<int>(k)) = m[k];
            if (socket.sendVector(0, 0, out) != 0) return -1;
            break;
        }
        case 15:
            errorStream << "serveSubdomain - mass asked: a subdomain serves static analyses only\n";
            return -1;
        case 99:
            return 0;
        default:
            errorStream << "serveSubdomain - unknown action " << action << " from the client\n";
            return -1;
        }
    }
}
