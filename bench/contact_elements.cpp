// State determination of the contact elements, each alone in a one-element Domain, in contact under
// a normal force of 50 (mu 0.3, so mu N = 15), once sticking and once sliding:
//   BM_<Class>_<state>          one iteration = update + tangent + resisting force;
//   BM_<Class>_<state>_Commit   one iteration = commitState (the contact search and projection).
// The comparator in the same run is BM_Truss2dElastic (a 2-D Truss with an Elastic material doing
// update + tangent + force). "allocs" counts operator new calls per iteration (should be 0).
// SimpleContact3D runs sticking only; the beam-end forms have no friction and PY_Macro2D runs a
// loading step in its nonlinear range.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1 build/release/contact_elements.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <new>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"
#include "element/contact/PY_Macro2D.h"
#include "element/contact/SimpleContact2D.h"
#include "element/contact/SimpleContact3D.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "material/nd/ContactMaterial3D.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "material/uniaxial/ElasticMaterial.h"

// Times single contact elements and, for comparison, a truss. Each model function builds a small
// Domain, creates the element and passes run a callback that places the nodes; run settles the
// element in a first committed state, moves it to the timed state and repeats either the state
// determination or the commit. The BM_ functions at the end only pick the flags. This counter is
// shared by the replaced operator new, which raises it, and run, which reads it before and after
// the timed loop.
static long numAllocations = 0;
// Replaces the global operator new for the whole program, so allocations made by the libraries'
// C++ code can count too. malloc(0) may return null, so a request for 0 bytes asks for 1 and null
// then means failure.
void *operator new(std::size_t n) {
    numAllocations++;
    if (void *p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both forms of delete must hand it to free.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

// Fills the vector from the first DOF on, so values must not be longer than the node's DOF count.
// Only the trial displacement is set; the node itself is not committed here.
void setDisp(Domain &domain, int tag, std::initializer_list<double> values) {
    Node *node = domain.getNode(tag);
    Vector u(node->getDofCount());
    int i = 0;
    for (double v : values)
        u(i++) = v;
    node->setTrialDisp(u);
}

// One element in its Domain; the trial displacements are set by place, the first update and commit
// (with the slave on the surface) close the contact, then place sets the timed state.
void run(benchmark::State &state, Domain &domain, Element *element, const std::function<void(bool)> &place,
         bool commitOnly) {
    // The elements are built from node tags alone, so they must join the Domain that holds those
    // nodes before the first update.
    domain.addElement(element);
    place(false);
    element->update();
    element->getTangentStiff();
    element->getResistingForce();
    element->commitState();
    // The timed displacements are set once, outside the loop. Without commitOnly no commit
    // follows, so each iteration works out the same step from the same committed state.
    place(true);
    element->update();
    element->getTangentStiff();
    element->getResistingForce();
    // The commit runs also make this commit beforehand, so the loop times repeated commits of one
    // unchanged state and not the first step into it.
    if (commitOnly)
        element->commitState();
    // Read after the warm-up calls, so allocations made while building the model or on first use
    // stay out of the count.
    const long before = numAllocations;
    for (auto _ : state) {
        if (commitOnly) {
            benchmark::DoNotOptimize(element->commitState());
        } else {
            // The update comes first because the tangent and the force are to reflect the current
            // trial displacements.
            element->update();
            benchmark::DoNotOptimize(element->getTangentStiff());
            benchmark::DoNotOptimize(element->getResistingForce());
        }
    }
    // For example, 2000 allocations over 1000 iterations would show as 2.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(numAllocations - before) /
                                                  static_cast<double>(state.iterations()));
}

// tangential slave motion: sticking 0.002 (G d = 4 < 15), sliding 0.02 (40 > 15)
double slip(bool sliding) { return sliding ? 0.02 : 0.002; }

// Node 2 moves 0.001 along a bar of length 2, an axial strain of 0.0005. The transverse 0.0005 is
// present in both placements, so only the axial part changes.
void BM_Truss2dElastic(benchmark::State &state) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.0, 0.0));
    domain.addNode(new Node(2, 2, 2.0, 0.0));
    ElasticMaterial steel(1, 2e5);
    run(state, domain, new Truss(1, 2, 1, 2, steel, 0.01),
        [&](bool timed) { setDisp(domain, 2, {timed ? 0.001 : 0.0, 0.0005}); }, false);
}

