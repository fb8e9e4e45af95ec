#ifndef ModelRegistries_h
#define ModelRegistries_h

// Empties the process-wide registries that belong to a model builder, deleting their objects:
// time series, coordinate transformations, uniaxial materials, damage models, friction models and
// hysteretic backbones, in that order. Called when a builder is destroyed (a new `model`).
void clearModelRegistries();

#endif
