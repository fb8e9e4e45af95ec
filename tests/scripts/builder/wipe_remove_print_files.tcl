source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) .. shell data run.tcl]
# What wipe keeps and drops, remove of a load pattern's constraint, print to a file and to the error
# stream, logFile's two modes, source as an input file of the run record, stripXML without a header file.
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    set ::code [catch {uplevel 1 $body} ::result]
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}
proc printed {} {
    file delete -force p.out
    print -file p.out
    return [readFile p.out]
}

# wipe: no analysis, no nodes or elements, the material registry kept
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
fix 1 1 1; fix 2 0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 0.0 }
analysis Static
wipe
set said [written {analyze 1}]
check {[string match "WARNING No Analysis type has been specified*" $said] && $code == 1} "no analysis after wipe: $said"
checkEqual "[getNodeTags]|[getEleTags]" "|" "no nodes or elements"
checkError {uniaxialMaterial Elastic 1 50.0} "material 1 is still registered"
checkError {timeSeries Linear 1} "and so is the series"
node 1 0 0; node 2 2 0
element truss 1 1 2 1.0 1
fix 1 1 1; fix 2 0 1
pattern Plain 1 1 { load 2 1.0 0.0 }
analysis Static
checkEqual [analyze 1] 0 "a truss on the kept material"
checkClose [nodeDisp 2 1] 0.02 1e-15 "u = P L / (E A) with the kept E of 100"

# remove sp node dof pattern: the constraint of that pattern; the Domain's own stay
wipe
model basic -ndm 2 -ndf 2
node 3 0 0
fix 3 1 0
timeSeries Linear 1
pattern Plain 7 1 { sp 3 2 0.0 }
check {[string match "*SP_Constraints: numConstraints: 1*Load Pattern: 7*SP_Constraint: * Node: 3 DOF: 1 *" [printed]]} \
    "one sp of the Domain, one of pattern 7"
remove sp 3 2 7
set text [printed]
check {[string match "*SP_Constraints: numConstraints: 1*" $text]} "the Domain's fix stays"
check {![string match "*Load Pattern: 7*SP_Constraint:*" $text]} "pattern 7's constraint is gone: $text"

# print: words after a file name are the printer's; -file alone writes the whole model, appended
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
nDMaterial ElasticIsotropic 1 1000.0 0.25
element quad 5 1 2 3 4 1.0 PlaneStress 1
writeFile out.txt "before\n"
print out.txt node 1 2
set text [readFile out.txt]
check {[string match "before\n*Node: 1*Node: 2*" $text] && ![string match "*Node: 3*" $text]} "nodes 1 and 2 appended: $text"
print -file out.txt
set text [readFile out.txt]
check {[string match "before\n*Node: 2*Current Domain Information*NumNodes: 4*ELEMENT DATA: NumEle: 1*" $text]} \
    "the whole model appended: $text"
checkEqual [written {print ele flag 2 5}] "#FourNodeQuad\n#NODE 0 0 \n#NODE 1 0 \n#NODE 1 1 \n#NODE 0 1 \n#AVERAGE_STRESS 0 0 0 \n#AVERAGE_STRAIN 0 0 0 \n" \
    "element 5 printed with flag 2 on the error stream"
checkEqual [written {print node flag}] "WARNING print <filename> node <flag int> no int specified \n" "a flag without its value"
checkEqual $code 1 "print node flag fails"

# logFile: -append keeps what the file held, any other third word overwrites
writeFile old.log "old line\n"
logFile old.log -append
catch {nodeMass 99 1}
logFile other.log
check {[string match "old line\n*node 99 not found*" [readFile old.log]]} "-append keeps the old line"
writeFile old.log "old line\n"
logFile old.log x
catch {nodeMass 98 1}
logFile run.log -append
set text [readFile old.log]
check {[string first "old line" $text] < 0 && [string first "node 98 not found" $text] >= 0} "overwritten: $text"

# source records its file as an input file of the run record
writeFile part.tcl "set x 1\n"
writeFile main.tcl "source part.tcl\n"
set r [runProgram main.tcl -info record.xml]
checkEqual [dict get $r status] 0 "the run"
check {[regexp {<File name="part.tcl"} [readFile record.xml]]} "part.tcl is an input file: [readFile record.xml]"

# stripXML with two file names writes the data lines alone
writeFile in.xml "<?xml version=\"1.0\"?>\n<Header/>\n<Data>\n1 2 3\n</Data>\n</End>\n"
file delete -force in.xml.hdr
stripXML in.xml out.dat
checkEqual [readFile out.dat] "1 2 3\n" "the data lines"
checkEqual [lsort [glob -nocomplain *.xml]] {in.xml record.xml} "no header file is written"
