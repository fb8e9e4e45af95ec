/*
 * Turns node displacements into per-step increments by keeping the previous step's values as a
 * baseline. The calls go capture, bind, then advance once per commit: capture stores values by
 * node tag, bind copies them into flat arrays in the recorder's node order, and advance works on
 * those arrays alone. A skipped advance would merge two steps into one increment.
 */
#include "recorder/StepIncrementTracker.h"

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"

static std::vector<double> dispOf(Node &theNode) {
    const Vector &u = theNode.getDisp();
    std::vector<double> values(static_cast<std::size_t>(u.Size()));
    for (int d = 0; d < u.Size(); d++) values[static_cast<std::size_t>(d)] = u(d);
    return values;
}

void StepIncrementTracker::capture(Domain &theDomain, const ID *tags) {
    captured.clear();
    if (tags != nullptr) {
        for (int i = 0; i < tags->Size(); i++) {
            Node *theNode = theDomain.getNode((*tags)(i));
            if (theNode != nullptr) captured[theNode->getTag()] = dispOf(*theNode);
        }
    } else {
        NodeIter &theNodes = theDomain.getNodes();
        Node *theNode;
        while ((theNode = theNodes()) != nullptr) captured[theNode->getTag()] = dispOf(*theNode);
    }
}

void StepIncrementTracker::bind(Node **nodes, int numNodes) {
    offsets.assign(static_cast<std::size_t>(numNodes), 0);
    sizes.assign(static_cast<std::size_t>(numNodes), 0);
    int total = 0;
    for (int i = 0; i < numNodes; i++) {
        // A null node takes no space: dof counts 3, null, 2 give offsets 0, 3, 3 and a total of 5.
        offsets[static_cast<std::size_t>(i)] = total;
        sizes[static_cast<std::size_t>(i)] = nodes[i] != nullptr ? nodes[i]->getDofCount() : 0;
        total += sizes[static_cast<std::size_t>(i)];
    }
    base.assign(static_cast<std::size_t>(total), 0.0);
    du.assign(static_cast<std::size_t>(total), 0.0);
    for (int i = 0; i < numNodes; i++) {
        if (nodes[i] == nullptr) continue;
        auto it = captured.find(nodes[i]->getTag());
        // A node that was not captured keeps a zero baseline, so its first increment is its whole
        // displacement.
        if (it == captured.end()) continue;
        for (int d = 0; d < sizes[static_cast<std::size_t>(i)] && d < static_cast<int>(it->second.size()); d++)
            base[static_cast<std::size_t>(offsets[static_cast<std::size_t>(i)] + d)] = it->second[static_cast<std::size_t>(d)];
    }
    // The values now live in base; another bind needs a fresh capture first, or it starts from
    // zeros.
    captured.clear();
}

// Needs the same node order and count as bind, since sizes and offsets are found by position.
void StepIncrementTracker::advance(Node **nodes, int numNodes) {
    for (int i = 0; i < numNodes; i++) {
        int n = sizes[static_cast<std::size_t>(i)];
        std::size_t off = static_cast<std::size_t>(offsets[static_cast<std::size_t>(i)]);
        if (nodes[i] == nullptr) {
            // Clears the last increment of a node that is no longer there, so that it is not
            // reported again.
            for (int d = 0; d < n; d++) du[off + static_cast<std::size_t>(d)] = 0.0;
            continue;
        }
        const Vector &u = nodes[i]->getTrialDisp();
        for (int d = 0; d < n && d < u.Size(); d++) {
            // The difference must be taken before base moves on: base 2.0 and u 2.5 give du 0.5,
            // then base 2.5.
            du[off + static_cast<std::size_t>(d)] = u(d) - base[off + static_cast<std::size_t>(d)];
            base[off + static_cast<std::size_t>(d)] = u(d);
        }
    }
}
