#include "core/SensitivityAudit.h"

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <typeinfo>

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

void SensitivityAudit::expect(MovableObject *target, int code, MovableObject *owner) {
    byTarget.emplace(target, entries.size());
    entries.push_back({target, code, owner, false, false});
}

void SensitivityAudit::reach(MovableObject *theObject) {
    auto range = byTarget.equal_range(theObject);
    for (auto it = range.first; it != range.second; ++it) {
        Entry &e = entries[it->second];
        e.reached = true;
        e.differentiated = theObject->givesSensitivity(e.code);
    }
}

bool SensitivityAudit::registered(const MovableObject *theObject, int code) const {
    auto range = byTarget.equal_range(theObject);
    for (auto it = range.first; it != range.second; ++it)
        if (entries[it->second].code == code)
            return true;
    return false;
}

void SensitivityAudit::refuse(const std::string &reason) {
    if (firstRefusal.empty())
        firstRefusal = reason;
}

bool SensitivityAudit::passed() const {
    if (!firstRefusal.empty())
        return false;
    for (const Entry &e : entries)
        if (!e.reached || !e.differentiated)
            return false;
    return true;
}

std::string SensitivityAudit::refusal() const {
    for (const Entry &e : entries) {
        if (!e.reached) {
            if (e.owner != nullptr && e.owner != e.target)
                return name(e.owner) + " does not carry the derivative of " + name(e.target) + " it holds";
            return name(e.target) + " is reached by no object that carries its derivative";
        }
        if (!e.differentiated)
            return name(e.target) + " gives no derivative of the property the words name";
    }
    return firstRefusal;
}

std::string SensitivityAudit::name(const MovableObject *theObject) {
    if (theObject == nullptr)
        return "no object";
    std::string type = theObject->classTypeName();
    if (type == "UnknownMovableObject") {
        // a class that gives itself no name: its C++ name
        int status = 0;
        char *demangled = abi::__cxa_demangle(typeid(*theObject).name(), nullptr, nullptr, &status);
        if (status == 0 && demangled != nullptr)
            type = demangled;
        std::free(demangled);
    }
    std::string text = "the " + type;
    if (const TaggedObject *tagged = dynamic_cast<const TaggedObject *>(theObject))
        text += " " + std::to_string(tagged->getTag());
    return text;
}
