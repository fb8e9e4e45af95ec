#ifndef TclCorotTrussCommand_h
#define TclCorotTrussCommand_h

class Element;

// element corotTruss tag iNode jNode A matTag <-rho rho>, read through the argument cursor;
// the section form (tag iNode jNode secTag <-rho rho>) is read by TVL_CorotTrussSection.
Element *TVL_CorotTruss();
Element *TVL_CorotTrussSection();
// element corotTrussSection tag iNode jNode secTag <-rho rho>
Element *TVL_CorotTrussSectionForm();

#endif
