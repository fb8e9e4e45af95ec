# One spring, k = E A / L = 200 (0.5) / 2 = 50, so u = P factor / 50.
#   Linear x2, P = 10, LoadControl 0.5, 3 steps: lambda 1.5, factor 3, u = 30/50 = 0.6.
#   loadConst -time 0.0 freezes it; a Constant pattern with P = 5 adds on top: u = 35/50 = 0.7.
#   A constant-step path 0, 1, 2 at dt 1 gives factor 1.5 at lambda 1.5 (u = 0.03) and 0 from
#   lambda 2 on (the time of its last value); listed times (0,1,3)/(0,2,6) give 4 at 2, 6 at 3.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc spring {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 200.0
    element truss 1 1 2 0.5 1
}

spring
timeSeries Linear 1 -factor 2.0
pattern Plain 1 1 { load 2 10.0 }
integrator LoadControl 0.5
analysis Static
check {[analyze 3] == 0} "three steps"
checkClose [nodeDisp 2 1] 0.6 1e-12 "u = P factor / k"
checkNumbers [getLoadFactor 1] 3.0 "factor"
loadConst -time 0.0
pattern Plain 2 {Constant} { load 2 5.0 }
check {[analyze 1] == 0} "step after loadConst"
checkClose [nodeDisp 2 1] 0.7 1e-12 "frozen pattern plus the new one"
checkClose [getLoadFactor 1] 3.0 1e-6 "frozen factor"

spring
timeSeries Path 3 -dt 1.0 -values {0 1 2}
pattern Plain 3 3 { load 2 1.0 }
integrator LoadControl 0.5
analysis Static
check {[analyze 3] == 0} "three steps on the path"
checkClose [nodeDisp 2 1] 0.03 1e-12 "path at lambda 1.5"
check {[analyze 1] == 0} "fourth step"
checkClose [nodeDisp 2 1] 0.0 1e-14 "path is 0 at the time of its last value"

spring
timeSeries Path 4 -time {0 1 3} -values {0 2 6}
pattern Plain 4 4 { load 2 50.0 }
integrator LoadControl 1.0
analysis Static
check {[analyze 2] == 0} "two steps"
checkClose [nodeDisp 2 1] 4.0 1e-12 "listed times at 2"
check {[analyze 1] == 0} "third step"
checkClose [nodeDisp 2 1] 6.0 1e-12 "listed times at their last time"
check {[analyze 1] == 0} "fourth step"
checkClose [nodeDisp 2 1] 0.0 1e-14 "listed times after their last time"