// Nodes 1 and 2 span the contact segment, and slave node 3 lies a quarter of the way along it.
// Node 4 carries the contact force as an unknown: its first DOF is set to 50 in both placements,
// so the contact is already loaded at the first commit and only the slip differs afterwards.
void simple2d(benchmark::State &state, bool sliding, bool commitOnly) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.0, 0.0));
    domain.addNode(new Node(2, 2, 2.0, 0.0));
    domain.addNode(new Node(3, 2, 0.5, 0.0));
    domain.addNode(new Node(4, 2, 0.0, 0.0));
    ContactMaterial2D material(1, 0.3, 2000.0, 0.0, 0.0);
    run(state, domain, new SimpleContact2D(1, 1, 2, 3, 4, material, 1e-6, 1e-6),
        [&](bool timed) {
            setDisp(domain, 3, {timed ? slip(sliding) : 0.0, 0.0});
            setDisp(domain, 4, {50.0, 0.0});
        },
        commitOnly);
}

// The four corners run counter-clockwise seen from +z around a 4 by 2 face, with slave node 5 off
// its centre. Node 6 holds the normal force of 50 in its first DOF.
void simple3d(benchmark::State &state, bool commitOnly) {
    Domain domain;
    domain.addNode(new Node(1, 3, -2.0, -1.0, 0.0));
    domain.addNode(new Node(2, 3, 2.0, -1.0, 0.0));
    domain.addNode(new Node(3, 3, 2.0, 1.0, 0.0));
    domain.addNode(new Node(4, 3, -2.0, 1.0, 0.0));
    domain.addNode(new Node(5, 3, 0.4, 0.3, 0.0));
    domain.addNode(new Node(6, 3, 0.0, 0.0, 0.0));
    ContactMaterial3D material(1, 0.3, 2000.0, 0.0, 0.0);
    run(state, domain, new SimpleContact3D(1, 1, 2, 3, 4, 5, 6, material, 1e-6, 1e-6),
        [&](bool timed) {
            setDisp(domain, 5, {timed ? slip(false) : 0.0, 0.0, 0.0});
            setDisp(domain, 6, {50.0, 0.0, 0.0});
        },
        commitOnly);
}

// beam 1 (0,0) - 2 (2,0), slave 3 on the surface at (0.5, 0.1)
void beam2d(benchmark::State &state, bool penalty, bool sliding, bool commitOnly) {
    // The beam nodes have 3 DOFs and the others 2, which is why setDisp sizes its vector per node.
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 2.0, 0.0));
    // In the penalty form the force comes from penetration: the surface is at 0.1, half the depth
    // of 0.2, and the slave starts 0.0005 below it, so 0.0005 * 1e5 = 50.
    domain.addNode(new Node(3, 2, 0.5, penalty ? 0.0995 : 0.1));
    domain.addNode(new Node(4, 2, 0.0, 0.0));
    ContactMaterial2D material(1, 0.3, 2000.0, 0.0, 0.0);
    // The two classes have different pointer types, so one branch is cast to Element * to give the
    // conditional a common type.
    Element *e = penalty ? static_cast<Element *>(new BeamContact2Dp(1, 1, 2, 3, material, 0.2, 1e5, 0))
                         : new BeamContact2D(1, 1, 2, 3, 4, material, 0.2, 1e-8, 1e-8, 0);
    run(state, domain, e,
        [&](bool timed) {
            setDisp(domain, 3, {timed ? slip(sliding) : 0.0, 0.0});
            // Set in both forms, though the penalty element is not given node 4.
            setDisp(domain, 4, {50.0, 0.0});
        },
        commitOnly);
}

