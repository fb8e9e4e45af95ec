// Recorder streams: 1e4 records of 100 values through the data, XML and binary file streams,
// against the floor of writing the same rows directly with stdio (fprintf "%g " for text,
// fwrite for binary). Also the error stream with a log file (messages per second).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/BinaryFileStream.h"
#include "core/DataFileStream.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/XmlFileStream.h"

static const int numRecords = 10000;
static const int numValues = 100;

static std::vector<double> recordValues() {
    std::vector<double> v(numValues);
    for (int i = 0; i < numValues; i++)
        v[static_cast<size_t>(i)] = 0.001 * i - 0.0371 * (i % 7);
    return v;
}

static std::string benchFile(const char *name) { return std::string("/tmp/tremvale-bench-") + name; }

static void BM_FloorText(benchmark::State &state) {
    std::vector<double> v = recordValues();
    std::string name = benchFile("floor.txt");
    for (auto _ : state) {
        FILE *f = fopen(name.c_str(), "w");
        for (int r = 0; r < numRecords; r++) {
            for (int i = 0; i < numValues; i++)
                fprintf(f, "%g ", v[static_cast<size_t>(i)]);
            fputc('\n', f);
            fflush(f);
        }
        fclose(f);
    }
    unlink(name.c_str());
    state.SetItemsProcessed(state.iterations() * numRecords);
}
BENCHMARK(BM_FloorText)->Unit(benchmark::kMillisecond);

static void BM_DataFileStream(benchmark::State &state) {
    std::vector<double> v = recordValues();
    Vector record(v.data(), numValues);
    std::string name = benchFile("data.txt");
    for (auto _ : state) {
        DataFileStream s(name.c_str(), 0, 2, 0);
        for (int r = 0; r < numRecords; r++)
            s.write(record);
        s.close();
    }
    unlink(name.c_str());
    state.SetItemsProcessed(state.iterations() * numRecords);
}
BENCHMARK(BM_DataFileStream)->Unit(benchmark::kMillisecond);

static void BM_XmlFileStream(benchmark::State &state) {
    std::vector<double> v = recordValues();
    Vector record(v.data(), numValues);
    std::string name = benchFile("data.xml");
    for (auto _ : state) {
        XmlFileStream s(name.c_str(), 0, 4);
        s.tag("Data");
        for (int r = 0; r < numRecords; r++)
            s.write(record);
        s.close();
    }
    unlink(name.c_str());
    state.SetItemsProcessed(state.iterations() * numRecords);
}
BENCHMARK(BM_XmlFileStream)->Unit(benchmark::kMillisecond);

static void BM_FloorBinary(benchmark::State &state) {
    std::vector<double> v = recordValues();
    std::string name = benchFile("floor.bin");
    for (auto _ : state) {
        FILE *f = fopen(name.c_str(), "wb");
        for (int r = 0; r < numRecords; r++) {
            fwrite(v.data(), 8, numValues, f);
            fputc('\n', f);
            fflush(f);
        }
        fclose(f);
    }
    unlink(name.c_str());
    state.SetItemsProcessed(state.iterations() * numRecords);
}
BENCHMARK(BM_FloorBinary)->Unit(benchmark::kMillisecond);

static void BM_BinaryFileStream(benchmark::State &state) {
    std::vector<double> v = recordValues();
    Vector record(v.data(), numValues);
    std::string name = benchFile("data.bin");
    for (auto _ : state) {
        BinaryFileStream s(name.c_str(), 0);
        for (int r = 0; r < numRecords; r++)
            s.write(record);
        s.close();
    }
    unlink(name.c_str());
    state.SetItemsProcessed(state.iterations() * numRecords);
}
BENCHMARK(BM_BinaryFileStream)->Unit(benchmark::kMillisecond);

// binary -> text of the 1e4 x 100 file (framing search and exact number text included)
static void BM_BinaryToText(benchmark::State &state) {
    std::vector<double> v = recordValues();
    std::string bin = benchFile("conv.bin"), txt = benchFile("conv.txt");
    {
        BinaryFileStream s(bin.c_str(), 0);
        for (int r = 0; r < numRecords; r++)
            s.write(v.data(), numValues);
    }
    for (auto _ : state)
        binaryToText(bin.c_str(), txt.c_str());
    unlink(bin.c_str());
    unlink(txt.c_str());
    state.SetItemsProcessed(state.iterations() * numRecords);
}
BENCHMARK(BM_BinaryToText)->Unit(benchmark::kMillisecond);

// A warning of four pieces (text, int, text, double and a line end) to the console and a log
// file; the console is sent to /dev/null so that the terminal does not set the pace.
static void BM_ErrorStreamWithLog(benchmark::State &state) {
    FILE *devnull = freopen("/dev/null", "w", stderr);
    (void)devnull;
    StandardStream s;
    std::string name = benchFile("err.log");
    s.setFile(name.c_str(), 0);
    for (auto _ : state)
        s << "WARNING element " << 1234 << " - value " << 0.125 << "\n";
    s.setFile(nullptr);
    unlink(name.c_str());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ErrorStreamWithLog);

BENCHMARK_MAIN();
