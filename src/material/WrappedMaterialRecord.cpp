/*
 * Sends and receives a material that holds another one, for both uniaxial and multi-dimensional
 * wrapped types. Both directions go in the same order: the ID, the wrapper's own values if it has
 * any, then the wrapped material's record. The ID has to come first because it carries the class
 * and database tags needed to build the wrapped object and to find its record. Each failing step
 * writes its text and ends the call with that step's number.
 */
#include "material/WrappedMaterialRecord.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/Material.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
// The unnamed pointer is never read; its type alone picks the overload, so recv can pass a null
// wrapped pointer and still reach the right broker call.
UniaxialMaterial *makeLike(FEM_ObjectBroker &broker, int classTag, UniaxialMaterial *) {
    return broker.getNewUniaxialMaterial(classTag);
}
NDMaterial *makeLike(FEM_ObjectBroker &broker, int classTag, NDMaterial *) { return broker.getNewNDMaterial(classTag); }
}  // namespace

// The row is the wording and the column the step, the first three columns being for sending. With
// IdData, column 4 gives "<class>::recvSelf() - failed to get a material of type: ".
WrappedMaterialRecord::NamedTexts::NamedTexts(const char *className, Wording wording) {
    static const char *const endings[3][7] = {
        {"send id data\n", "send vector data\n", "send vector material\n", "recv id data\n",
         "get a material of type: ", "recv vector data\n", "recv vector material\n"},
        {"send data\n", "send data\n", "send material1\n", "recv data\n", "get a material of type: ", "recv data\n",
         "recv material1\n"},
        {"send the ID\n", "send the Vector\n", "send the Material\n", "get the ID\n", "create Material with classTag ",
         "get the Vector\n", "get the Material\n"}};
    for (int i = 0; i < 7; i++)
        lines[i] = std::string(className) + (i < 3 ? "::sendSelf() - failed to " : "::recvSelf() - failed to ") +
                   endings[wording][i];
    // These pointers refer to the strings in lines, which is why the object cannot be copied and
    // must outlive every use of its texts.
    texts = {lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), lines[3].c_str(),
             lines[4].c_str(), lines[5].c_str(), lines[6].c_str()};
}

template <class M>
int WrappedMaterialRecord::send(Material &wrapper, M *wrapped, const Vector *values, int commitTag,
                                Channel &theChannel, const Texts &texts, int &result) {
    // The buffer is shared by all calls for the same M. It is last read before the wrapped
    // material sends itself, so a nested wrapper may overwrite it.
    static ID data(3);
    if (wrapped == nullptr) {
        errorStream << texts.sendMaterial;
        result = -1;
        return 3;
    }
    int dbTag = wrapped->getDbTag();
    // Zero means that no database tag has been given yet. The tag is set on the wrapped material
    // before the ID goes out, so that the record names the tag its data is sent under.
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        wrapped->setDbTag(dbTag);
    }
    data(0) = wrapper.getTag();
    data(1) = wrapped->getClassTag();
    data(2) = dbTag;
    result = theChannel.sendID(wrapper.getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << texts.sendID;
        return 1;
    }
    if (values != nullptr) {
        result = theChannel.sendVector(wrapper.getDbTag(), commitTag, *values);
        if (result < 0) {
            errorStream << texts.sendValues;
            return 2;
        }
    }
    result = wrapped->sendSelf(commitTag, theChannel);
    if (result < 0) {
        errorStream << texts.sendMaterial;
        return 3;
    }
    return 0;
}

template <class M>
int WrappedMaterialRecord::recv(Material &wrapper, M *&wrapped, Vector *values, int commitTag, Channel &theChannel,
                                FEM_ObjectBroker &theBroker, const Texts &texts, int &result) {
    static ID data(3);
    result = theChannel.recvID(wrapper.getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << texts.recvID;
        return 1;
    }
    wrapper.setTag(data(0));
    // A wrapped material of the recorded class is kept and refilled, so pointers to it stay valid.
    if (wrapped == nullptr || wrapped->getClassTag() != data(1)) {
        M *made = makeLike(theBroker, data(1), wrapped);
        if (made == nullptr) {
            errorStream << texts.noMaterial << data(1) << "\n";
            result = -1;
            return 2;
        }
        // The old material is deleted only once its replacement exists, so a broker failure leaves
        // it in place, although the wrapper's tag has changed by then.
        delete wrapped;
        wrapped = made;
    }
    wrapped->setDbTag(data(2));
    if (values != nullptr) {
        result = theChannel.recvVector(wrapper.getDbTag(), commitTag, *values);
        if (result < 0) {
            errorStream << texts.recvValues;
            return 3;
        }
    }
    result = wrapped->recvSelf(commitTag, theChannel, theBroker);
    if (result < 0) {
        errorStream << texts.recvMaterial;
        return 4;
    }
    return 0;
}

// The template bodies are visible only here, so another wrapped type needs its own instantiations
// and a makeLike overload.
template int WrappedMaterialRecord::send<UniaxialMaterial>(Material &, UniaxialMaterial *, const Vector *, int,
                                                           Channel &, const Texts &, int &);
template int WrappedMaterialRecord::send<NDMaterial>(Material &, NDMaterial *, const Vector *, int, Channel &,
                                                     const Texts &, int &);
template int WrappedMaterialRecord::recv<UniaxialMaterial>(Material &, UniaxialMaterial *&, Vector *, int, Channel &,
                                                           FEM_ObjectBroker &, const Texts &, int &);
template int WrappedMaterialRecord::recv<NDMaterial>(Material &, NDMaterial *&, Vector *, int, Channel &,
                                                     FEM_ObjectBroker &, const Texts &, int &);
