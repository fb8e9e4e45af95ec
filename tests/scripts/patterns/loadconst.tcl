# loadConst freezes every pattern at its last factor; a later pattern then adds on top, its series
# starting again from the reset time.
#   Linear x2 under LoadControl 0.5: after 3 steps lambda = 1.5, factor 3.
#   loadConst -time 0.0, then a Linear x1 pattern: after 2 more steps t = 1.0, its factor 1.0,
#   the first still 3.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
node 1 0.0
timeSeries Linear 1 -factor 2.0
pattern Plain 1 1 { sp 1 1 1.0 }
constraints Penalty 1.0e12 1.0e12
integrator LoadControl 0.5
analysis Static
analyze 3
checkClose [getLoadFactor 1] 3.0 1e-6 "factor after three steps"
checkEqual [getLoadFactor 1] "3.000000" "printed factor"
checkClose [nodeDisp 1 1] 3.0 1e-9 "imposed displacement follows the factor"

loadConst -time 0.0
checkClose [getTime] 0.0 1e-12 "time reset"
node 2 0.0
pattern Plain 2 {Linear} { sp 2 1 1.0 }
analyze 2
checkClose [getTime] 1.0 1e-12 "time after two more steps"
checkClose [getLoadFactor 1] 3.0 1e-6 "frozen pattern"
checkClose [getLoadFactor 2] 1.0 1e-6 "new pattern follows its series"
checkClose [nodeDisp 1 1] 3.0 1e-9 "frozen displacement"
checkClose [nodeDisp 2 1] 1.0 1e-9 "new displacement"
