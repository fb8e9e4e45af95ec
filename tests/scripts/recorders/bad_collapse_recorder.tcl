# A frame panel whose column fails as an infill-wall criterion: recorder Collapse takes the column
# out of the running analysis and the analysis goes on with the reduced model.
#
#   2 ====== 4      columns 1 (1-2) and 2 (3-4), forceBeamColumn, section Elastic E 1000,
#   |        |      Iz = Iy = 0.01; beam 3 (2-4) the same; h = 1, bay 1, bases fixed
#   1        3      panel diagonal from node 3 (bottom) to node 2 (top), node 4 at mid, plane x-z
#
# Pushing node 2 by u along x changes the diagonal by R = u / sqrt 2; the capacity file gives
# 0.005 over the whole range, so column 1 goes at the first commit with u >= 0.00707: the fourth
# step of 0.002. Afterwards node 2 hangs on the beam, which pushes column 2: the load-factor rate
# is the beam's EA/L (1000) in series with column 2's 3EI/h^3 (30): 29.126 per unit u.
# Its mass 2 with g = -9.81 along z goes on nodes 1 and 2 as weight loads (half each); a second
# recorder in node mode takes node 1 (used by column 1 only) out once column 1 is gone, with its
# load and its fixity, so node 3 alone carries node 2's weight: reaction 9.81.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set f [open capacity.txt w]
puts $f "0.0 0.005\n10.0 0.005"
close $f

proc frame {} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0
    node 2 0.0 0.0 1.0
    node 3 1.0 0.0 0.0
    node 4 1.0 0.0 1.0
    fix 1 1 1 1 1 1 1
    fix 3 1 1 1 1 1 1
    section Elastic 1 1000.0 1.0 0.01 0.01 500.0 0.02
    geomTransf Linear 1 0 1 0
    geomTransf Linear 2 0 1 0
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    element forceBeamColumn 2 3 4 1 Lobatto 1 3
    element forceBeamColumn 3 2 4 2 Lobatto 1 3
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 1.0 0.0 0.0 0.0 0.0 0.0}
}
frame
recorder Element -file column1.out -ele 1 globalForce
set rem [recorder Collapse -ele 1 -crit INFILLWALL -file_infill capacity.txt -checknodes 3 4 2 -global_gravaxis 2 -file removal.log -mass 2.0 -g -9.81 3 1]
set nodeRec [recorder NodeRemoval -ele 1 -node 1 -time]
system BandGeneral
numberer Plain
constraints Plain
test NormDispIncr 1e-10 30
algorithm Newton
integrator DisplacementControl 2 1 0.002
analysis Static

set lambda {}
for {set i 1} {$i <= 6} {incr i} {
    check {[analyze 1] == 0} "step $i"
    lappend lambda [getTime]
    if {$i == 3} {
        check {[lsearch [getEleTags] 1] >= 0} "column 1 still there at u = 0.006"
    }
}
check {[lsearch [getEleTags] 1] < 0} "column 1 removed"
checkClose [expr {([lindex $lambda 5] - [lindex $lambda 4]) / 0.002}] [expr {1.0 / (1.0 / 30.0 + 1.0 / 1000.0)}] 2e-3 \
    "stiffness of the remaining structure"
reactions
check {[lsearch [getNodeTags] 1] < 0} "node 1 removed"
checkClose [nodeReaction 3 3] 9.81 1e-6 "weight load of node 2 in the reaction"

set fh [open removal.log]
set log [string trim [read $fh]]
close $fh
set lines [split $log "\n"]
checkEqual [llength $lines] 2 "two removals logged"
lassign [lindex $lines 0] t what tag
checkEqual "$what $tag" "Elem 1" "element log line"
checkClose $t [lindex $lambda 3] 1e-5 "removed at the fourth commit"
lassign [lindex $lines 1] t what tag
checkEqual "$what $tag" "Node 1" "node log line"
checkClose $t [lindex $lambda 3] 1e-5 "node removed in the same commit"

