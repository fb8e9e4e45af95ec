#ifndef WrappedMaterialRecord_h
#define WrappedMaterialRecord_h

#include <string>

class Channel;
class FEM_ObjectBroker;
class Material;
class Vector;

// The record of a material that wraps another one: an ID of 3 (the wrapper's tag, the wrapped
// material's class tag and database tag), a Vector of the wrapper's own values (none for a
// wrapper without any), then the wrapped material's own record. A wrapped material without a
// database tag takes one from the channel first. On receipt a wrapped material of another class
// than the recorded one (or none) is re-made through the broker. M is UniaxialMaterial or
// NDMaterial.
class WrappedMaterialRecord {
  public:
    // What each failing step writes on the error stream; noMaterial is followed by the class tag
    // and a line end.
    struct Texts {
        const char *sendID, *sendValues, *sendMaterial;
        const char *recvID, *noMaterial, *recvValues, *recvMaterial;
    };

    // The wordings the wrappers' texts come in, after "<class>::sendSelf() - failed to " or
    // "<class>::recvSelf() - failed to ":
    //   IdData:    send id data / vector data / vector material; recv id data, get a material of
    //              type: , recv vector data / vector material;
    //   PlainData: send data / data / material1; recv data, get a material of type: , recv data /
    //              material1;
    //   TheID:     send the ID / the Vector / the Material; get the ID, create Material with
    //              classTag , get the Vector / the Material.
    enum Wording { IdData, PlainData, TheID };

    // The seven texts of one wrapper class in one wording, kept for as long as the object lives.
    class NamedTexts {
      public:
        NamedTexts(const char *className, Wording wording);
        NamedTexts(const NamedTexts &) = delete;
        NamedTexts &operator=(const NamedTexts &) = delete;
        const Texts &get() const { return texts; }

      private:
        std::string lines[7];
        Texts texts;
    };

    // 0 when all went, else the failed step: 1 the ID, 2 the values, 3 the wrapped material (or
    // none to send: an empty form, result -1). result receives the last result: the channel's
    // (or the wrapped material's) own.
    template <class M>
    static int send(Material &wrapper, M *wrapped, const Vector *values, int commitTag, Channel &theChannel,
                    const Texts &texts, int &result);

    // 0 when all went, else the failed step: 1 the ID, 2 no material of the recorded class could
    // be made (result -1), 3 the values, 4 the wrapped material. Sets the wrapper's tag from the
    // record.
    template <class M>
    static int recv(Material &wrapper, M *&wrapped, Vector *values, int commitTag, Channel &theChannel,
                    FEM_ObjectBroker &theBroker, const Texts &texts, int &result);
};

#endif
