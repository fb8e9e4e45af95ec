# Recorders into the database: `-database res` writes the table <name>.res, a header of the
# response types behind "time" and one row per step, the numbers of a `-file` recorder to its
# precision; without a database the rows go to the file res. Names that could leave the
# database's directory or name one of its own files are refused with a Tcl error.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain out.* res res.txt] { file delete $f }

proc runChild {body} {
    set f [open child.tcl w]
    puts $f $body
    puts $f {puts END}
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    return $out
}

# a spring of stiffness 2 under a load rising by 1 per step: u = t / 2
proc spring {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 3 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 2.0
    element truss 1 1 3 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 5; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
spring
database File out
recorder Node -database res -time -node 3 -dof 1 disp
recorder Node -file res.txt -time -node 3 -dof 1 disp
analyze 4
remove recorders
set f [open out.res]; set table [read $f]; close $f
set lines [split [string trimright $table "\n"] "\n"]
checkEqual [lindex $lines 0] "time\tD1\t" "the header"
checkEqual [llength $lines] 5 "a header and four rows"
checkEqual [lindex $lines 1] "1.0000000000000000e+00\t5.0000000000000000e-01\t" "the first row"
set f [open res.txt]; set fileRows [split [string trim [read $f]] "\n"]; close $f
for {set i 0} {$i < 4} {incr i} {
    set row [split [string trimright [lindex $lines [expr {$i + 1}]] "\t"] "\t"]
    set fileRow [lindex $fileRows $i]
    checkClose [lindex $row 0] [lindex $fileRow 0] 1e-6 "time of row $i"
    checkClose [lindex $row 1] [lindex $fileRow 1] 1e-6 "displacement of row $i"
    checkClose [lindex $row 1] [expr {($i + 1) / 2.0}] 1e-15 "u = t / 2 in row $i"
}

# without a database: a warning, and the rows go to the file res
set out [runChild {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 3 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 2.0
    element truss 1 1 3 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 }
    recorder Node -database res -time -node 3 -dof 1 disp
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 5; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 2
    remove recorders
}]
check {[string first "WARNING recorder Node .. -database <fileName> - NO CURRENT DATABASE, results to File instead\n" $out] >= 0} "no-database warning: $out"
check {[file exists res] && [file size res] > 0} "the rows went to the file res"

# refused names: each a Tcl error, and no recorder is made
spring
database File out
foreach name {{} a/b ../x MANIFEST LOCK IDs.14.1 VECs.2.1 MATs.9.1} {
    set msg [checkError [list recorder Node -database $name -node 3 -dof 1 disp] "-database [list $name]"]
}
set out [runChild {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    database File out
    if {![catch {recorder Node -database ../x -node 1 -dof 1 disp}]} { puts "NO ERROR" }
}]
check {[string first "NO ERROR" $out] < 0} "a refused name is a Tcl error"
check {[string first "WARNING recorder Node -database ../x - not a table name of the database\n" $out] >= 0} "the refusal: $out"
puts "bad_database_recorder: database tables and refusals as expected"
