// One linear static step of about 10^5 equations, whole and decomposed. The model is p walls of
// elastic beams, 30 nodes wide and fixed at the base, tied and loaded by a top girder. Whole:
// one process, the profile system numbered wall by wall, bottom-up (band about 93), and UmfPack
// for comparison. Decomposed: each wall is a serveSubdomain process (numbered bottom-up, its top
// row external), the girder and the loads stay in the outer process with one genericClient per
// wall. Both runs are timed inside their script: the whole one over `analyze 1`, the decomposed
// one from the first genericClient to the end of `analyze 1`. The subdomains report how long
// they took to number and condense before their client came, and to follow the step after.
//
// Runs the tremvale next to this program (or $TREMVALE) in processes; p = 2 and 4.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int width = 30;  // nodes per row
const int totalEquations = 100000;

std::string tremvale() {
    if (const char *env = std::getenv("TREMVALE"))
        return env;
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return "tremvale";
    path[n] = '\0';
    std::string dir(path);
    return dir.substr(0, dir.rfind('/')) + "/tremvale";
}

int rowsPerWall(int p) { return (totalEquations + 3 * width * p - 1) / (3 * width * p); }
int nodeTag(int wall, int row, int col) { return wall * 1000000 + row * 100 + col + 1; }
double nodeX(int wall, int col) { return wall * (width + 1.0) + col; }

// Nodes and beams of one wall, bottom-up, row by row; the base is fixed.
std::string wallText(int wall, int rows) {
    std::ostringstream s;
    for (int r = 0; r <= rows; r++)
        for (int c = 0; c < width; c++)
            s << "node " << nodeTag(wall, r, c) << " " << nodeX(wall, c) << " " << r << "\n";
    for (int c = 0; c < width; c++)
        s << "fix " << nodeTag(wall, 0, c) << " 1 1 1\n";
    int e = wall * 1000000;
    for (int r = 1; r <= rows; r++) {
        for (int c = 0; c < width; c++)
            s << "element elasticBeamColumn " << ++e << " " << nodeTag(wall, r - 1, c) << " " << nodeTag(wall, r, c)
              << " 1.0 1000.0 1.0 1\n";
        for (int c = 1; c < width; c++)
            s << "element elasticBeamColumn " << ++e << " " << nodeTag(wall, r, c - 1) << " " << nodeTag(wall, r, c)
              << " 1.0 1000.0 1.0 1\n";
    }
    return s.str();
}

// The girder on the top rows (within and between walls) and its loads.
std::string girderText(int p, int rows) {
    std::ostringstream s;
    int e = 900000000, previous = -1;
    for (int w = 0; w < p; w++)
        for (int c = 0; c < width; c++) {
            int tag = nodeTag(w, rows, c);
            if (previous >= 0)
                s << "element elasticBeamColumn " << ++e << " " << previous << " " << tag << " 100.0 1000.0 100.0 1\n";
            previous = tag;
        }
    s << "timeSeries Linear 1\npattern Plain 1 1 {\n";
    for (int w = 0; w < p; w++)
        for (int c = 0; c < width; c++)
            s << "load " << nodeTag(w, rows, c) << " 1.0 -1.0 0.0\n";
    s << "}\n";
    return s.str();
}

const char *header = "model basic -ndm 2 -ndf 3\ngeomTransf Linear 1\n";

std::string analysisText(const char *system) {
    return std::string("system ") + system +
           "\nnumberer Plain\nconstraints Plain\nalgorithm Linear\nintegrator LoadControl 1.0\nanalysis Static\n";
}

void writeFile(const std::string &name, const std::string &text) { std::ofstream(name) << text; }

