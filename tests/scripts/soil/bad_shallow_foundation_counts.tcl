# ShallowFoundationGen input whose numbers would overflow the integers made of them: a SoilType
# beyond the int range, a mesh ratio that asks for billions of elements. Each is refused with its
# message and nothing written; an id at the top of the int range writes tags the model commands
# then refuse, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc runFooting {text id} {
    set f [open counts_footing.txt w]; puts $f $text; close $f
    file delete -force Foundation_$id.tcl
    set f [open counts_run.tcl w]
    puts $f "model basic -ndm 2 -ndf 3"
    puts $f "node 5 0.0 0.0"
    puts $f "puts \"status \[catch {ShallowFoundationGen $id 5 counts_footing.txt 2}\]\""
    puts $f "if {\[file exists Foundation_$id.tcl\]} { puts \"sourced \[catch {source Foundation_$id.tcl} m\] \$m\" }"
    puts $f "puts script-done"
    close $f
    catch {exec $::env(TREMVALE) counts_run.tcl 2>@1} out
    return $out
}

set foot "FootProp 2 1 0.5 0.5 2e12 0 0"
foreach {soil mesh message} {
    "SoilProp 2147483648 100 0 18 10000 0.4 0 0" "MeshProp 2 0.2 0.1" "SoilProp's SoilType must be 1 or 2"
    "SoilProp -2147483649 100 0 18 10000 0.4 0 0" "MeshProp 2 0.2 0.1" "SoilProp's SoilType must be 1 or 2"
    "SoilProp 1e300 100 0 18 10000 0.4 0 0" "MeshProp 2 0.2 0.1" "SoilProp's SoilType must be 1 or 2"
    "SoilProp 1.5 100 0 18 10000 0.4 0 0" "MeshProp 2 0.2 0.1" "SoilProp's SoilType must be 1 or 2"
    "SoilProp 1 100 0 18 10000 0.4 0 0" "MeshProp 2 0.2 1e-300" "MeshProp gives a mesh of more than 1000000 elements"
    "SoilProp 1 100 0 18 10000 0.4 0 0" "MeshProp 2 0.2 1e-7" "MeshProp gives a mesh of more than 1000000 elements"
} {
    set out [runFooting "$soil\n$foot\n$mesh" 1]
    check {[string first $message $out] >= 0} "'$soil / $mesh': '$message' in:\n$out"
    check {[string first "status 1" $out] >= 0 && [string first "sourced" $out] < 0} "'$soil / $mesh' refused:\n$out"
    check {[string first "script-done" $out] >= 0} "'$soil / $mesh': the run goes on:\n$out"
}

# the finest mesh inside the bound is written
set out [runFooting "SoilProp 1 100 0 18 10000 0.4 0 0\n$foot\nMeshProp 2 0.2 0.01" 1]
check {[string first "status 0" $out] >= 0 && [string first "sourced 0" $out] >= 0} "le 0.01 written and built:\n$out"

# id 2147483647: tags such as 2147483647 * 100000 + 1 are written as they are and refused by node
set out [runFooting "SoilProp 1 100 0 18 10000 0.4 0 0\n$foot\nMeshProp 2 0.2 0.1" 2147483647]
check {[string first "status 0" $out] >= 0} "id 2147483647 written:\n$out"
check {[regexp {sourced 1} $out] && [string first "script-done" $out] >= 0} "its tags refused when sourced:\n$out"
set f [open Foundation_2147483647.tcl]; set text [read $f]; close $f
check {[string first "214748364700001" $text] >= 0} "the wide tags are in the file"
file delete -force Foundation_1.tcl Foundation_2147483647.tcl
