#ifndef BenchScript_h
#define BenchScript_h

#include <tcl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Runs a script of a benchmark and gives its result; a failing script ends the benchmark with
// Tcl's message, since every figure after it would be meaningless.
inline std::string evalOrExit(Tcl_Interp *interp, const std::string &script) {
    if (Tcl_Eval(interp, script.c_str()) != TCL_OK) {
        std::fprintf(stderr, "bench script failed: %s\n", Tcl_GetStringResult(interp));
        std::exit(1);
    }
    return Tcl_GetStringResult(interp);
}

// A fresh plane frame of `bays` x `storeys` elastic dispBeamColumnWithSensitivity members (240 in
// bays, 144 in storeys, E 29000, A 50, I 2000), fixed at the base, with a lateral load of 10 at
// the roof node `$roof` in pattern 1; `$e` is the number of members.
inline std::string sensitivityFrameScript(int bays, int storeys) {
    char sizes[64];
    std::snprintf(sizes, sizeof sizes, "set bays %d; set storeys %d\n", bays, storeys);
    return R"(
    catch wipeReliability
    wipe
    model basic -ndm 2 -ndf 3
    )" + std::string(sizes) + R"(
    for {set j 0} {$j <= $storeys} {incr j} {
        for {set i 0} {$i <= $bays} {incr i} { node [expr {$j*($bays+1)+$i+1}] [expr {$i*240.0}] [expr {$j*144.0}] }
    }
    for {set i 1} {$i <= $bays+1} {incr i} { fix $i 1 1 1 }
    geomTransf Linear 1
    section Elastic 1 29000.0 50.0 2000.0
    set e 0
    for {set j 0} {$j < $storeys} {incr j} {
        for {set i 0} {$i <= $bays} {incr i} {
            set a [expr {$j*($bays+1)+$i+1}]
            element dispBeamColumnWithSensitivity [incr e] $a [expr {$a+$bays+1}] 3 1 1
        }
    }
    for {set j 1} {$j <= $storeys} {incr j} {
        for {set i 0} {$i < $bays} {incr i} {
            set a [expr {$j*($bays+1)+$i+1}]
            element dispBeamColumnWithSensitivity [incr e] $a [expr {$a+1}] 3 1 1
        }
    }
    set roof [expr {($storeys+1)*($bays+1)}]
    timeSeries Linear 1
    pattern Plain 1 1 { load $roof 10.0 0.0 0.0 }
)";
}

#endif
