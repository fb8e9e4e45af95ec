/*
 * Integrates shaft resistance over the tributary length of each spring's pile node and writes the
 * result as TzSimple1 material lines. For each of ten points along that length, take loads the
 * soil layer into the member v, the stress is added, and GetTult turns v into a resistance per
 * length; GetZ50 then reads what the last point left in v. The calls therefore have to stay in
 * that order. Materials and load pattern are both composed in memory before an output file is
 * opened.
 */
#include "material/uniaxial/soil/generators/TzSimple1Gen.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Radians per degree, with pi as 3.141592654. The soil file's delta is in degrees, while std::tan
// expects radians.
const double degree = 0.017453292522222223;

std::string rule(char c, int n) { return std::string(n, c); }

void header(std::ostream &out, const char *line3, const char *line4) {
    out << rule('#', 87) << "\n##\n" << line3 << "\n" << line4 << "\n";
    out << "## Tremvale soil-spring generator\n##\n" << rule('#', 87) << "\n\n";
}

}  // namespace

// Loads the layer at elevation z into v. A point in no layer keeps the values of the last layer
// found, which may stem from an earlier spring because v is a member; it is an error only while no
// layer has been found yet. depth and sigma are not set here, so the caller must supply them.
bool TzSimple1Gen::take(double z, std::string &error) {
    const PileSoilFiles::Layer *l = files.layerAt(z);
    if (l == nullptr) {
        if (!v.set) {
            std::ostringstream s;
            s << "TzSimple1Gen: the elevation " << z << " lies in no soil layer";
            error = s.str();
            return false;
        }
        return true;
    }
    v.set = true;
    v.type = l->type;
    v.p = l->at("p", z);
    v.ca = l->at("ca", z);
    v.delta = l->at("delta", z);
    v.r = l->at("r", z);
    v.w = l->at("w", z);
    v.tult4 = l->at("tult", z);
    v.z50_4 = l->at("z50", z);
    v.c = l->at("c", z);
    // Soil type code for the material line: 1 for tz1, the layer's own code for tz4, and 2 for the
    // remaining types.
    v.code = v.type == "tz1" ? 1 : (v.type == "tz4" ? l->soilTypeCode : 2);
    return true;
}

// Resistance per unit length at the current point, from v alone: the type's values must come from
// take, and depth and sigma from WriteTzSimple1.
double TzSimple1Gen::GetTult(const std::string &type) const {
    if (type == "tz1")
        return v.ca * v.p;
    if (type == "tz2") {
        // depth belongs to the pile node, not to the integration point, so for a node exactly at
        // the top of the profile all ten points return this small positive value in place of the
        // friction formula.
        if (v.depth == 0.0)
            return 0.00001;
        return std::tan(v.delta * degree) * v.sigma * 0.4 * v.p;
    }
    if (type == "tz3") {
        const double ts = std::tan(v.delta * degree) * v.sigma * 0.4 * v.p;
        const double tc = v.p * v.r * v.sigma;
        // w blends linearly from friction (w = 0) to p r sigma (w = 1): ts = 20, tc = 40 and w =
        // 0.25 give 25.
        return ts + v.w * (tc - ts);
    }
    return v.tult4;
}

double TzSimple1Gen::GetZ50(const std::string &type) const {
    if (type == "tz4")
        return v.z50_4;
    // p / 3.14159 is the diameter of a round pile of perimeter p. For p = 2 the result is about
    // 0.000398.
    return v.p * 0.005 / 3.14159 * 0.125;
}

