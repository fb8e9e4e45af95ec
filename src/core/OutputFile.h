#ifndef OutputFile_h
#define OutputFile_h

#include <fstream>
#include <string>

// The file behind a file stream: its name, whether the next opening truncates or appends (every
// opening after the first appends, so a stream closed and reopened keeps what it wrote) and the
// std::ofstream itself. The messages name the owning stream class.
class OutputFile {
  public:
    // streamName heads the messages; openWho names the operation in the could-not-open warning
    // ("WARNING - <streamName>::<openWho>() - could not open file <name>"); mode is added to
    // std::ios::out at every opening.
    OutputFile(const char *streamName, const char *openWho, std::ios::openmode mode = std::ios::out);

    // Names the file and closes the one open; -1 without a name.
    int setFile(const char *name, int appendMode);
    // Opens the named file unless it is open already; 0, or -1 with a message.
    int open();
    void close();
    bool isOpen() const { return fileOpen; }
    bool hasName() const { return haveName; }
    bool getAppendMode() const { return appendMode; }

    // Precision and fixed (0) or scientific (1) format; flags are added, never cleared.
    void setPrecision(int precision) { stream.precision(precision); }
    void setFloatField(int format);

    std::ofstream stream;
    std::string fileName;

  private:
    const char *streamName;
    const char *openWho;
    std::ios::openmode mode;
    bool fileOpen = false;
    bool appendMode = false;
    bool haveName = false;
};

#endif
