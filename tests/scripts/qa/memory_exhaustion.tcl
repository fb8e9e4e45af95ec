source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bounded_run.tcl]
# A command that cannot get its memory fails with a message and a Tcl error, takes out what it made
# and leaves the script going. Each case runs in a child program under an address-space limit
# (ulimit -v, as on a machine whose memory is used up), set from what an unlimited child of the same
# model measures: the limit admits the model and a smaller command, not the large one. The large
# command then fails more than once, and the smaller one must still fit: a refusal that kept its
# half-made copies would have used up the room it needs. (The sanitizer build cannot run under an
# address-space limit: this file is no bad-input test.)

# What the children start with: the checks and the process's address space in kB.
set prelude [string map [list @LIB@ $env(TREMVALE_TEST_LIB)] {
source [file join {@LIB@} check.tcl]
proc vm {} {
    set f [open /proc/self/status]; set t [read $f]; close $f
    regexp {VmSize:\s+(\d+)} $t -> kb
    return $kb
}
proc refusedForMemory {body what} {
    set why [checkError [list uplevel #0 $body] $what]
    check {[string match "*out of memory: the command is refused*" $why]} "$what says why: $why"
    return $why
}
}]

# Runs the script in a child (under `ulimit -v kb` when kb is not 0), which must end with status 0;
# returns its output.
proc runChild {name kb script} {
    global prelude env
    set f [open $name.tcl w]; puts $f $prelude$script; close $f
    set program [list $env(TREMVALE) $name.tcl]
    if {$kb > 0} {
        set program [list sh -c {ulimit -v "$1"; shift; exec "$@"} sh $kb {*}$program]
    }
    if {[catch {exec {*}[boundedCommand 600 3000 {*}$program] 2>@1} out options]} {
        error "check failed: $name (limit $kb kB) ended with [dict get $options -errorcode]:\n$out"
    }
    return $out
}
# The numbers the child printed as "VM label kb".
proc measured {out label} {
    check {[regexp "VM $label (\\d+)" $out -> kb]} "the child measured $label"
    return $kb
}

# -- forceBeamColumn of 10 points over a fiber section of 1000 x 1000 cells. Each point copies the
# section (10^6 fibers). The model holds an element of 2 points first, which takes up the room the
# building of the section freed; the limit leaves room for 4.5 more copies beside it, so that an
# element of 3 points fits and one of 10 does not.
set cantilever {
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 0.0 3.0
fix 1 1 1 1
uniaxialMaterial Elastic 1 200000.0
geomTransf Linear 1
section Fiber 1 { patch rect 1 1000 1000 -0.1 -0.1 0.1 0.1 }
element forceBeamColumn 9 1 2 2 1 1
puts "VM model [vm]"
}
set out [runChild fiber_measure 0 $cantilever[string cat {
element forceBeamColumn 2 1 2 4 1 1
puts "VM element [vm]"
}]]
set copy [expr {([measured $out element] - [measured $out model]) / 4}]
check {$copy > 10000} "a copy of the section takes memory ($copy kB)"
set limit [expr {[measured $out model] + round(4.5 * $copy)}]
runChild fiber_limited $limit $cantilever[string cat {
element forceBeamColumn 2 1 2 3 1 1
remove element 2
foreach attempt {1 2 3} {
    refusedForMemory {element forceBeamColumn 1 1 2 10 1 1} "the element of 10 copies"
    checkEqual [concat [getEleTags]] 9 "the refused element is not in the model"
}
# Cantilever of 3 Lobatto points, tip load across it: v = P L^3 / (3 E I), the fibers' I being
# b h^3 / 12 (1 - 1/n^2) for n cells over the depth; the rule is exact for the square of the
# linear moment.
element forceBeamColumn 2 1 2 3 1 1
remove element 9
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
algorithm Linear; integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the cantilever after the refusals"
set I [expr {0.2 * 0.2**3 / 12.0 * (1.0 - 1.0e-6)}]
# the fibers' sums over 10^6 terms: rounding of order 1e-10
checkClose [nodeDisp 2 1] [expr {27.0 / (3.0 * 200000.0 * $I)}] 1e-9 "tip displacement"
}]

# -- block2D of 1500 x 1500 quads, beside a model of one quad, under a limit of 600 MB more than
# the model takes: the mesh needs some 20 times that. The refused meshes take out every node and
# element they made, and then a mesh that takes half the room fits.
set quads {
model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 1 1000.0 0.25
node 1 -1.0 0.0; node 2 -0.5 0.0; node 3 -0.5 0.5; node 4 -1.0 0.5
element quad 1 1 2 3 4 1.0 PlaneStrain 1
puts "VM model [vm]"
}
set out [runChild block_measure 0 $quads[string cat {
block2D 200 200 10 2 quad {1.0 PlaneStrain 1} {1 0 0 2 1 0 3 1 1 4 0 1}
puts "VM mesh [vm]"
}]]
set room 600000
set perCell [expr {double([measured $out mesh] - [measured $out model]) / (201 * 201)}]
check {1500 * 1500 * $perCell > 10 * $room} "the mesh of 1500 x 1500 needs far more ($perCell kB a cell)"
set n [expr {int(sqrt(0.5 * $room / $perCell))}]
runChild block_limited [expr {[measured $out model] + $room}] $quads[string map [list @N@ $n] {
foreach attempt {1 2} {
    refusedForMemory {block2D 1500 1500 10 2 quad {1.0 PlaneStrain 1} {1 0 0 2 1 0 3 1 1 4 0 1}} \
        "the mesh of 1500 x 1500"
    checkEqual [concat [getNodeTags]] {1 2 3 4} "the refused mesh left the nodes of the model alone"
    checkEqual [concat [getEleTags]] 1 "and its element"
}
block2D @N@ @N@ 10 2 quad {1.0 PlaneStrain 1} {1 0 0 2 1 0 3 1 1 4 0 1}
checkEqual [llength [getNodeTags]] [expr {4 + (@N@ + 1) ** 2}] "the mesh of @N@ x @N@ after the refusals"
checkEqual [llength [getEleTags]] [expr {1 + @N@ ** 2}] "its elements"
checkEqual [nodeCoord [expr {10 + (@N@ + 1) ** 2 - 1}]] {1.0 1.0} "its last node at the far corner"
}]

# -- uniaxialMaterial Parallel nested 20,000 deep. Each material copies its whole chain, so the
# chain of depth d holds d materials and the library d^2/2: under a limit of 300 MB beside the model
# the nesting is refused at some depth i. A chain of 0.7 i then leaves about half of the room free,
# a Parallel of i copies of it needs more than that, and one more copy of it (an element's) still
# fits after that Parallel was refused. The chain of Elastic 100 has the stiffness 100 at any depth.
set out [runChild chain_measure 0 {
model basic -ndm 1 -ndf 1
puts "VM model [vm]"
}]
set limit [expr {[measured $out model] + 300000}]
set out [runChild chain_limited $limit {
model basic -ndm 1 -ndf 1
uniaxialMaterial Elastic 1 100.0
set depth 1
while {$depth < 20000} {
    if {[catch {uniaxialMaterial Parallel [expr {$depth + 1}] $depth} why]} break
    incr depth
}
check {$depth < 20000} "the nesting is refused before 20,000 under the limit"
check {[string match "WARNING uniaxialMaterial Parallel [expr {$depth + 1}] - out of memory*" $why]} "why: $why"
puts "DEPTH $depth"
uniaxialMaterial Elastic [expr {$depth + 1}] 50.0
wipe
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 0.0; fix 1 1
uniaxialMaterial Elastic 1 100.0
set chain [expr {int(0.7 * $depth)}]
for {set m 2} {$m <= $chain} {incr m} { uniaxialMaterial Parallel $m [expr {$m - 1}] }
foreach attempt {1 2 3} {
    refusedForMemory [list uniaxialMaterial Parallel [expr {30000 + $attempt}] {*}[lrepeat $depth $chain]] \
        "a Parallel of $depth chains"
}
element zeroLength 1 1 2 -mat $chain -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
algorithm Linear; integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the spring of the chain"
checkClose [nodeDisp 2 1] 0.01 1e-12 "its displacement, 1 / 100"
}]
check {[regexp {DEPTH (\d+)} $out -> depth] && $depth > 100} "the nesting went some way first ($out)"
puts "section copy $copy kB; mesh cell $perCell kB, mesh of $n x $n after the refusals; nesting refused at [expr {$depth + 1}]"
