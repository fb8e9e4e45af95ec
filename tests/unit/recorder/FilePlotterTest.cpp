/*
 * Drives one plotter through refused column lists and through data files that are missing, too
 * narrow or flat, checking return codes on the way and the collected stderr text at the end. The
 * steps share one file and the plotter's column setting, so their order matters.
 */
#include "recorder/FilePlotter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {
ID ids(std::initializer_list<int> v) {
    ID out(static_cast<int>(v.size()));
    int i = 0;
    for (int x : v) out(i++) = x;
    return out;
}
}  // namespace

TEST(FilePlotterBadInput, ColumnListsAndFiles) {
    // a file of this process's own: the bad-input run of the whole program may run this test at the
    // same time in the same folder
    const std::string name =
        (std::filesystem::current_path() / ("tremvale_plot_" + std::to_string(getpid()) + ".out")).string();
    FilePlotter plotter(name.c_str(), "PlotUnit", 0, 0, 50, 50, 0.0);
    ASSERT_TRUE(plotter.isValid());
    testing::internal::CaptureStderr();
    EXPECT_EQ(plotter.setCol(ids({1, 2, 3})), -1);
    EXPECT_EQ(plotter.setCol(ids({0, 1})), -2);
    std::filesystem::remove(name);
    // Both lists above were refused, so no columns are set either; -1 rather than 0 shows that the
    // file is opened before the columns are checked.
    EXPECT_EQ(plotter.record(0, 0.0), -1) << "no file yet";
    {
        // The inner scope closes the stream, so the rows are on disk before record reads them.
        std::ofstream out(name);
        out << "0 0 5\n1 2 6\n";
    }
    EXPECT_EQ(plotter.record(0, 0.0), 0) << "no columns set: said, nothing drawn";
    EXPECT_EQ(plotter.setCol(ids({1, 2, 1, 3})), 0);
    EXPECT_EQ(plotter.record(0, 0.0), 0);
    // Column 4 is accepted here because the width, 3, is only compared when record reads the file.
    EXPECT_EQ(plotter.setCol(ids({1, 4})), 0);
    EXPECT_EQ(plotter.record(0, 0.0), -1);
    {
        std::ofstream out(name);
        out << "1 1\n1 1\n";  // zero extent in x and y: no view window, skipped
    }
    EXPECT_EQ(plotter.setCol(ids({1, 2})), 0);
    EXPECT_EQ(plotter.record(0, 0.0), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("FilePlotter::setCol() - the size of the cols ID 3 is not a multiple of 2\n"), std::string::npos);
    EXPECT_NE(err.find("FilePlotter::setCol() - the value 0 is less than 1\n"), std::string::npos);
    EXPECT_NE(err.find("WARNING FilePlotter::plotFile() - could not open file " + name), std::string::npos);
    EXPECT_NE(err.find("FilePLotter::plotFile() - no valid columns have been set\n"), std::string::npos);
    EXPECT_NE(err.find("column 4 beyond the 3 columns of " + name), std::string::npos);
    // The capture spans every record call, so this also covers the successful plot.
    EXPECT_EQ(err.find("View::update()"), std::string::npos) << "a zero-extent plot is skipped, not drawn: " << err;
    std::filesystem::remove(name);
}
