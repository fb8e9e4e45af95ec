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
    JointInternals() : domain(nullptr), internalNode(nullptr), internalNodeTag(0) {}
    ~JointInternals() { release(); }
    JointInternals(const JointInternals &) = delete;
    JointInternals &operator=(const JointInternals &) = delete;

    // Adds the node to the Domain; false (the node deleted) when the Domain refuses it.
    bool addInternalNode(Domain *theDomain, Node *node);
    // Adds the constraint; its tag, or -2 (the constraint deleted) when the Domain refuses it.
    int addConstraint(Domain *theDomain, MP_Constraint *constraint);
    // Removes from the Domain and deletes what was added and is still there.
    void release();

  private:
    Domain *domain;
    Node *internalNode;
    int internalNodeTag;
    // tag and object of each constraint added; the tag is read from here, never from an object the
    // Domain may already have deleted
    std::vector<std::pair<int, MP_Constraint *>> constraints;
};

#endif
