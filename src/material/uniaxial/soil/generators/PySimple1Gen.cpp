/*
 * Works out the capacity and y50 of the p-y spring at each pile node and writes them as PySimple1
 * material lines, with an optional pattern file beside them. WritePySimple1 drives the work:
 * take() loads the layer values at an elevation into the shared v, the caller sets v.depth and
 * v.sigma, and GetPult and GetY50 then read v. Both formulas thus depend on v being filled first.
 * The text is built in memory, and the output files are opened only after the calculation
 * succeeds.
 */
#include "material/uniaxial/soil/generators/PySimple1Gen.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Degrees to radians. It equals 0.7853981635 / 45, the same rounding of 45 degrees that GetPult
// uses in Ka.
const double degree = 0.017453292522222223;

std::string rule(char c, int n) { return std::string(n, c); }

void header(std::ostream &out, const char *line3, const char *line4) {
    out << rule('#', 87) << "\n##\n" << line3 << "\n" << line4 << "\n";
    out << "## Tremvale soil-spring generator\n##\n" << rule('#', 87) << "\n\n";
}

}  // namespace

// An elevation in no layer, such as a gap between two, keeps the values of the last successful
// call; it is an error only when there has been none. Fields the layer type does not have come
// back as 0 from at().
bool PySimple1Gen::take(double z, std::string &error) {
    const PileSoilFiles::Layer *l = files.layerAt(z);
    if (l == nullptr) {
        if (!v.set) {
            std::ostringstream s;
            s << "PySimple1Gen: the elevation " << z << " lies in no soil layer";
            error = s.str();
            return false;
        }
        return true;
    }
    v.set = true;
    v.type = l->type;
    v.b = l->at("b", z);
    v.cu = l->at("cu", z);
    v.e50 = l->at("e50", z);
    v.phi = l->at("phi", z);
    v.r = l->at("r", z);
    v.w = l->at("w", z);
    v.pult4 = l->at("pult", z);
    v.y50_4 = l->at("y50", z);
    v.Cd = l->at("Cd", z);
    v.c = l->at("c", z);
    v.code = v.type == "py1" ? 1 : (v.type == "py4" ? l->soilTypeCode : 2);
    return true;
}

// Capacity per unit length of pile, at v.depth and v.sigma; the caller multiplies by a length.
double PySimple1Gen::GetPult(const std::string &type) const {
    const double z = v.depth, sigma = v.sigma, b = v.b;
    if (type == "py1") {
        // The factor grows with stress and depth up to 9: sigma / cu = 2 gives 7 at z = 4b, while
        // at z = 10b the sum of 10 is cut to 9.
        double Np = 3.0 + sigma / v.cu + 0.5 * z / b;
        if (Np > 9.0)
            Np = 9.0;
        return Np * v.cu * b;
    }
    if (type == "py2" || type == "py3") {
        if (z == 0.0)
            return 0.00001;
        const double K0 = 0.4;
        const double phi = v.phi * degree, alpha = 0.5 * v.phi * degree, beta = (45.0 + 0.5 * v.phi) * degree;
        const double Ka = std::pow(std::tan(0.7853981635 - alpha), 2.0);
        const double pst = sigma * (K0 * z * std::tan(phi) * std::sin(beta) / (std::cos(alpha) * std::tan(beta - phi)) +
                                    (std::tan(beta) / std::tan(beta - phi)) * (b + z * std::tan(beta) * std::tan(alpha)) +
                                    K0 * z * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) -
                                    Ka * b);
        const double psd =
            sigma * b * (K0 * std::tan(phi) * std::pow(std::tan(beta), 4.0) + Ka * (std::pow(std::tan(beta), 8.0) - 1.0));
        // The depth factor falls from about 2.98 at the surface to 0.88 at z = 5b, where both
        // branches agree. Below that the base 5 - z / b would be negative, which pow cannot raise
        // to 2.6.
        const double A = z < 5.0 * b ? 0.88 + 0.032 * std::pow(5.0 - z / b, 2.6) : 0.88;
        const double ps = A * std::min(pst, psd);
        if (type == "py2")
            return ps;
        // w blends two capacities: 0 leaves the py2 value ps, 1 gives 9 r sigma b.
        return ps + v.w * (9.0 * v.r * sigma * b - ps);
    }
    return v.pult4;
}

