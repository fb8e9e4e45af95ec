# The reliability process commands refuse bad words with their message and add nothing;
# wipeReliability removes the commands and a new reliability brings them back empty.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

checkError {filter 1 standard 1.0 0.05} "no process commands before reliability"
reliability
checkError {reliability} "a second reliability fails until wipeReliability"

# filter: word counts, unreadable numbers, impossible period, damping or white-noise value
checkError {filter 1 standard 0.5} "four words"
checkError {filter 1 standard 1.0 0.05 7} "six words"
checkError {filter x standard 1.0 0.05} "unreadable tag"
checkError {filter 1 standard one 0.05} "unreadable period"
checkError {filter 1 Koo 1.0 damp} "unreadable damping"
checkError {filter 1 standard 0.0 0.05} "zero period"
checkError {filter 1 standardVelocity -1.0 0.05} "negative period"
checkError {filter 1 standardAcceleration 1.0 1.0} "critical damping"
checkError {filter 1 standard 1.0 -0.1} "negative damping"
checkError {filter 1 whitenoise 0} "zero white-noise value"
checkError {filter 1 whitenoise} "missing white-noise value"
checkError {filter 1 NewStandardLinearOscillatorAcceleration 1.0 0.05 0} "zero pulse duration"
checkError {filter 1 butterworth 1.0 0.05} "unknown filter"
checkError {filter} "no words"
# none of the refusals added filter 1
filter 1 standard 1.0 0.05
checkError {filter 1 Koo 1.0 0.05} "duplicate filter tag"
filter 2 NewStandardLinearOscillatorAcceleration 1.0 0.05 0.02
filter 3 whitenoise 0.01

# modulatingFunction: counts, missing filter, missing or unreadable values
checkError {modulatingFunction 1 gamma 1 1.0 2.0} "gamma with six words"
checkError {modulatingFunction 1 constant 9 1.0} "missing filter"
checkError {modulatingFunction 1 constant 1} "missing amplitude"
checkError {modulatingFunction 1 trapezoidal 1 0 2 8} "missing t4"
checkError {modulatingFunction 1 trapezoidal 1 0 2 8 10} "missing amplitude"
checkError {modulatingFunction 1 Koo 1 5} "missing t2"
checkError {modulatingFunction 1 gamma 1 a 2.0 0.5} "unreadable a"
checkError {modulatingFunction 1 sine 1 1.0} "unknown modulating function"
checkError {modulatingFunction 1} "no type"
modulatingFunction 1 gamma 1 1.0 2.0 0.5
checkError {modulatingFunction 1 constant 1 1.0} "duplicate modulating function tag"
modulatingFunction 2 trapezoidal 1 0 2 8 10 3
modulatingFunction 3 Koo 1 5 10

# spectrum: odd, empty or non-increasing points, missing words, unknown type
checkError {spectrum 1 points 1 2 3} "odd number of point words"
checkError {spectrum 1 points} "no points"
checkError {spectrum 1 points 3 1 1 2} "decreasing frequencies"
checkError {spectrum 1 points 1 1 1 2} "repeated frequency"
checkError {spectrum 1 points 1 x} "unreadable amplitude"
checkError {spectrum 1 narrowband 1 2} "missing amplitude"
checkError {spectrum 1 jonswap 0.1 5 0.0081 1.0} "missing gamma"
checkError {spectrum 1 kanai 1 2} "unknown spectrum"
checkError {spectrum} "no tag"
spectrum 1 points 1 2 3 6
checkError {spectrum 1 narrowband 1 2 1} "duplicate spectrum tag"
spectrum 2 jonswap 0.1 5 0.0081 1.0 3.3

# randomNumberGenerator
checkError {randomNumberGenerator Mersenne} "unknown generator"
checkError {randomNumberGenerator} "no type"
randomNumberGenerator CStdLib
randomNumberGenerator CStdLib
# a refused type leaves no generator: a sampling analysis then says it needs one
functionEvaluator Tcl
checkError {randomNumberGenerator Mersenne} "unknown generator after a good one"
set why [checkError {runImportanceSamplingAnalysis is.out} "sampling without a generator"]
check {[string match "*Need theRandomNumberGenerator*" $why]} "said: $why"
randomNumberGenerator CStdLib

# wipeReliability deletes the model and the commands; a new one starts empty.
wipeReliability
wipeReliability
checkError {filter 1 standard 1.0 0.05} "the commands go with wipeReliability"
reliability
filter 1 standard 1.0 0.05
modulatingFunction 1 constant 1 2.0
wipeReliability
puts "bad_process_commands: ok"
