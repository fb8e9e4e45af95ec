# The reliability commands go with their set whatever names the script has given them: after
# wipeReliability a renamed one is no command at all, while a procedure of the script's own that
# took one of their names stays. correlateGroup and correlationStructure run correlate by name, so
# a wrapper of the script's runs inside them; a wipeReliability in it is refused, and the command
# makes every coefficient through the wrapper.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc buildModel {} {
    model basic -ndm 1 -ndf 1
    reliability
    foreach tag {1 2 3} { randomVariable $tag normal -mean 10.0 -stdv 1.0 }
}

# Renamed, moved into a namespace, and replaced by the script's own procedure.
buildModel
namespace eval ::kept {}
rename getMean gm
rename getStdv ::kept::sd
rename correlate builtinCorrelate
proc correlate {args} { return "the script's own" }
checkNumbers [gm 1] 10.0 "the renamed command works while its set lives"
wipeReliability
foreach name {gm ::kept::sd builtinCorrelate getMean randomVariable runFORMAnalysis} {
    checkEqual [info commands $name] "" "$name went with the set"
    set message [checkError [list $name 1] "$name cannot be called"]
    check {[string match "invalid command name*" $message]} "$name is no command: $message"
}
checkEqual [correlate 1 2 0.5] "the script's own" "the script's procedure stays"
rename correlate {}

# A new set has its commands under their own names.
buildModel
checkNumbers [getMean 2] 10.0 "the new set's getMean"
checkNumbers [getStdv 3] 1.0 "the new set's getStdv"
wipeReliability

# A wrapper of correlate that wipes the set while the command that calls it runs.
proc wrapCorrelate {} {
    rename correlate builtinCorrelate
    proc ::correlate {args} {
        lappend ::wrapped $args
        lappend ::refusals [catch wipeReliability message] $message
        lappend ::made [catch {builtinCorrelate {*}$args}]
    }
}
foreach {command pairs} {
    {correlateGroup 1 3 0.5} 3
    {correlationStructure homogeneous1 1 3 2.0} 3
} {
    buildModel
    wrapCorrelate
    set wrapped {}
    set refusals {}
    set made {}
    set running [lindex $command 0]
    eval $command
    checkEqual [llength $wrapped] $pairs "$running: one correlate per pair"
    checkEqual $made [lrepeat $pairs 0] "$running: each coefficient made"
    foreach {rc message} $refusals {
        checkEqual $rc 1 "$running: wipeReliability refused"
        check {[string match "WARNING wipeReliability - refused while $running runs: *" $message]} \
            "$running: the refusal names it: $message"
    }
    checkNumbers [getMean 3] 10.0 "$running: the set is whole"
    wipeReliability
    checkEqual [info commands builtinCorrelate] "" "$running: the renamed correlate went with the set"
    rename correlate {}
}
