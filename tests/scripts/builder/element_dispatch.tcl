source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# Where the element command sends a type word: the truss parser and its section form, the
# beam-with-hinges rule for any word holding "beamWithHinges", flBrick to the brick parser, which
# rejects it, and a tag the Domain holds already.
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    set ::code [catch {uplevel 1 $body} ::result]
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}
proc types {} {
    file delete -force p.out
    print -file p.out
    set f [open p.out]; set t [read $f]; close $f
    return [regexp -all -inline -nocase {Element: \d+ type: \w+} $t]
}

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 1 0
uniaxialMaterial Elastic 1 100.0
section Elastic 2 100.0 1.0 1.0
geomTransf Linear 1
element truss 1 1 2 2
element truss 2 1 2 1.0 1
checkEqual [types] {{Element: 1 type: TrussSection} {Element: 2 type: Truss}} "four words: the section form"

# the rule is a case-sensitive substring: mybeamWithHingesX is read by the beamWithHinges parser
# (which here finds too few words), myBeamWithHingesX holds no "beamWithHinges"
set said [written {element mybeamWithHingesX 3 1 2 2 0.1 2 0.1 1}]
check {[string match "*Want: element beamWithHinges tag? ndI? ndJ? *" $said]} "the beamWithHinges parser's usage: $said"
set said [written {element myBeamWithHingesX 3 1 2 2 0.1 2 0.1 1}]
check {[string match "*element type myBeamWithHingesX is unknown*" $said]} "no lower-case substring: $said"
# with all its words, the parser sees the type word itself: only the words of its own rules build
set said [written {element xbeamWithHingesY 3 1 2 2 0.1 2 0.1 1000.0 10.0 1.0 1}]
check {[string first "Unknown element type: xbeamWithHingesY" $said] >= 0} "read by the beamWithHinges parser: $said"
element beamWithHinges 3 1 2 2 0.1 2 0.1 1000.0 10.0 1.0 1
check {[lsearch [types] "Element: 3 Type: ForceBeamColumn2d"] >= 0} "a hinge beam: [types]"

# a tag the Domain holds: refused, named, the first element kept
set said [written {element truss 2 1 2 5.0 1}]
check {$code == 1 && [string first "WARNING element truss 2: an element with tag 2 already exists (element_dispatch.tcl line" $said] >= 0} \
    "a second element 2: $said"
checkEqual [lindex [types] 1] "Element: 2 type: Truss" "element 2 is the first truss"
checkClose [lindex [eleResponse 2 forces] 0] 0.0 1e-15 "still the first truss, unstrained"

set said [written {element}]
checkEqual $said "WARNING need to specify an element type\nWant: element eleType <specific element args> .. see manual for valid eleTypes & arguments\n" \
    "the two-line usage"

wipe
model basic -ndm 3 -ndf 3
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0; node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
nDMaterial ElasticIsotropic 1 1000.0 0.25
set said [written {element flBrick 4 1 2 3 4 5 6 7 8 1}]
check {$code == 1 && [string first "WARNING element flBrick type not recognized" $said] >= 0} "flBrick: $said"
checkEqual [getEleTags] "" "nothing built"
