/*
 * Keeps a single video player for the process and ties two Tcl commands to it. `video` parses its
 * options, drops the old player, builds a new one and, once that is valid, stores it and registers
 * `play`. `play` then works on whatever player is stored at that moment, so wiping the player
 * leaves the command in place with nothing to do.
 */
#include "interpreter/visualization/VideoCommands.h"
#include "interpreter/NativeFileName.h"

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "renderer/VideoPlayer.h"
#include "interpreter/ReasonedCommand.h"

#include <tcl.h>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<VideoPlayer> &currentPlayer() {
    static std::unique_ptr<VideoPlayer> player;
    return player;
}

// Leftover words are warned about even when no player exists; that case still counts as success.
int playCommand(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("play", "", argc, argv, 1);
    VideoPlayer *p = currentPlayer().get();
    if (p == nullptr) return TCL_OK;
    return p->play() == 0 ? TCL_OK : TCL_ERROR;
}

}  // namespace

void deleteVideoPlayer() { currentPlayer().reset(); }

int TclCommand_video(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    const char *want = "want - video -window windowTitle? -file fileName?\n";
    if (argc < 5) {
        errorStream << "WARNING " << want;
        return TCL_ERROR;
    }
    const char *window = nullptr, *file = nullptr, *image = nullptr, *offset = nullptr;
    for (int i = 1; i < argc; i += 2) {
        const char *opt = argv[i];
        const char **slot = std::strcmp(opt, "-window") == 0   ? &window
                            : std::strcmp(opt, "-file") == 0   ? &file
                            : std::strcmp(opt, "-image") == 0  ? &image
                            : std::strcmp(opt, "-offset") == 0 ? &offset
                                                               : nullptr;
        // A null slot means an unknown option; the second test catches an option without its
        // value, as the last word of `video -window a -file b -image`. A repeated option keeps its
        // last value.
        if (slot == nullptr || i + 1 >= argc) {
            errorStream << "WARNING unknown " << opt << " " << want;
            return TCL_ERROR;
        }
        *slot = argv[i + 1];
    }
    if (window == nullptr || file == nullptr) {
        errorStream << "WARNING video - both -window and -file are needed: " << want;
        return TCL_ERROR;
    }
    // The old player goes before the new one is built, so a failed `video` leaves none stored.
    currentPlayer().reset();
    // the log, the saved images' base name and the offsets are files
    const std::string nativeFile = nativeFileName(file), nativeImage = nativeFileName(image),
                      nativeOffset = nativeFileName(offset);
    std::unique_ptr<VideoPlayer> p(new VideoPlayer(window, nativeFile.c_str(), image != nullptr ? nativeImage.c_str() : nullptr,
                                                   offset != nullptr ? nativeOffset.c_str() : nullptr, 1.0));
    if (!p->isValid()) return TCL_ERROR;
    currentPlayer() = std::move(p);
    ReasonedCommand::create(interp, "play", playCommand);
    return TCL_OK;
}
