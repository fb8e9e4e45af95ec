#ifndef BeamSectionLimits_h
#define BeamSectionLimits_h

// Work-storage bounds of the distributed-plasticity beam-columns: sections per element and
// resultants per section.
const int maxBeamSections = 20;
const int maxBeamSectionOrder = 33;

#endif
