# A limit on the user's processes (prlimit --nproc=4: the program and three more threads) with 8
# threads asked for exactly: SparseSYM 2 and UmfPack, both large enough for threads on a cube of
# 16^3 bricks, finish with status 0 and the displacements of an unlimited run on one thread
# (SparseSYM's bit for bit, UmfPack's to round-off). The OpenMP runtime under the BLAS library
# ends the program when it cannot start a thread it was asked for, so only the threads that can
# be started are asked for.
#
# The limit counts every process and thread of the user, and none of root's: the run is made as
# an unprivileged user when this is root (setpriv), in a user namespace of its own where the
# kernel allows one (unshare), whose count of the user's threads starts from the run alone.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data cube_run.tcl]

if {[auto_execok prlimit] eq ""} {
    puts "SKIPPED: prlimit is not available"
    exit 0
}
set limit {}
if {[exec id -u] == 0} {
    if {[auto_execok setpriv] eq ""} {
        puts "SKIPPED: setpriv is not available, and a limit on processes does not apply to root"
        exit 0
    }
    lappend limit setpriv --reuid=65534 --regid=65534 --clear-groups
    # that user may not reach the build (a clone in a private directory): the program and the
    # cube's script run from copies in a directory of their own that every user may read, and so
    # does the run without the limit beside them
    set public [file join [expr {[info exists env(TMPDIR)] ? $env(TMPDIR) : "/tmp"}] tremvale-nproc-[pid]]
    file delete -force $public
    file mkdir $public
    file attributes $public -permissions 0755
    file copy $env(TREMVALE) [file join $public tremvale]
    file attributes [file join $public tremvale] -permissions 0755
    file copy $cubeScript [file join $public brick_cube.tcl]
    file attributes [file join $public brick_cube.tcl] -permissions 0644
    set env(TREMVALE) [file join $public tremvale]
    set cubeScript [file join $public brick_cube.tcl]
    cd $public
}
if {[auto_execok unshare] ne "" && ![catch {exec {*}$limit unshare --user --map-root-user true}]} {
    lappend limit unshare --user --map-root-user
}
lappend limit prlimit --nproc=4
# the limit holds: eight processes at once cannot be started under it, one can
check {[catch {exec {*}$limit sh -c {for i in 1 2 3 4 5 6 7 8; do sleep 0.2 & done; wait} 2>@1}]} \
    "eight processes under the limit fail"
check {![catch {exec {*}$limit true}]} "one process under the limit"

foreach system {{SparseSYM 2} UmfPack} {
    set free [runCube 1 16 {*}$system]
    checkEqual [dict get $free status] 0 "$system, no limit: status ([dict get $free err])"
    set limited [runCube -prefix $limit 8 16 {*}$system]
    checkEqual [dict get $limited status] 0 "$system under the limit: status ([dict get $limited err])"
    checkEqual [llength [dict get $limited values]] [llength [dict get $free values]] \
        "$system under the limit: every displacement"
    if {$system eq "UmfPack"} {
        check {[relativeDifference [dict get $limited values] [dict get $free values]] < 1e-12} \
            "$system under the limit: the displacements of one thread to round-off"
    } else {
        checkEqual [bitsDiffer [dict get $limited values] [dict get $free values]] 0 \
            "$system under the limit: displacements that differ from one thread's in any bit"
    }
}
if {[info exists public]} {
    cd /
    file delete -force $public
}
