# A word a command's grammar passes over is still passed over, and the command still builds what it
# built without the word, but every such word is named on one WARNING line with the command and the
# object's tag. One row per command family: the command, the exact WARNING lines it writes, and a
# check that the result is the one of the command without the skipped words. Where the grammar
# refuses a word, the refusal stays.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Runs the command at global level with the error stream copied to a file: its code, its result and
# the WARNING lines it wrote. A skipped-word line ends with the script line of its command, which is
# checked and then taken off, so that the rows compare the words of the lines.
proc run {cmd} {
    set log [file join [pwd] skipped.log]
    logFile $log
    set code [catch {uplevel #0 $cmd} result]
    logFile [file join [pwd] rest.log]
    set f [open $log r]; set text [read $f]; close $f
    set lines {}
    foreach line [lsearch -all -inline [split $text \n] WARNING*] {
        if {[string match "*skipped*" $line]} {
            check {[regsub { \(skipped_words\.tcl line [0-9]+\)$} $line {} line]} "'$line' names its script line"
        }
        lappend lines $line
    }
    return [list $code $result $lines]
}

# row name setup command expectedLines check: after the setup the command succeeds, writes exactly
# the expected WARNING lines, and the check (an expression at global level) holds.
proc row {name setup cmd expected check} {
    uplevel #0 $setup
    lassign [run $cmd] code result lines
    check {$code == 0} "$name: '$cmd' succeeds (got '$result')"
    checkEqual $lines [list {*}$expected] "$name: the WARNING lines of '$cmd'"
    check {[uplevel #0 [list expr $check]]} "$name: $check"
    incr ::rows
}

# refused name setup command: a word the grammar refuses stays a Tcl error, with no skipped line.
proc refused {name setup cmd} {
    uplevel #0 $setup
    lassign [run $cmd] code result lines
    check {$code == 1} "$name: '$cmd' still fails"
    check {[lsearch -glob $lines "*skipped"] < 0} "$name: '$cmd' names no skipped word ($lines)"
    incr ::rows
}

proc near {a b} { expr {abs($a - $b) <= 1e-9 * max(1.0, abs($b))} }
set rows 0

# --- nodes, masses, single-point constraints (plane frame)
set frame {wipe; model basic -ndm 2 -ndf 3; node 1 0.0 0.0; node 2 0.0 144.0}
row node $frame {node 3 100 144 -mas 1 1 0} \
    {{WARNING node 3: word -mas is not an option of node, skipped}} \
    {[near [nodeCoord 3 1] 100.0] && [near [nodeCoord 3 2] 144.0] && [nodeMass 3 1] == 0.0 && [nodeMass 3 2] == 0.0}
row "node coordinate" $frame {node 5 100 144 7.0} \
    {{WARNING node 5: word 7.0 is beyond the 2 coordinates of a 2-D node, skipped}} \
    {[llength [nodeCoord 5]] == 2 && [near [nodeCoord 5 2] 144.0]}
row "node option after a skipped word" $frame {node 6 0 0 -masses 5 -mass 2 2 2} \
    {{WARNING node 6: word -masses is not an option of node, skipped}} \
    {[nodeMass 6 1] == 2.0}
row mass $frame {mass 2 1.5 1.5 0.0 -const} \
    {{WARNING mass 2: word -const is not an option of mass, skipped}} \
    {[nodeMass 2 1] == 1.5 && [nodeMass 2 3] == 0.0}
row "node query" "$frame; node 7 3.5 4.5" {nodeCoord 7 2 extra} \
    {{WARNING nodeCoord 7: word extra is not an option of nodeCoord, skipped}} \
    {[near [nodeCoord 7 2] 4.5]}

# --- frame elements, constraints and regions (plane frame)
set beams "$frame
    geomTransf Linear 1
    uniaxialMaterial Elastic 1 29000.0
    section Elastic 1 29000.0 10.0 100.0"
row elasticBeamColumn $beams {element elasticBeamColumn 1 1 2 10.0 29000.0 100.0 1 -release} \
    {{WARNING element elasticBeamColumn 1: word -release is not an option of element elasticBeamColumn, skipped}} \
    {[eleNodes 1] eq "1 2 "}
row forceBeamColumn $beams {element forceBeamColumn 1 1 2 5 1 1 -massDens 0.1 -iter 20 1e-10} \
    {{WARNING element forceBeamColumn 1: word -massDens is not an option of element forceBeamColumn, skipped}} \
    {[llength [sectionLocation 1 5]] == 1}
row "forceBeamColumn rule form" $beams {element forceBeamColumn 1 1 2 1 Lobatto 1 3 -mas 0.1} \
    {{WARNING element forceBeamColumn 1: word -mas is not an option of element forceBeamColumn, skipped}} \
    {[near [sectionWeight 1 1] [expr {144.0 / 6.0}]]}
row ModElasticBeam2d $beams {element ModElasticBeam2d 1 1 2 10.0 29000.0 100.0 4.0 4.0 2.0 1 -mass 0.2 -rho 0.1} \
    {{WARNING element ModElasticBeam2d 1: word -mass is not an option of element ModElasticBeam2d, skipped}} \
    {[eleNodes 1] eq "1 2 "}
row twoNodeLink $beams {element twoNodeLink 1 1 2 -mat 1 1 -dir 1 2 -pDelta 0.3 0.2 0.4 0.1} \
    {{WARNING element twoNodeLink 1: words 0.4 0.1 are a value no option of element twoNodeLink reads, skipped}} \
    {[eleNodes 1] eq "1 2 "}
row dispBeamColumnInt "$beams
        section FiberInt 2 -NStrip 1 10.0 1 10.0 1 10.0 {
            fiber -5.0 0.0 50.0 1; fiber 0.0 0.0 50.0 1; fiber 5.0 0.0 50.0 1; Hfiber 0.0 0.0 0.5 1
        }
        geomTransf LinearInt 2" {element dispBeamColumnInt 1 1 2 3 2 2 0.4 -mas 0.01 -mass 0.01} \
    {{WARNING element dispBeamColumnInt 1: word -mas is not an option of element dispBeamColumnInt, skipped}} \
    {[eleNodes 1] eq "1 2 "}
# node 2 hangs on the fixed node 1 by the rigid link; the cantilever 2-3 carries a tip load
row rigidLink "$beams; node 3 100.0 144.0; fix 1 1 1 1; element elasticBeamColumn 1 2 3 10.0 29000.0 100.0 1
        timeSeries Linear 1; pattern Plain 1 1 {load 3 0.0 -1.0 0.0}
        constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10 0
        algorithm Linear; integrator LoadControl 1.0; analysis Static" {rigidLink beam 1 2 -rigid} \
    {{WARNING rigidLink beam 1: word -rigid is not an option of rigidLink beam, skipped}} \
    {[analyze 1] == 0 && [nodeDisp 2 2] == 0.0 && [near [nodeDisp 3 2] [expr {-1.0e6 / (3.0 * 29000.0 * 100.0)}]]}
row region "$beams; element elasticBeamColumn 1 1 2 10.0 29000.0 100.0 1" {region 4 -ele 1 -damping 0.05} \
    {{WARNING region 4: word -damping is not an option of region, skipped}} \
    {[catch {region 4 -ele 1}] == 1}

# --- solids and the materials they use (plane strain)
set plane {wipe; model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    nDMaterial ElasticIsotropic 1 1000.0 0.25}
row nDMaterial "$plane; wipe; model basic -ndm 2 -ndf 2" {nDMaterial ElasticIsotropic 1 1000.0 0.25 0.0 dense} \
    {{WARNING nDMaterial ElasticIsotropic 1: word dense is not an option of nDMaterial ElasticIsotropic, skipped}} \
    {[catch {nDMaterial PlaneStrain 2 1}] == 0}
row quad $plane {element quad 1 1 2 3 4 1.0 PlaneStrain 1 0.0 0.0 0.0 0.0 -9.81} \
    {{WARNING element quad 1: word -9.81 is beyond the last value of element quad, skipped}} \
    {[eleNodes 1] eq "1 2 3 4 "}

# --- uniaxial laws, checked on the tester: the stress at a small strain is E times the strain
set tester {wipe; model testUniaxial}
row "uniaxialMaterial (values)" $tester {uniaxialMaterial Steel02 1 60.0 29000.0 0.02 18.0} \
    {{WARNING uniaxialMaterial Steel02 1: word 18.0 is beyond the last value of uniaxialMaterial Steel02, skipped}} \
    {[uniaxialTest 1] eq "" && [strainUniaxialTest 0.0001] eq "" && abs([stressUniaxialTest] - 2.9) < 1e-3}
row "uniaxialMaterial (cursor)" "$tester; uniaxialMaterial Elastic 1 2000.0" \
    {uniaxialMaterial MinMax 2 1 -min -0.01 -max 0.01 -strict} \
    {{WARNING uniaxialMaterial MinMax 2: word -strict is not an option of uniaxialMaterial MinMax, skipped}} \
    {[uniaxialTest 2] eq "" && [strainUniaxialTest 0.001] eq "" && [near [stressUniaxialTest] 2.0]}
row "uniaxialMaterial (pairs)" "$tester; uniaxialMaterial Elastic 1 2000.0" \
    {uniaxialMaterial Fatigue 2 1 -Emax 0.01 -max 0.005} \
    {{WARNING uniaxialMaterial Fatigue 2: word -Emax is not an option of uniaxialMaterial Fatigue, skipped}} \
    {[uniaxialTest 2] eq "" && [strainUniaxialTest 0.006] eq "" && [strainUniaxialTest 0.001] eq "" && [stressUniaxialTest] < 1e-6}

# --- sections: the section command and the patch command of a fiber section's body
row section "$frame; uniaxialMaterial Elastic 1 29000.0" {section Elastic 3 29000.0 10.0 100.0 0.3} \
    {{WARNING section Elastic 3: word 0.3 is beyond the last value of section Elastic, skipped}} \
    {[catch {section Aggregator 4 1 Vy -section 3}] == 0}
row patch "$frame; uniaxialMaterial Elastic 1 29000.0" {section Fiber 2 { patch rect 1 2 2 -5.0 -5.0 5.0 5.0 -fine }} \
    {{WARNING patch rect in section 2: word -fine is not an option of patch rect, skipped}} \
    {[catch {section Aggregator 4 1 Vy -section 2}] == 0}
refused geomTransf $frame {geomTransf Linear 9 -jointOffset 1 1 1 1}

# --- series, patterns, the analysis pieces and an analysis of a bar: EA/L = 100, so a load factor
# of 1 gives a tip displacement of 0.01
set bar {wipe; model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 100.0 0.0; fix 1 1 1; fix 2 0 1
    uniaxialMaterial Elastic 1 1000.0
    element truss 1 1 2 10.0 1}
set statics {constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10 0
    algorithm Newton; integrator LoadControl 1.0; analysis Static}
# fixX with a misspelt -tol keeps the tolerance 1e-10: node 2, 100 away, stays free
row fixX {wipe; model basic -ndm 2 -ndf 2
        node 1 0.0 0.0; node 2 100.0 0.0; fix 2 0 1
        uniaxialMaterial Elastic 1 1000.0; element truss 1 1 2 10.0 1
        timeSeries Linear 1; pattern Plain 1 1 {load 2 1.0 0.0}} {fixX 0.0 1 1 -tolerance 150.0} \
    {{WARNING fixX 0.0: word -tolerance is not an option of fixX, skipped}} \
    {[uplevel #0 $statics; analyze 1] == 0 && [near [nodeDisp 2 1] 0.01]}
row fix {wipe; model basic -ndm 2 -ndf 2
        node 1 0.0 0.0; node 2 100.0 0.0; fix 2 0 1
        uniaxialMaterial Elastic 1 1000.0; element truss 1 1 2 10.0 1
        timeSeries Linear 1; pattern Plain 1 1 {load 2 1.0 0.0}} {fix 1 1 1 -x} \
    {{WARNING fix 1: word -x is not an option of fix, skipped}} \
    {[uplevel #0 $statics; analyze 1] == 0 && [near [nodeDisp 2 1] 0.01]}
row timeSeries $bar {timeSeries Path 1 -dt 1.0 -values {0.0 1.0 2.0} -fact 2.0} \
    {{WARNING timeSeries Path 1: word -fact is not an option of timeSeries Path, skipped}} \
    {[catch {pattern Plain 1 1 {load 2 1.0 0.0}}] == 0 && [uplevel #0 $statics; analyze 1] == 0 &&
     [near [nodeDisp 2 1] 0.01]}
row pattern "$bar; timeSeries Linear 1" {pattern Plain 1 1 -fact 2.0 {load 2 1.0 0.0 -cnst}} \
    {{WARNING pattern Plain 1: word -fact is not an option of pattern Plain, skipped}
     {WARNING load 2: word -cnst is not an option of load, skipped}} \
    {[uplevel #0 $statics; analyze 1] == 0 && [near [nodeDisp 2 1] 0.01]}
# the imposed motion moves the bar's end by the series' 0.5, not twice that
row groundMotion $bar {pattern MultipleSupport 3 {
        groundMotion 1 Plain -disp {Path -dt 1.0 -values {0.0 0.5 0.5}} -vel {Path -dt 1.0 -values {0.5 0.5 0.0}} \
            -accel {Path -dt 1.0 -values {0.0 0.0 0.0}} -fact 2.0
        imposedMotion 2 1 1
    }} \
    {{WARNING groundMotion Plain 1: word -fact is not an option of groundMotion Plain, skipped}} \
    {[uplevel #0 [string map {"constraints Plain" "constraints Transformation"} $statics]; analyze 1] == 0 &&
     [near [nodeDisp 2 1] 0.5]}

set loaded "$bar; timeSeries Linear 1; pattern Plain 1 1 {load 2 1.0 0.0}"
foreach {name cmd expected} {
    constraints {constraints Plain -strict}
        {{WARNING constraints Plain: word -strict is not an option of constraints Plain, skipped}}
    numberer {numberer RCM 2}
        {{WARNING numberer RCM: word 2 is beyond the last value of numberer RCM, skipped}}
    system {system BandGeneral -symm}
        {{WARNING system BandGeneral: word -symm is not an option of system BandGeneral, skipped}}
    algorithm {algorithm Newton -initail}
        {{WARNING algorithm Newton: word -initail is not an option of algorithm Newton, skipped}}
    integrator {integrator LoadControl 1.0 3}
        {{WARNING integrator LoadControl: word 3 is beyond the last value of integrator LoadControl (Jd, dlamMin and dlamMax come together), skipped}}
    analysis {analysis Static -steps}
        {{WARNING analysis Static: word -steps is not an option of analysis Static, skipped}}
} {
    # the piece replaces the one of the same kind: the bar still takes 0.01 at load factor 1
    row $name "$loaded; $statics" $cmd $expected \
        {[analysis Static; analyze 1] == 0 && [near [nodeDisp 2 1] 0.01]}
}
refused test "$loaded; $statics" {test NormDispIncr 1e-12 10 0 2 junk}
row analyze "$loaded; $statics" {analyze 1 0.1} \
    {{WARNING analyze: word 0.1 is beyond the last value of a static analyze, skipped}} \
    {[near [nodeDisp 2 1] 0.01] && [near [getTime] 1.0]}
row "integrator Newmark" "$loaded; $statics; mass 2 1.0e-12 1.0e-12" {integrator Newmark 0.5 0.25 -from D} \
    {{WARNING integrator Newmark: word -from is not an option of integrator Newmark (the word D after it goes with it), skipped}} \
    {[analysis Transient; analyze 1 1.0] == 0 && [near [nodeDisp 2 1] 0.01]}
refused eigen "$loaded; mass 2 1.0 1.0" {eigen -bogus 1}

# --- recorders: the words after the response are passed over, and the response is recorded
row recorder "$loaded; $statics" {recorder Node -file skipped_disp.out -node 2 -dof 1 disp -precision 8} \
    {{WARNING recorder Node: word -precision is not an option of recorder Node, skipped}} \
    {[analyze 1] == 0 && [remove recorders] eq "" &&
     [near [string trim [read [set f [open skipped_disp.out]]][close $f]] 0.01]}

puts "skipped words: $rows rows"
