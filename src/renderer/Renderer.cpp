/*
 * Keeps a process-wide list of renderers by title, so that the static saveImage can forward to the
 * one that owns a window. Construction takes a slot and destruction empties it, so a lookup passes
 * over renderers that are gone.
 */
#include "renderer/Renderer.h"

#include "core/StandardStream.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Slot {
    Renderer *renderer;
    std::string title;
};

// Held by pointer and never freed, so it outlives every renderer, whatever the order in which
// static objects (recorders held by the Domain) are destroyed at exit.
std::vector<Slot> &registry() {
    static std::vector<Slot> *slots = new std::vector<Slot>();
    return *slots;
}

}  // namespace

Renderer::Renderer(const char *title, ColorMap &map) : theMap(map) {
    std::vector<Slot> &slots = registry();
    std::string name = title != nullptr ? title : "";
    // Filling an emptied slot first keeps the list from growing with every window opened and
    // closed.
    for (Slot &s : slots)
        if (s.renderer == nullptr) {
            s.renderer = this;
            s.title = name;
            return;
        }
    slots.push_back({this, name});
}

Renderer::~Renderer() {
    for (Slot &s : registry())
        if (s.renderer == this) {
            // The slot is emptied, not erased, so the others keep their place in the search order.
            s.renderer = nullptr;
            s.title.clear();
        }
}

int Renderer::saveImage(const char *) {
    errorStream << "Renderer::saveImage - no default implementation provided\n";
    return -1;
}

int Renderer::reservedOperation() { return 0; }

int Renderer::saveImage(const char *title, const char *fileName) {
    const char *wanted = title != nullptr ? title : "";
    // Titles need not be unique: the first match wins, which after slot reuse may be the newer
    // renderer.
    for (Slot &s : registry())
        if (s.renderer != nullptr && s.title == wanted) return s.renderer->saveImage(fileName);
    errorStream << "Renderer::saveImage - no renderer with title: " << wanted << " found\n";
    return -1;
}

int Renderer::registrySize() { return static_cast<int>(registry().size()); }
