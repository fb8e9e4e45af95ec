/*
 * Supplies the behaviour a derived class inherits until it overrides it: parameter registration
 * and named variables are refused with -1, while updating or activating a parameter does nothing
 * and returns 0.
 */
#include "core/MovableObject.h"

#include "core/SensitivityAudit.h"

// dbTag stays 0 until setDbTag replaces it; classTag is fixed here for good.
MovableObject::MovableObject(int tag) : classTag(tag), dbTag(0) {}

MovableObject::~MovableObject() = default;

const char *MovableObject::classTypeName() const { return "UnknownMovableObject"; }

int MovableObject::setParameter(const char **, int, Parameter &) { return -1; }

int MovableObject::updateParameter(int, Information &) { return 0; }

int MovableObject::activateParameter(int) { return 0; }

bool MovableObject::givesSensitivity(int) { return false; }

void MovableObject::auditSensitivity(SensitivityAudit &audit) { audit.reach(this); }

int MovableObject::setNamedVariable() { return -1; }

int MovableObject::getNamedVariable(const char *, Information &) { return -1; }
