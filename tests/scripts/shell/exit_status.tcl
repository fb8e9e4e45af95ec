# Exit status of a run: exit N keeps N, a bad code warns and gives 0, a failed script gives 1
# after writing its errorInfo trace, and the end of a good script gives 0.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data run.tcl]

writeFile v.tcl {puts [version]; exit 3}
set r [runProgram v.tcl]
checkEqual [dict get $r status] 3 "exit 3"
checkEqual [dict get $r out] "2.3.2" "version"

foreach {script status errPattern} {
    {exit abc}                          0 "*WARNING: TremvaleExit - failed to read return code*"
    {quit 7}                            7 "*"
    {puts ok}                           0 "*"
    {proc p {} {error deep}; p}         1 "*deep*while executing*p*line 1*"
    {exit}                              0 "*"
} {
    writeFile s.tcl $script
    set r [runProgram s.tcl]
    checkEqual [dict get $r status] $status "status of {$script}"
    check {[string match $errPattern [dict get $r err]]} "stderr of {$script}: [dict get $r err]"
}

# argv, argc and argv0 as the script sees them
writeFile args.tcl {puts "$argc|$argv|[file tail $argv0]|$tcl_interactive"}
set r [runProgram args.tcl a {b c} -info x.xml]
checkEqual [dict get $r out] "4|a {b c} -info x.xml|args.tcl|0" "script arguments"

# barrier, send and recv do nothing and succeed
checkEqual [barrier x y] "" "barrier"
checkEqual [send 1 2 3] "" "send"
checkEqual [recv] "" "recv"
checkEqual [version] "2.3.2" "version in process"
checkEqual [domainChange] "" "domainChange"
checkEqual [record] "" "record with no recorders"

# Without an algorithm the counters fail, and say why.
foreach c {totalCPU solveCPU accelCPU numFact numIter} {
    check {[catch {$c} msg] == 1} "$c without an algorithm fails"
    checkEqual $msg "WARNING $c - no solution algorithm has been defined" "$c without an algorithm"
}

# Standard output is flushed before every error-stream message, so both keep their order in
# one file.
writeFile order.tcl "puts a\nmetaData -bogus\nputs b\n"
exec sh -c "\"$env(TREMVALE)\" order.tcl > order.log 2>&1"
checkEqual [lrange [split [string trim [readFile order.log]] \n] end-2 end] \
    {a {WARNING unknown arg type: -bogus} b} "stdout and error stream in order"

# The global commands a fresh shell registers, as the registration table lists them.
foreach name {pset source wipe wipeAnalysis reset initialize loadConst setTime getTime getLoadFactor
    build analyze print analysis system numberer constraints algorithm test testNorms testIter
    integrator recorder algorithmRecorder database eigen video remove eleForce eleResponse nodeDisp
    nodeReaction nodeEigenvector nodeVel nodeAccel nodeResponse reactions nodeCoord eleNodes nodeMass
    nodeBounds start stop rayleigh setElementRayleighDampingFactors region logFile setPrecision exit
    quit getNP getPID barrier send recv searchVeskHVT domainChange record metaData defaultUnits
    nivraUpload stripXML convertBinaryToText convertTextToBinary getEleTags getNodeTags getParamTags
    getParamValue sectionForce sectionDeformation sectionLocation sectionWeight InitialStateAnalysis
    totalCPU solveCPU accelCPU numFact numIter version setParameter wipeReliability reliability
    computeGradients sensitivityAlgorithm sensitivityIntegrator sensNodeDisp sensNodeVel sensNodeAccel
    sensSectionForce optimization model} {
    check {[info commands $name] eq $name} "global command $name is registered"
}
