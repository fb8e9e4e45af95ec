#ifndef SoilSpringRecords_h
#define SoilSpringRecords_h

#include <functional>
#include <initializer_list>

class Channel;
class UniaxialMaterial;
class Vector;

// The record of a soil spring (PySimple1, TzSimple1, QzSimple1 and their second forms): one Vector
// [tag, type, values...], where values are the spring's constants and committed state in the order
// its class lists them. A received record is checked whole before the material changes.
namespace SoilSpringRecords {

// Whether the type and constants of a received record (the whole Vector) are ones the material's
// command accepts, and its state one the spring can reach.
using ParametersCheck = std::function<bool(int type, const Vector &data)>;

// Sends [tag, type, *values[0], ..., *values[count-1]]. On a failure writes
// "<class>::sendSelf() - failed to send data\n". Returns the channel's code.
int send(UniaxialMaterial &material, int commitTag, Channel &theChannel, int type, double *const *values,
         int count);

// Receives a record of 2 + count entries, whose first values are the command's parameters named by
// parameterNames (the first two, the capacity and its reference displacement, positive; a refused
// one is named as RecordChecks::checkedDouble names it). A failed receive writes "<class>::recvSelf() - failed to
// receive data\n", sets the material's tag to 0 and returns the channel's code. A record whose tag
// or type is no integer, one of whose entries is not finite, or whose parameters accepts refuses
// writes "<class>::recvSelf() - the record is not one of a <class> (a tag or <typeWord> that is no
// integer, ...)\n" and returns -1 with nothing changed. Otherwise sets the tag, type and values and
// returns the channel's code.
int receive(UniaxialMaterial &material, int commitTag, Channel &theChannel, const char *typeWord,
            const ParametersCheck &accepts, int &type, double *const *values, int count,
            std::initializer_list<const char *> parameterNames);

}  // namespace SoilSpringRecords

#endif
