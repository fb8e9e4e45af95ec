source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The model command sets ndm/ndf for node; a second model replaces the builder; a refused model
# keeps the current one; wipe empties the model so that it can be rebuilt; file commands.

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
proc printed {} {
    file delete -force p.out
    print -file p.out
    set f [open p.out]; set t [read $f]; close $f
    return $t
}

checkEqual [info commands node] "" "no model commands before model"
checkError {model} "no type"
checkError {model basic -ndm} "three words"
checkError {model basic -ndf 3} "no ndm"
checkError {model basic -ndm x} "ndm not a number"
checkError {model basic -ndm 4} "ndm 4 has no default ndf"
checkEqual [info commands node] "" "still no builder"

# {options ndf-that-node-then-needs}
foreach {options ndf} {{-ndm 2} 3 {-ndm 2 -ndf 2} 2 {-ndm 3} 6 {-NDM 3 -NDF 3} 3 {-ndm 1} 1} {
    wipe
    eval model BasicBuilder $options
    set ndm [expr {[string match "*3*" [lindex $options 1]] ? 3 : ([lindex $options 1] == 1 ? 1 : 2)}]
    set crd [lrepeat $ndm 0.0]
    set masses [lrepeat $ndf 1.0]
    eval node 1 $crd -mass $masses
    checkNumbers [nodeMass 1 $ndf] 1.0 "model $options: ndf $ndf"
    checkError {nodeMass 1 [expr {$ndf + 1}]} "model $options: no dof beyond ndf"
    checkEqual [llength [nodeCoord 1]] $ndm "model $options: ndm $ndm"
}
model basic -ndm 4 -ndf 4
checkError {node 1 0 0 0 0} "four coordinates are not a node"

# A mistyped model keeps the builder; so do options that fail.
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
checkError {model basci -ndm 2} "unknown builder type"
checkError {model basic -ndm 2 -ndf -3} "ndf below 1"
checkError {model basic -ndm 2 -ndf x} "ndf not a number"
check {[info commands node] ne ""} "the builder is kept"
node 2 1.0 0.0 -mass 1 2 3
checkNumbers [nodeMass 2 3] 3.0 "still ndf 3"
checkEqual [getNodeTags] "1 2 " "nodes kept"

# wipe: an empty model, rebuilt in the same script.
fix 1 1 1 1
equalDOF 1 2 1
wipeAnalysis
wipe
checkEqual [getNodeTags] "" "wipe removes the nodes"
checkNumbers [nodeBounds] {0 0 0 0 0 0} "bounds reset"
set text [printed]
check {[string match "*NumNodes: 0*SP_Constraints: numConstraints: 0*MP_Constraints: numConstraints: 0*" $text]} "empty model"
checkError {nodeDisp 1} "no node after wipe"
node 1 0.0 0.0
node 2 0.0 1.0
node 3 0.0 2.0
checkEqual [getNodeTags] "1 2 3 " "rebuilt"

# remove: single-point constraints by node and dof, multi-point constraints by constrained node.
fix 3 1 1 0
remove sp 3 2
set text [printed]
check {[string match "*SP_Constraints: numConstraints: 1\nSP_Constraint: *Node: 3 DOF: 0 *" $text]} \
    "remove sp 3 2 removed the dof-2 constraint, the dof-1 one stays: $text"
remove sp 3 2
check {[string match "*SP_Constraints: numConstraints: 1*" [printed]]} "nothing left on dof 2"
remove sp 3 1
check {[string match "*SP_Constraints: numConstraints: 0*" [printed]]} "dof 1 removed too"
equalDOF 1 2 1 2
equalDOF 1 3 1
remove mp 2 extra
check {[string match "*MP_Constraints: numConstraints: 2*" [printed]]} "remove mp with extra words removes nothing"
remove mp 2
check {[string match "*MP_Constraints: numConstraints: 1*" [printed]]} "constraints on node 2 removed"
remove node 99
remove element 99
checkError {remove} "no type"
checkError {remove node} "no tag"
checkError {remove node x} "tag not a number"
checkError {remove foo 1} "unsupported type"
check {[string first "WARNING remove foo not supported" [logText]] >= 0} "the unsupported word is named"
checkError {remove randomVariable 1} "no reliability domain"

# The error stream's precision: the coordinate in the fixX warning is a double.
checkError {fixX 1.23456789 1 x 1} "bad fixity"
check {[string first "fixX 1.23457 3 fixities" [logText]] >= 0} "precision 6"
setPrecision 10
checkError {fixX 1.23456789 1 x 1} "bad fixity"
check {[string first "fixX 1.23456789 3 fixities" [logText]] >= 0} "precision 10"
setPrecision 6
checkError {setPrecision x} "precision not a number"

checkEqual [getPID] "0" "process id"
checkEqual [getNP] "1" "one process"
checkEqual [getParamTags] "" "no parameters"
checkError {getParamValue 1} "no parameter 1"
InitialStateAnalysis on
InitialStateAnalysis off
checkError {InitialStateAnalysis On} "case-sensitive"
start
stop
reactions
reactions -incIneria
checkEqual [catch {sectionForce 3 2} result] 1 "too few words"
checkEqual $result "WARNING want - sectionForce eleTag? secNum? dof? \n" "usage in the result"
checkError {sectionForce 3 2 1} "no element 3"
checkError {eleResponse 3 force} "no element 3"

# source with and without an encoding; stripXML.
set f [open part.tcl w]; puts $f "set sourcedValue 42"; close $f
source part.tcl
checkEqual $sourcedValue 42 "source evaluates the file"
set sourcedValue 0
source -encoding utf-8 part.tcl
checkEqual $sourcedValue 42 "source -encoding"
checkError {source -enc utf-8 part.tcl} "bad option"
checkError {source a b} "wrong word count"

set f [open in.xml w]
puts $f "<?xml version=\"1.0\"?>\n<Header/>\n<Data>\n1 2 3\n4 5 6\n</Data>\n</End>"
close $f
stripXML in.xml out.dat out.xml
set f [open out.dat]; set data [read $f]; close $f
set f [open out.xml]; set header [read $f]; close $f
checkEqual $data "1 2 3\n4 5 6\n" "data lines only"
checkEqual $header "<?xml version=\"1.0\"?>\n<Header/>\n</End>\n" "header without the Data lines"
checkError {stripXML in.xml} "too few words"
checkError {stripXML missing.xml out.dat} "missing input"

# logFile: a file that cannot be opened is an error.
checkError {logFile no/such/dir/log.txt} "cannot open"
logFile second.log
checkError {nodeMass 99 1} "missing node"
logFile second.log -append
checkError {nodeMass 98 1} "missing node"
set f [open second.log]; set text [read $f]; close $f
check {[string first "node 99 not found" $text] >= 0 && [string first "node 98 not found" $text] >= 0} "append keeps the earlier lines"
