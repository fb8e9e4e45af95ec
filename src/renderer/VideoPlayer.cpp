/*
 * Replays logged frames of coloured lines in an OpenGLRenderer window. The constructor reads the
 * log header for the window's place and size and keeps the renderer only if it is valid. play
 * opens the files afresh, so each call starts from the first frame. In a frame the view records
 * come in a fixed order, followed by the lines and DoneImage; a record cut short ends the replay.
 */
#include "renderer/VideoPlayer.h"

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "renderer/OpenGLRenderer.h"
#include "renderer/PlainMap.h"

#include <fstream>
#include <limits>

namespace {

bool readHeader(std::istream &in, std::string &title, int size[4]) {
    if (!std::getline(in, title)) return false;
    return static_cast<bool>(in >> size[0] >> size[1] >> size[2] >> size[3]);
}

// A labelled record of n single-precision numbers; the label is not checked.
bool readRecord(std::istream &in, int n, float *out) {
    // The label is read only to step over it, so callers must ask for records in logged order,
    // with room for n numbers in out.
    std::string label;
    if (!(in >> label)) return false;
    for (int i = 0; i < n; i++)
        if (!(in >> out[i])) return false;
    return true;
}

}  // namespace

VideoPlayer::VideoPlayer(const char *windowTitle, const char *name, const char *imageName, const char *offsetName,
                         double fact)
    : fileName(name != nullptr ? name : ""), offsetFileName(offsetName != nullptr ? offsetName : ""),
      haveOffsets(offsetName != nullptr), factor(fact) {
    std::ifstream log(fileName);
    if (!log.is_open()) {
        errorStream << "WARNING TclVideoPlayer::TclVideoPlayer() - could not open file " << fileName.c_str() << "\n";
        return;
    }
    std::string title;
    int size[4];
    if (!readHeader(log, title, size)) {
        errorStream << "WARNING TclVideoPlayer::TclVideoPlayer() - could not read the header of " << fileName.c_str()
                    << "\n";
        return;
    }
    // The map comes first because the renderer keeps a reference to it.
    theMap.reset(new PlainMap());
    std::unique_ptr<OpenGLRenderer> r(
        imageName != nullptr ? new OpenGLRenderer(windowTitle, size[0], size[1], size[2], size[3], *theMap, nullptr, imageName)
                             : new OpenGLRenderer(windowTitle, size[0], size[1], size[2], size[3], *theMap));
    // r is still local, so on failure it is deleted and theRenderer stays null, which is what
    // isValid tests.
    if (!r->isValid()) {
        errorStream << "WARNING TclVideoPlayer::TclVideoPlayer() - could not create renderer\n";
        return;
    }
    theRenderer = std::move(r);
    // Only a trial opening: a missing offset file gives a warning but leaves the player valid, and
    // play tries again.
    if (haveOffsets) {
        std::ifstream offsets(offsetFileName);
        if (!offsets.is_open())
            errorStream << "WARNING TclVideoPlayer::TclVideoPlayer() - could not open file " << offsetFileName.c_str()
                        << "\n";
    }
}

VideoPlayer::~VideoPlayer() {
    // The renderer goes before the map it refers to.
    theRenderer.reset();
    theMap.reset();
}

int VideoPlayer::play() {
    if (theRenderer == nullptr) return -1;
    std::ifstream log(fileName);
    if (!log.is_open()) {
        errorStream << "WARNING TclVideoPlayer::play() - could not open file " << fileName.c_str() << "\n";
        return -1;
    }
    std::ifstream offsets;
    if (haveOffsets) {
        offsets.open(offsetFileName);
        if (!offsets.is_open()) {
            errorStream << "WARNING TclVideoPlayer::play() - could not open file " << offsetFileName.c_str() << "\n";
            return -1;
        }
    }
    std::string title;
    int size[4];
    if (!readHeader(log, title, size)) return 0;
    OpenGLRenderer &r = *theRenderer;
    Vector end1(3), end2(3), rgb1(3), rgb2(3);
    std::string word;
    while (log >> word) {
        if (word != "StartImage") continue;  // a frame starts only at its StartImage record
        float v[4];
        if (!readRecord(log, 3, v)) break;
        r.setVRP(v[0], v[1], v[2]);
        if (!readRecord(log, 3, v)) break;
        r.setVPN(v[0], v[1], v[2]);
        if (!readRecord(log, 3, v)) break;
        r.setVUV(v[0], v[1], v[2]);
        if (!readRecord(log, 3, v)) break;
        r.setCOP(v[0], v[1], v[2]);
        std::string label, mode;
        if (!(log >> label >> mode)) break;
        r.setProjectionMode(mode.c_str());
        if (!readRecord(log, 4, v)) break;
        r.setViewWindow(v[0], v[1], v[2], v[3]);
        if (!readRecord(log, 2, v)) break;
        r.setClippingPlanes(v[0], v[1]);
        if (!readRecord(log, 4, v)) break;
        r.setPortWindow(v[0], v[1], v[2], v[3]);
        // If startImage fails, the frame's lines are still read, to keep the log in step, but not
        // drawn.
        const bool ready = r.startImage() == 0;
        r.clearImage();
        double d[3] = {0.0, 0.0, 0.0};
        // Each frame takes three numbers. On a failed read the offset is zeroed, since part of it
        // may be filled, and the rest of the file is discarded so that later frames also get zero.
        if (haveOffsets && !(offsets >> d[0] >> d[1] >> d[2])) {
            d[0] = d[1] = d[2] = 0.0;
            offsets.clear();
            offsets.ignore(std::numeric_limits<std::streamsize>::max());
        }
        bool done = false;
        // Other words are passed over one at a time, which skips the records that are not
        // replayed.
        while (!done && log >> word) {
            if (word == "DoneImage") {
                r.doneImage();
                done = true;
            } else if (word == "Line") {
                double x[12];
                bool ok = true;
                for (double &xi : x) ok = ok && static_cast<bool>(log >> xi);
                if (!ok) break;
                // x holds end 1, colour 1, end 2, colour 2. Only the ends move: with factor 10 and
                // an offset of 0.1, a coordinate of 2 is drawn at 3.
                for (int i = 0; i < 3; i++) {
                    end1(i) = x[i] + factor * d[i];
                    rgb1(i) = x[3 + i];
                    end2(i) = x[6 + i] + factor * d[i];
                    rgb2(i) = x[9 + i];
                }
                if (ready) r.drawLine(end1, end2, rgb1, rgb2, 1, 1);
            }
        }
        // Without DoneImage the log has ended or a Line was cut short, so no further frame is
        // sought.
        if (!done) break;
    }
    return 0;
}
