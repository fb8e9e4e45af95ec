source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Model time and load factors, and a failed step: a free node without stiffness makes the
# tangent singular, analyze returns -3 and the Domain goes back to its committed time.
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 1.0
fix 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
integrator LoadControl 0.5
analysis Static
checkEqual [analyze 1] -3 "singular tangent"
checkNumbers [getTime] 0.0 "time reverted after the failed step"

# With node 2 fixed the model has no equations and every step succeeds.
fix 2 1
checkEqual [analyze 3] 0 "three load steps"
checkNumbers [getTime] 1.5 "pseudo-time after three steps of 0.5"
checkNumbers [getLoadFactor 1] 1.5 "linear series factor"
catch {getLoadFactor 99} msg
checkError {getLoadFactor 99} "missing pattern"
checkError {getLoadFactor} "no pattern tag"

# loadConst freezes the factor; -time sets both times.
loadConst -time 0.0
checkNumbers [getTime] 0.0 "loadConst -time 0.0"
checkEqual [analyze 2] 0 "steps with constant loads"
checkNumbers [getLoadFactor 1] 1.5 "factor stays at its frozen value"
setTime 4.25
checkNumbers [getTime] 4.25 "setTime"
checkError {setTime abc} "setTime with a word"
reset
checkNumbers [getTime] 0.0 "reset returns the time to 0"

# The integrator between two analyze commands replaces the running scheme.
integrator LoadControl 0.25
checkEqual [analyze 2] 0 "steps of 0.25"
checkNumbers [getTime] 0.5 "time after the new increment"
