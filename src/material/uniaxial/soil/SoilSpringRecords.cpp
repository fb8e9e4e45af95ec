/*
 * Moves a spring's tag, type and a caller-supplied list of numbers through a channel as one flat
 * Vector. The caller passes pointers to its own members, so one list in one order serves both to
 * read them on sending and to overwrite them on receiving. On receipt the entries are tested
 * inside the Vector, and the members are written only after the whole record has passed.
 */
#include "material/uniaxial/soil/SoilSpringRecords.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace SoilSpringRecords {

int send(UniaxialMaterial &material, int commitTag, Channel &theChannel, int type, double *const *values,
         int count) {
    Vector data(2 + count);
    data(0) = material.getTag();
    data(1) = type;
    for (int i = 0; i < count; i++)
        data(2 + i) = *values[i];
    const int res = theChannel.sendVector(material.getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << material.classTypeName() << "::sendSelf() - failed to send data\n";
    return res;
}

int receive(UniaxialMaterial &material, int commitTag, Channel &theChannel, const char *typeWord,
            const ParametersCheck &accepts, int &type, double *const *values, int count,
            std::initializer_list<const char *> parameterNames) {
    Vector data(2 + count);
    const int res = theChannel.recvVector(material.getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << material.classTypeName() << "::recvSelf() - failed to receive data\n";
        material.setTag(0);
        return res;
    }
    // Decoded into locals, so a refused record leaves the caller's type and the material's tag as
    // they were.
    int tag = 0, recordedType = 0;
    bool valid = MaterialRecordChecks::integer(data, 0, tag) && MaterialRecordChecks::integer(data, 1, recordedType);
    // the capacity and the reference displacement positive, the other parameters and the state
    // any finite number
    const char *name = material.classTypeName();
    int k = 2;
    for (const char *field : parameterNames) {
        // Entries 2 and 3 must be positive, later named ones only finite. After one failure the
        // short circuit skips the remaining tests, while k still advances.
        valid = valid && RecordChecks::checkedDouble(data(k), name, tag, field,
                                                     k < 4 ? RecordChecks::positive : RecordChecks::anyFinite);
        k++;
    }
    valid = valid && RecordChecks::finiteEntries(data, name, tag, "state entry", k, data.Size());
    // accepts runs only once the type is known to be an integer and the entries have passed.
    if (!valid || !accepts(recordedType, data)) {
        errorStream << material.classTypeName() << "::recvSelf() - the record is not one of a "
                    << material.classTypeName() << " (a tag or " << typeWord
                    << " that is no integer, a value that is no number or out of its range, or parameters the command "
                       "refuses)\n";
        return -1;
    }
    material.setTag(tag);
    type = recordedType;
    for (int i = 0; i < count; i++)
        *values[i] = data(2 + i);
    return res;
}

}  // namespace SoilSpringRecords
