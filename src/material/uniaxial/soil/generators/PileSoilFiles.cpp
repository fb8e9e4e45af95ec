/*
 * Turns four text files into vectors of nodes, elements, layers and records, then answers
 * geometric and stress queries on them. Reading goes soil, nodes, springs, piles, stops at the
 * first refusal, and ends with a check that the nodes named by elements exist. The queries scan
 * those vectors linearly and rely on what a successful read leaves behind: at least one layer, and
 * no layer or record of zero height to divide by. Pattern writing combines the parts, taking
 * tributary lengths from the pile elements and values from the records.
 */
#include "material/uniaxial/soil/generators/PileSoilFiles.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "core/StandardStream.h"

namespace {

// Splits on whitespace, so a trailing carriage return disappears and a blank line gives an empty
// vector, which callers test for before they look at word 0.
std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    std::string s;
    while (in >> s)
        w.push_back(s);
    return w;
}

// The whole word must be a number: "1.5m" fails on the leftover text, an overflow on errno, and
// "inf" or "nan" on the finite test. v is overwritten even when the result is false.
bool toDouble(const std::string &word, double &v) {
    char *end = nullptr;
    // A successful strtod does not clear errno, so an older error left there would refuse a good
    // number.
    errno = 0;
    v = std::strtod(word.c_str(), &end);
    return end != word.c_str() && *end == '\0' && errno == 0 && std::isfinite(v);
}

// Base 10 with nothing left over, so "3.0" is refused. The limits matter where long is wider than
// int; v keeps its old value on failure.
bool toInt(const std::string &word, int &v) {
    char *end = nullptr;
    errno = 0;
    const long l = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || *end != '\0' || errno != 0 || l < std::numeric_limits<int>::min() ||
        l > std::numeric_limits<int>::max())
        return false;
    v = static_cast<int>(l);
    return true;
}

std::string where(const char *file, int line) {
    return std::string("file ") + file + ", line " + std::to_string(line) + ": ";
}

// Needs zTop != zBottom, which readSoil ensures for layers and records. With 10 at elevation 0 and
// 20 at -4, z = -1 gives 10 + (-1)(10)/(-4) = 12.5.
double interpolate(double vTop, double vBottom, double zTop, double zBottom, double z) {
    return vTop + (z - zTop) * (vBottom - vTop) / (zBottom - zTop);
}

}  // namespace

// z is not held to the layer: an elevation outside it extends the same straight line.
double PileSoilFiles::Layer::at(const std::string &name, double z) const {
    for (const auto &p : pairs)
        if (p.first == name)
            return interpolate(p.second.first, p.second.second, top, bottom, z);
    return 0.0;
}

double PileSoilFiles::Record::at(double z) const { return interpolate(valueTop, valueBottom, top, bottom, z); }

bool PileSoilFiles::read(const char *soilFile, const char *nodeFile, const char *springFile, const char *pileFile,
                         const std::vector<LayerType> &layerTypes, const char *invalidTypeMessage,
                         const char *multiplierKeyword, std::string &error) {
    if (!readSoil(soilFile, layerTypes, invalidTypeMessage, multiplierKeyword, error) || !readNodes(nodeFile, error) ||
        !readElements(springFile, true, error) || !readElements(pileFile, false, error))
        return false;
    // This check has to follow all the readers. elevation() answers 0 for an unknown tag, so a
    // missing node would otherwise pass as one at elevation 0.
    std::set<int> known;
    for (const auto &n : nodes)
        known.insert(n.tag);
    for (const auto &e : springs)
        for (int n : {e.node1, e.node2})
            if (known.count(n) == 0) {
                error = std::string("element ") + std::to_string(e.tag) + " of " + springFile + " names node " +
                        std::to_string(n) + ", which " + nodeFile + " does not define";
                return false;
            }
    for (const auto &e : piles)
        for (int n : {e.node1, e.node2})
            if (known.count(n) == 0) {
                error = std::string("element ") + std::to_string(e.tag) + " of " + pileFile + " names node " +
                        std::to_string(n) + ", which " + nodeFile + " does not define";
                return false;
            }
    return true;
}

bool PileSoilFiles::readNodes(const char *file, std::string &error) {
    std::ifstream in(file);
    if (!in) {
        error = std::string("File ") + file + "does not exist.  Must exit.";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        lineNo++;
        const auto w = words(line);
        if (w.empty() || w[0] != "node")
            continue;
        // Words after the second coordinate are ignored. Rows repeating a tag are all kept, and
        // elevation() then uses the last of them.
        Node n;
        if (w.size() < 4 || !toInt(w[1], n.tag) || !toDouble(w[2], n.x) || !toDouble(w[3], n.y)) {
            error = where(file, lineNo) + "a node line needs a tag and two finite coordinates";
            return false;
        }
        nodes.push_back(n);
    }
    return true;
}

