# SparseSYM 2 and SparseSYM (minimum degree) on exactly 1, 2, 4 and 8 threads (OMP_DYNAMIC=false:
# the count asked for, whatever the load of the machine) give the same displacements bit for bit on
# a cube of 16^3 bricks, 13,872 equations, whose factorisation is large enough for threads and
# whose top separator is factored by all of them together. On this cube METIS's order takes the
# place of both; on several threads the minimum-degree ordering runs beside METIS and stops when
# METIS's factor turns out the smaller, wherever it has got to by then.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data cube_run.tcl]

foreach ordering {2 1} {
    set one [runCube 1 16 SparseSYM $ordering]
    checkEqual [dict get $one status] 0 "ordering $ordering, one thread: status ([dict get $one err])"
    checkEqual [llength [dict get $one values]] [expr {3 * 17 * 17 * 17}] \
        "ordering $ordering, one thread: every displacement"
    set largest 0.0
    foreach u [dict get $one values] {
        set largest [expr {max($largest, abs($u))}]
    }
    check {$largest > 1e-3} "ordering $ordering: the cube moves ($largest)"
    foreach threads {2 4 8} {
        set r [runCube $threads 16 SparseSYM $ordering]
        checkEqual [dict get $r status] 0 "ordering $ordering, $threads threads: status ([dict get $r err])"
        checkEqual [llength [dict get $r values]] [llength [dict get $one values]] \
            "ordering $ordering, $threads threads: every displacement"
        checkEqual [bitsDiffer [dict get $r values] [dict get $one values]] 0 \
            "ordering $ordering, $threads threads: displacements that differ from one thread's in any bit"
    }
}
