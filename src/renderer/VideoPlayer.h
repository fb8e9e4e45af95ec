#ifndef VideoPlayer_h
#define VideoPlayer_h

#include <memory>
#include <string>

class OpenGLRenderer;
class PlainMap;

// Replays a drawing log written by an OpenGLRenderer in a window of its own: each frame
// restores the logged view and redraws the logged lines, shifted by factor (dx, dy, dz) from
// one line of the offset file per frame (0 when the file has no more lines). Points, polygons
// and text are not replayed.
class VideoPlayer {
  public:
    // Reads the log's header (title line, then xLoc yLoc width height) and opens the window;
    // check isValid (false after a message).
    VideoPlayer(const char *windowTitle, const char *fileName, const char *imageName, const char *offsetFileName,
                double factor);
    ~VideoPlayer();

    bool isValid() const { return theRenderer != nullptr; }
    // Replays the whole log once; -1 after a message when a file cannot be opened.
    int play();
    OpenGLRenderer *getRenderer() { return theRenderer.get(); }

  private:
    std::unique_ptr<PlainMap> theMap;
    std::unique_ptr<OpenGLRenderer> theRenderer;
    std::string fileName;
    std::string offsetFileName;
    bool haveOffsets;
    double factor;
};

#endif
