# Refusals whose Tcl result, once empty or misleading, now says what was wrong: a script that
# catches the error can log the reason. Each case: the command, text its result must hold, and
# text it must not hold.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc reasons {cases} {
    foreach {command holds lacks} $cases {
        if {![catch {uplevel #0 $command} result]} {
            error "check failed: '$command' succeeded with '$result', expected a refusal"
        }
        check {[string first $holds $result] >= 0} "'$command' gives '$holds' (result: $result)"
        if {$lacks ne ""} {
            check {[string first $lacks $result] < 0} "'$command' does not give '$lacks' (result: $result)"
        }
    }
}

file delete n.out
# A frame of force-based members over wide-flange, reinforced-concrete and elastic sections.
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0; node 3 200 0
fix 1 1 1 1
uniaxialMaterial Elastic 1 29000.0
uniaxialMaterial Elastic 2 3000.0
section WFSection2d 1 1 10 1 5 1 8 2
section RCSection2d 2 2 2 1 20 10 2 3 3 1 10 2 4
geomTransf Linear 1
element forceBeamColumn 1 1 2 3 1 1
element forceBeamColumn 2 2 3 3 2 1
reasons {
    {uniaxialMaterial Steel01 7}              "WARNING insufficient arguments"                     ""
    {eleResponse 1 section 1 stiffness}       "the ForceBeamColumn2d 1 has no response \"section 1 stiffness\"" ""
    {eleResponse 2 section 1 stiffness}       "the ForceBeamColumn2d 2 has no response \"section 1 stiffness\"" ""
    {eleResponse 1 nonsense}                  "the ForceBeamColumn2d 1 has no response \"nonsense\"" ""
    {eleResponse 9 force}                     "WARNING eleResponse - no element with tag 9 in the domain" ""
    {eleForce 1 99}                           "WARNING eleForce 1 99 - the element has 6 force entries" ""
    {fix 3 1 1}                               "[0,1] conditions\nInput command: fix 3 1 1"         "conditionsInput"
    {test NormDispIncr 1e-10 20 0 2 junk}     "the word junk is one too many"                      "no numIter"
    {test NormDispIncr 1e-10 x}               "invalid numIter x"                                  ""
    {test NormDispIncr}                       "no numIter specified"                               ""
    {element elasticBeamColumn 5 1 2 10 29000 100 1 -mas 2} "unknown option -mas"                "invalid d"
    {element truss 5 1 2 1.0 7}               "no uniaxial material with tag 7" "\$"
    {recorder Node -file n.out -nod 2 -dof 1 disp} "unknown option -nod"                            "dataToStore"
    {recorder Node -file n.out -node 2 -dof 1 dispx} "dataToStore dispx not recognized"            ""
    {loadConst -time x}                       "WARNING reading value - loadConst -time value"      ""
    {section RCSection2d 9 2 2 1 20 10 2 3 3 1 2147483647 2 4} "WARNING invalid nfcore\nRCSection2d section: 9" ""
}
checkEqual [getEleTags] "1 2 " "the refused elements added nothing"
check {![file exists n.out]} "the refused recorders opened no file"
check {[catch {recorder Node -file n.out -node 2 -dof 1 disp}] == 0} "the recorder with its right words"

# The reliability pieces a piece needs, each missing in turn: "Need ... before ...".
reliability
randomVariable 1 normal -mean 1.0 -stdv 0.1
parameter 1 randomVariable 1
performanceFunction 1 {2.0 - $par(1)}
filter 1 standardDisplacement 0.5 0.05
reasons {
    {modulatingFunction 1 constant 1 abc}     "ERROR: invalid input: amplitude"                    ""
    {modulatingFunction 1 gamma 1 1 2}        "Incorrect number of arguments to gamma modulating function" ""
    {modulatingFunction 1 trapezoidal 9 0 1 2 3 1} "Could not find the filter with tag 9"          ""
    {hessianApproximation SQP_BFGS}           "Need theSQPSearchDirection before a SQP Hessian Approximation can be created" ""
}
functionEvaluator Tcl -command {}
stepSizeRule Fixed
reasons {
    {searchDirection GradientProjection}      "Need theRootFindingAlgorithm before a GradientProjectionSearchDirection can be created" ""
    {stepSizeRule Armijo}                     "Need theMeritFunctionCheck before a ArmijoStepSizeRule can be created" ""
}
# each result names its command
foreach command {{searchDirection GradientProjection} {stepSizeRule Armijo} {hessianApproximation SQP_BFGS}} {
    catch $command result
    check {[string match "[lindex $command 0]: *" $result]} "the result of '$command' names it: $result"
}
