# After crude simulations, par(<tag>) holds every pulse's value of the last trial, as the model's
# parameters do (bit for bit); a value written by the script stands
# until a trial moves the parameter again.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

proc parMatchesModel {what} {
    global par
    set same 0
    foreach tag [getParamTags] {
        if {[info exists par($tag)] && $par($tag) == [getParamValue $tag]} { incr same }
    }
    checkEqual $same [llength [getParamTags]] "$what: par equals every parameter"
}

buildWhiteNoiseSdof 30 30 0.01
set run {randomvibrationsimulation s.out -nonstationary -firstpassage 1 -starttime 0.1 -endtime 0.3 \
    -interval 0.1 -fragility 1 1 1 -maxsim 5 -intervalsim 5 -twoside -seed 3}
eval $run
parMatchesModel "seed 3"
set first [array get par]
checkEqual [array size par] 30 "one element per pulse"

eval [string map {"-seed 3" "-seed 4"} $run]
parMatchesModel "seed 4"
check {[array get par] ne $first} "another seed leaves other values"

set par(7) 99.0
checkEqual [expr {$par(7)}] 99.0 "the script's value stands"
proc readInProc {} { upvar #0 par p; return $p(7) }
checkEqual [readInProc] 99.0 "the script's value stands through an alias"
eval $run
parMatchesModel "seed 3 again"
checkEqual [array get par] $first "the same seed, the same values"
wipeReliability
checkEqual [array get par] $first "the values stay when the reliability model goes"
