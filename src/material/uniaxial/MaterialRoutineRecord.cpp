/*
 * Allocates, duplicates and frees the records through which outside material routines exchange
 * data, and defines the model state shared by the whole process.
 */
#include "material/uniaxial/MaterialRoutineRecord.h"

ModelStateRecord theModelStateRecord = {0.0, 0.0};

// Existing pointers are overwritten without being freed, so the record must hold no arrays yet.
// Parameters are left uninitialised and must be filled before they are read.
void allocateRoutineArrays(MaterialRoutineRecord &record) {
    record.params = record.paramCount > 0 ? new double[record.paramCount] : nullptr;
    if (record.stateCount > 0) {
        record.committedState = new double[record.stateCount]();
        record.trialState = new double[record.stateCount]();
    } else {
        record.committedState = nullptr;
        record.trialState = nullptr;
    }
}

MaterialRoutineRecord *copyRoutineRecord(const MaterialRoutineRecord &from) {
    // The parentheses zero the record, so the spare word is 0 and the host pointer null.
    auto *rec = new MaterialRoutineRecord();
    rec->tag = from.tag;
    rec->paramCount = from.paramCount;
    rec->stateCount = from.stateCount;
    allocateRoutineArrays(*rec);
    for (int i = 0; i < rec->paramCount; i++)
        rec->params[i] = from.params[i];
    for (int i = 0; i < rec->stateCount; i++) {
        rec->committedState[i] = from.committedState[i];
        rec->trialState[i] = from.trialState[i];
    }
    rec->routine = from.routine;
    return rec;
}

void deleteRoutineRecord(MaterialRoutineRecord *record) {
    if (record == nullptr)
        return;
    delete[] record->params;
    delete[] record->committedState;
    delete[] record->trialState;
    delete record;
}
