#ifndef FilePlotter_h
#define FilePlotter_h

#include "core/ID.h"
#include "recorder/Recorder.h"

#include <memory>
#include <string>
#include <vector>

class OpenGLRenderer;
class PlainMap;

// Recorder drawing x-y line plots of columns of text data files (typically written by other
// recorders in the same run) in a window of its own. At each sampled commit the files are
// read again: curve p takes x from column cols(2p) and y from column cols(2p + 1), of one file
// or (two files) x from the first and y from the second, line by line. The view window is the
// data's box (which always holds the origin) widened by 1/8 of its size on every side.
class FilePlotter : public Recorder {
  public:
    static constexpr int classTag = 7;

    FilePlotter(const char *fileName, const char *windowTitle, int xLoc, int yLoc, int width, int height,
                double sampleInterval);
    FilePlotter(const char *fileName1, const char *fileName2, const char *windowTitle, int xLoc, int yLoc, int width,
                int height, double sampleInterval);
    ~FilePlotter() override;

    // False when the window could not be opened.
    bool isValid() const;
    // Columns counted from 1, in (x, y) pairs; 0, -1 (odd count) or -2 (an entry below 1).
    int setCol(const ID &cols);
    int record(int commitTag, double timeStamp) override;

  private:
    void setUpView();
    // Reads a data file: the first line fixes the column count, later lines are read as that
    // many numbers until one cannot be. false when the file cannot be opened.
    static bool readTable(const std::string &name, std::vector<double> &values, int &columnCount, int &lineCount);
    int plotFile();
    int plotFiles();
    int draw(const std::vector<double> &xs, int cx, const std::vector<double> &ys, int cy, int lines);

    std::unique_ptr<PlainMap> colorMap;
    std::unique_ptr<OpenGLRenderer> renderer;
    ID columns;
    bool haveColumns = false;
    std::string fileName1, fileName2;
    bool twoFiles;
    double sampleInterval;
    double nextSampleTime = 0.0;
    std::vector<double> table1, table2;  // row-major data of each file, reused between calls
};

#endif
