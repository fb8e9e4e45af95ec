/*
 * Keeps the pattern tag for loads; applyLoad is left to the derived classes.
 */
#include "domain/Load.h"

Load::Load(int tag, int classTag) : DomainComponent(tag, classTag), loadPatternTag(-1) {}

Load::~Load() = default;

void Load::setLoadPatternTag(int patternTag) { loadPatternTag = patternTag; }

int Load::getLoadPatternTag() const { return loadPatternTag; }