bool PileSoilFiles::readElements(const char *file, bool springForm, std::string &error) {
    std::ifstream in(file);
    if (!in) {
        error = std::string("File ") + file + "does not exist.  Must exit.";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        lineNo++;
        const auto w = words(line);
        if (w.empty() || w[0] != "element")
            continue;
        if (springForm) {
            SpringElement e;
            // Words 5 and 7 are the -mat and -dir flags: they count toward the nine words, but
            // only the numbers that follow them are converted.
            if (w.size() < 9 || !toInt(w[2], e.tag) || !toInt(w[3], e.node1) || !toInt(w[4], e.node2) ||
                !toInt(w[6], e.material) || !toInt(w[8], e.direction)) {
                error = where(file, lineNo) + "want: element type tag node1 node2 -mat matTag -dir dir";
                return false;
            }
            springs.push_back(e);
        } else {
            PileElement e;
            if (w.size() < 5 || !toInt(w[2], e.tag) || !toInt(w[3], e.node1) || !toInt(w[4], e.node2)) {
                error = where(file, lineNo) + "want: element type tag node1 node2 ...";
                return false;
            }
            piles.push_back(e);
        }
    }
    return true;
}

bool PileSoilFiles::readSoil(const char *file, const std::vector<LayerType> &layerTypes,
                             const char *invalidTypeMessage, const char *multiplierKeyword, std::string &error) {
    std::ifstream in(file);
    if (!in) {
        error = std::string("File ") + file + "does not exist.  Must exit.";
        return false;
    }
    // The lines are kept in memory because the layer count must be known before the first one is
    // parsed, and it comes from the whole file.
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);

    // layer lines: as many leading lines as the file has lines of a layer type word
    size_t numLayers = 0;
    for (const auto &l : lines) {
        const auto w = words(l);
        if (w.empty())
            continue;
        for (const auto &t : layerTypes)
            if (w[0] == t.word)
                numLayers++;
    }
    // the first line is a layer line in any case
    if (numLayers == 0)
        numLayers = 1;
    for (size_t i = 0; i < numLayers; i++) {
        const int lineNo = static_cast<int>(i) + 1;
        // numLayers is at least 1 even for an empty file, so the index is checked; the empty word
        // list then fails the type search below.
        const auto w = i < lines.size() ? words(lines[i]) : std::vector<std::string>();
        const LayerType *type = nullptr;
        for (const auto &t : layerTypes)
            if (!w.empty() && w[0] == t.word)
                type = &t;
        if (type == nullptr) {
            std::string message = invalidTypeMessage;
            const size_t at = message.find("{type}");
            if (at != std::string::npos)
                message.replace(at, 6, w.empty() ? std::string() : w[0]);
            error = where(file, lineNo) + message;
            return false;
        }
        Layer layer;
        layer.type = type->word;
        size_t k = 1;
        // Takes the next word and moves k past it, returning false once the words run out. The
        // order of the calls below is therefore the order of the columns in the file.
        auto number = [&](double &v) { return k < w.size() && toDouble(w[k++], v); };
        if (!number(layer.top) || !number(layer.bottom) || !number(layer.gammaTop) || !number(layer.gammaBottom)) {
            error = where(file, lineNo) + "a layer needs finite top, bottom and unit weights";
            return false;
        }
        if (type->readsIntegerCode && !(k < w.size() && toInt(w[k++], layer.soilTypeCode))) {
            error = where(file, lineNo) + "a " + type->word + " layer needs an integer soil type code";
            return false;
        }
        // The pairs are stored under the names in the type's field list, which are the names
        // Layer::at() looks up later.
        for (const char *field : type->fields) {
            double a, b;
            if (!number(a) || !number(b)) {
                error = where(file, lineNo) + "the " + field + " pair does not read as two finite numbers";
                return false;
            }
            layer.pairs.push_back({field, {a, b}});
        }
        // The dashpot pair is optional as a whole: no words left means no "c" entry, so at("c")
        // gives 0, while a single leftover word is refused. Words after the pair are ignored.
        if (k < w.size()) {
            double a, b;
            if (!number(a) || !number(b)) {
                error = where(file, lineNo) + "the dashpot pair does not read as two finite numbers";
                return false;
            }
            layer.pairs.push_back({"c", {a, b}});
        }
        // interpolate() divides by this height.
        if (layer.top == layer.bottom) {
            error = where(file, lineNo) + "a layer of zero height";
            return false;
        }
        layers.push_back(layer);
    }
    for (size_t i = numLayers; i < lines.size(); i++) {
        const int lineNo = static_cast<int>(i) + 1;
        const auto w = words(lines[i]);
        // Lines with another first word are skipped without an error, so comments and blank lines
        // may stand between records.
        if (w.empty() || (w[0] != "load" && w[0] != "sp" && w[0] != multiplierKeyword))
            continue;
        Record r;
        r.keyword = w[0];
        if (w.size() < 5 || !toDouble(w[1], r.top) || !toDouble(w[2], r.bottom) || !toDouble(w[3], r.valueTop) ||
            !toDouble(w[4], r.valueBottom)) {
            error = where(file, lineNo) + "a record needs four finite numbers: top bottom valueTop valueBottom";
            return false;
        }
        if (r.top == r.bottom) {
            error = where(file, lineNo) + "a record of zero height";
            return false;
        }
        records.push_back(r);
    }
    return true;
}

