#ifndef PileSoilFiles_h
#define PileSoilFiles_h

#include <iosfwd>
#include <string>
#include <vector>

// The input of the pile spring generators: a node file ("node tag x y" lines), a spring element
// file ("element type tag node1 node2 -mat matTag -dir dir" lines), a pile element file
// ("element type tag node1 node2 ..." lines) and a layered soil file (layer lines first, then
// "load", "sp" and "mp" records "keyword top bottom valueTop valueBottom"). Elevations are the
// second node coordinate; every layer value is a pair (top, bottom) interpolated linearly.
//
// Everything is read and checked before the generators write anything: a file that does not
// open, a number that does not read or is not finite, a zero-height layer or record, an element
// naming a node the node file lacks, or an unknown layer type gives an error text naming the
// file and line.
class PileSoilFiles {
  public:
    struct Node {
        int tag;
        double x, y;
    };
    struct SpringElement {
        int tag, node1, node2, material, direction;
    };
    struct PileElement {
        int tag, node1, node2;
    };
    // One layer: its type word, elevations, unit weights and the (top, bottom) pairs by name.
    struct Layer {
        std::string type;
        int soilTypeCode = 0;  // py4 / tz3 only
        double top = 0.0, bottom = 0.0, gammaTop = 0.0, gammaBottom = 0.0;
        std::vector<std::pair<std::string, std::pair<double, double>>> pairs;
        // the pair named `name` at elevation z, 0 when the type has none
        double at(const std::string &name, double z) const;
    };
    struct Record {
        std::string keyword;
        double top, bottom, valueTop, valueBottom;
        double at(double z) const;
        bool covers(double z) const { return bottom <= z && z <= top; }
    };
    // The fields of a layer type after the four common values, in file order; the last field
    // name may be followed by an optional dashpot pair "c".
    struct LayerType {
        const char *word;
        bool readsIntegerCode;
        std::vector<const char *> fields;
    };

    // Reads all four files; false with `error` set when any is refused. The records are "load",
    // "sp" and `multiplierKeyword` lines; "{type}" in the invalid-type message stands for the word.
    bool read(const char *soilFile, const char *nodeFile, const char *springFile, const char *pileFile,
              const std::vector<LayerType> &layerTypes, const char *invalidTypeMessage, const char *multiplierKeyword,
              std::string &error);

    // Vertical stress at z: the weight of the layers above; out of the profile 0 with a message.
    double vstress(double z) const;
    // The first layer containing z, or null.
    const Layer *layerAt(double z) const;
    double profileTop() const;
    double profileBottom() const;

    bool isPileNode(int tag) const;
    bool isSpringNode(int tag) const;
    // The pattern lines for a spring along `dof` (1 horizontal, 2 vertical): on each pile node the
    // "load" records integrated over its tributary length (ten midpoint parts) as a load along dof,
    // and on each free spring end the "sp" record at its depth as a displacement of dof. A record
    // kind, once met, stays in force for the nodes that follow.
    void writePattern(std::ostream &pattern, int dof) const;
    // Tributary bounds of pile node `tag` at elevation y: midpoints toward its pile neighbours
    // (with `springConditions`, only toward neighbours that carry springs, the node too).
    void tributaryBounds(int tag, double y, bool springConditions, double &t1, double &t2) const;
    // The elevation of the last node row with this tag.
    double elevation(int tag) const;

    std::vector<Node> nodes;
    std::vector<SpringElement> springs;
    std::vector<PileElement> piles;
    std::vector<Layer> layers;
    std::vector<Record> records;

  private:
    bool readNodes(const char *file, std::string &error);
    bool readElements(const char *file, bool springForm, std::string &error);
    bool readSoil(const char *file, const std::vector<LayerType> &layerTypes, const char *invalidTypeMessage,
                  const char *multiplierKeyword, std::string &error);
};

#endif
