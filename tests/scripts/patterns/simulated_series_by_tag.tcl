# A simulated random-process series kept by the timeSeries command under its tag: every pattern
# that takes it by tag follows the one sample drawn at its definition; the same words given in
# place in a pattern draw another sample.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0; node 3 2.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
element truss 2 1 3 1.0 1
reliability
randomNumberGenerator CStdLib
spectrum 1 narrowband 0.5 20.0 1.0
timeSeries SimulatedRandomProcess 5 1 0.0 32
pattern Plain 1 5 { load 2 1.0 }
pattern Plain 2 5 { load 3 1.0 }
pattern Plain 3 {SimulatedRandomProcess 1 0.0 32} { load 3 0.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
integrator LoadControl 0.05
analysis Static

set moved 0
set differs 0
for {set k 1} {$k <= 20} {incr k} {
    checkEqual [analyze 1] 0 "step $k"
    set byTag [getLoadFactor 1]
    checkEqual [getLoadFactor 2] $byTag "both patterns of series 5 at step $k"
    checkClose [nodeDisp 2 1] [expr {$byTag / 100.0}] 1e-6 "node 2 follows the series at step $k"
    if {abs($byTag) > 1e-3} { incr moved }
    if {[getLoadFactor 3] != $byTag} { incr differs }
}
check {$moved > 10} "the series by tag is a process, not zero ($moved steps moved)"
check {$differs > 10} "the series given in place is another sample ($differs steps differ)"

# A tag that is not a number is refused, and nothing is kept under it.
checkError {timeSeries SimulatedRandomProcess x 1 0.0 32} "a series tag that is not a number"
checkError {pattern Plain 4 6 {}} "no series 6"
