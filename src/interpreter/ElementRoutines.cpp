#include "interpreter/ElementRoutines.h"

#include <string>
#include <vector>

#include "core/PluginLoader.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/MaterialRoutines.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/RoutineCache.h"
#include "interpreter/WrapperElement.h"


namespace {
RoutineCache<ElementRoutine> &elementRoutines() {
    static RoutineCache<ElementRoutine> cache;
    return cache;
}
}  // namespace

ElementRoutineRecord *TVL_LoadElementRoutine(const char *name) {
    ElementRoutine routine = elementRoutines().get(name);
    if (routine == nullptr)
        return nullptr;
    ElementRoutineRecord *record = new ElementRoutineRecord{};
    record->routine = routine;
    return record;
}

extern "C" int TVL_AllocateElementArrays(ElementRoutineRecord *record, int *matTags, int *matKind) {
    if (record->nodeCount > 0)
        record->nodeTags = new int[record->nodeCount];
    if (record->paramCount > 0)
        record->params = new double[record->paramCount];
    if (record->stateCount > 0) {
        record->committedState = new double[record->stateCount];
        record->trialState = new double[record->stateCount];
    }
    if (record->materialCount > 0) {
        record->materials = new MaterialRoutineRecord *[record->materialCount];
        for (int i = 0; i < record->materialCount; i++)
            record->materials[i] = getMaterial(&matTags[i], matKind);
    }
    return 0;
}

int Tcl_addWrapperElement(ElementRoutineRecord *record, ClientData clientData, Tcl_Interp *interp, int argc,
                          const char **argv, Domain *domain, TclModelBuilder *builder) {
    setParserCursor(clientData, interp, 2, argc, argv, domain, builder);
    theModelStateRecord.time = domain != nullptr ? domain->getCurrentTime() : 0.0;
    theModelStateRecord.dt = 0.0;

    int isw = 0;
    int result = 0;
    record->routine(record, &theModelStateRecord, nullptr, nullptr, &isw, &result);
    if (result != 0) {
        errorStream << "Tcl_addWrapperElement - failed in element function " << result << "\n";
        releaseElementRoutineRecord(record);
        return 1;
    }

    // The record must describe an element the program can hold.
    if (record->nodeCount < 0 || record->dofCount < 0 || (record->nodeCount > 0 && record->nodeTags == nullptr)) {
        errorStream << "Tcl_addWrapperElement - element function " << argv[1]
                    << " did not set up its record (node tags, node and dof counts)\n";
        releaseElementRoutineRecord(record);
        return 1;
    }
    WrapperElement *element = new WrapperElement(argv[1], record);
    if (domain == nullptr || !domain->addElement(element)) {
        errorStream << "WARNING could not add element of type: " << argv[1] << " to the domain\n";
        delete element;
        return 1;
    }
    return 0;
}
