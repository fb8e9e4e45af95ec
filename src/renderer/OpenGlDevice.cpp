/*
 * Opens and drives one drawing surface, either an X window or an off-screen buffer, behind a
 * single set of calls. The choice of backend is shared by the whole process, while each device
 * keeps its own context, font lists and pixel buffers. A successful openWindow must come first:
 * until then the drawing, swapping and saving calls do nothing or return an error. Those calls go
 * through makeCurrent, which uses a shared pointer to skip needless rebinding when several devices
 * take turns. Closing releases the font lists before the context that holds them.
 */
#include "renderer/OpenGlDevice.h"

#include "core/InvalidOperationTrap.h"
#include "core/StandardStream.h"
#include "renderer/BitmapFont.h"
#include "renderer/BmpWriter.h"
#include "renderer/OsMesaLibrary.h"

#include <cstdlib>
#include <cstring>

#ifndef GL_BGR
#define GL_BGR 0x80E0
#endif

namespace {

// Device whose context was bound last. It owns nothing; null makes the next makeCurrent bind
// again, and closeWindow clears it so that it never points at a closed device.
OpenGlDevice *currentDevice = nullptr;

// The backend the process uses; chosen at the first window and kept.
enum class Backend { unchosen, offscreen, window, none };
Backend theBackend = Backend::unchosen;
// Kept because the choice is made only once: each later openWindow repeats this reason and returns
// -2.
std::string backendFailure;

void chooseBackend() {
    const char *mode = std::getenv("TREMVALE_RENDER");
    const std::string word = mode != nullptr ? mode : "auto";
    std::string failure;
    if (word == "window") {
        theBackend = GlxLibrary::instance(failure) != nullptr ? Backend::window : Backend::none;
        if (theBackend == Backend::none) backendFailure = "no X window with GLX: " + failure;
        return;
    }
    // An unknown word disables drawing rather than falling back, so a misspelt setting is
    // reported. An empty value passes this test and acts as auto.
    if (word != "offscreen" && word != "auto" && !word.empty()) {
        theBackend = Backend::none;
        backendFailure = "TREMVALE_RENDER is " + word + ", want window, offscreen or auto";
        return;
    }
    // Under auto a missing display or a GLX failure is not an error: control falls through to the
    // off-screen library, whose result overwrites the failure text.
    if (word != "offscreen") {
        const char *display = std::getenv("DISPLAY");
        if (display != nullptr && display[0] != '\0' && GlxLibrary::instance(failure) != nullptr) {
            theBackend = Backend::window;
            return;
        }
    }
    OsMesaLibrary::instance(failure);
    theBackend = failure.empty() ? Backend::offscreen : Backend::none;
    if (theBackend == Backend::none) backendFailure = "cannot load the off-screen library: " + failure;
}

}  // namespace

OpenGlDevice::OpenGlDevice() = default;

OpenGlDevice::~OpenGlDevice() { closeWindow(); }

void OpenGlDevice::closeWindow() {
    if (context == nullptr) return;
    // Deleting lists needs this device's own context current, hence makeCurrent first. With the X
    // display lost, no GL call is made.
    if (fontLists != 0 && (glx == nullptr || !glx->displayLost())) {
        makeCurrent();
        gl().DeleteLists(fontLists, 256);
        fontLists = 0;
    }
    if (currentDevice == this) currentDevice = nullptr;
    if (glx != nullptr) {
        glx->destroySurface(surface);
        // Still nonzero when the lost display made the deletion above be skipped; a stale value
        // would pass for valid lists after a reopen.
        fontLists = 0;
        // another device's context is no longer current either
        currentDevice = nullptr;
    } else {
        library->destroyContext(context);
    }
    context = nullptr;
}

