/*
 * Turns a keyword file into a Tcl script for a footing on springs, in one run from reading to
 * writing. readKeyword fills four value lists, which are then checked, turned into capacities and
 * stiffnesses, and spread over a mesh that is symmetric about the footing's centre. The script
 * text grows in memory, and the output file is opened only as the last step, so a refused input
 * creates no file. Nothing is kept between calls: the method works on locals alone, and the tags
 * it creates are derived from the foundation id.
 */
#include "material/uniaxial/soil/generators/ShallowFoundationGen.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/IntegerConversion.h"

namespace {

// The whole word has to be a number: strtod's end pointer must have moved and must stand at the
// terminator, so "12abc" is refused. errno is cleared first because strtod sets it only on a range
// error, as for "1e999"; isfinite then refuses the words "inf" and "nan", which strtod accepts. v
// is overwritten even when the result is false.
bool toDouble(const std::string &word, double &v) {
    char *end = nullptr;
    errno = 0;
    v = std::strtod(word.c_str(), &end);
    return end != word.c_str() && *end == '\0' && errno == 0 && std::isfinite(v);
}

// The values of the last line of a keyword; false with `error` when a value does not read.
bool readKeyword(const std::vector<std::string> &w, size_t count, const char *file, int lineNo,
                 std::vector<double> &values, std::string &error) {
    // The keyword itself is w[0], so count values need count + 1 words. Words after those are
    // ignored.
    if (w.size() < count + 1) {
        error = std::string("file ") + file + ", line " + std::to_string(lineNo) + ": " + w[0] + " gives no values";
        if (w.size() > 1)
            error = std::string("file ") + file + ", line " + std::to_string(lineNo) + ": " + w[0] + " needs " +
                    std::to_string(count) + " values";
        return false;
    }
    values.assign(count, 0.0);
    for (size_t i = 0; i < count; i++)
        if (!toDouble(w[i + 1], values[i])) {
            error = std::string("file ") + file + ", line " + std::to_string(lineNo) + ": value " +
                    std::to_string(i + 1) + " of " + w[0] + " (" + w[i + 1] + ") is not a finite number";
            return false;
        }
    return true;
}

}  // namespace