// beam 1 (0,0,0) - 2 (2,0,0) of radius 0.5, slave 3 on the surface at (0.5, 0.3, 0.4)
void beam3d(benchmark::State &state, bool penalty, bool sliding, bool commitOnly) {
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 2.0, 0.0, 0.0));
    // The distance from the axis is sqrt(0.3^2 + 0.4^2) = 0.5, the beam's radius.
    domain.addNode(new Node(3, 3, 0.5, 0.3, 0.4));
    domain.addNode(new Node(4, 3, 0.0, 0.0, 0.0));
    Vector xz(3);
    // The beam runs along x; a vector parallel to it could not define a local plane.
    xz(2) = 1.0;
    Vector offset(3);
    LinearCrdTransf3d transf(1, xz, offset, offset);
    ContactMaterial3D material(1, 0.3, 2000.0, 0.0, 0.0);
    Element *e = penalty ? static_cast<Element *>(new BeamContact3Dp(1, 1, 2, 3, 0.5, transf, material, 1e5, 0))
                         : new BeamContact3D(1, 1, 2, 3, 4, 0.5, transf, material, 1e-8, 1e-8, 0);
    // The slave moves inward along the unit radial direction (0.6, 0.8), by (-0.0003, -0.0004). It
    // ends 0.4995 from the axis, and the penetration of 0.0005 times 1e5 gives the force of 50.
    const double in = penalty ? -5e-4 : 0.0;
    run(state, domain, e,
        [&](bool timed) {
            setDisp(domain, 3, {timed ? slip(sliding) : 0.0, 0.6 * in, 0.8 * in});
            setDisp(domain, 4, {50.0, 0.0, 0.0});
        },
        commitOnly);
}

// beam end 2 at the origin, far node 1 at (0,0,-1), slave 3 on the face at (0.2, 0.1, 0)
void beamEnd(benchmark::State &state, bool penalty, bool commitOnly) {
    // The slave is sqrt(0.2^2 + 0.1^2), about 0.22, from the axis and so inside the face of radius
    // 0.5.
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, -1.0));
    domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(3, 3, 0.2, 0.1, 0.0));
    domain.addNode(new Node(4, 3, 0.0, 0.0, 0.0));
    // The end node 2 is passed before the far node 1, the reverse of the order in beam2d and
    // beam3d.
    Element *e = penalty ? static_cast<Element *>(new BeamEndContact3Dp(1, 2, 1, 3, 0.5, 1e6, 0))
                         : new BeamEndContact3D(1, 2, 1, 3, 4, 0.5, 1e-8, 1e-8, 0);
    run(state, domain, e,
        [&](bool timed) {
            // The fifth entry is the rotation about y, so the timed state differs from the
            // committed one only by a tilt of the beam end.
            setDisp(domain, 2, {0.0, 0.0, 0.0, 0.0, timed ? 0.01 : 0.0, 0.0});
            // The penalty form gets its force from the depth: 5e-5 * 1e6 = 50.
            setDisp(domain, 3, {0.0, 0.0, penalty ? -5e-5 : 0.0});
            setDisp(domain, 4, {50.0, 0.0, 0.0});
        },
        commitOnly);
}

// Node 2 is committed at 0.006 and then moved on to 0.008, so the timed step continues in the same
// direction.
void pyMacro(benchmark::State &state, bool commitOnly) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.0, 0.0));
    domain.addNode(new Node(2, 2, 1.0, 0.0));
    const double p[13] = {1000.0, 10.0, 2.0, 0.5, 0.5, 0.67, 0.5, 0.05, 1.0, 0.0, 0.01, 0.0, 0.0};
    run(state, domain, new PY_Macro2D(1, 1, 2, p),
        [&](bool timed) { setDisp(domain, 2, {timed ? 0.008 : 0.006, 0.0}); }, commitOnly);
}

