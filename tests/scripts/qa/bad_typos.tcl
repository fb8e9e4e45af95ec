# The typing slips an engineer makes while building the two example models: each mistyped command
# fails (so `catch` sees it), says what is wrong, leaves the model as it was, and the corrected
# model still gives the right numbers afterwards.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Runs a command that must fail; returns what it wrote to the error stream plus its result.
proc slip {cmd expected} {
    set log [file join [pwd] slip.log]
    logFile $log
    set code [catch {uplevel #0 $cmd} result]
    logFile [file join [pwd] rest.log]
    set f [open $log r]; set text [read $f]; close $f
    check {$code == 1} "'$cmd' fails"
    check {$expected eq "" || [string first $expected "$text$result"] >= 0} "'$cmd' says '$expected' (got '$text$result')"
}

# --- RC portal: materials, section, elements, gravity pattern
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 240.0 0.0; node 3 0.0 144.0; node 4 240.0 144.0
fix 1 1 1 1; fix 2 1 1 1
slip {fix 3 1 1} "want: fix nodeId 3 \[0,1\] conditions"
slip {node 3 0.0 144.0} "node with tag 3 already exists"
uniaxialMaterial Concrete02 1 -5.2 -0.004 -1.04 -0.014 0.1 0.4 180
slip {uniaxialMaterial Concrete02 2 -4 -0.002 0 -0.006 0.1 0.4} "Want: uniaxialMaterial Concrete02 tag? fpc?"
slip {uniaxialMaterial concrete02 2 -4 -0.002 0 -0.006 0.1 0.4 180} "could not create uniaxialMaterial concrete02"
slip {uniaxialMaterial Concrete02 2 -4 -0.002 0 -O.006 0.1 0.4 180} "expected floating-point number but got \"-O.006\""
slip {uniaxialMaterial Concrete02 1 -4 -0.002 0 -0.006 0.1 0.4 180} "a uniaxial material with tag 1 already exists"
uniaxialMaterial Concrete02 2 -4 -0.002 0 -0.006 0.1 0.4 180
slip {uniaxialMaterial Steel02 3 60 29000} "Want: uniaxialMaterial Steel02 tag? fy? E? b?"
uniaxialMaterial Steel01 3 60.0 29000.0 0.01
slip {section Fiber 1 { patch rect 9 10 1 -7.5 -7.5 7.5 7.5 }} "no uniaxial material with tag 9 exists"
slip {section Fiber 1 { patch rect 1 10 1 -7.5 -7.5 7.5 }} "invalid number of parameters: patch"
slip {section Fiber 1 { patch rectangle 1 10 1 -7.5 -7.5 7.5 7.5 }} "patch type is not available"
slip {section Fiber 1 { layer straight 3 3 1.0 7.5 7.5 7.5 }} "invalid number of parameters: layer straight"
slip {section fiber 1 { patch rect 1 10 1 -7.5 -7.5 7.5 7.5 }} "could not create section fiber"
slip {patch rect 1 10 1 -7.5 -7.5 7.5 7.5} "only valid inside a 'section' command"
section Fiber 1 {
    patch rect 1 10 1 -7.5 -7.5 7.5 7.5
    patch rect 2 10 1 -10.0 -10.0 -7.5 10.0
    patch rect 2 10 1 7.5 -10.0 10.0 10.0
    layer straight 3 3 1.0 7.5 7.5 7.5 -7.5
    layer straight 3 3 1.0 -7.5 7.5 -7.5 -7.5
}
geomTransf Linear 1
slip {geomTransf Pdelta 2} "invalid Type"
slip {geomTransf Linear} "want: geomTransf type? tag?"
slip {element forceBeamColumn 1 1 3 1 Lobatto 9 5} "no section with tag 9 exists"
slip {element forceBeamColumn 1 1 3 9 Lobatto 1 5} "no coordinate transformation with tag 9 exists"
slip {element forceBeamColumn 1 1 3 1 Lobato 1 5} "invalid secTag"
slip {element forceBeamColumn 1 1 3 1 Lobatto 1} "Want: element forceBeamColumn eleTag?"
slip {element forceBeamColumn 1 1 9 1 Lobatto 1 5} "no node with tag 9 exists"
slip {element forcebeamcolumn 1 1 3 1 Lobatto 1 5} "element type forcebeamcolumn is unknown"
check {[getEleTags] eq ""} "no element was left behind by the slips"
element forceBeamColumn 1 1 3 1 Lobatto 1 5
element forceBeamColumn 2 2 4 1 Lobatto 1 5
slip {element elasticBeamColumn 3 3 4 1e4 29000 1e6} "want: elasticBeamColumn beamId"
slip {element elasticBeamColumn 3 3 4 1e4 29000 1e6 7} "no coordinate transformation with tag 7 exists"
element elasticBeamColumn 3 3 4 1.0e4 29000.0 1.0e6 1
slip {timeSeries linear 1} "unknown Series type linear"
timeSeries Linear 1
slip {pattern Plain 1 9 { load 3 0 -100 0 }} "no time series with tag 9 exists"
slip {pattern plain 1 1 { load 3 0 -100 0 }} "unknown pattern type plain"
pattern Plain 1 1 { load 3 0.0 -100.0 0.0; load 4 0.0 -100.0 0.0 }
slip {constraints plain} "No ConstraintHandler type exists"
slip {numberer rcm} "No Numberer type exists"
slip {system bandGeneral} "system bandGeneral - no such system of equations"
slip {test NormDispIncr 1e-8} "no numIter specified"
slip {test normDispIncr 1e-8 20} "No ConvergenceTest type"
slip {algorithm newton} "No EquiSolnAlgo type newton exists"
slip {integrator loadControl 0.1} "No Integrator type exists"
slip {analysis static} "No Analysis type exists"
slip {analyze 10} "No Analysis type has been specified"
constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 20; algorithm Newton
integrator LoadControl 0.1
analysis Static
slip {analyze ten} "expected integer but got \"ten\""
checkEqual [analyze 10] 0 "gravity after the slips"
reactions
checkClose [expr {[nodeReaction 1 2] + [nodeReaction 2 2]}] 200.0 1e-8 "vertical reactions carry the gravity load"
loadConst -time 0.0

# recorders and queries
slip {recorder Node -file t.out -time -node 3 -dof 1 Disp} "unknown response Disp"
slip {recorder node -file refused.out -node 3 -dof 1 disp} "No recorder type exists for recorder of type:node"
check {![file exists refused.out]} "refused recorders leave no files"
# a recorder finds what it names at its first record (it may be defined before the model), and
# names there the tags, dofs and words it cannot use
set slips {}
foreach {words said} {
    {Node -file t.out -time -node 9 -dof 1 disp}  "node 9 does not exist at its first record"
    {Node -file t4.out -time -node 3 -dof 4 disp} "dof 4 is not a dof of any recorded node"
    {Element -file e.out -ele 1 Force}            "no element answers the response Force"
    {Element -file e9.out -ele 9 force}           "element 9 does not exist at its first record"
    {Drift -file d.out -iNode 1 -jNode 3 -dof 1 -perpDirn 1} "are not apart along perpDirn 1"
} {
    set tag [recorder {*}$words]
    lappend slips $tag $said
}
logFile [file join [pwd] first.log]
record
logFile [file join [pwd] rest.log]
set f [open first.log]; set firstRecord [read $f]; close $f
foreach {tag said} $slips {
    check {[string first "WARNING recorder $tag (" $firstRecord] >= 0 && [string first $said $firstRecord] >= 0} \
        "the first record of recorder $tag says '$said' (said '$firstRecord')"
    remove recorder $tag
}
slip {integrator DisplacementControl 9 1 0.05} "Node does not exist"
slip {integrator DisplacementControl 3 4 0.05} "invalid dof given"
slip {integrator displacementControl 3 1 0.05} "No Integrator type exists"
timeSeries Linear 2
pattern Plain 2 2 { load 3 1.0 0.0 0.0 }
integrator DisplacementControl 3 1 0.05
checkEqual [analyze 2] 0 "pushover steps after the slips"
checkClose [nodeDisp 3 1] 0.1 1e-10 "controlled displacement"
slip {nodeDisp 3 4} "dofTag? too large"
slip {nodeDisp 3 Disp} "expected integer but got \"Disp\""
slip {eleResponse 9 force} ""   ;# fails without a message
slip {sectionForce 1 9} "WARNING want - sectionForce eleTag? secNum? dof?"
# the section of a 2-D beam has two resultants (N, M)
slip {sectionForce 1 1 9} "sectionForce 1 - dof 9 is outside 1 to 2"
checkClose [sectionForce 1 1 2] [lindex [eleResponse 1 section 1 force] 1] 1e-8 "sectionForce = eleResponse section"
slip {getLoadFactor 9} "load pattern with tag 9 not found"
slip {eigen -genBandArpak 2} "eigen - unknown option specified -genBandArpak"
slip {eigen two} "illegal numModes"
slip {rayleigh 0.1 0.0} "not enough arguments"

# --- shear building: path series, uniform excitation, Newmark
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
fix 1 1 1 1
geomTransf Linear 1
foreach i {1 2 3} {
    node [expr {$i+1}] 0.0 [expr {$i*120.0}] -mass 0.5 0.0 0.0
    fix [expr {$i+1}] 0 1 1
    element elasticBeamColumn $i $i [expr {$i+1}] 100.0 29000.0 1000.0 1
}
slip {mass 4 0.5 0} "want: mass nodeId 3 mass values"
set f [open g.acc w]; foreach v {0.0 0.1 0.2 0.1 0.0 -0.1} { puts $f $v }; close $f
slip {timeSeries Path 1 -dt 0.01 -filePath nofile.acc -factor 386.09} "could not open file nofile.acc"
slip {timeSeries Path 1 -filePath g.acc -factor 386.09} "choice of options for Path Series invalid"
slip {timeSeries Path 1 -dt -0.01 -filePath g.acc -factor 386.09} "the time step must be positive"
slip {timeSeries Path 1 -dt 0.01 -filePath g.acc -factor} "invalid cFactor"
timeSeries Path 1 -dt 0.01 -filePath g.acc -factor 386.09
slip {timeSeries Path 1 -dt 0.01 -filePath g.acc} "a time series with tag 1 already exists"
slip {pattern UniformExcitation 1 1 -accel 9} "no time series with tag 9 exists"
slip {pattern UniformExcitation 1 4 -accel 1} "invalid direction 4"
slip {pattern UniformExcitation 1 1 -acc 1} "invalid series, want - pattern UniformExcitation"
slip {pattern Uniformexcitation 1 1 -accel 1} "unknown pattern type Uniformexcitation"
slip {getLoadFactor 1} "not found"
pattern UniformExcitation 1 1 -accel 1
slip {rayleigh 0.1 0.0 0.0 x} "could not read betaKc?"
slip {integrator Newmark 0.5} "incorrect number of args want Newmark"
slip {integrator newmark 0.5 0.25} "No Integrator type exists"
slip {system UmfPak} "system UmfPak - no such system of equations"
constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Linear
integrator Newmark 0.5 0.25
analysis Transient
slip {analyze 1} "analysis numIncr? deltaT?"
slip {analyze 1 x} "expected floating-point number but got \"x\""
checkEqual [analyze 6 0.01] 0 "transient steps after the slips"
set lam [eigen 2]
checkEqual [llength $lam] 2 "two eigenvalues"
# first mode of the uniform three-storey building: w^2 = 4 k/m sin^2(pi/14), k = 12 EI / h^3
set k [expr {12.0*29000.0*1000.0/120.0**3}]
checkClose [lindex $lam 0] [expr {4.0*$k/0.5*sin(acos(-1.0)/14.0)**2}] 1e-6 "first eigenvalue after the slips"