double PySimple1Gen::GetY50(const std::string &type, double P) const {
    if (type == "py1")
        return 2.5 * v.b * v.e50;
    if (type == "py2" || type == "py3") {
        const double z = v.depth;
        // The formula below divides by z, so the surface gets a small fixed value.
        if (z == 0.0)
            return 0.00001;
        // phi stays in degrees here, unlike in GetPult.
        const double phi = v.phi;
        return 0.549 * P /
               ((0.3141 * phi * phi * phi - 32.114 * phi * phi + 1109.2 * phi - 12808.0) * 271.447 *
                std::sqrt(v.sigma / 50.0)) /
               z;
    }
    return v.y50_4;
}

bool PySimple1Gen::WritePySimple1(const char *soil, const char *nodes, const char *springs, const char *piles,
                                  const char *materialFile, const char *patternFile, std::string &error) {
    // The field names must match those take() asks for, and their order is the column order in the
    // soil file.
    const std::vector<PileSoilFiles::LayerType> types = {
        {"py1", false, {"b", "cu", "e50", "Cd"}},
        {"py2", false, {"b", "phi", "Cd"}},
        {"py3", false, {"b", "phi", "r", "w", "Cd"}},
        {"py4", true, {"pult", "y50", "Cd"}},
    };
    if (!files.read(soil, nodes, springs, piles, types, "Invalid MatType in PySimple1Gen.", "mp", error))
        return false;

    const double zTop = files.profileTop(), zBot = files.profileBottom();
    std::ostringstream materials;
    for (const auto &e : files.springs) {
        // the pile node of the spring: the last node row of node 1 or node 2 on a pile element
        bool found = false;
        double z = 0.0;
        int node = 0;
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
        // Only the length within the soil profile carries resistance: with the surface at 0,
        // bounds of 0.5 and -0.5 become 0 and -0.5. It also keeps the slice elevations within the
        // range vstress accepts.
        t1 = std::min(std::max(t1, zBot), zTop);
        t2 = std::min(std::max(t2, zBot), zTop);

        if (!take(z, error))
            return false;
        v.sigma = files.vstress(z);
        // y50 of a py3 layer is based on the py2 capacity, before w blends in the residual term.
        // Both values must be formed before the slice loop, where take() overwrites v.
        const double P = GetPult(v.type == "py3" ? "py2" : v.type);
        const double y50 = GetY50(v.type, P);

        // Midpoint sum over ten slices; d may be negative, hence the magnitude in the sum.
        const double d = (t2 - t1) / 10.0;
        double sum = 0.0;
        for (int k = 0; k < 10; k++) {
            const double zk = t1 + 0.5 * d + k * d;
            if (!take(zk, error))
                return false;
            double m = 1.0;
            for (const auto &r : files.records)
                if (r.keyword == "mp")
                    m = r.covers(zk) ? r.at(zk) : 1.0;
            v.sigma = files.vstress(zk);
            sum += GetPult(v.type) * std::fabs(d) * m;
        }
        int sharing = 1;
        for (const auto &o : files.springs)
            if (&o != &e && (o.node1 == e.node1 || o.node1 == e.node2))
                sharing++;
        materials << "uniaxialMaterial PySimple1 " << e.material << " " << v.code << " " << sum / sharing << " "
                  << y50 << " " << v.Cd << " " << v.c << "\n";
    }

    std::ostringstream pattern;
    if (patternFile != nullptr)
        files.writePattern(pattern, 1);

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
            // Opening has already created the material file. It is closed first because some
            // platforms refuse to remove an open file.
            out.close();
            std::remove(materialFile);
            error = std::string("Error opening ") + patternFile + " in PySimple1Gen.  Must Exit.";
            return false;
        }
    }
    header(out, "## This file contains PySimple1 materials associated with pre-defined nodes, zeroLength",
           "## elements and pile beam column elements.  The file was created using the program");
    out << rule('#', 88) << "\n## Material Properties for py Elements\n\n";
    out << materials.str() << "\n## End Material Properties for py Elements\n" << rule('#', 88) << "\n";
    if (patternFile != nullptr) {
        header(pout, "## This file contains either load patterns applied to pile nodes, or displacement",
               "## patterns applied to the free ends of py elements.  The file was created using");
        pout << rule('#', 87) << "\n## Begin Pattern File\n\n" << pattern.str() << "\n\n## End Pattern File\n"
             << rule('#', 87) << "\n";
    }
    return true;
}
