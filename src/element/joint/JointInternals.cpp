/*
 * Registers a joint's internal node and constraints in a Domain and takes them out again.
 * Components added here are remembered by pointer, adopted ones by tag and expected properties,
 * and release follows one of these two ways. The Domain passed last is the one release works on,
 * and without one it does nothing.
 */
#include "element/joint/JointInternals.h"

#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"

bool JointInternals::addInternalNode(Domain *theDomain, Node *node) {
    domain = theDomain;
    if (!theDomain->addNode(node)) {
        delete node;
        return false;
    }
    internalNode = node;
    internalNodeTag = node->getTag();
    return true;
}

int JointInternals::addConstraint(Domain *theDomain, MP_Constraint *constraint) {
    domain = theDomain;
    if (!theDomain->addMP_Constraint(constraint)) {
        delete constraint;
        return -2;
    }
    // The tag is copied while the object is surely alive, so release can look it up without
    // touching the stored pointer.
    const int tag = constraint->getTag();
    constraints.emplace_back(tag, constraint);
    return tag;
}

void JointInternals::adopt(Domain *theDomain, int nodeTag, int nodeDofs, const int *constraintTags,
                           int numConstraints, int constraintClassTag) {
    domain = theDomain;
    adopted = true;
    internalNodeTag = nodeTag;
    adoptedClass = constraintClassTag;
    adoptedDofs = nodeDofs;
    // Copies the tags, so the caller's array need not outlive this call.
    adoptedConstraints.assign(constraintTags, constraintTags + numConstraints);
}

// Constraints first: the Domain keeps a node that a constraint still uses.
void JointInternals::release() {
    if (domain == nullptr)
        return;
    if (adopted) {
        for (int tag : adoptedConstraints) {
            MP_Constraint *mp = domain->getMP_Constraint(tag);
            if (mp != nullptr && mp->getClassTag() == adoptedClass && mp->getRetainedNode() == internalNodeTag)
                delete domain->removeMP_Constraint(tag);
        }
        adoptedConstraints.clear();
        Node *node = domain->getNode(internalNodeTag);
        if (node != nullptr && node->getDofCount() == adoptedDofs)
            delete domain->removeNode(internalNodeTag);
        adopted = false;
        return;
    }
    // Compares pointers without dereferencing them: if the Domain has dropped the constraint, or
    // holds another under that tag, nothing is deleted.
    for (const auto &entry : constraints)
        if (domain->getMP_Constraint(entry.first) == entry.second)
            delete domain->removeMP_Constraint(entry.first);
    // Emptying the list and the node pointer makes a second call, such as the destructor's,
    // harmless.
    constraints.clear();
    if (internalNode != nullptr && domain->getNode(internalNodeTag) == internalNode)
        delete domain->removeNode(internalNodeTag);
    internalNode = nullptr;
}