// Reads layers[0] unconditionally, so it needs a successful read() first. Layers may be listed in
// any order, as the largest top is searched for.
double PileSoilFiles::profileTop() const {
    double z = layers[0].top;
    for (const auto &l : layers)
        z = std::max(z, l.top);
    return z;
}

double PileSoilFiles::profileBottom() const {
    double z = layers[0].bottom;
    for (const auto &l : layers)
        z = std::min(z, l.bottom);
    return z;
}

// Both ends are inclusive, so an elevation on a shared boundary belongs to whichever layer comes
// first in the file.
const PileSoilFiles::Layer *PileSoilFiles::layerAt(double z) const {
    for (const auto &l : layers)
        if (l.bottom <= z && z <= l.top)
            return &l;
    return nullptr;
}

double PileSoilFiles::vstress(double z) const {
    if (z > profileTop() || z < profileBottom()) {
        errorStream << "Depth lies out of range of specified depth vectors in function 'vstress' in "
                       "PySimple1GenPushover. Setting stress = 0."
                    << "\n";
        return 0.0;
    }
    // Unit weight at z itself, needed for the layer that z cuts through.
    double gammaZ = 0.0;
    for (const auto &l : layers)
        if (l.bottom <= z && z <= l.top)
            gammaZ = interpolate(l.gammaTop, l.gammaBottom, l.top, l.bottom, z);
    double sum = 0.0;
    // Layers wholly above z count in full, the one containing z only from its top down to z, each
    // with its mean unit weight. For 18 from 0 to -2 and 20 from -2 to -6, z = -3 gives 36 + 20 =
    // 56. At z = -2 the first test takes the upper layer and neither takes the lower, so nothing
    // counts twice.
    for (const auto &l : layers) {
        if (z <= l.bottom)
            sum += 0.5 * (l.gammaTop + l.gammaBottom) * (l.top - l.bottom);
        else if (z < l.top)
            sum += 0.5 * (gammaZ + l.gammaTop) * (l.top - z);
    }
    return sum;
}

bool PileSoilFiles::isPileNode(int tag) const {
    for (const auto &e : piles)
        if (e.node1 == tag || e.node2 == tag)
            return true;
    return false;
}

bool PileSoilFiles::isSpringNode(int tag) const {
    for (const auto &e : springs)
        if (e.node1 == tag || e.node2 == tag)
            return true;
    return false;
}

double PileSoilFiles::elevation(int tag) const {
    double y = 0.0;
    for (const auto &n : nodes)
        if (n.tag == tag)
            y = n.y;
    return y;
}

// An element that starts at the node sets t1 and one that ends there sets t2, so t1 may lie above
// or below t2 depending on the numbering. With neighbours at -1 and -3, a node at -2 gets -1.5 and
// -2.5. A side without a neighbour stays at y, which leaves a pile end half a segment.
void PileSoilFiles::tributaryBounds(int tag, double y, bool springConditions, double &t1, double &t2) const {
    t1 = t2 = y;
    for (const auto &e : piles) {
        if (e.node1 == tag && (!springConditions || (isSpringNode(tag) && isSpringNode(e.node2))))
            t1 = y + 0.5 * (elevation(e.node2) - y);
        if (e.node2 == tag && (!springConditions || (isSpringNode(tag) && isSpringNode(e.node1))))
            t2 = y + 0.5 * (elevation(e.node1) - y);
    }
}

void PileSoilFiles::writePattern(std::ostream &pattern, int dof) const {
    // marker and D live outside the node loop and carry over to later nodes, whereas L starts from
    // zero for each node. The order of the node rows therefore affects the output.
    enum { Unset, Load, Sp } marker = Unset;
    double D = 0.0;
    for (const auto &n : nodes) {
        double t1, t2;
        tributaryBounds(n.tag, n.y, false, t1, t2);
        // d is negative when t1 lies above t2; the midpoints still run from t1 to t2, and the sum
        // uses its magnitude. Bounds -2.5 and -1.5 give d = 0.1 and midpoints -2.45 to -1.55, so a
        // uniform record of 5 adds up to L = 5.
        const double d = (t2 - t1) / 10.0;
        double L = 0.0;
        for (int k = 0; k < 10; k++) {
            const double zk = t1 + 0.5 * d + k * d;
            for (const auto &r : records)
                if (r.keyword == "load" && r.covers(zk)) {
                    L += r.at(zk) * std::fabs(d);
                    marker = Load;
                }
        }
        // The load is written before the sp records are looked at, since those may change marker
        // for this same node.
        if (marker == Load && isPileNode(n.tag)) {
            if (dof == 1)
                pattern << "load " << n.tag << " " << L << " 0.0 0.0\n";
            else
                pattern << "load " << n.tag << " 0.0 " << L << " 0.0\n";
        }
        for (const auto &r : records)
            if (r.keyword == "sp" && r.covers(n.y)) {
                D = r.at(n.y);
                marker = Sp;
            }
        // A spring node that is on no pile element is the free end, where the displacement is
        // imposed.
        if (marker == Sp && isSpringNode(n.tag) && !isPileNode(n.tag))
            pattern << "sp " << n.tag << " " << dof << " " << D << "\n";
    }
}
