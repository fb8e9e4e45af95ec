#ifndef SensitivityAudit_h
#define SensitivityAudit_h

#include <string>
#include <unordered_map>
#include <vector>

class MovableObject;

// The check that direct differentiation by one parameter reaches the response through every
// object the parameter registered with. Each registration (target, code, and the model component
// it came through) is expected; the walk then starts at the components. An object on a path that
// carries derivatives into the response accounts for its own registrations with reach(), which
// asks it whether it differentiates each of its codes (MovableObject::givesSensitivity); a holder
// that forms its derivatives from those of the objects it holds hands the audit on to them
// (MovableObject::auditSensitivity). A registration no walk reaches sits behind a holder that
// drops its derivative: dF/dθ would be silently zero there.
class SensitivityAudit {
  public:
    void expect(MovableObject *target, int code, MovableObject *owner);
    // The object's own registrations are accounted for; each must be a code it differentiates.
    void reach(MovableObject *theObject);
    // Whether the object registered code with the parameter.
    bool registered(const MovableObject *theObject, int code) const;
    // Whether the object registered any code.
    bool registered(const MovableObject *theObject) const { return byTarget.count(theObject) > 0; }
    // A derivative the walk finds lost outside the registrations (an element that reads a node
    // coordinate the parameter moves but does not differentiate by it); the first reason is kept.
    void refuse(const std::string &reason);

    bool passed() const;
    // What fails first, in words naming the objects ("the ZeroLength 1 does not carry the
    // derivative of the Steel02 3 it holds"); empty when the audit passed.
    std::string refusal() const;

    // "the <class name> <tag>" of any object (the tag when it is a tagged object).
    static std::string name(const MovableObject *theObject);

  private:
    struct Entry {
        MovableObject *target;
        int code;
        MovableObject *owner;
        bool reached;
        bool differentiated;
    };
    std::vector<Entry> entries;
    std::unordered_multimap<const MovableObject *, std::size_t> byTarget;
    std::string firstRefusal;
};

#endif
