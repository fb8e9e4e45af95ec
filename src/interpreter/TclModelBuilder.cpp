/*
 * Ties the model commands of the Tcl interpreter to the lifetime of one builder object. The
 * constructor creates the tables, registers the commands of modelCommandTable and sets the
 * file-level pointers, through which the command procedures reach the current builder and domain;
 * the destructor empties the registries and tables, then clears those pointers and deletes the
 * commands by name. Since pointers and command names are shared by successive builders, an old
 * builder must be destroyed before the next is constructed.
 */
#include "interpreter/TclModelBuilder.h"

#include "core/ArithmeticRangeCheck.h"
#include "core/ArrayOfTaggedObjects.h"
#include "core/MovableObject.h"
#include "core/StandardStream.h"
#include "core/TaggedObject.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ModelRegistries.h"
#include "interpreter/material/uniaxial/limitcurve/LimitCurveCommands.h"
#include "interpreter/ReasonedCommand.h"

TclModelBuilder *activeModelBuilder = nullptr;
Domain *activeDomain = nullptr;
LoadPattern *activeLoadPattern = nullptr;
MultiSupportPattern *activeMultiSupportPattern = nullptr;
int nodalLoadCounter = 0;
int elementalLoadCounter = 0;

void printCommand(int argc, const char **argv) {
    errorStream << "Input command: ";
    for (int i = 0; i < argc; i++)
        errorStream << argv[i] << " ";
    errorStream << "\n";
}

bool readMaterialTagFirst(Tcl_Interp *interp, int argc, const char **argv, int &tag) {
    if (argc < 3) {
        errorStream << "WARNING insufficient number of arguments\n";
        printCommand(argc, argv);
        return false;
    }
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial tag\n";
        printCommand(argc, argv);
        return false;
    }
    return true;
}

TclModelBuilder::TclModelBuilder(Domain &theDomain, Tcl_Interp *interp, int numDim, int numDOF)
    : ModelBuilder(theDomain), ndm(numDim), ndf(numDOF), theInterp(interp) {
    theNDMaterials = new ArrayOfTaggedObjects(32);
    theSections = new ArrayOfTaggedObjects(32);
    theSectionRepresents = new ArrayOfTaggedObjects(32);
    theYieldSurface_BCs = new ArrayOfTaggedObjects(32);
    thePlasticMaterials = new ArrayOfTaggedObjects(32);
    theYS_EvolutionModels = new ArrayOfTaggedObjects(32);
    theCycModels = new ArrayOfTaggedObjects(32);

    for (int i = 0; i < modelCommandCount; i++)
        ReasonedCommand::create(interp, modelCommandTable[i].name, modelCommandTable[i].proc);

    activeModelBuilder = this;
    activeDomain = &theDomain;
    activeLoadPattern = nullptr;
    activeMultiSupportPattern = nullptr;
    nodalLoadCounter = 0;
}

TclModelBuilder::~TclModelBuilder() {
    clearModelRegistries();
    clearLimitCurveCommand();

    ArrayOfTaggedObjects *tables[] = {theNDMaterials,      theSections,           theSectionRepresents,
                                      theYieldSurface_BCs, theYS_EvolutionModels, thePlasticMaterials,
                                      theCycModels};
    // Empties the tables in a first pass and deletes them in a second, so no table object is gone
    // while the contents of another are still being cleared.
    for (ArrayOfTaggedObjects *table : tables)
        table->clearAll(true);
    for (ArrayOfTaggedObjects *table : tables)
        delete table;

    // Cleared without checking that they still refer to this builder: had a newer builder been
    // constructed first, its pointers and its commands would be lost here.
    activeDomain = nullptr;
    activeModelBuilder = nullptr;
    activeLoadPattern = nullptr;
    activeMultiSupportPattern = nullptr;

    for (int i = 0; i < modelCommandCount; i++)
        Tcl_DeleteCommand(theInterp, modelCommandTable[i].name);
}

int TclModelBuilder::addToTable(ArrayOfTaggedObjects *table, TaggedObject &obj, const char *msg, bool printObject) {
    // The cast only finds a class name for the range message; an object that is no MovableObject
    // is called "object". A refused tag returns -1 before the table is touched, and msg is then
    // not written.
    const MovableObject *movable = dynamic_cast<const MovableObject *>(&obj);
    if (ArithmeticRangeCheck::refuseOutOfRange(movable != nullptr ? movable->classTypeName() : "object", obj.getTag()))
        return -1;
    if (table->addComponent(&obj))
        return 0;
    errorStream << msg;
    if (printObject)
        obj.Print(errorStream, 0);
    return -1;
}

TaggedObject *TclModelBuilder::findInTable(ArrayOfTaggedObjects *table, int tag) {
    return table->getComponentPtr(tag);
}
