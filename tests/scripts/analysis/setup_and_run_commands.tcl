source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The analysis command's defaults and their warnings, and the commands that run an analysis and
# move the model's time: what each writes on the error stream and what it leaves in place.
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    catch {uplevel 1 $body}
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}
# One spring k = E A / L = 100 from a fixed node to a node of unit mass, a unit load on a linear series.
proc spring {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
}
set static {
    "WARNING analysis Static - no Algorithm yet specified, \n NewtonRaphson default will be used\n"
    "WARNING analysis Static - no ConstraintHandler yet specified, \n PlainHandler default will be used\n"
    "WARNING analysis Static - no Numberer specified, \n RCM default will be used\n"
    "WARNING analysis Static - no Integrator specified, \n StaticIntegrator default will be used\n"
    "WARNING analysis Static - no LinearSOE specified, \n ProfileSPDLinSOE default will be used\n"
}
set transientIntegrator "WARNING analysis Transient dt tFinal - no Integrator specified, \n Newmark(.5,.25) default will be used\n"

# algorithmRecorder before any algorithm: success, no recorder
spring
checkEqual [algorithmRecorder Plot alg.out Title 0 0 100 100 -res] "" "algorithmRecorder without an algorithm"
check {![file exists alg.out]} "no recorder file"

# analysis Static alone: the five pairs in their order, then load control of increment 1.0
spring
checkEqual [written {analysis Static}] [join $static ""] "the five default pairs"
checkEqual [analyze 2] 0 "the default static analysis steps"
checkEqual [getTime] 2.0 "two increments of 1.0"
checkClose [nodeDisp 2 1] 0.02 1e-15 "u = 2 P / k"

# analysis Transient after integrator Newmark: the pairs of the transient wording, no integrator pair
spring
integrator Newmark 0.5 0.25
set said [written {analysis Transient}]
checkEqual $said [join [list \
    "WARNING analysis Transient - no Algorithm yet specified, \n NewtonRaphson default will be used\n" \
    "WARNING analysis Transient dt tFinal - no ConstraintHandler\n yet specified, PlainHandler default will be used\n" \
    "WARNING analysis Transient dt tFinal - no Numberer specified, \n RCM default will be used\n" \
    "WARNING analysis Transient dt tFinal - no LinearSOE specified, \n ProfileSPDLinSOE default will be used\n"] ""] \
    "the transient defaults without an integrator pair"

# analysis Static, then analysis Transient: only the integrator pair, and the static analysis is gone
spring
written {analysis Static}
checkEqual [written {analysis Transient}] $transientIntegrator "only the integrator pair the second time"
set said [written {analyze 1}]
check {[string first "WARNING transient analysis: analysis numIncr? deltaT?" $said] >= 0} \
    "analyze runs the transient analysis, so the static one is gone: $said"
checkEqual [written {analysis Static}] "" "the pieces are kept: no warning at all"

# analyze with the adaptive words on a fixed-step analysis
set said [written {analysis Transient; analyze 100 0.01 0.001 0.02 10}]
check {[string first "WARNING analyze - no variable time step transient analysis object constructed" $said] >= 0} \
    "the adaptive words need a variable-step analysis: $said"

# an eigen system in place stays: eigen -fullGenLapack 2 after a band-ARPACK eigen runs ARPACK,
# which cannot give both modes of two equations
spring
node 3 2.0 -mass 1.0
element truss 2 2 3 1.0 1
set first [eigen 1]
checkClose [lindex $first 0] [expr {50.0 * (3.0 - sqrt(5.0))}] 1e-10 "the first eigenvalue of the chain"
set said [written {set r [catch {eigen -fullGenLapack 2}]}]
checkEqual $r 1 "the kept ARPACK system cannot give two modes of two"
check {[string first "the solver option -fullGenLapack has no effect" $said] >= 0} "the kept system is said: $said"

# loadConst -time t: the loads constant, the current and committed time t; without t only the loads
foreach {words time} {{loadConst -time 0.0} 0.0 {loadConst -time} 3.0 {loadConst} 3.0} {
    spring
    integrator LoadControl 1.0
    analysis Static
    analyze 3
    eval $words
    checkEqual [getTime] $time "$words: the time"
    checkEqual [getLoadFactor 1] 3.0 "$words: the factor is held"
    analyze 1
    checkEqual [getTime] [expr {$time + 1.0}] "$words: the next step starts from the committed time"
    checkEqual [getLoadFactor 1] 3.0 "$words: the factor stays held"
    checkClose [nodeDisp 2 1] 0.03 1e-15 "$words: the load stays 3 P"
}

# build twice; getLoadFactor of a missing pattern
spring
checkEqual [build] "" "the first build"
set said [written {set r [catch build]}]
checkEqual $r 1 "the second build fails"
checkEqual $said "WARNING Model has already been built - not built again \n" "the second build's warning"
set said [written {set r [catch {getLoadFactor 99}]}]
checkEqual $r 1 "a missing pattern fails"
checkEqual $said "ERROR load pattern with tag 99 not found in domain -- getLoadFactor\n" "the not-found message"
