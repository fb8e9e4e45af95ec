#ifndef VideoCommands_h
#define VideoCommands_h

struct Tcl_Interp;
typedef void *ClientData;

// video -window title -file log <-image name> <-offset file>: replaces the process's video
// player; `play` replays its log once.
int TclCommand_video(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
// Deletes the player (wipe).
void deleteVideoPlayer();

#endif
