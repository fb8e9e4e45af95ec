source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The query, damping, parameter and file commands fed too few words, words that are not numbers,
# missing tags and unknown keywords: each fails with its warning and changes nothing.

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
proc snapshot {} {
    file delete -force snap.out
    print -file snap.out
    set f [open snap.out]; set t [read $f]; close $f
    return $t
}

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
fix 1 1 1 1

# {command expected-warning}; the Tcl result of each refusal holds its warning.
set cases {
    {{nodeDisp}                              "WARNING want - nodeDisp nodeTag? <dof?>"}
    {{nodeDisp x}                            "WARNING nodeDisp nodeTag? dof? - could not read nodeTag?"}
    {{nodeDisp 1 y}                          "WARNING nodeDisp nodeTag? dof? - could not read dof?"}
    {{nodeDisp 1 9}                          "WARNING nodeDisp nodeTag? dof? - dofTag? too large"}
    {{nodeReaction 1 9}                      "WARNING nodeReaction nodeTag? dof? - dofTag? too large"}
    {{nodeVel}                               "WARNING want - nodeVel nodeTag? <dof?>"}
    {{nodeAccel x}                           "WARNING nodeAccel nodeTag? dof? - could not read nodeTag?"}
    {{nodeVel 99}                            "WARNING nodeVel - no node with tag 99 in the domain"}
    {{nodeResponse 1 1}                      "WARNING want - nodeResponse nodeTag? dof? responseID?"}
    {{nodeResponse 1 1 r}                    "could not read responseID?"}
    {{nodeResponse 1 1 9}                    "no response 9 of it"}
    {{nodeEigenvector 1}                     "WARNING want - nodeEigenVector nodeTag? eigenVector? <dof?>"}
    {{nodeEigenvector x 1}                   "WARNING nodeEigenvector nodeTag? dof? - could not read nodeTag?"}
    {{nodeEigenvector 1 1}                   "no eigenvectors have been computed"}
    {{nodeCoord}                             "WARNING want - nodeCoord nodeTag? <dim?>"}
    {{nodeCoord x}                           "WARNING nodeCoord nodeTag? dim? - could not read nodeTag?"}
    {{nodeCoord 1 q}                         "WARNING nodeCoord nodeTag? dim? - could not read dim?"}
    {{nodeMass 1}                            "WARNING want - nodeMass nodeTag? nodeDOF?"}
    {{nodeMass 1 x}                          "WARNING nodeMass nodeTag? nodeDOF?"}
    {{nodeMass 1 4}                          "WARNING nodeMass dof 4 not in range"}
    {{eleForce}                              "WARNING want - eleForce eleTag? <dof?>"}
    {{eleForce x}                            "could not read eleTag?"}
    {{eleForce 1 d}                          "WARNING eleForce eleTag? dof? - could not read dof?"}
    {{eleForce 1}                            "WARNING eleForce - no element with tag 1 in the domain"}
    {{eleResponse}                           "WARNING want - eleResponse eleTag? eleArgs..."}
    {{eleResponse 1 force}                   "WARNING eleResponse - no element with tag 1 in the domain"}
    {{eleNodes}                              "WARNING want - eleNodes eleTag?"}
    {{eleNodes x}                            "WARNING eleNodes eleTag?"}
    {{sectionForce x 1 1}                    "WARNING sectionForce eleTag? secNum? dof? - could not read eleTag?"}
    {{sectionDeformation 1 s 1}              "WARNING sectionDeformation eleTag? secNum? dof? - could not read secNum?"}
    {{sectionLocation 1 1}                   "WARNING sectionLocation element with tag 1 not found in domain"}
    {{sectionWeight 1 x}                     "WARNING sectionWeight eleTag? secNum? - could not read secNum?"}
    {{rayleigh 0.1 0 0}                      "WARNING rayleigh alphaM? betaK? betaK0? betaKc? - not enough arguments to command"}
    {{rayleigh 0.1 0 b 0}                    "WARNING rayleigh alphaM? betaK? betaK0? betaKc? - could not read betaK0?"}
    {{setElementRayleighDampingFactors 1 0.1 0 0} "not enough arguments to command"}
    {{setElementRayleighDampingFactors x 0.1 0 0 0} "could not read eleTag?"}
    {{setElementRayleighDampingFactors 1 0.1 0 0 0} "no element with tag 1"}
    {{setPrecision}                          "WARNING setPrecision precision? - no precision value supplied"}
    {{getParamValue}                         "Insufficient arguments to getParamValue"}
    {{getParamValue p}                       "WARNING getParamValue -- could not read paramTag"}
    {{getParamValue 3}                       "no parameter with tag 3"}
    {{setParameter -val 3 -ele}              "no parameter words follow"}
    {{setParameter -v 3 -ele 1 E}            "WARNING setParameter:  -val not found"}
    {{setParameter -val x -ele 1 E}          "WARNING setParameter: invalid parameter value"}
    {{setParameter -val 3 -ele 1 E}          "no element with tag 1"}
    {{setParameter -val 3 -eleRange 1 E}     "needs start, end and parameter words"}
    {{setParameter -val 3 -eleRange a 2 E}   "invalid range start a"}
    {{setParameter -val 3}                   "not enough arguments"}
    {{setParameter -val 3 -ele E}            "the model has no element, so \"E\" reaches nothing; nothing is set"}
    {{InitialStateAnalysis}                  "WARNING: Incorrect number of arguments for InitialStateAnalysis command"}
    {{InitialStateAnalysis yes}              "WARNING: Incorrect arguments - want InitialStateAnalysis on, or InitialStateAnalysis off"}
    {{remove}                                "WARNING want - remove objectType?"}
    {{remove element}                        "WARNING want - remove element eleTag?"}
    {{remove ele x}                          "WARNING remove element tag? failed to read tag: x"}
    {{remove loadPattern}                    "WARNING want - remove loadPattern patternTag?"}
    {{remove parameter y}                    "WARNING remove parameter tag? failed to read tag: y"}
    {{remove recorder 4}                     "no recorder with that tag"}
    {{remove timeSeries}                     "WARNING want - remove timeSeries tag?"}
    {{remove sp}                             "WARNING want - remove SPconstraint spTag?"}
    {{remove sp x}                           "WARNING remove sp tag? failed to read tag: x"}
    {{remove sp 1 z}                         "failed to read dof: z"}
    {{remove sp 1 1 p}                       "failed to read pattern tag: p"}
    {{remove mp}                             "WARNING want - remove MPconstraint"}
    {{remove mp m}                           "WARNING remove mp tag? failed to read tag: m"}
    {{remove node 1}                         "still used"}
    {{remove noSuchThing 1}                  "WARNING remove noSuchThing not supported"}
    {{print -ele flag}                       "WARNING print <filename> ele <flag int> no int specified"}
    {{print -ele flag f}                     "WARNING print ele failed to get integer flag:"}
    {{print -node 1 z}                       "WARNING print node failed to get integer: z"}
    {{print -file}                           "print <filename> .. - failed to open file:"}
    {{logFile}                               "WARNING logFile fileName? - no filename supplied"}
    {{stripXML a}                            "ERROR incorrect # args - stripXML input.xml output.dat <output.xml>"}
    {{stripXML noSuchInput.xml out.dat}      "stripXML - error opening input file: noSuchInput.xml"}
    {{model}                                 "WARNING need to specify a model type, valid types:"}
    {{model foo}                             "WARNING model builder type foo not supported"}
}

# Motion blocks of a node are made on first use: make them before the snapshot.
foreach n {1 2} {
    foreach q {nodeDisp nodeVel nodeAccel nodeReaction} {
        $q $n
    }
    foreach kind {4 5} {
        nodeResponse $n 1 $kind
    }
}
set before [snapshot]
foreach case $cases {
    lassign $case command expected
    set logBefore [string length [logText]]
    if {![catch $command result]} {
        error "check failed: '$command' succeeded, expected an error"
    }
    set written [string range [logText] $logBefore end]
    check {[string first $expected $written] >= 0} "'$command' wrote '$expected' (wrote: $written)"
    check {[string first $expected $result] >= 0} "the result of '$command' holds '$expected' (result: $result)"
    checkEqual [snapshot] $before "'$command' left the model as it was"
}
check {[info commands node] ne ""} "the builder survived every refused model command"
