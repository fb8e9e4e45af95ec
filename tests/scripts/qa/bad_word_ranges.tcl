source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# Integer words at the ends of the int range (and counts far beyond any model) where the parser
# turns them into indices, counts or sizes: each command is refused with its warning and a Tcl error,
# the model is left as it was, and the eigen analysis, the step and wipe still work afterwards. The
# sanitizer build runs this file, so an overflow in the arithmetic on the word fails it.

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
proc snapshot {} {
    file delete -force snap.out
    print -file snap.out
    set f [open snap.out]; set t [read $f]; close $f
    return $t
}

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 0.0 3.0
node 3 4.0 3.0
fix 1 1 1 1
mass 2 1.0 1.0 0.0
mass 3 1.0 1.0 0.0
uniaxialMaterial Elastic 1 200000.0
section Elastic 1 200000.0 0.01 0.0001
geomTransf Linear 1
element elasticBeamColumn 1 1 2 0.01 200000.0 0.0001 1
element elasticBeamColumn 2 2 3 0.01 200000.0 0.0001 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 10.0 0.0 0.0 }

set min -2147483648
set max 2147483647
# {command expected-warning}
set cases [list \
    [list "equalDOF 2 3 $min"                      "WARNING invalid dofID: $min must be >= 1"] \
    [list "equalDOF 2 3 1 2 1"                     "WARNING invalid dofID: 1 is listed twice"] \
    [list "eigen $max"                             "WARNING eigen numModes?  - illegal numModes"] \
    [list "eigen -fullGenLapack $max"              "WARNING eigen numModes?  - illegal numModes"] \
    [list "eigen 10"                               "WARNING eigen numModes?  - illegal numModes"] \
    [list "rigidDiaphragm $min 2 3"                "not every constrained node could be tied"] \
    [list "sp 2 $min 0.0"                          "WARNING invalid dofId: $min -  sp 2 dofID value"] \
    [list "imposedMotion 2 $min 1"                 "WARNING invalid dofId: $min"] \
    [list "pattern UniformExcitation 3 $min -accel 1" "WARNING invalid direction $min - pattern UniformExcitation 3"] \
    [list "recorder Node -file r.out -node 2 -dof $min disp" "WARNING recorder Node - invalid dof"] \
    [list "recorder Drift -file d.out -iNode 1 -jNode 2 -dof 1 -perpDirn $min" \
                                                   "WARNING recorder Drift -perpDirn - invalid value $min"] \
    [list "recorder Node -file r.out -nodeRange 0 $max -dof 1 disp" "WARNING recorder Node -nodeRange start? end?"] \
    [list "element zeroLength 9 2 3 -mat 1 -dir $min" "WARNING incorrect direction $min - element zeroLength 9"] \
    [list "element forceBeamColumn 7 2 3 $max 1 1" "the integration rule takes 2 to 10 points, not $max"] \
    [list "integrator DisplacementControl 2 $min 0.1" "WARNING integrator DisplacementControl node dof dU : invalid dof given"] \
    [list "test NormDispIncr 1e-8 $max"            "ERROR: the number of iterations in the test command must be at most 1000000"] \
    [list "algorithm KrylovNewton -maxDim $max"    "-maxDim needs an integer of at most 1000000"] \
    [list "setPrecision $max"                      "WARNING setPrecision precision? - invalid precision $max"] \
    [list "setPrecision 0"                         "WARNING setPrecision precision? - invalid precision 0"] \
    [list "section Fiber 5 { patch rect 1 100000 100000 -0.1 -0.1 0.1 0.1 }" \
                                                   "WARNING invalid numSubdivJK, 100000 x 100000 cells are more than 1000000"] \
    [list "section Fiber 6 { patch circ 1 $max $max 0 0 0.1 0.2 0 360 }" \
                                                   "WARNING invalid numSubdivRad, $max x $max cells are more than 1000000"] \
    [list "section Fiber 7 { layer straight 1 $max 0.1 0 0 1 1 }" "WARNING invalid numReinfBars"] \
    [list "section Fiber 8 { layer circ 1 $max 0.1 0 0 1 }" "WARNING invalid numReinfBars"] \
    [list "block2D 2 2 $max 1 quad {1 PlaneStrain 1} {1 0 0 2 1 0 3 1 1 4 0 1}" \
                                                   "generated tags beyond the largest integer tag $max"] \
    [list "block2D $max $max 10 1 quad {1 PlaneStrain 1} {1 0 0 2 1 0 3 1 1 4 0 1}" \
                                                   "too many nodes or elements asked for"] \
    [list "nDMaterial PressureIndependMultiYield 9 1e300 1.8 9.0e4 2.2e5 32 0.1 101 0.5" \
                                                   "Dimension has to be 2 or 3, you give nd= $max"] \
    [list "nDMaterial FluidSolidPorous 9 nan 1 2.2e6" "WARNING invalid nd"] \
]

# The analysis and the motion blocks of the nodes exist before the snapshot.
constraints Transformation
numberer RCM
system BandGeneral
test NormDispIncr 1.0e-8 10
algorithm Newton
integrator LoadControl 0.1
analysis Static
foreach n {1 2 3} {
    nodeDisp $n
}
set before [snapshot]
foreach case $cases {
    lassign $case command expected
    set logBefore [string length [logText]]
    if {![catch $command result]} {
        error "check failed: '$command' succeeded, expected an error"
    }
    set written [string range [logText] $logBefore end]
    check {[string first $expected $written] >= 0} "'$command' wrote '$expected' (wrote: $written)"
    checkEqual [snapshot] $before "'$command' left the model as it was"
}
checkEqual [catch {setPrecision 17}] 0 "setPrecision takes 17 digits"
checkEqual [catch {setPrecision 6}] 0 "setPrecision takes 6 digits"

# Six free dofs, two with mass: the eigen solvers answer 1 and 2 modes, and ARPACK refuses 6
# (it needs more vectors than the system has) with its own error instead of sizing arrays by it.
set lambda [eigen 1]
check {[llength $lambda] == 1 && [lindex $lambda 0] > 0.0} "one positive eigenvalue ($lambda)"
check {[catch {eigen 6}]} "ARPACK refuses 6 modes of a 6-dof system"
checkEqual [analyze 1] 0 "the static step after the refused words"
checkClose [getTime] 0.1 1e-12 "the load factor after one step"
wipe
check {[catch {nodeDisp 2}]} "wipe removed the model"
