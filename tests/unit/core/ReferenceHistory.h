#ifndef ReferenceHistory_h
#define ReferenceHistory_h

// A stored response history (one sample a line: the step, then its values) that a state
// determination must keep reproducing when its code is reorganised. The file lives in
// tests/data; with TREMVALE_WRITE_REFERENCE set in the environment the samples are written
// there instead of compared (done once, from the code whose results are to be kept).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class ReferenceHistory {
  public:
    // Each value is compared within `tolerance` times the largest magnitude of its group in the
    // sample (groups: consecutive ranges, e.g. 6 forces, then 21 stiffnesses).
    ReferenceHistory(const std::string &fileName, double tolerance)
        : path(std::string(TREMVALE_TEST_DATA_DIR) + "/" + fileName), tol(tolerance),
          writing(std::getenv("TREMVALE_WRITE_REFERENCE") != nullptr) {
        if (!writing) {
            std::ifstream in(path);
            std::string line;
            while (std::getline(in, line)) {
                std::istringstream row(line);
                Sample s;
                row >> s.step;
                double v;
                while (row >> v)
                    s.values.push_back(v);
                stored.push_back(s);
            }
        }
    }

    bool loaded() const { return writing || !stored.empty(); }

    // Compares (or records) the values of one sample, grouped by `groups` sizes.
    void sample(long step, const std::vector<double> &values, const std::vector<int> &groups) {
        if (writing) {
            written.push_back({step, values});
            return;
        }
        ASSERT_LT(next, stored.size()) << "more samples than stored in " << path;
        const Sample &ref = stored[next++];
        ASSERT_EQ(ref.step, step);
        ASSERT_EQ(ref.values.size(), values.size()) << "step " << step;
        size_t first = 0;
        for (int size : groups) {
            ASSERT_LE(first + size, values.size());
            double scale = 0.0;
            for (size_t i = first; i < first + size; i++)
                scale = std::fmax(scale, std::fabs(ref.values[i]));
            for (size_t i = first; i < first + size; i++) {
                const double d = std::fabs(values[i] - ref.values[i]);
                worst = std::fmax(worst, scale > 0.0 ? d / scale : d);
                EXPECT_LE(d, tol * scale) << "step " << step << ", value " << i;
            }
            first += size;
        }
    }

    // All stored samples must have been compared; writes the file in recording mode.
    void finish() {
        if (writing) {
            std::FILE *f = std::fopen(path.c_str(), "w");
            ASSERT_NE(f, nullptr) << path;
            for (const Sample &s : written) {
                std::fprintf(f, "%ld", s.step);
                for (double v : s.values)
                    std::fprintf(f, " %.17g", v);
                std::fprintf(f, "\n");
            }
            std::fclose(f);
            return;
        }
        EXPECT_EQ(next, stored.size()) << "fewer samples than stored in " << path;
    }

    // Largest relative deviation seen so far.
    double worstDeviation() const { return worst; }

  private:
    struct Sample {
        long step = 0;
        std::vector<double> values;
    };
    std::string path;
    double tol;
    bool writing;
    std::vector<Sample> stored, written;
    size_t next = 0;
    double worst = 0.0;
};

#endif