bool TzSimple1Gen::WriteTzSimple1(const char *soil, const char *nodes, const char *springs, const char *piles,
                                  const char *materialFile, const char *patternFile, std::string &error) {
    // The value names must match those take asks for, and the type names those compared in take,
    // GetTult and GetZ50. Only tz4 sets the flag, and only for it does take use soilTypeCode.
    const std::vector<PileSoilFiles::LayerType> types = {
        {"tz1", false, {"p", "ca"}},
        {"tz2", false, {"p", "delta"}},
        {"tz3", false, {"p", "delta", "r", "w"}},
        {"tz4", true, {"tult", "z50"}},
    };
    if (!files.read(soil, nodes, springs, piles, types, "MatType {type}Is not supported in TzSimple1Gen.", "mt",
                    error))
        return false;

    const double zTop = files.profileTop();
    std::ostringstream materials;
    for (const auto &e : files.springs) {
        bool found = false;
        double z = 0.0;
        int node = 0;
        // Finds which end of the spring is on the pile; if several entries match, the last one
        // counts. A spring without a pile node gets no material line.
        for (const auto &n : files.nodes) {
            if ((n.tag == e.node1 || n.tag == e.node2) && files.isPileNode(n.tag)) {
                found = true;
                node = n.tag;
                z = n.y;
            }
        }
        if (!found)
            continue;
        v.depth = zTop - z;
        double t1, t2;
        files.tributaryBounds(node, z, true, t1, t2);
        // Length above the top of the profile adds nothing. If both bounds lie above it, d is 0
        // and the sum stays 0.
        t1 = std::min(t1, zTop);
        t2 = std::min(t2, zTop);

        // Midpoint rule with ten strips: bounds -2 and 0 give d = 0.2 and points -1.9, -1.7 up to
        // -0.1, and a constant 20 per length sums to 40. d may be negative, hence the absolute
        // value in the sum.
        const double d = (t2 - t1) / 10.0;
        double sum = 0.0;
        for (int k = 0; k < 10; k++) {
            const double zk = t1 + 0.5 * d + k * d;
            if (!take(zk, error))
                return false;
            double m = 1.0;
            for (const auto &r : files.records)
                if (r.keyword == "mt")
                    m = r.covers(zk) ? r.at(zk) : 1.0;
            v.sigma = files.vstress(zk);
            sum += GetTult(v.type) * std::fabs(d) * m;
        }
        const double z50 = GetZ50(v.type);
        int sharing = 1;
        for (const auto &o : files.springs)
            if (&o != &e && (o.node1 == e.node1 || o.node1 == e.node2))
                sharing++;
        // sum is the capacity of the whole node, so it is divided evenly: 40 with sharing = 2
        // writes 20 for this spring.
        materials << "uniaxialMaterial TzSimple1 " << e.material << " " << v.code << " " << sum / sharing << " "
                  << z50 << " " << v.c << "\n";
    }

    std::ostringstream pattern;
    // A null patternFile means that no pattern is wanted; the materials are written all the same.
    if (patternFile != nullptr)
        files.writePattern(pattern, 2);

    // both outputs open before either is written, so a failure leaves no partial model
    std::ofstream out(materialFile);
    if (!out) {
        error = std::string("Error opening output stream for :") + materialFile + ". Must Exit.";
        return false;
    }
    std::ofstream pout;
    if (patternFile != nullptr) {
        pout.open(patternFile);
        if (!pout) {
            // Opening has already created or emptied the materials file, so it is removed again.
            // It is closed first because some platforms refuse to delete an open file.
            out.close();
            std::remove(materialFile);
            error = std::string("Error opening ") + patternFile + " in TzSimple1Gen.  Must Exit.";
            return false;
        }
    }
    header(out, "## This file contains TzSimple1 materials associated with pre-defined nodes, zeroLength",
           "## elements and pile beam column elements.  The file was created using the program");
    out << rule('#', 88) << "\n## Material Properties for tz Elements\n\n";
    out << materials.str() << "\n## End Material Properties for tz Elements\n" << rule('#', 88) << "\n";
    if (patternFile != nullptr) {
        header(pout, "## This file contains load patterns applied to pile nodes, and/or displacement",
               "## patterns applied to the free ends of tz elements.  The file was created using");
        pout << rule('#', 87) << "\n## Begin Pattern File\n\n" << pattern.str() << "\n\n## End Tz Pattern File\n"
             << rule('#', 87) << "\n";
    }
    return true;
}