int OpenGlDevice::openWindow(const char *title, int x, int y, int w, int h) {
    closeWindow();
    windowTitle = title != nullptr ? title : "";
    xLoc = x;
    yLoc = y;
    // Tested before the backend is chosen, so a bad size loads no library. The earlier surface is
    // already closed by then.
    if (w < 1 || h < 1 || w > maxSize || h > maxSize) {
        errorStream << "OpenGlDevice::openWindow() - window size " << w << " x " << h << " outside 1.."
                    << maxSize << "\n";
        return -1;
    }
    if (theBackend == Backend::unchosen) chooseBackend();
    if (theBackend == Backend::none) {
        errorStream << "OpenGlDevice::openWindow() - no drawing backend: " << backendFailure.c_str() << "\n";
        return -2;
    }
    std::string failure;
    if (theBackend == Backend::window) {
        glx = GlxLibrary::instance(failure);
        table = &glx->gl();
        if (!glx->createSurface(surface, windowTitle.c_str(), x, y, w, h, failure)) {
            glx = nullptr;
            errorStream << "OpenGlDevice::openWindow() - could not open the X window: " << failure.c_str() << "\n";
            return -3;
        }
        context = surface.context;
    } else {
        library = OsMesaLibrary::instance(failure);
        table = &library->gl();
        void *ctx = library->createContext();
        if (ctx == nullptr) {
            errorStream << "OpenGlDevice::openWindow() - could not create an off-screen GL context\n";
            return -3;
        }
        // OSMesa renders straight into this vector, so it must not be reallocated while the
        // context lives. The fill of 255 is opaque white; 640 x 480 takes 1,228,800 bytes.
        colour.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
        if (!library->makeCurrent(ctx, colour.data(), w, h)) {
            // The member context is still null here, so closeWindow would not release this one.
            library->destroyContext(ctx);
            errorStream << "OpenGlDevice::openWindow() - could not bind the off-screen buffer\n";
            return -3;
        }
        context = ctx;
    }
    currentDevice = this;
    width = w;
    height = h;
    const GlFunctions &g = gl();
    GLint dims[2] = {0, 0};
    g.GetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    // The real limit can be queried only with a context current, hence this second size test. The
    // member context is set by now, so closeWindow does the whole clean-up.
    if (w > dims[0] || h > dims[1]) {
        closeWindow();
        errorStream << "OpenGlDevice::openWindow() - window size " << w << " x " << h << " beyond the viewport limit "
                    << dims[0] << " x " << dims[1] << "\n";
        return -1;
    }
    bits.assign(static_cast<size_t>(BmpWriter::rowSize(w)) * static_cast<size_t>(h), 0);
    g.ClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.Viewport(0, 0, w, h);
    g.MatrixMode(GL_PROJECTION);
    g.LoadIdentity();
    g.Flush();
    // Without a font the text is skipped; the font said why once for the whole process.
    if (const BitmapFont *font = BitmapFont::instance()) {
        // One list for each of the 256 byte values, the count closeWindow deletes. Failure here
        // leaves a usable window without text, and the open still returns 0.
        fontLists = font->buildLists(g);
        if (fontLists == 0) errorStream << "Error: unable to allocate display lists\n";
    }
    return 0;
}

void OpenGlDevice::makeCurrent() {
    if (context == nullptr || currentDevice == this) return;
    const bool made = glx != nullptr ? glx->makeCurrent(surface) : library->makeCurrent(context, colour.data(), width, height);
    // On failure currentDevice keeps its old value, so the next call tries to bind again.
    if (!made) return;
    currentDevice = this;
    if (glx != nullptr) glx->drainEvents(surface);
}

void OpenGlDevice::swapBuffers() {
    if (context == nullptr) return;
    makeCurrent();
    if (glx != nullptr) {
        glx->drainEvents(surface);
        glx->present(surface);
    } else {
        // There is nothing to swap off screen; Finish waits until the image is complete in the
        // colour buffer.
        gl().Finish();
    }
}

// Black text from the raster position of (x, y, z): one font list per byte.
void OpenGlDevice::drawText(float x, float y, float z, const char *text) {
    if (context == nullptr || text == nullptr || fontLists == 0) return;
    makeCurrent();
    const GlFunctions &g = gl();
    // The raster position captures the current colour, so a colour set after RasterPos3f would not
    // affect the text.
    g.Color3f(0.0f, 0.0f, 0.0f);
    {
        // Mesa scales the raster position's eye-space vector to unit length without testing it
        // for zero: a tag at the view reference point forms 0 * inf
        InvalidOperationTrap::Masked libraryOwn;
        g.RasterPos3f(x, y, z);
    }
    // CallLists adds this base to each byte: 'A', value 65, runs list fontLists + 65.
    g.ListBase(fontLists);
    g.CallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
}

int OpenGlDevice::saveImageAsBMP(const char *fileName) {
    if (context == nullptr) {
        std::fprintf(stderr, "OpenGLDEvice::saveImage - BITS ZERO\n");
        return -1;
    }
    makeCurrent();
    if (glx != nullptr) glx->drainEvents(surface);
    const GlFunctions &g = gl();
    g.Finish();
    // Sets every packing value that shapes the rows, since bits was sized for tightly packed rows
    // padded to 4 bytes. At width 5 a row has 15 bytes of colour and takes 16.
    g.PixelStorei(GL_PACK_ALIGNMENT, 4);
    g.PixelStorei(GL_PACK_ROW_LENGTH, 0);
    g.PixelStorei(GL_PACK_SKIP_ROWS, 0);
    g.PixelStorei(GL_PACK_SKIP_PIXELS, 0);
    g.ReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, bits.data());
    return BmpWriter::write(fileName, width, height, bits.data());
}
