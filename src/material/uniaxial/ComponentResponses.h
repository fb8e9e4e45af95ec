#ifndef ComponentResponses_h
#define ComponentResponses_h

class Response;
class TVL_Stream;
class UniaxialMaterial;

// Recorder words of a uniaxial material built from component materials: "stress", "tangent",
// "strain", "stressStrain"/"stressANDstrain" (ids 1 to 4), componentWord answering one value per
// component under id 100 (each listed as a component output of type componentType), and
// "material n ..." or "component n ..." forwarding the remaining words to the n-th component.
Response *setComponentMaterialResponse(UniaxialMaterial &theMaterial, UniaxialMaterial *const *components,
                                       int numComponents, const char *componentWord,
                                       const char *componentType, const char **argv, int argc,
                                       TVL_Stream &output);


#endif