# the removal recorders go; the analysis goes on
remove recorder $rem
remove recorder $nodeRec
check {[analyze 2] == 0} "two more steps"
wipe

# the Element recorder of the removed column writes zeros from the step after its removal
set fh [open column1.out]
set rows [split [string trim [read $fh]] "\n"]
close $fh
checkEqual [llength $rows] 8 "eight steps recorded"
foreach row [lrange $rows 4 end] {
    foreach v $row { checkClose $v 0.0 1e-15 "zeros after the removal" }
}
check {abs([lindex [lindex $rows 3] 0]) > 0.1} "forces before the removal"

# refused removal recorders: message, Tcl error, no recorder
set bad {
    {{recorder Collapse -ele}
        "WARNING recorder Collapse -ele eleID <eleID2? ...>  -node nodeID <-time> <-file fileName?> ? \n or recorder Collapse"}
    {{recorder Collapse -ele 1 -sec 1 -crit maxStrain 0.01}
        "WARNING RemoveRecorder::RemoveRecorder() - section 1 of element 1 reports no fiber strains\n"}
    {{recorder Collapse -ele 1 -sec 9 -crit minStrain -0.01}
        "WARNING RemoveRecorder::RemoveRecorder() - section 9 of element 1 reports no fiber strains\n"}
    {{recorder Collapse -ele 1 -sec 0 -crit minStrain -0.01}
        "WARNING RemoveRecorder::RemoveRecorder() - section 0 of element 1 reports no fiber strains\n"}
    {{recorder Collapse -ele 1 -sec 1 -crit maxStrain x}
        "WARNING recorder Remove -crit critTag? critValue?... invalid critValue x\n"}
    {{recorder Collapse -ele 1 -sec 1 -crit 1}
        "WARNING recorder Remove -crit critTag? critValue?... invalid critValue \n"}
    {{recorder Collapse -ele 1 -sec 1 -crit axialDI 0.5}
        "WARNING RemoveRecorder::RemoveRecorder() - section 1 of element 1 reports no damage index\n"}
    {{recorder Collapse -ele 1 -sec 1 -crit flexureDI 0.5}
        "WARNING RemoveRecorder::RemoveRecorder() - section 1 of element 1 reports no damage index\n"}
    {{recorder Collapse -ele 1 -sec 1 -crit 6 0.5}
        "WARNING RemoveRecorder::RemoveRecorder() - material 1 of element 1 reports no limit state\n"}
    {{recorder Collapse -ele 1 -sec 1 -crit axialLS y}
        "WARNING recorder Remove -crit critTag? critValue?... invalid critValue y\n"}
    {{recorder Collapse -ele 1 -crit bending 0.01}
        "Error: RemoveRecorder - Removal Criteria bending not recognized\n"}
    {{recorder Collapse -ele 1 -crit INFILLWALL}
        "WARNING recorder Collapse -crit INFILLWALL needs -file_infill capacityFile?\n"}
    {{recorder Collapse -ele 1 2 -mass 1.0 2.0 3.0}
        "WARNING recorder Collapse -mass - 3 masses for 2 elements listed before it\n"}
    {{recorder Collapse -ele 1 -sections 1}
        "WARNING recorder Collapse - unknown option -sections\n"}
    {{recorder Remove -ele 1 -g 9.81 x 1}
        "WARNING recorder Remove -g gValue? gDir? gPat?... invalid gDir x\n"}
    {{recorder NodeRemoval -node x}
        "WARNING recorder Collapse -node - invalid node tag x\n"}
    {{recorder ElementRemoval -ele 1 -slave -ele 9}
        "WARNING RemoveRecorder::RemoveRecorder() - no element with tag: 9 exists in Domain\n"}
}
frame
set f [open bad_collapse_cmds.tcl w]
puts $f [info body frame]
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f
set out [exec $env(TREMVALE) bad_collapse_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
wipe
