# The optimization commands: design variables bound to script variables, positioners on
# model parameters, objective and constraint functions from script arrays; every clash,
# missing array and the optimizer that is not linked are Tcl errors, and nothing is added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0 0
node 2 10 0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 20.0 29000.0 1000.0 1
checkError {designVariable 1 -name x -startPt 2.5} "no optimization commands before optimization"
optimization
checkError {optimization} "a second optimization"

designVariable 1 -name x -startPt 2.5
checkEqual $x 2.5 "the script variable holds the start value"
designVariable 2 -name y -lowerBound 0 -startPt 1
checkEqual $y 1 "start value of y"
set L(1) 0.0; set L(2) 1.0; set L(3) 2.0
set U(1) 5.0; set U(2) 6.0
set A(1,1) 1.0; set A(1,2) 2.0; set A(2,1) 3.0; set A(2,2) 4.0
set short(1) 1.0
set c 3
foreach {body what} {
    {designVariable 3 -name x -startPt 1}                      "name of an existing variable"
    {designVariable 3 -name c -startPt 1}                      "name of a script variable"
    {designVariable 1 -name z -startPt 1}                      "tag already used"
    {designVariable 3}                                         "two words"
    {designVariable q -name z}                                 "unreadable tag"
    {designVariable 3 -name z -startPt one}                    "unreadable start value"
    {designVariable 3 -name z -lowerBound}                     "option without its value"
    {designVariable 3 -name abcdefghijklmnopqrstu -startPt 1}  "name over 19 characters"
    {designVariablePositioner 1 -dv 1 -element 1 E}            "third word not -dvNum"
    {designVariablePositioner 1 -dvNum 9 -element 1 E}         "design variable that does not exist"
    {designVariablePositioner 1 -dvNum 1 -element}             "under six words"
    {designVariablePositioner 1 -dvNum 1 -element one E}       "unreadable element tag"
    {designVariablePositioner 1 -dvNum 1 -parameter 7}         "missing structural parameter"
    {designVariablePositioner 1 -dvNum 1 -material 1 E}        "unknown kind"
    {objectiveFunction 1 -name F -tclFile f.tcl}               "objective with five words"
    {objectiveFunction 1 -name x -tclFile f.tcl -state 0}      "objective named like a variable"
    {objectiveFunction 1 -name F -gradientName L -tclFile f.tcl} "gradient named like an array"
    {objectiveFunction 1 -name F -tclFile f.tcl -state zero}   "unreadable state"
    {objectiveFunction 1 -name F -tclFile f.tcl -linearAdd short} "short linear term"
    {constraintFunction 1 -name g -tclFile g.tcl}              "constraint without any array"
    {constraintFunction 1 -name g -tclFile g.tcl -lowerBound missing} "missing bound array"
    {constraintFunction 1 -name g -tclFile g.tcl -lowerBound L -upperBound U} "arrays of different length"
    {constraintFunction 1 -name g -tclFile g.tcl -linearAdd short} "linear array without 1,1"
    {constraintFunction 1 -name g -tclFile g.tcl -lowerBound}  "option without its value"
    {runSNOPTAnalysis -maxNumIter}                             "two words"
    {runSNOPTAnalysis -maxNumIter x}                           "unreadable iteration count"
    {runSNOPTAnalysis -maxNumIter 5}                           "SNOPT is not linked"
} {
    checkError $body $what
}
check {![info exists z]} "no refused design variable set its script variable"

designVariablePositioner 1 -dvNum 1 -element 1 E
parameter 7 element 1 A
designVariablePositioner 2 -dvNum 2 -parameter 7
checkError {designVariablePositioner 2 -dvNum 2 -element 1 I} "positioner tag already used"
# the ends of the arrays are found by reading past them: no "can't read" is left as the result
checkEqual [objectiveFunction 1 -name F -gradientName G -tclFile f.tcl -linearAdd U] "" "objectiveFunction's result"
checkEqual [constraintFunction 1 -name g -tclFile g.tcl -lowerBound L] "" "constraintFunction's result"
constraintFunction 2 -name h -tclFile h.tcl -linearAdd A -upperBound U
checkError {constraintFunction 2 -name k -tclFile k.tcl -lowerBound L} "constraint tag already used"
