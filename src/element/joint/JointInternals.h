#ifndef JointInternals_h
#define JointInternals_h

#include <utility>
#include <vector>

class Domain;
class MP_Constraint;
class Node;

// The internal node and the constraints a joint element makes in its Domain while it is built, kept by
// pointer so that the element removes and deletes exactly those (and only while the Domain still holds
// them) when it goes: a refused command, `remove element` and `wipe` leave nothing of the joint behind.
class JointInternals {
  public:
    JointInternals() : domain(nullptr), internalNode(nullptr), internalNodeTag(0), adopted(false), adoptedClass(0),
                       adoptedDofs(0) {}
    ~JointInternals() { release(); }
    JointInternals(const JointInternals &) = delete;
    JointInternals &operator=(const JointInternals &) = delete;

    // Adds the node to the Domain; false (the node deleted) when the Domain refuses it.
    bool addInternalNode(Domain *theDomain, Node *node);
    // Adds the constraint; its tag, or -2 (the constraint deleted) when the Domain refuses it.
    int addConstraint(Domain *theDomain, MP_Constraint *constraint);
    // Takes on the internal node and constraints of a joint received from a record, which its Domain
    // rebuilt as components of its own (the constraints may arrive after the element): at release
    // the node with the tag is taken when it has the joint's nodeDofs DOFs, and each constraint with
    // one of the tags when it is of the joint's constraint class and retains the internal node.
    void adopt(Domain *theDomain, int nodeTag, int nodeDofs, const int *constraintTags, int numConstraints,
               int constraintClassTag);
    // Removes from the Domain and deletes what was added and is still there.
    void release();

  private:
    Domain *domain;
    Node *internalNode;
    int internalNodeTag;
    // tag and object of each constraint added; the tag is read from here, never from an object the
    // Domain may already have deleted
    std::vector<std::pair<int, MP_Constraint *>> constraints;
    // a received joint's: identified at release (see adopt)
    bool adopted;
    int adoptedClass, adoptedDofs;
    std::vector<int> adoptedConstraints;
};

#endif
