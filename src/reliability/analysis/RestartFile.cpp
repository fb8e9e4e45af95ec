/*
 * Saves and reloads the numbers from which a sampling run continues. write goes through a second
 * file and a rename, read accepts the content only if the count and the form of the numbers fit,
 * and isCount tests a loaded value before it is used as an integer.
 */
#include "reliability/analysis/RestartFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/StandardStream.h"

int RestartFile::write(const std::string &name, const std::string &text) {
    std::string temporary = name + ".part";
    {
        std::ofstream out(temporary, std::ios::out | std::ios::trunc);
        out << text;
        // Forces the buffered text out before the test, so that a full disk is noticed while the
        // old file is still in place.
        out.flush();
        if (!out) {
            errorStream << "WARNING: could not write the restart file " << name.c_str() << "\n";
            std::remove(temporary.c_str());
            return -1;
        }
    }
    // The inner block has closed the stream by now, so the complete file is what gets renamed.
    if (std::rename(temporary.c_str(), name.c_str()) != 0) {
        errorStream << "WARNING: could not write the restart file " << name.c_str() << "\n";
        std::remove(temporary.c_str());
        return -1;
    }
    return 0;
}

int RestartFile::read(const std::string &name, int count, std::vector<double> &values) {
    std::ifstream in(name);
    if (!in)
        return 0;
    values.clear();
    std::string word;
    while (in >> word) {
        std::istringstream s(word);
        double v;
        char rest;
        // Reading a char after the number catches trailing text such as "12abc". The size is
        // tested before storing, so with count = 3 a fourth word is rejected. After a rejection
        // values may be partly filled.
        if (!(s >> v) || (s >> rest) || !std::isfinite(v) || static_cast<int>(values.size()) >= count) {
            errorStream << "WARNING: the restart file " << name.c_str()
                        << " does not fit this analysis and is ignored" << "\n";
            return -1;
        }
        values.push_back(v);
    }
    if (static_cast<int>(values.size()) != count) {
        errorStream << "WARNING: the restart file " << name.c_str() << " does not fit this analysis and is ignored"
                    << "\n";
        return -1;
    }
    return 1;
}

bool RestartFile::isCount(double v, int lowest, int highest) {
    // NaN fails the comparisons and infinity the upper one; 3.5 fails because floor gives 3.
    return v >= lowest && v <= highest && v == std::floor(v);
}