// Returns false with error set for a bad T, an unreadable input file, a refused value or an output
// file that does not open. CN is only referred to in the script, which has no node line for it, so
// the model must define that node itself.
bool ShallowFoundationGen::WriteFoundation(const char *idWord, int CN, const char *inputFile, int T,
                                           std::string &error) {
    // the tags written are products of the id, formed wide: an id near the int range gives tags the
    // model commands refuse, not an overflow here
    const long long ID = std::atoi(idWord);
    if (T < 1 || T > 5) {
        error = "FoundationMatType " + std::to_string(T) + " is not one of 1 to 5";
        return false;
    }
    std::ifstream in(inputFile);
    if (!in) {
        error = std::string("File ") + inputFile + "does not exist.  Must exit.";
        return false;
    }
    std::vector<double> soil, cap, foot, mesh;
    bool capacitiesGiven = false;
    std::string line;
    int lineNo = 0;
    // A later line of the same keyword replaces the earlier values, blank lines and lines starting
    // with '#' are passed over, and unknown keywords are ignored without a message.
    while (std::getline(in, line)) {
        lineNo++;
        std::istringstream ls(line);
        std::vector<std::string> w;
        std::string s;
        while (ls >> s)
            w.push_back(s);
        if (w.empty() || w[0][0] == '#')
            continue;
        if (w[0] == "SoilProp") {
            if (!readKeyword(w, 8, inputFile, lineNo, soil, error))
                return false;
            // A SoilProp line cancels capacities read before it, so CapSoil takes effect only when
            // it follows the last SoilProp line; in the other order the capacities are computed
            // from the soil.
            capacitiesGiven = false;
        } else if (w[0] == "CapSoil") {
            if (!readKeyword(w, 5, inputFile, lineNo, cap, error))
                return false;
            capacitiesGiven = true;
        } else if (w[0] == "FootProp") {
            if (!readKeyword(w, 7, inputFile, lineNo, foot, error))
                return false;
        } else if (w[0] == "MeshProp") {
            if (!readKeyword(w, 3, inputFile, lineNo, mesh, error))
                return false;
        }
    }
    const std::string where = std::string("file ") + inputFile + ": ";
    if (soil.empty()) {
        error = where + "no SoilProp line";
        return false;
    }
    if (foot.empty() || mesh.empty()) {
        error = where + (foot.empty() ? "no FootProp line" : "no MeshProp line");
        return false;
    }
    const double c = soil[1], phi = soil[2], gamma = soil[3], G = soil[4], nu = soil[5], Crad = soil[6], Tp = soil[7];
    const double L = foot[0], B = foot[1], h = foot[2], Df = foot[3], E = foot[4], sStress = foot[5], alpha = foot[6];
    const double Rk = mesh[0], Re = mesh[1], le = mesh[2];
    // The type is read as a double and compared exactly, so 1.5 is refused instead of being cut to
    // 1.
    if (soil[0] != 1.0 && soil[0] != 2.0) {
        error = where + "SoilProp's SoilType must be 1 or 2";
        return false;
    }
    const int soilType = soil[0] == 1.0 ? 1 : 2;
    // These values are divisors or lengths further down. Re is the fraction of L in each end zone,
    // so staying below 0.5 leaves a middle zone of positive length.
    if (!(L > 0.0) || !(B > 0.0) || !(h > 0.0) || !(E > 0.0) || !(Rk > 0.0) || !(Re > 0.0 && Re < 0.5) ||
        !(le > 0.0)) {
        error = where + "FootProp needs positive L, B, h and E, MeshProp positive Rk and le and 0 < Re < 0.5";
        return false;
    }
    // G, nu, phi and alpha enter only the computed capacities and stiffnesses, so they are not
    // checked when CapSoil supplies them. The SoilProp line is required either way, because its
    // type, Crad and Tp are used in both cases.
    if (!capacitiesGiven && (!(G > 0.0) || !(nu < 1.0) || phi < 0.0 || (phi > 0.0 && alpha > phi))) {
        error = where + "SoilProp needs G > 0, nu < 1 and 0 <= alpha <= phi";
        return false;
    }

    double Qult, Pp, Tult, Kv, Kx;
    if (capacitiesGiven) {
        Qult = cap[0];
        Pp = cap[1];
        Tult = cap[2];
        Kv = cap[3];
        Kx = cap[4];
    } else {
        const double phiR = phi * 3.14159265 / 180.0;
        const double Kp = std::pow(std::tan(0.5 * phiR + 0.7853981625), 2.0);
        const double q = Df * gamma;
        const double Nq = std::exp(3.14159265 * std::tan(phiR)) * Kp;
        // At phi = 0 the general expression would divide by tan(0), so the limit value is set
        // directly. Ng then vanishes through its factor tan(1.4 phi), and ig below avoids dividing
        // alpha by phi in the same way.
        const double Nc = phi == 0.0 ? 5.7 : (Nq - 1.0) / std::tan(phiR);
        const double Ng = (Nq - 1.0) * std::tan(1.4 * phiR);
        const double sc = phi == 0.0 ? 1.0 + 0.2 * B / L : 1.0 + 0.2 * (B / L) * Kp;
        const double sq = phi == 0.0 ? 1.0 : 1.0 + 0.1 * (B / L) * Kp;
        const double dc = phi == 0.0 ? 1.0 + 0.2 * Df / B : 1.0 + 0.2 * (Df / B) * std::sqrt(Kp);
        const double dq = phi == 0.0 ? 1.0 : 1.0 + 0.1 * (Df / B) * std::sqrt(Kp);
        // alpha is in degrees, like phi: alpha = 9 gives ic = 0.9 squared = 0.81. At alpha = phi,
        // ig is 0 and the term with gamma and B drops out of Qult.
        const double ic = std::pow(1.0 - alpha / 90.0, 2.0);
        const double ig = phi == 0.0 ? 1.0 : std::pow(1.0 - alpha / phi, 2.0);
        Qult = (Nq * q * sq * dq * ic + Nc * c * sc * dc * ic + 0.5 * gamma * B * Ng * sq * dq * ig) * L * B;
        Pp = (2.0 * c * std::sqrt(Kp) * Df + 0.5 * Kp * gamma * Df * Df) * L;
        Tult = (std::tan(0.667 * phiR) * sStress + c) * L * B;
        Kx = (G * L / (2.0 - nu)) * (2.0 + 2.5 * std::pow(B / L, 0.85));
        Kv = (G * L / (1.0 - nu)) * (0.73 + 1.54 * std::pow(B / L, 0.75));
    }

    // The middle zone is what the two end zones leave: L = 10 and Re = 0.2 give 6, with 2 at each
    // end.
    const double Lmid = (1.0 - 2.0 * Re) * L;
    // the element counts are checked before they are formed: at most maxElements in all
    int halfMid = 0, halfEnd = 0;
    // Adding 0.5 before truncation rounds to the nearest count. le is the wanted element length as
    // a fraction of L: with L = 10, Re = 0.2 and le = 0.05, the middle gives 6 / 1 = 6 and an end
    // 2 / 0.5 = 4. The limits of a quarter and an eighth of maxElements hold the middle to half of
    // the total and the two ends together to the other half.
    if (!IntegerConversion::truncate(Lmid / (le * L * 2.0) + 0.5, halfMid, 0, maxElements / 4) ||
        !IntegerConversion::truncate((Re * L) / (le * L) + 0.5, halfEnd, 0, maxElements / 8)) {
        std::ostringstream s;
        s << where << "MeshProp gives a mesh of more than " << maxElements << " elements";
        error = s.str();
        return false;
    }
    const int nMid = 2 * halfMid, nEnd = 2 * halfEnd;
    // A coarse le rounds a count to 0, as Re = 0.2 with le = 0.5 does for the ends (0.4 + 0.5
    // truncates to 0). The element lengths below divide by both counts.
    if (nMid < 2 || nEnd < 2) {
        error = where + "MeshProp gives a mesh without middle or end elements";
        return false;
    }
    // Doubled halves make nTot even, so node m lies exactly at the centre. The example above has
    // nMid = 12 and nEnd = 8, hence 28 elements, 29 nodes and m = 15, with elements 0.5 long in
    // the middle and 0.25 at the ends.
    const int nTot = nMid + 2 * nEnd, nN = nTot + 1, m = nTot / 2 + 1;
    const double lmid = Lmid / nMid, lend = Re * L / nEnd;
    const double A = h * B, Iz = B * h * h * h / 12.0;
    // Capacity is spread evenly along L, each spring taking the share of one element length. The
    // outermost nodes have an element on one side only and so get half an end share: in the
    // example Qult/20, Qult/40 and Qult/80.
    const double Qmid = lmid / L * Qult, Qend = lend / L * Qult, QendX = 0.5 * Qend;
    // Stiffness per length of the middle zone, chosen so that the middle and the ends, Rk times
    // stiffer, add up to Kv over L. With L = 10, Lmid = 6 and Rk = 5 it is Kv / (4 * 5 + 6) = Kv /
    // 26.
    const double kline = Kv / ((L - Lmid) * Rk + Lmid);
    const double Kvmid = kline * lmid, Kvend = kline * Rk * lend, KvendX = 0.5 * Kvend;
    const double f1 = soilType == 1 ? 0.525 : 1.39, f2 = soilType == 1 ? 8.0 : 0.542;
    // z50X equals z50end, since capacity and stiffness are both halved at the outermost nodes.
    const double z50mid = f1 * Qmid / Kvmid, z50end = f1 * Qend / Kvend, z50X = f1 * QendX / KvendX;
    const double xp50 = f2 * Pp / Kx, xt50 = f2 * Tult / Kx;

    // Nodes count from 1 and x[0] is unused. The right end zone is measured back from +L/2, so the
    // last node falls on the edge without summed rounding.
    std::vector<double> x(nN + 1);
    for (int i = 1; i <= nN; i++) {
        if (i <= nEnd + 1)
            x[i] = -0.5 * L + (i - 1) * lend;
        else if (i >= nN - nEnd)
            x[i] = 0.5 * L + (i - nN) * lend;
        else
            x[i] = -0.5 * L + nEnd * lend + (i - nEnd - 1) * lmid;
    }
    // Elements borrow node tags: a beam has the tag of its left foot node, a vertical spring that
    // of its base node. With ID 2, foot node 3 is 2003 and the base node under it is 200003.
    auto foot_ = [&](int i) { return ID * 1000 + i; };
    auto base = [&](int i) { return ID * 100000 + i; };
    // Number of horizontal springs. Each gets a base node of its own, numbered after the nN base
    // nodes and placed at the right edge.
    const int extra = T == 3 ? 1 : (T == 5 ? 2 : 0);

    // Real numbers go out with the stream's default of six significant digits; the tags are
    // integers and print in full.
    std::ostringstream o;
    const std::string hash(86, '#'), blank = "#" + std::string(84, ' ') + "#";
    std::string credit = "# Tremvale soil-spring generator";
    credit += std::string(85 - credit.size(), ' ') + "#";
    o << hash << "\n" << blank << "\n"
      << "# This is an intermediate file generated by the command ShallowFoundationGen.        #\n"
      << "# Source it after the ShallowFoundationGen command.                                  #\n"
      << "# Use this file to check shallow foundation nodes, elements,  fixity details         #\n"
      << credit << "\n" << blank << "\n" << hash << "\n\n\n";
    o << " # Foundation Tag =" << ID << "\n # Foundation Base Condition Tag =" << T << "\n\n";
    o << " #node   $NodeTag  $Xcoord  $Ycoord \n";
    for (int i = 1; i <= nN; i++) {
        o << " node  " << foot_(i) << "  " << x[i] << " " << 0 << "\n";
        o << " node  " << base(i) << " " << x[i] << " " << 0 << "\n";
    }
    for (int k = 1; k <= extra; k++)
        o << " node  " << base(nN + k) << " " << x[nN] << " " << 0 << "\n";
    o << "\n #equalDOF $rNodeTag $cNodeTag $dof1 $dof2 $dof3\n";
    // Ties the centre foot node to CN in all three degrees of freedom, so whatever is attached to
    // CN acts on the middle of the footing.
    o << " equalDOF " << CN << "  " << foot_(m) << " 1 2 3 \n";
    o << "\n #Materials for shallow foundation\n";
    auto elastic = [&](int k, double v, const char *name) {
        o << "\n #uniaxialMaterial  Elastic  $matTag " << name << "\n";
        o << " uniaxialMaterial  Elastic " << ID * 100 + k << "  " << v << "\n";
    };
    auto qz = [&](int k, double q, double z50, const char *qName, const char *zName) {
        o << "\n #uniaxialMaterial  QzSimple2  $matTag  $SoilType " << qName << zName << " <TpSoil>  <CradSoil> \n";
        o << " uniaxialMaterial  QzSimple2 " << ID * 100 + k << "  " << soilType << " " << q << " " << z50 << " " << Tp
          << " " << Crad << "\n";
    };
    auto fixLine = [&](int a, int b, int cc, const char *sep) {
        o << "\n #fix  $" << (a == 1 && b == 1 ? "ConnectingNode" : "midNode") << "  " << a << " " << b << " " << cc
          << "\n fix " << CN << sep << a << " " << b << " " << cc << "\n";
    };
    // T = 1 holds CN completely. T = 2 and 4 have no horizontal spring and hold only its first
    // degree of freedom, while for T = 3 and 5 no fix is written and the horizontal springs carry
    // that direction.
    if (T == 1)
        fixLine(1, 1, 1, "  ");
    if (T <= 3) {
        elastic(1, KvendX, " $KvendExtreme ");
        elastic(2, Kvend, " $Kvend ");
        elastic(3, Kvmid, " $Kvmid ");
    }
    if (T == 2)
        fixLine(1, 0, 0, " ");
    if (T == 3)
        elastic(4, Kx, " $Kx");
    // These reuse material numbers 1 to 3 of the elastic springs, so the loop over the vertical
    // springs below needs no case for T.
    if (T >= 4) {
        qz(1, QendX, z50X, " $Qult-end-extreme ", " $z50-end ");
        qz(2, Qend, z50end, " $Qult-end ", " $z50-end ");
        qz(3, Qmid, z50mid, " $Qult-mid ", " $z50-mid ");
    }
    if (T == 4)
        fixLine(1, 0, 0, " ");
    if (T == 5) {
        o << "\n #uniaxialMaterial  PySimple2  $matTag  $SoilType  $Pp  $xp50  Cd  <CradSoil> \n";
        o << " uniaxialMaterial  PySimple2 " << ID * 100 + 5 << "  " << soilType << " " << Pp << " " << xp50 << " "
          << 0.1 << " " << Crad << "\n";
        o << "\n #uniaxialMaterial  TzSimple2  $matTag  $SoilType  $Tult  $xt50  <CradSoil> \n";
        o << " uniaxialMaterial  TzSimple2 " << ID * 100 + 6 << "  " << soilType << " " << Tult << " " << xt50 << " "
          << Crad << "\n";
    }
    o << "\n #Vertical spring element connectivity\n";
    o << " #element   zeroLength  $eleTag  $iNode  $jNode  -mat$matTag   -dir  $dir \n";
    for (int i = 1; i <= nN; i++) {
        // The nodes where the zones meet count as middle nodes. In the 29-node example, nodes 9 to
        // 21 take material 3, nodes 1 and 29 take material 1, and the rest take material 2.
        const int k = (i > nEnd && i <= nEnd + 1 + nMid) ? 3 : ((i == 1 || i == nN) ? 1 : 2);
        o << " element   zeroLength " << base(i) << "  " << base(i) << "  " << foot_(i) << " -mat " << ID * 100 + k
          << "   -dir  2 \n";
    }
    if (extra > 0) {
        o << "\n #Horizontal spring element connectivity\n";
        o << " #element   zeroLength  $eleTag  $iNode  $jNode  -mat$matTag   -dir  $dir \n";
        for (int k = 1; k <= extra; k++) {
            const int n = base(nN + k);
            // T = 5 gives material 5 (PySimple2) to its first horizontal spring and 6 (TzSimple2)
            // to the second; both act in direction 1 on the right end node.
            const long long mat = T == 3 ? ID * 100 + 4 : ID * 100 + 4 + k;
            o << " element   zeroLength " << n << "  " << foot_(nN) << "  " << n << " -mat " << mat << "   -dir  1 \n";
        }
    }
    o << "\n # geomTransf Linear $transfTag <-jntOffset $dXi $dYi $dXj $dYj>\n geomTransf Linear  " << ID * 10 << "\n";
    o << "\n #foundation element connectivity\n";
    o << " #element   elasticBeamColumn  $eleTag  $iNode  $jNode  $A  $E  $Iz  $transfTag \n";
    for (int i = 1; i <= nN - 1; i++)
        o << " element elasticBeamColumn " << foot_(i) << " " << foot_(i) << "  " << foot_(i + 1) << " " << A << " "
          << E << " " << Iz << " " << ID * 10 << "\n";
    o << "\n #fixity \n";
    // The base nodes, including those of the horizontal springs, are the fixed ground. The foot
    // nodes get no fix line and move against the springs.
    for (int i = 1; i <= nN + extra; i++)
        o << " fix  " << base(i) << " 1 1 1\n";
    // Tcl variables by which later script lines can find the ends and the centre. For ID 2 and 29
    // nodes, endFootNodeR_2 is 2029 and midSprEle_2 is 200015.
    o << "\n set endFootNodeL_" << ID << "   " << foot_(1) << "\n set endFootNodeR_" << ID << "   " << foot_(nN)
      << "\n set endSprEleL_" << ID << "   " << base(1) << "\n set endSprEleR_" << ID << "   " << base(nN)
      << "\n set midSprEle_" << ID << "   " << base(m) << "\n";

    // The name uses the id as it was passed, while the tags use its integer value: "07" writes
    // Foundation_07.tcl with tags built from 7.
    const std::string name = std::string("Foundation_") + idWord + ".tcl";
    std::ofstream out(name);
    if (!out) {
        error = "Error opening " + name + " in ShallowFoundationGen.";
        return false;
    }
    out << o.str();
    return true;
}
