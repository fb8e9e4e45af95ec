source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# Every model command fed too few words, words that are not numbers, missing or duplicate tags
# and unknown keywords: each must fail (a Tcl error), write its warning and leave the model as it was.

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
node 2 1.0 0.0 -mass 1.0 1.0 0.0
node 3 2.0 0.0
fix 1 1 1 1
equalDOF 2 3 1

# {command expected-warning}
set cases {
    {{node}                                "WARNING insufficient arguments"}
    {{node 4 1.0}                          "WARNING insufficient arguments"}
    {{node x 1.0 2.0}                      "WARNING invalid nodeTag"}
    {{node 4 a 2.0}                        "WARNING invalid XCoordinate"}
    {{node 4 1.0 b}                        "WARNING invalid YCoordinate"}
    {{node 1 5.0 5.0}                      "WARNING failed to add node to the domain"}
    {{node 4 0.0 0.0 -mass 1 2}            "WARNING incorrect number of nodal mass terms"}
    {{node 4 0.0 0.0 -mass 1 x 2}          "WARNING invalid nodal mass term"}
    {{node 4 0.0 0.0 -disp 0.1 0.2}        "WARNING incorrect number of nodal disp terms"}
    {{node 4 0.0 0.0 -vel 0.1 q 0.2}       "WARNING invalid nodal vel term"}
    {{mass 1 1.0 1.0}                      "WARNING bad command - want: mass nodeId 3 mass values"}
    {{mass x 1.0 1.0 1.0}                  "WARNING invalid nodeId: x - mass nodeId 3 forces"}
    {{mass 1 1.0 y 1.0}                    "WARNING invalid nodal mass term"}
    {{mass 99 1.0 1.0 1.0}                 "WARNING mass 99: no node with tag 99 exists"}
    {{fix 2 1 1}                           "WARNING bad command - want: fix nodeId 3 [0,1] conditions"}
    {{fix x 1 1 1}                         "WARNING invalid nodeId - fix nodeId 3 [0,1] conditions"}
    {{fix 2 1 1 z}                         "WARNING invalid fixity 3"}
    {{fix 99 1 1 1}                        "WARNING fix 99: no node with tag 99 exists"}
    {{fixX 0.0 1 1}                        "WARNING bad command - want: fixX xLoc 3 [0,1] conditions"}
    {{fixY q 1 1 1}                        "WARNING invalid yCrd - fixY yLoc 3 [0,1] conditions"}
    {{fixZ 0.0 1 w 1}                      "WARNING invalid fixity 2 - fixZ"}
    {{fixX 0.0 1 1 1 -tol tt}              "WARNING invalid tol specified - fixX"}
    {{sp 1 1}                              "WARNING bad command - want: sp nodeId dofID value"}
    {{sp x 1 0.0}                          "WARNING invalid nodeId: x -  sp nodeId dofID value"}
    {{sp 1 y 0.0}                          "WARNING invalid dofId: y -  sp 1 dofID value"}
    {{sp 1 1 v}                            "WARNING invalid value: v -  sp 1 dofID value"}
    {{sp 1 1 0.0}                          "WARNING no current pattern - sp 1 dofID value"}
    {{sp 1 1 0.0 -pattern}                 "WARNING invalid patternTag"}
    {{sp 1 1 0.0 -pattern 7}               "WARNING sp 1: no load pattern with tag 7 exists"}
    {{load 2 1.0 0.0}                      "WARNING bad command - want: load nodeId 3 forces"}
    {{load x 1.0 0.0 0.0}                  "WARNING invalid nodeId: x - load nodeId 3 forces"}
    {{load 2 1.0 f 0.0}                    "WARNING invalid force 2 - load 2 3 forces"}
    {{load 2 1.0 0.0 0.0}                  "WARNING no current load pattern - load 2 3 forces"}
    {{load 2 1.0 0.0 0.0 -pattern p}       "WARNING invalid patternTag - load 2 3 forces pattern patterntag"}
    {{load 2 1.0 0.0 0.0 -pattern 7}       "WARNING load 2: no load pattern with tag 7 exists"}
    {{eleLoad -ele 1 -type -selfWeight}    "WARNING no active load pattern - eleLoad"}
    {{imposedMotion 2 1}                   "WARNING bad command - want: imposedMotion nodeId dofID gMotionID"}
    {{imposedMotion x 1 1}                 "WARNING invalid nodeId: x - imposedMotion nodeId dofID gMotionID"}
    {{imposedMotion 2 y 1}                 "WARNING invalid dofId: y -  imposedMotion 2 dofID gMotionID"}
    {{imposedMotion 2 1 g}                 "WARNING invalid gMotionID: g -  imposedMotion 2 dofID gMotionID"}
    {{imposedMotion 99 1 1}                "WARNING imposedMotion 99: no node with tag 99 exists"}
    {{imposedMotion 2 4 1}                 "WARNING invalid dofId: 4 dof specified cannot be <= 0"}
    {{imposedMotion 2 1 1}                 "no current multi-support pattern"}
    {{equalDOF 2 3}                        "WARNING bad command - want: equalDOF RnodeID? CnodeID? DOF1? DOF2? ..."}
    {{equalDOF x 3 1}                      "WARNING invalid RnodeID: x equalDOF"}
    {{equalDOF 2 y 1}                      "WARNING invalid CnodeID: y equalDOF"}
    {{equalDOF 2 3 1 x}                    "WARNING invalid dofID: x equalDOF"}
    {{equalDOF 2 3 0}                      "WARNING invalid dofID: 0 must be >= 1"}
    {{equalDOF 2 99 1}                     "WARNING equalDOF 2 99: no node with tag 99 exists"}
    {{equalDOF 2 3 4}                      "WARNING invalid dofID: 4"}
    {{rigidLink bar 1}                     "WARNING rigidLink linkType? rNode? cNode?"}
    {{rigidLink bar x 2}                   "could not read rNode"}
    {{rigidLink bar 1 y}                   "could not read CNode"}
    {{rigidLink rod 1 2}                   "unrecognised link type (-bar, -beam)"}
    {{rigidLink beam 1 99}                 "WARNING rigidLink beam 1 99: no node with tag 99 exists"}
    {{rigidDiaphragm 3}                    "WARNING rigidDiaphragm perpDirn? rNode? <cNodes?>"}
    {{rigidDiaphragm z 1 2}                "could not read perpDirn"}
    {{rigidDiaphragm 3 r 2}                "could not read rNode"}
    {{rigidDiaphragm 3 1 c}                "could not read a cNode"}
    {{rigidDiaphragm 3 1 2}                "not every constrained node could be tied"}
    {{mp 1 2}                              "WARNING - TclCommand_addMP() not yet implemented"}
    {{element}                             "WARNING need to specify an element type"}
    {{element truss 1 1 2 1.0 77}          "WARNING: Invalid material not found element Truss 1"}
    {{element elasticBeamColumn 1 1 2 1 1 1 77} "WARNING element elasticBeamColumn 1: no coordinate transformation with tag 77 exists"}
    {{element genericClient 1 1 2}         "WARNING insufficient arguments"}
    {{element noSuchType 1 1 2}            "element type noSuchType is unknown"}
    {{setElementRayleighFactors 1 0.1 0 0} "WARNING insufficient arguments"}
    {{setElementRayleighFactors x 0.1 0 0 0} "WARNING: setElementRayleighFactors invalid eleTag: x"}
    {{setElementRayleighFactors 1 a 0 0 0} "WARNING : setElementRayleighFactors invalid alphaM: a"}
    {{setElementRayleighFactors 99 0.1 0 0 0} "WARNING setElementRayleighFactors 99: no element with tag 99 exists"}
    {{loadPackage}                         "Error: Could not find function:"}
    {{loadPackage noSuchLibrary}           "Error: Could not find function: noSuchLibrary"}
    {{PySimple1Gen a b c}                  "Must have either 5 or 6 arguments."}
    {{TzSimple1Gen a b c d e f g h}        "Must have either 5 or 6 arguments."}
    {{ShallowFoundationGen 1 2 3}          "Must have 4 arguments."}
    {{ShallowFoundationGen x 2 f 3}        "WARNING invalid FoundationID: x"}
    {{ShallowFoundationGen 1 y f 3}        "WARNING invalid ConnectingNode: y"}
    {{ShallowFoundationGen 1 2 f z}        "WARNING invalid FoundationMatType: z"}
}

set before [snapshot]
set tags [getNodeTags]
foreach case $cases {
    lassign $case command expected
    set logBefore [string length [logText]]
    if {![catch $command result]} {
        error "check failed: '$command' succeeded, expected an error"
    }
    set written [string range [logText] $logBefore end]
    check {[string first $expected $written] >= 0} "'$command' wrote '$expected' (wrote: $written)"
    checkEqual [getNodeTags] $tags "'$command' left the nodes as they were"
    checkEqual [snapshot] $before "'$command' left the model as it was"
}
