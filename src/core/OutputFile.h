#ifndef OutputFile_h
#define OutputFile_h

#include <fstream>
#include <string>

// The file behind a file stream: its name, whether the next opening truncates or appends (every
// opening after the first appends, so a stream closed and reopened keeps what it wrote) and the
// std::ofstream itself. The messages name the owning stream class.
//
// A write that fails (a full disk) is seen at the flush or the close that hands the bytes to the
// system: the file is then reported once, naming it and the reason, and kept in LostOutput; what
// the stream writes afterwards is dropped. A file that cannot be opened when a stream first writes
// to it is reported and kept the same way, and no later write tries again.
class OutputFile {
  public:
    // streamName heads the messages; openWho names the operation in the could-not-open warning
    // ("WARNING - <streamName>::<openWho>() - could not open file <name>"); mode is added to
    // std::ios::out at every opening.
    OutputFile(const char *streamName, const char *openWho, std::ios::openmode mode = std::ios::out);

    // Names the file and closes the one open; -1 without a name.
    int setFile(const char *name, int appendMode);
    // Opens the named file unless it is open already; 0, or -1 (openFailure() says why: the
    // caller reports it).
    int open();
    // Opens the file for a write unless it is open or has failed; true when it can be written.
    bool ready();
    // Gives the file up after an opening for a write failed: reported with the reason, kept as
    // lost, and not tried again.
    void giveUp();
    // Hands what is buffered to the system, and reports a write that failed.
    void flush();
    // Closes the file, reporting a write that failed, and makes it unnamed-open again.
    void close();
    // True once a write to the file failed, or the opening for a write did.
    bool failed() const { return lost; }
    const std::string &openFailure() const { return openReason; }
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
    bool lost = false;
    std::string openReason;
    void writeFailed(int error);
};

#endif
