#ifndef BrokerEntries_h
#define BrokerEntries_h

class FEM_ObjectBrokerAllClasses;

// Each family enters its classes (class tag -> empty form) in a file beside the classes; the
// broker calls every one of these when it is made.
void enterDomainClasses(FEM_ObjectBrokerAllClasses &broker);  // nodes, constraints, nodal and elemental loads, parameters
void enterPatternClasses(FEM_ObjectBrokerAllClasses &broker);  // load patterns, ground motions, time series and their integrators
void enterAnalysisClasses(FEM_ObjectBrokerAllClasses &broker);  // convergence tests, handlers, numberers, analysis models, algorithms, accelerators, line searches, integrators
void enterSystemOfEqnClasses(FEM_ObjectBrokerAllClasses &broker);  // linear and eigen systems
void enterCrdTransfClasses(FEM_ObjectBrokerAllClasses &broker);  // coordinate transformations
void enterBeamIntegrationClasses(FEM_ObjectBrokerAllClasses &broker);  // beam integration rules
void enterBeamColumnClasses(FEM_ObjectBrokerAllClasses &broker);  // beam-column elements
void enterTrussZeroLengthClasses(FEM_ObjectBrokerAllClasses &broker);  // trusses, zero-length elements
void enterSolidClasses(FEM_ObjectBrokerAllClasses &broker);  // solid elements
void enterShellClasses(FEM_ObjectBrokerAllClasses &broker);  // shell elements
void enterSSPClasses(FEM_ObjectBrokerAllClasses &broker);  // stabilized single-point elements
void enterPorousClasses(FEM_ObjectBrokerAllClasses &broker);  // porous-media (u-p) elements
void enterBearingClasses(FEM_ObjectBrokerAllClasses &broker);  // bearing elements and friction models
void enterContactClasses(FEM_ObjectBrokerAllClasses &broker);  // contact elements
void enterHybridClasses(FEM_ObjectBrokerAllClasses &broker);  // hybrid-simulation elements
void enterUniaxialMaterialClasses(FEM_ObjectBrokerAllClasses &broker);  // uniaxial materials
void enterNDMaterialClasses(FEM_ObjectBrokerAllClasses &broker);  // multi-dimensional materials
void enterSectionClasses(FEM_ObjectBrokerAllClasses &broker);  // sections and fibers
void enterRecorderClasses(FEM_ObjectBrokerAllClasses &broker);  // recorders and output streams

#endif
