# Spatial beamWithHinges: with hinge sections equal to the interior the cantilever is exact about both
# axes; with softer hinges each bending plane answers as the plane element of the same hinges.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc cantilever3d {kind hingeIz hingeIy} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 100 0 0
    fix 1 1 1 1 1 1 1
    section Elastic 1 1000 10 $hingeIz $hingeIy 400 100
    geomTransf Linear 1 0 0 1
    element $kind 1 1 2 1 5.0 1 8.0 1000 10 50 80 400 100 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 1.0 -2.0 0 0 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    if {[analyze 1] != 0} { error "$kind 3-D analysis failed" }
    return [list [nodeDisp 2 2] [nodeDisp 2 3]]
}
proc cantilever2d {kind hingeI I P} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    section Elastic 1 1000 10 $hingeI
    geomTransf Linear 1
    element $kind 1 1 2 1 5.0 1 8.0 1000 10 $I 1
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 0 $P 0"
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    if {[analyze 1] != 0} { error "$kind 2-D analysis failed" }
    return [nodeDisp 2 2]
}

foreach kind {beamWithHinges beamWithHinges2} {
    lassign [cantilever3d $kind 50 80] uy uz
    checkClose $uy [expr {1.0e6 / 1.5e5}] 1e-9 "$kind equal sections: deflection along y"
    checkClose $uz [expr {-2.0e6 / 2.4e5}] 1e-9 "$kind equal sections: deflection along z"
}
foreach kind {beamWithHinges beamWithHinges1 beamWithHinges2 beamWithHinges4} {
    lassign [cantilever3d $kind 25 20] uy uz
    checkClose $uy [cantilever2d $kind 25 50 1.0] 1e-10 "$kind soft hinges about z: as the plane element"
    checkClose $uz [cantilever2d $kind 20 80 -2.0] 1e-10 "$kind soft hinges about y: as the plane element"
    check {$uy > 1.0e6 / 1.5e5} "$kind soft hinges make the member more flexible"
}

# bad input in 3-D: missing sections or transformation, too few words
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
section Elastic 1 1000 10 50 80 400 100
geomTransf Linear 1 0 0 1
checkError {element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 80 400 1} "too few words"
checkError {element beamWithHinges 1 1 2 9 5.0 1 5.0 1000 10 50 80 400 100 1} "missing section I"
checkError {element beamWithHinges 1 1 2 1 5.0 9 5.0 1000 10 50 80 400 100 1} "missing section J"
checkError {element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 80 400 100 7} "missing transformation"
checkEqual [getEleTags] {} "no element was added"
# "-iter" short of its tolerance is passed over, as any word the command does not know (the lone
# value with it), and the element is built
element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 80 400 100 1 -iter 5
checkEqual [getEleTags] {1 } "-iter without its tolerance passed over"
remove element 1

# -constHinge is a plane-model option: in 3-D it is reported and passed over with its tag, and the
# element is the one built without it (six sections)
logFile hinges3d.log
proc logText {} {
    set f [open hinges3d.log]; set t [read $f]; close $f
    return $t
}
set before [string length [logText]]
element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 80 400 100 1 -constHinge 1 -shear 2.0 -constHinge -mass 0.5
check {[string first "-constHinge applies to 2-D models only" [string range [logText] $before end]] >= 0} \
    "3-D -constHinge is reported"
checkEqual [llength [eleResponse 1 integrationPoints]] 6 "3-D -constHinge adds no section"
# an option right after a tag-less -constHinge is still read
print element1.out -ele 1
set f [open element1.out]; set printed [read $f]; close $f
check {[string first "Mass density: 0.5" $printed] >= 0} "-mass after a tag-less -constHinge is read"
