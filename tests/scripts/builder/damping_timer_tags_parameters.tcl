source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) .. shell data run.tcl]
# rayleigh on elements and nodes, the timer, the error stream's precision, the tag lists,
# setParameter's element choices and the initial-state switch.
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    set ::code [catch {uplevel 1 $body} ::result]
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}

# rayleigh 0.1 0 0 0.002: the node takes alphaM (its mass m = 2), the element betaKc (its k = 100,
# a truss told to damp), so c = 0.1 m + 0.002 k = 0.4. A constant load P = 10 from rest, average acceleration, dt = 0.01:
#   u1 = (P + m (4u/dt^2 + 4v/dt + a) + c (2u/dt + v)) / (k + 2c/dt + 4m/dt^2)
#   v1 = 2 (u1 - u)/dt - v,  a1 = 4 (u1 - u)/dt^2 - 4v/dt - a
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0 -mass 2.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1 -doRayleigh 1
pattern Plain 1 Constant { load 2 10.0 }
rayleigh 0.1 0.0 0.0 0.002
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 10; algorithm Linear
integrator Newmark 0.5 0.25
analysis Transient
checkEqual [analyze 20 0.01] 0 "twenty damped steps"
set m 2.0; set k 100.0; set c [expr {0.1 * 2.0 + 0.002 * 100.0}]; set P 10.0; set dt 0.01
set u 0.0; set v 0.0; set a 0.0
for {set i 0} {$i < 20} {incr i} {
    set u1 [expr {($P + $m * (4.0 * $u / ($dt * $dt) + 4.0 * $v / $dt + $a) + $c * (2.0 * $u / $dt + $v)) /
                  ($k + 2.0 * $c / $dt + 4.0 * $m / ($dt * $dt))}]
    set v1 [expr {2.0 * ($u1 - $u) / $dt - $v}]
    set a [expr {4.0 * ($u1 - $u) / ($dt * $dt) - 4.0 * $v / $dt - $a}]
    set u $u1; set v $v1
}
# twenty steps of the same recurrence: a few roundings per step
checkClose [nodeDisp 2 1] $u 1e-12 "u(0.2) with c = 0.1 m + 0.002 k"
checkClose [nodeVel 2 1] $v 1e-11 "v(0.2) with c = 0.1 m + 0.002 k"
checkEqual [written {rayleigh 0.1 0 0}] "WARNING rayleigh alphaM? betaK? betaK0? betaKc? - not enough arguments to command\n" \
    "three factors"

# the timer: stop before any start says nothing; a second start restarts the same timer
writeFile timer.tcl "stop\nputs stderr STOPPED\nstart\nstart\nstop\n"
set r [runProgram timer.tcl]
checkEqual [dict get $r status] 0 "the timer run"
set err [dict get $r err]
check {[regexp {\nSTOPPED\nTimer::start \(hr:min:millisec\): [^\n]*\nTimer::start \(hr:min:millisec\): [^\n]*\nTimer::stop \(hr:min:millisec\): } $err]} \
    "nothing before STOPPED, two starts, one stop: $err"

# setPrecision: a bad word is named
checkEqual [written {setPrecision x}] "WARNING setPrecision precision? - error reading precision value supplied\n" "setPrecision x"
checkEqual $code 1 "setPrecision x fails"

# tag lists in the Domain's order, each tag followed by a blank
wipe
model basic -ndm 1 -ndf 1
foreach tag {5 1 2} { node $tag [expr {double($tag)}] }
checkEqual [getNodeTags] "1 2 5 " "nodes 1, 2 and 5"

# setParameter: the listed elements, every element, a range given backwards
wipe
model basic -ndm 1 -ndf 1
for {set i 1} {$i <= 6} {incr i} { node $i [expr {double($i)}] }
fix 1 1
uniaxialMaterial Elastic 1 100.0
for {set i 1} {$i <= 5} {incr i} { element truss $i $i [expr {$i + 1}] 1.0 1 }
# a unit load at node 6 stretches each bar 1 / E: the tip moves sum 1 / E_i
proc tip {} {
    wipeAnalysis
    catch {remove loadPattern 1}
    pattern Plain 1 Constant { load 6 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    analyze 1
    set u [nodeDisp 6 1]
    remove loadPattern 1
    return $u
}
checkEqual [setParameter -val 200.0 -ele 1 2 E] 2 "elements 1 and 2 take E"
checkClose [tip] [expr {2 / 200.0 + 3 / 100.0}] 1e-14 "E of bars 1 and 2 is 200"
checkEqual [setParameter -val 50.0 -eleRange 5 3 E] 3 "elements 3, 4 and 5"
checkClose [tip] [expr {2 / 200.0 + 3 / 50.0}] 1e-14 "E of bars 3 to 5 is 50"
checkEqual [setParameter -val 100.0 -ele E] 5 "every element"
checkClose [tip] [expr {5 / 100.0}] 1e-14 "every bar back at 100"
checkEqual [setParameter -value 400.0 -ele 1 E] 1 "-value contains -val"
# an option that chooses no element sets nothing and is refused, naming the words
set why [checkError {setParameter -val 3 -node 1 E} "no element chosen"]
check {[string first {so "1 E" reaches nothing; nothing is set} $why] >= 0} "the reason: $why"

# InitialStateAnalysis off takes the model back to its start; the words are case-sensitive
checkEqual [written {InitialStateAnalysis on}] "InitialStateAnalysis ON\n" "on"
pattern Plain 2 Constant { load 6 1.0 }
analysis Static
analyze 1
check {[nodeDisp 6 1] > 0.0} "the tip moved"
checkEqual [written {InitialStateAnalysis off}] "InitialStateAnalysis OFF\n" "off"
checkEqual [nodeDisp 6 1] "0.0 " "back at the start"
checkEqual [getTime] 0.0 "the time too"
written {InitialStateAnalysis On}
checkEqual $code 1 "On is not on"