// A registered benchmark takes only the State and is reported under its function name, so each
// combination of flags has its own function. The flags here are sliding, then commitOnly.
void BM_SimpleContact2D_Stick(benchmark::State &s) { simple2d(s, false, false); }
void BM_SimpleContact2D_Slide(benchmark::State &s) { simple2d(s, true, false); }
void BM_SimpleContact2D_Stick_Commit(benchmark::State &s) { simple2d(s, false, true); }
void BM_SimpleContact2D_Slide_Commit(benchmark::State &s) { simple2d(s, true, true); }
void BM_SimpleContact3D_Stick(benchmark::State &s) { simple3d(s, false); }
void BM_SimpleContact3D_Stick_Commit(benchmark::State &s) { simple3d(s, true); }
// For beam2d and beam3d the flags are penalty, sliding, commitOnly.
void BM_BeamContact2D_Stick(benchmark::State &s) { beam2d(s, false, false, false); }
void BM_BeamContact2D_Slide(benchmark::State &s) { beam2d(s, false, true, false); }
void BM_BeamContact2D_Stick_Commit(benchmark::State &s) { beam2d(s, false, false, true); }
void BM_BeamContact2D_Slide_Commit(benchmark::State &s) { beam2d(s, false, true, true); }
void BM_BeamContact2Dp_Stick(benchmark::State &s) { beam2d(s, true, false, false); }
void BM_BeamContact2Dp_Slide(benchmark::State &s) { beam2d(s, true, true, false); }
void BM_BeamContact2Dp_Stick_Commit(benchmark::State &s) { beam2d(s, true, false, true); }
void BM_BeamContact2Dp_Slide_Commit(benchmark::State &s) { beam2d(s, true, true, true); }
void BM_BeamContact3D_Stick(benchmark::State &s) { beam3d(s, false, false, false); }
void BM_BeamContact3D_Slide(benchmark::State &s) { beam3d(s, false, true, false); }
void BM_BeamContact3D_Stick_Commit(benchmark::State &s) { beam3d(s, false, false, true); }
void BM_BeamContact3D_Slide_Commit(benchmark::State &s) { beam3d(s, false, true, true); }
void BM_BeamContact3Dp_Stick(benchmark::State &s) { beam3d(s, true, false, false); }
void BM_BeamContact3Dp_Slide(benchmark::State &s) { beam3d(s, true, true, false); }
void BM_BeamContact3Dp_Stick_Commit(benchmark::State &s) { beam3d(s, true, false, true); }
void BM_BeamContact3Dp_Slide_Commit(benchmark::State &s) { beam3d(s, true, true, true); }
// beamEnd has no sliding flag: the order is penalty, commitOnly.
void BM_BeamEndContact3D_Contact(benchmark::State &s) { beamEnd(s, false, false); }
void BM_BeamEndContact3D_Contact_Commit(benchmark::State &s) { beamEnd(s, false, true); }
void BM_BeamEndContact3Dp_Contact(benchmark::State &s) { beamEnd(s, true, false); }
void BM_BeamEndContact3Dp_Contact_Commit(benchmark::State &s) { beamEnd(s, true, true); }
void BM_PY_Macro2D_Loading(benchmark::State &s) { pyMacro(s, false); }
void BM_PY_Macro2D_Loading_Commit(benchmark::State &s) { pyMacro(s, true); }

}  // namespace

// A function above runs only if it is registered here, so a new variant needs both.
BENCHMARK(BM_Truss2dElastic);
BENCHMARK(BM_SimpleContact2D_Stick);
BENCHMARK(BM_SimpleContact2D_Slide);
BENCHMARK(BM_SimpleContact2D_Stick_Commit);
BENCHMARK(BM_SimpleContact2D_Slide_Commit);
BENCHMARK(BM_SimpleContact3D_Stick);
BENCHMARK(BM_SimpleContact3D_Stick_Commit);
BENCHMARK(BM_BeamContact2D_Stick);
BENCHMARK(BM_BeamContact2D_Slide);
BENCHMARK(BM_BeamContact2D_Stick_Commit);
BENCHMARK(BM_BeamContact2D_Slide_Commit);
BENCHMARK(BM_BeamContact2Dp_Stick);
BENCHMARK(BM_BeamContact2Dp_Slide);
BENCHMARK(BM_BeamContact2Dp_Stick_Commit);
BENCHMARK(BM_BeamContact2Dp_Slide_Commit);
BENCHMARK(BM_BeamContact3D_Stick);
BENCHMARK(BM_BeamContact3D_Slide);
BENCHMARK(BM_BeamContact3D_Stick_Commit);
BENCHMARK(BM_BeamContact3D_Slide_Commit);
BENCHMARK(BM_BeamContact3Dp_Stick);
BENCHMARK(BM_BeamContact3Dp_Slide);
BENCHMARK(BM_BeamContact3Dp_Stick_Commit);
BENCHMARK(BM_BeamContact3Dp_Slide_Commit);
BENCHMARK(BM_BeamEndContact3D_Contact);
BENCHMARK(BM_BeamEndContact3D_Contact_Commit);
BENCHMARK(BM_BeamEndContact3Dp_Contact);
BENCHMARK(BM_BeamEndContact3Dp_Contact_Commit);
BENCHMARK(BM_PY_Macro2D_Loading);
BENCHMARK(BM_PY_Macro2D_Loading_Commit);

BENCHMARK_MAIN();