std::string runScript(const std::string &script) {
    std::string out;
    FILE *pipe = popen((tremvale() + " " + script + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buffer[4096];
    while (fgets(buffer, sizeof(buffer), pipe) != nullptr)
        out += buffer;
    pclose(pipe);
    return out;
}

double findNumber(const std::string &text, const std::string &pattern) {
    std::smatch m;
    if (std::regex_search(text, m, std::regex(pattern)))
        return std::stod(m[1]);
    return -1.0;
}

// The whole model's ProfileSPD seconds by p, from BM_Whole (run first), for the speed-up.
double wholeProfileSeconds[8] = {0.0};

// Whole model in one process with the given system: seconds of `analyze 1`, and the top load
// point's displacement to compare with the decomposed run.
void BM_Whole(benchmark::State &state, const char *system) {
    int p = static_cast<int>(state.range(0));
    int rows = rowsPerWall(p);
    std::string text = header;
    for (int w = 0; w < p; w++)
        text += wallText(w, rows);
    text += girderText(p, rows) + analysisText(system);
    text += "set t0 [clock microseconds]\nanalyze 1\nset t1 [clock microseconds]\n";
    text += "puts \"analyze seconds [expr {($t1 - $t0) * 1e-6}]\"\n";
    text += "puts [format \"top %.12e\" [nodeDisp " + std::to_string(nodeTag(p - 1, rows, width - 1)) + " 1]]\n";
    std::string script = "decomposition_whole_" + std::to_string(p) + ".tcl";
    writeFile(script, text);
    for (auto _ : state) {
        std::string out = runScript(script);
        double seconds = findNumber(out, "analyze seconds ([-0-9.e]+)");
        if (seconds < 0.0) {
            state.SkipWithError(("the whole run failed: " + out.substr(0, 400)).c_str());
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["top_u"] = findNumber(out, "top ([-0-9.e+]+)");
        if (std::string(system) == "ProfileSPD" && p < 8)
            wholeProfileSeconds[p] = seconds;
    }
    state.counters["equations"] = 3.0 * width * rows * p;
}

// p subdomain processes, one wall each, and the outer process with the girder.
void BM_Decomposed(benchmark::State &state) {
    int p = static_cast<int>(state.range(0));
    int rows = rowsPerWall(p);
    for (int w = 0; w < p; w++) {
        std::ostringstream s;
        s << header << wallText(w, rows) << "numberer Plain\nconstraints Plain\nserveSubdomain 0 -node";
        for (int c = 0; c < width; c++)
            s << " " << nodeTag(w, rows, c);
        s << "\n";
        writeFile("decomposition_wall_" + std::to_string(w) + ".tcl", s.str());
    }
    for (auto _ : state) {
        std::vector<FILE *> pipes;
        std::vector<int> ports;
        for (int w = 0; w < p; w++)
            pipes.push_back(popen((tremvale() + " decomposition_wall_" + std::to_string(w) + ".tcl 2>&1").c_str(), "r"));
        std::vector<std::string> serverOut(static_cast<size_t>(p));
        char buffer[4096];
        for (int w = 0; w < p; w++) {
            int port = -1;
            while (port < 0 && fgets(buffer, sizeof(buffer), pipes[static_cast<size_t>(w)]) != nullptr) {
                serverOut[static_cast<size_t>(w)] += buffer;
                double found = findNumber(buffer, "waiting for the client on port ([0-9]+)");
                if (found > 0)
                    port = static_cast<int>(found);
            }
            ports.push_back(port);
        }
        std::ostringstream s;
        s << header;
        for (int w = 0; w < p; w++)
            for (int c = 0; c < width; c++)
                s << "node " << nodeTag(w, rows, c) << " " << nodeX(w, c) << " " << rows << "\n";
        s << "set t0 [clock microseconds]\n";
        for (int w = 0; w < p; w++) {
            s << "element genericClient " << 800000000 + w << " -node";
            for (int c = 0; c < width; c++)
                s << " " << nodeTag(w, rows, c);
            for (int c = 0; c < width; c++)
                s << " -dof 1 2 3";
            s << " -server " << ports[static_cast<size_t>(w)] << "\n";
        }
        s << "set tc [clock microseconds]\n";
        s << girderText(p, rows) << analysisText("ProfileSPD");
        s << "set ta [clock microseconds]\nanalyze 1\nset t1 [clock microseconds]\n";
        s << "puts \"analyze seconds [expr {($t1 - $t0) * 1e-6}]\"\n";
        s << "puts \"clients seconds [expr {($tc - $t0) * 1e-6}]\"\n";
        s << "puts \"outer seconds [expr {($t1 - $ta) * 1e-6}]\"\n";
        s << "puts [format \"top %.12e\" [nodeDisp " << nodeTag(p - 1, rows, width - 1) << " 1]]\nwipe\n";
        std::string outer = "decomposition_outer_" + std::to_string(p) + ".tcl";
        writeFile(outer, s.str());
        std::string out = runScript(outer);
        double forming = 0.0, before = 0.0, sending = 0.0, recovering = 0.0;
        for (int w = 0; w < p; w++) {
            FILE *pipe = pipes[static_cast<size_t>(w)];
            while (fgets(buffer, sizeof(buffer), pipe) != nullptr)
                serverOut[static_cast<size_t>(w)] += buffer;
            pclose(pipe);
            const std::string &text = serverOut[static_cast<size_t>(w)];
            forming = std::max(forming, findNumber(text, "exchanges: ([-0-9.e]+) s moving"));
            before = std::max(before, findNumber(text, "numbered and condensed onto [0-9]+ in ([-0-9.e]+) s"));
            sending += findNumber(text, "([-0-9.e]+) s sending the answers");
            recovering = std::max(recovering, findNumber(text, "([-0-9.e]+) s of the moving recovering the interior"));
        }
        double seconds = findNumber(out, "analyze seconds ([-0-9.e]+)");
        if (seconds < 0.0) {
            state.SkipWithError(("the decomposed run failed: " + out.substr(0, 400)).c_str());
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["top_u"] = findNumber(out, "top ([-0-9.e+]+)");
        // The subdomains number and condense before their client connects (before_s, the
        // slowest one), so the timed window holds the connections, the outer assembly and solve
        // and the messages; the update after the solve is condensed again in the subdomains
        // while the outer run ends (after_s, the slowest). with_before_s is the window plus
        // before_s: the time of the step counting the subdomains' own factorization.
        state.counters["before_s"] = before;
        state.counters["after_s"] = forming;
        state.counters["with_before_s"] = seconds + before;
        // The window's shares: connecting the clients (and the initial tangents), the outer
        // analyze (assembly, outer solve and the messages it waits for) and, inside it, the
        // subdomains' sending of their answers (summed over the subdomains).
        state.counters["clients_s"] = findNumber(out, "clients seconds ([-0-9.e]+)");
        state.counters["outer_s"] = findNumber(out, "outer seconds ([-0-9.e]+)");
        state.counters["sending_s"] = sending;
        // The step is complete when the subdomains have recovered their interiors (recover_s,
        // the slowest; the condensation they go on to after it is not counted): complete_s is
        // with_before_s plus that, the figure to hold against the whole model's analyze 1.
        state.counters["recover_s"] = recovering;
        state.counters["complete_s"] = seconds + before + recovering;
        // against the whole model in ProfileSPD, counting the subdomains' condensation and
        // interior recovery
        if (p < 8 && wholeProfileSeconds[p] > 0.0)
            state.counters["speedup"] = wholeProfileSeconds[p] / (seconds + before + recovering);
    }
    state.counters["equations"] = 3.0 * width * rows * p;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Whole, ProfileSPD, "ProfileSPD")->Arg(2)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Whole, UmfPack, "UmfPack")->Arg(2)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decomposed)->Arg(2)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
