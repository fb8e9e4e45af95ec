# A pattern whose block fails is refused whole: the error is the block's, the pattern is not in the
# model, and nothing its block gave it (loads, sp constraints, ground motions) is left to act, so the
# same command with a good block follows at once. Every form with a block: Plain, UniformExcitation,
# MultipleSupport and the DRM pattern.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) drm_fixture.tcl]

# A spring of k = 100 from the fixed node 1 to node 2 (mass 1); pattern 1 (a unit load on node 2,
# factor 1) is the one the model commands feed before the refused pattern.
proc springModel {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 1.0 }
}
proc staticStep {} {
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Linear; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the static step"
    return [nodeDisp 2 1]
}
# One average-acceleration step of dt from rest under a constant load p: u = p / (k + 4 m / dt^2).
proc transientStep {} {
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Linear; integrator Newmark 0.5 0.25; analysis Transient
    checkEqual [analyze 1 0.01] 0 "the transient step"
    return [nodeDisp 2 1]
}

# Each failing block gives its pattern something before it fails, and the good block of the same
# command gives it the same again without the failure. After the refusal pattern 1 acts alone,
# with the unit a later load outside a block adds to it: u = 2 / 100 in a static step, and
# 2 / (100 + 4 / 0.01^2) in a transient one. The refused block's load (50), sp (0.5), imposed
# motion (0.25) or excitation (-50 on the mass) would show in it.
# a ground acceleration of 50 at every step of 0.01
set f [open record.txt w]; puts $f [lrepeat 10 50.0]; close $f
# (the option scan of UniformExcitation ends at the first word it does not know, here -fact; only
# then is the last word a block)
set forms {
    Plain
    {pattern Plain 2 1 { load 2 50.0; load 9 1.0 }}
    {pattern Plain 2 1 { load 2 50.0 }}
    "no node with tag 9" staticStep 0.02
    Plain-sp
    {pattern Plain 2 1 { sp 2 1 0.5; error "the block stops here" }}
    {pattern Plain 2 1 { sp 2 1 0.5 }}
    "the block stops here" staticStep 0.02
    Uniform
    {pattern Uniform 2 1 1.0 -accel record.txt 0.01 { error "the block stops here" }}
    {pattern Uniform 2 1 1.0 -accel record.txt 0.01 { }}
    "the block stops here" transientStep {2.0 / 40100.0}
    UniformExcitation
    {pattern UniformExcitation 2 1 -accel {Constant -factor 50.0} -fact 1.0 { error "the block stops here" }}
    {pattern UniformExcitation 2 1 -accel {Constant -factor 50.0} -fact 1.0 { }}
    "the block stops here" transientStep {2.0 / 40100.0}
    MultipleSupport
    {pattern MultipleSupport 2 { groundMotion 1 Plain -disp {Constant -factor 0.25}; imposedMotion 2 1 1; load 2 1.0 }}
    {pattern MultipleSupport 2 { groundMotion 1 Plain -disp {Constant -factor 0.25}; imposedMotion 2 1 1 }}
    "cannot add NodalLoad to EQ pattern" staticStep 0.02
}
foreach {form refused good reason step expected} $forms {
    springModel
    set why [checkError $refused "$form: the failing block"]
    check {[string first $reason $why] >= 0} "$form: the error is the block's: $why"
    if {[string match "no * with tag *" $reason]} {
        # a tag that names nothing is said in the one line of the command that gave it
        checkEqual [llength [split [string trim $why] \n]] 1 "$form: one line: $why"
    } else {
        check {[string first "pattern 2 is not added" $why] >= 0} "$form: the refusal says so: $why"
    }
    checkError {getLoadFactor 2} "$form: pattern 2 is not in the model"
    # a load outside any block feeds pattern 1 again
    load 2 1.0
    # one linear solve of one equation: rounding only
    checkClose [$step] [expr $expected] 1e-15 "$form: only pattern 1 acts"
    eval $good
    check {![catch {getLoadFactor 2}]} "$form: the same pattern with a good block is in the model"
}

# Without a pattern before it, the refused one leaves none current: a load outside a block is
# refused as before any pattern, and the static step sees no load at all.
wipe
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 0.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Constant 1
checkError {pattern Plain 2 1 { load 2 50.0; error "the block stops here" }} "the failing block"
checkError {load 2 1.0} "no pattern to take a load"
checkNumbers [staticStep] 0.0 "no load is left"

# A block that removes its own pattern before it fails leaves nothing to take away.
springModel
checkError {pattern Plain 2 1 { load 2 50.0; remove loadPattern 2; error "the block stops here" }} "self-removed"
checkClose [staticStep] 0.01 1e-15 "pattern 1 alone"

# The DRM pattern: a refused nodal load in its block takes the pattern with it, and the same tag
# is free for the pattern without the load.
proc field {x} { expr {0.01 * $x + 0.002} }
writePlanes {0.0 2.0 0.0 0.0 0.0}
writeSetUp drm.txt 1
buildMesh
set why [checkError {pattern DRMLoadPattern 8 -inputdata drm.txt { load 50 1.0 0.0 0.0 }} "a load in the DRM block"]
check {[string first "DRMLoadPattern 8 takes no nodal loads" $why] >= 0} "the DRM block's reason: $why"
checkError {getLoadFactor 8} "DRM pattern 8 is not in the model"
pattern DRMLoadPattern 8 -inputdata drm.txt {}
check {![catch {getLoadFactor 8}]} "the DRM pattern without the load is in the model"
puts "bad_pattern_block: a failing block refuses its pattern whole in every form"
