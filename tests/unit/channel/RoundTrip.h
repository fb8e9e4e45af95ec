#ifndef RoundTrip_h
#define RoundTrip_h

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/TVL_Stream.h"

class Channel;
class FEM_ObjectBroker;
class MovableObject;
class BeamIntegration;
class CrdTransf;
class Domain;
class Element;
class Fiber;
class FrictionModel;
class NDMaterial;
class SectionForceDeformation;
class UniaxialMaterial;

// The round-trip table: one case per (family, class tag) the broker can re-create. Each case
// gives its object a history, sends it through the file datastore and the byte channel into
// the broker's empty form, and checks that Print and the next trial agree bit for bit. Each
// family's cases live in a file of their own and enter this list through a RoundTripEntry.
struct RoundTripCase {
    std::string family;  // as FEM_ObjectBrokerAllClasses::listClasses names it
    int classTag;
    std::string className;
    std::function<MovableObject *()> make;  // an object as the model builds it, no history
    std::function<void()> check;             // the whole round trip, with gtest assertions
};
std::vector<RoundTripCase> &roundTripCases();

// Classes whose records refuse (sendSelf and recvSelf return -1): what they write on the error
// stream for each.
struct RefusalCase {
    std::string family;
    std::string className;
    std::function<MovableObject *()> make;
    std::string sendMessage;
    std::string recvMessage;
};
std::vector<RefusalCase> &refusalCases();

struct RoundTripEntry {
    explicit RoundTripEntry(RoundTripCase c) { roundTripCases().push_back(std::move(c)); }
    explicit RoundTripEntry(RefusalCase c) { refusalCases().push_back(std::move(c)); }
};

// Print output with every number at full precision, so that equal text means equal values.
class ExactTextStream : public TVL_Stream {
  public:
    ExactTextStream() : TVL_Stream(98) {}
    std::string text;

    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    using TVL_Stream::write;
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }

    using TVL_Stream::operator<<;
    TVL_Stream &operator<<(double d) override {
        char buf[64];
        snprintf(buf, sizeof buf, "%.17g", d);
        text += buf;
        return *this;
    }
    TVL_Stream &operator<<(int n) override {
        text += std::to_string(n);
        return *this;
    }
    TVL_Stream &operator<<(unsigned int n) override {
        text += std::to_string(n);
        return *this;
    }
    TVL_Stream &operator<<(const char *s) override {
        text += s;
        return *this;
    }
    TVL_Stream &operator<<(char c) override {
        text += c;
        return *this;
    }
};

// A uniaxial material case: the strain history (each strain committed, at a strain rate of ten
// times the strain), then more trials. A path-independent law that keeps only its trial state,
// which its record does not carry, shows it in Print: its Print is compared after the next trial.
RoundTripCase uniaxialCase(int classTag, const std::string &className, std::function<UniaxialMaterial *()> make,
                           std::vector<double> history, double nextStrain, bool printShowsTrial = false);

// A multi-dimensional material case: the strain history (each committed), then two more trials,
// nextStrain and reverseScale times it (a law that cannot take tension gives a positive scale).
RoundTripCase ndCase(int classTag, const std::string &className, std::function<NDMaterial *()> make,
                     std::vector<std::vector<double>> history, std::vector<double> nextStrain,
                     double reverseScale = -0.5);

// A section case: the deformation history (each committed), then one more trial.
RoundTripCase sectionCase(int classTag, const std::string &className, std::function<SectionForceDeformation *()> make,
                          std::vector<std::vector<double>> history, std::vector<double> nextDeformation);

// A fiber case: the section deformation history (each committed), then one more trial.
RoundTripCase fiberCase(int classTag, const std::string &className, std::function<Fiber *()> make,
                        std::vector<std::vector<double>> history, std::vector<double> nextDeformation);

// An element case: a model of its nodes (addNodes puts them into a Domain), the element on them,
// and a history of trial displacements of the last node (the others stay fixed), each committed.
// The received element joins a second Domain with the same nodes at the same committed state.
RoundTripCase elementCase(int classTag, const std::string &className, std::function<void(Domain &)> addNodes,
                          int movingNode, std::function<Element *()> make, std::vector<std::vector<double>> history,
                          std::vector<double> nextDisplacement);

// A beam integration case: the rule's locations and weights for numSections sections on a member
// of length L.
RoundTripCase beamIntegrationCase(int classTag, const std::string &className, std::function<BeamIntegration *()> make,
                                  int numSections, double L);

// An analysis object, which travels to other processes only: sent through the byte channel into
// the broker's empty form (made by empty), whose own record must then give the same bytes; check
// compares what the record does not show (null for nothing more).
RoundTripCase byteChannelCase(const std::string &family, int classTag, const std::string &className,
                              std::function<MovableObject *()> make,
                              std::function<MovableObject *(FEM_ObjectBroker &)> empty,
                              std::function<void(MovableObject &sent, MovableObject &received)> check = nullptr);

// A coordinate transformation case: after the round trip both transformations are initialized on
// the same two nodes of a frame (node 2 displaced by displacementJ: three displacements for a plane
// frame, six for a space frame) and must agree.
RoundTripCase crdTransfCase(int classTag, const std::string &className, std::function<CrdTransf *()> make,
                            std::vector<double> displacementJ);

// A case of a model component (node, constraint, load, pattern, ground motion, series): the object
// made by make, with its history given, goes through the byte channel and through the file
// datastore into the broker's empty form (made by empty). printed gives the text the two must
// agree in (null for none); compare checks what the record carries beyond it (responses, factors
// at several times, applied loads), with gtest assertions.
RoundTripCase storedCase(const std::string &family, int classTag, const std::string &className,
                         std::function<MovableObject *()> make,
                         std::function<MovableObject *(FEM_ObjectBroker &)> empty,
                         std::function<std::string(MovableObject &)> printed,
                         std::function<void(MovableObject &sent, MovableObject &received)> compare);

// Print output of a tagged object at full precision.
std::string exactPrint(MovableObject &object);

// A friction model case: the same trials (normal force, velocity) on the sent and received models.
RoundTripCase frictionCase(int classTag, const std::string &className, std::function<FrictionModel *()> make);

#endif
