# Mutation sweep. Every example and every fast script test of the repository is run once as it
# stands (the baseline) and then as one-token mutants: one word of the script replaced by a
# number of another size or sign, a huge value, NaN, an infinity, an empty word, a word of no
# meaning, another keyword the same command takes in that place, or removed. Each run is its own
# process in its own directory, bounded by a budget of CPU seconds (which a busy machine does not
# use up any faster: a run waiting for a core uses none) and, for a run that waits without
# computing, a wall-clock backstop ten times as long; a run passes when it ends within both (with
# any exit status: a mutant may well fail its own checks) with no sanitizer report and not killed
# by a signal. A run that exceeds its budget is a failure unless the mutation asked for more work
# (a number replaced by a larger one, which may be a step or loop count, or a number of the
# script's own loops); those are listed for tracing. The script and log of every failing run are
# kept in the work directory.
# Words of Tcl's own commands are changed only where they are numbers (a loop bound, a count):
# a renamed loop variable would make an endless loop of the script, not of the program.
# With invalid operations trapped (TREMVALE_TRAP_INVALID=1) the infinite words become +-1e300, and a
# run that a NaN of the script's own Tcl arithmetic ends is listed, not counted as a crash
# (tests/sweep/trappedRuns.tcl).
#
#   tremvale mutationSweep.tcl ?-mutants n? ?-jobs n? ?-cpu s? ?-wall s? ?-part k -parts p?
#                              ?-scripts n? ?-seed s? ?-match glob?
#
#   -mutants n   mutants of each script (default 20)
#   -jobs n      runs at a time (default 1)
#   -cpu s       CPU seconds a run may use (default 20)
#   -wall s      seconds a run may take, computing or waiting (default ten times -cpu)
#   -part k -parts p
#                only every p-th script from the k-th of a seeded shuffle of the list (default: all)
#   -scripts n   n scripts swept (of the part, in the order of the shuffle); default all
#   -seed s      the seed of the shuffle and of the mutants (default 1)
#   -match glob  only scripts whose path relative to the repository matches
#
# The runs read a copy of examples/ and tests/scripts/ made in the work directory, so that a mutant
# cannot change the source tree. A script is swept when its baseline ends within half the CPU
# budget with no report and no signal, whatever its exit status (a client without its server
# fails, but its mutants still run its commands up to there); the others are listed as not swept,
# and with -scripts the next script of the part takes the place of each, so that the count swept
# does not depend on the machine. CI runs a few scripts of each part with a few mutants
# (tests/cmake/sweep.cmake, label badinput, so the sanitizer build runs them). By hand, on the
# sanitizer build, at most 6 jobs on a shared machine:
#
#   cd build/asan && mkdir -p mutation-work && cd mutation-work &&
#   ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
#     ../tremvale ../../../tests/sweep/mutationSweep.tcl -mutants 20 -jobs 6 -cpu 20
#
# The mutants of a seed are the same on every machine for the same repository (the generator is
# the program's own, the lists are sorted); they change when the scripts change, which is why the
# script of a failing mutant is kept.

proc option {name default} {
    global argv
    set at [lsearch -exact $argv $name]
    if {$at < 0} {
        return $default
    }
    return [lindex $argv [expr {$at + 1}]]
}
set mutantsPerScript [option -mutants 20]
set jobs [option -jobs 1]
set cpuSeconds [option -cpu 20]
set wallSeconds [option -wall 0]
set part [option -part 0]
set parts [option -parts 1]
set scriptLimit [option -scripts 0]
set seed [option -seed 1]
set match [option -match *]
foreach {name value} [list -mutants $mutantsPerScript -jobs $jobs -cpu $cpuSeconds -wall $wallSeconds \
                          -part $part -parts $parts -scripts $scriptLimit -seed $seed] {
    if {![string is integer -strict $value] || $value < 0} {
        puts stderr "mutationSweep: $name takes a whole number, not '$value'"
        exit 2
    }
}
if {$cpuSeconds < 2} {
    puts stderr "mutationSweep: -cpu takes at least 2 s (a baseline has half of it)"
    exit 2
}
if {$wallSeconds == 0} {
    set wallSeconds [expr {10 * $cpuSeconds}]
}
set sweepDir [file dirname [file normalize [info script]]]
set repoDir [file dirname [file dirname $sweepDir]]
set program [info nameofexecutable]
set workDir [pwd]
if {[auto_execok timeout] eq ""} {
    puts stderr "mutationSweep: the timeout program is needed"
    exit 2
}
source [file join $repoDir tests scripts lib bounded_run.tcl]

# The runs use a copy of the examples and script tests (with their libraries and data) in the
# work directory, laid out as in the repository: a mutant that deletes or writes the files its
# words name reaches the copy, never the source tree.
set treeDir [file join $workDir sweep_tree]
file delete -force $treeDir
file mkdir [file join $treeDir tests]
file copy [file join $repoDir examples] [file join $treeDir examples]
file copy [file join $repoDir tests scripts] [file join $treeDir tests scripts]
if {[file exists [file join $repoDir .gitignore]]} {
    file copy [file join $repoDir .gitignore] [file join $treeDir .gitignore]
}

# The words a script is run with, where it needs some (the example that saves and then resumes
# runs its saving half; the resumed half needs the store that one writes).
array set scriptArguments {examples/restart.tcl save}
set env(TREMVALE_TEST_LIB) [file join $treeDir tests scripts lib]

# The environment of the script tests (tests/Tests.cmake), kept where the caller set it.
foreach {name value} [list TREMVALE $program \
                          TREMVALE_BINARY_DIR [file dirname $program] TREMVALE_RECORD_HOST 127.0.0.1:1 \
                          TREMVALE_NET_TIMEOUT 2 OPENBLAS_NUM_THREADS 1 TREMVALE_RENDER offscreen \
                          LSAN_OPTIONS suppressions=[file join $repoDir tests lsan_mesa.supp]] {
    if {![info exists env($name)]} {
        set env($name) $value
    }
}

# ---------------------------------------------------------------------------------------------
# Random numbers: rngSeed, rng and pick.
source [file join $sweepDir random.tcl]
# A seed of its own for each script, from its name: adding a script leaves the others' mutants.
proc nameSeed {name} {
    set h 0
    foreach c [split $name ""] {
        set h [expr {($h * 31 + [scan $c %c]) % 2147483629}]
    }
    return $h
}

# ---------------------------------------------------------------------------------------------
# The scripts: examples and script tests (not their libraries and data).
proc tclFiles {dir} {
    set found [glob -nocomplain -types f -directory $dir *.tcl]
    foreach sub [glob -nocomplain -types d -directory $dir *] {
        if {[file tail $sub] ni {lib data}} {
            lappend found {*}[tclFiles $sub]
        }
    }
    return $found
}
set scripts {}
foreach path [lsort [concat [tclFiles [file join $repoDir examples]] [tclFiles [file join $repoDir tests scripts]]]] {
    set rel [string range $path [expr {[string length $repoDir] + 1}] end]
    if {[string match $match $rel]} {
        lappend scripts $rel
    }
}
# this part's share of a seeded shuffle
rngSeed $seed
set shuffled $scripts
for {set i [expr {[llength $shuffled] - 1}]} {$i > 0} {incr i -1} {
    set j [rng [expr {$i + 1}]]
    set t [lindex $shuffled $i]
    lset shuffled $i [lindex $shuffled $j]
    lset shuffled $j $t
}
set candidates {}
for {set i $part} {$i < [llength $shuffled]} {incr i $parts} {
    lappend candidates [lindex $shuffled $i]
}
set wanted [expr {$scriptLimit > 0 ? min($scriptLimit, [llength $candidates]) : [llength $candidates]}]

# ---------------------------------------------------------------------------------------------
# Tokens: the words of the script's commands that a mutation may replace, with where they are
# (first and last character), the command they belong to and their place in it. A word is a run
# of characters without white space, braces, brackets, quotes, semicolons, dollars or backslashes
# that stands alone between such delimiters; words of comment lines are left alone.
proc readText {path} {
    set f [open $path r]
    set text [read $f]
    close $f
    return $text
}

proc tokensOf {text} {
    set tokens {}
    set delimiters [list " " "\t" "\n" "\r" "\{" "\}" "\[" "\]" ";" ""]
    foreach range [regexp -all -indices -inline {[^\s{}\[\]\";$\\]+} $text] {
        lassign $range a b
        set before [expr {$a > 0 ? [string index $text [expr {$a - 1}]] : ""}]
        set after [string index $text [expr {$b + 1}]]
        if {$before ni $delimiters || $after ni $delimiters} {
            continue
        }
        # the line up to the word: a comment, or the start of the word's command
        set lineStart [expr {[string last "\n" $text $a] + 1}]
        set prefix [string range $text $lineStart [expr {$a - 1}]]
        if {[regexp {(^|;)\s*#} $prefix]} {
            continue
        }
        set commandStart [expr {max([string last "\[" $prefix], [string last "\{" $prefix], [string last ";" $prefix]) + 1}]
        set head [string range $prefix $commandStart end]
        set words [regexp -all -inline {\S+} $head]
        set word [string range $text $a $b]
        if {[llength $words] == 0} {
            set command $word
            set index 0
        } else {
            set command [lindex $words 0]
            set index [llength $words]
        }
        lappend tokens [list $a $b $word $command $index]
    }
    return $tokens
}

# Words of Tcl's own commands (loop variables, subcommands) and of expressions are left alone
# unless they are numbers: a loop variable renamed makes an endless loop of the script itself,
# which says nothing about the program.
set plain [interp create]
set tclCommands [$plain eval {info commands}]
interp delete $plain
proc mutable {token} {
    global tclCommands
    lassign $token a b word command index
    if {[string is double -strict $word]} {
        return 1
    }
    return [expr {$command ni $tclCommands && [string index $command 0] ne "\$"}]
}

# The words each command takes at each place, and its option words, from every script: the
# "same table" a keyword is replaced from.
array set placeWords {}
array set optionWords {}
foreach rel $scripts {
    foreach token [tokensOf [readText [file join $repoDir $rel]]] {
        lassign $token a b word command index
        if {$index == 0 || [string is double -strict $word]} {
            continue
        }
        if {[string index $word 0] eq "-"} {
            lappend optionWords($command) $word
        } else {
            lappend placeWords($command,$index) $word
        }
    }
}
# a replacement never names a path (a file elsewhere than the run's own directory)
foreach key [array names placeWords] {
    set placeWords($key) [lsearch -all -inline -not -regexp [lsort -unique $placeWords($key)] {[/\\~]|\.\.}]
}
foreach key [array names optionWords] {
    set optionWords($key) [lsort -unique $optionWords($key)]
}

set numberWords {0 -1 1 2 3 -0.5 0.5 1e6 100000000 2147483647 -2147483648 2147483648 -2147483649 4294967296
    1e308 -1e308 1e-320 1e999 -1e999 NaN nan inf -inf}
source [file join $sweepDir trappedRuns.tcl]
set numberWords [finiteWords $numberWords]
set nonsenseWords {x - -- abc 1e 1.0.0 +}

# One mutant: the text with one word replaced (or removed), and what was done.
proc mutate {text tokens} {
    global numberWords nonsenseWords placeWords optionWords
    set numeric {}
    set wordsOnly {}
    foreach token $tokens {
        if {[string is double -strict [lindex $token 2]]} {
            lappend numeric $token
        } elseif {[lindex $token 4] > 0} {
            lappend wordsOnly $token
        }
    }
    set r [rng 10]
    if {$r < 6 && [llength $numeric]} {
        set token [pick $numeric]
    } elseif {$r < 9 && [llength $wordsOnly]} {
        set token [pick $wordsOnly]
    } else {
        set token [pick $tokens]
    }
    lassign $token a b word command index
    set kind [rng 10]
    if {[string is double -strict $word]} {
        if {$kind < 7} {
            set new [pick $numberWords]
        } elseif {$kind == 7} {
            set new [expr {[string index $word 0] eq "-" ? [string range $word 1 end] : "-$word"}]
        } elseif {$kind == 8} {
            set new "{}"
        } else {
            set new ""
        }
    } else {
        set table {}
        if {[string index $word 0] eq "-" && [info exists optionWords($command)]} {
            set table $optionWords($command)
        } elseif {[info exists placeWords($command,$index)]} {
            set table $placeWords($command,$index)
        }
        set table [lsearch -all -inline -not -exact $table $word]
        if {$kind < 5 && [llength $table]} {
            set new [pick $table]
        } elseif {$kind < 7} {
            set new [pick $numberWords]
        } elseif {$kind < 8} {
            set new [pick $nonsenseWords]
        } elseif {$kind < 9} {
            set new "{}"
        } else {
            set new ""
        }
    }
    set line [expr {[regexp -all "\n" [string range $text 0 $a]] + 1}]
    set mutant [string replace $text $a $b $new]
    return [list $mutant $line $word $new $command]
}

# A mutation that may ask for more work, to be traced when its run is still going at the timeout:
# a number replaced by a larger one (a step or loop count grown), or any number of Tcl's own
# commands and expressions (a loop's bound or step changed, which can make the script's own loop
# endless).
proc asksForMore {old new command} {
    global tclCommands
    if {![string is double -strict $old]} {
        return 0
    }
    if {$command in $tclCommands || [string index $command 0] eq "\$"} {
        return 1
    }
    if {[string is double -strict $new] && ![string match -nocase *nan* $new]} {
        return [expr {abs(double($new)) > abs(double($old))}]
    }
    return 0
}

# ---------------------------------------------------------------------------------------------
# Runs, several at a time. Each run: its own directory, the script as given (the mutant starts by
# naming the original as the script, so that scripts finding their data next to themselves still
# do), standard input closed, its CPU budget and the wall-clock backstop.
set queue {}
set running 0
set finished 0
array set runs {}
set markers {"runtime error:" "AddressSanitizer" "LeakSanitizer" "UndefinedBehaviorSanitizer" "SUMMARY:"}

proc queueRun {id rel text cpu onDone} {
    global queue
    lappend queue [list $id $rel $text $cpu $onDone]
}

proc startRuns {} {
    global queue running jobs program wallSeconds workDir treeDir runs
    while {$running < max(1, $jobs) && [llength $queue]} {
        set queue [lassign $queue next]
        lassign $next id rel text cpu onDone
        set dir [file join $workDir sweep_$id]
        file delete -force $dir
        file mkdir $dir
        set script [file join $dir mutant.tcl]
        set f [open $script w]
        puts $f [list info script [file join $treeDir $rel]]
        puts -nonewline $f $text
        close $f
        set arguments [expr {[info exists ::scriptArguments($rel)] ? $::scriptArguments($rel) : {}}]
        set command [list sh -c {cd "$0" && exec "$@"} $dir \
                         {*}[boundedCommand $cpu $wallSeconds $program $script {*}$arguments]]
        set chan [open "|$command < /dev/null 2>@1" r]
        fconfigure $chan -blocking 0 -translation binary
        set runs($chan) [list $id $dir $onDone]
        set runs($chan,out) ""
        fileevent $chan readable [list runOutput $chan]
        incr running
    }
}

# The run's end for its onDone: exit status, signal ("" for none), over (cpu or wall: the budget or
# the backstop ran out, else ""), the sanitizer markers in its output and the CPU seconds of the
# run's processes together (-1 where they cannot be read).
set childrenCpu [childrenCpuSeconds]
proc runOutput {chan} {
    global runs running finished markers childrenCpu
    append runs($chan,out) [read $chan]
    if {![eof $chan]} {
        return
    }
    fconfigure $chan -blocking 1
    set code NONE
    if {[catch {close $chan} message options]} {
        set code [dict get $options -errorcode]
    }
    # the close waited for the run: what the children used since the last close is its share
    set now [childrenCpuSeconds]
    set cpu [expr {$now >= 0 && $childrenCpu >= 0 ? $now - $childrenCpu : -1}]
    set childrenCpu $now
    lassign $runs($chan) id dir onDone
    set output $runs($chan,out)
    unset runs($chan) runs($chan,out)
    set reports {}
    foreach marker $markers {
        if {[string first $marker $output] >= 0} {
            lappend reports $marker
        }
    }
    set over ""
    set signal ""
    set status [boundedStatus $code]
    switch -- [set outcome [boundedOutcome $code]] {
        "" {}
        cpu - wall { set over $outcome }
        default { set signal [lindex $outcome 1] }
    }
    if {$over eq "" && $signal eq "" && $status > 128} {
        set signal "signal [expr {$status - 128}]"
    }
    # with invalid operations trapped, a NaN that the script's own Tcl expression formed (a
    # mutated number in its arithmetic) ends the run in Tcl's library: the script's, not the program's
    if {$signal eq "SIGFPE" && [trappedInTcl $output]} {
        set signal ""
        lappend ::tclTraps $id
    }
    # the program's banner: the run reached the program (a run that did not is the sweep's fault)
    if {[string first "Tremvale --" $output] < 0 && $over eq "" && $signal eq ""} {
        set signal "the program did not start"
    }
    set log [open [file join $dir run.log] w]
    puts -nonewline $log $output
    close $log
    incr running -1
    incr finished
    {*}$onDone $id $dir $status $signal $over $reports $cpu
    startRuns
}

# ---------------------------------------------------------------------------------------------
set notSwept {}
set tclTraps {}
set failingBaselines {}
set swept {}
set mutantsRun 0
set sanitizerReports {}
set crashes {}
set timeouts {}
set largerTimeouts {}

# The baseline of the next candidate, with half the CPU budget: a script that needs more, in one
# of its processes or in all of them together, is not swept, since its mutants would come close to
# the budget (or, for a script that runs others, to the backstop) doing what the script does.
set nextCandidate 0
proc queueBaseline {} {
    global candidates nextCandidate repoDir cpuSeconds
    if {$nextCandidate >= [llength $candidates]} {
        return
    }
    set rel [lindex $candidates $nextCandidate]
    incr nextCandidate
    set id "[string map {/ _} [file rootname $rel]]_base"
    queueRun $id $rel [readText [file join $repoDir $rel]] [expr {$cpuSeconds / 2}] [list baselineDone $rel]
}

proc baselineDone {rel id dir status signal over reports cpu} {
    global notSwept cpuSeconds mutantsPerScript repoDir swept
    # a clean run that fails (a client without its server, say) is swept all the same: its
    # mutants run the commands up to where it fails
    set why ""
    if {$over eq "cpu"} {
        set why "needs more than [expr {$cpuSeconds / 2}] s of CPU time"
    } elseif {$over eq "wall"} {
        set why "still waiting after $::wallSeconds s"
    } elseif {$signal ne "" || [llength $reports]} {
        set why [string trim "$signal [join $reports {, }]"]
    } elseif {$cpu > $cpuSeconds / 2} {
        set why "its processes need [format %.1f $cpu] s of CPU time together"
    }
    set tokens {}
    if {$why eq ""} {
        set text [readText [file join $repoDir $rel]]
        foreach token [tokensOf $text] {
            if {[mutable $token]} {
                lappend tokens $token
            }
        }
        if {[llength $tokens] == 0} {
            set why "no word to change"
        }
    }
    if {$why ne ""} {
        # another script of the part in its place
        lappend notSwept "$rel ($why)"
        queueBaseline
        return
    }
    lappend swept $rel
    if {$status != 0} {
        lappend ::failingBaselines "$rel (exit $status)"
    }
    file delete -force $dir
    rngSeed [nameSeed "$rel $::seed"]
    for {set k 1} {$k <= $mutantsPerScript} {incr k} {
        lassign [mutate $text $tokens] mutant line old new command
        queueRun "[string map {/ _} [file rootname $rel]]_$k" $rel $mutant $cpuSeconds \
            [list mutantDone $rel $line $old $new $command]
    }
}

proc mutantDone {rel line old new command id dir status signal over reports cpu} {
    global mutantsRun sanitizerReports crashes timeouts largerTimeouts cpuSeconds wallSeconds
    incr mutantsRun
    set what "$rel line $line: '$old' -> '$new' (rerun: [file join $dir mutant.tcl], log [file join $dir run.log])"
    if {$over ne ""} {
        append what [expr {$over eq "cpu" ? ": $cpuSeconds s of CPU time used up" : ": still waiting after $wallSeconds s"}]
    }
    set failed ""
    if {[llength $reports]} {
        lappend sanitizerReports "$what: [join $reports {, }]"
        set failed "sanitizer report"
    } elseif {$signal ne ""} {
        lappend crashes "$what: $signal"
        set failed "crash"
    } elseif {$over ne "" && [asksForMore $old $new $command]} {
        lappend largerTimeouts $what
        set failed "timeout after more work was asked for"
    } elseif {$over ne ""} {
        lappend timeouts $what
        set failed "timeout"
    }
    if {$failed ne ""} {
        puts "FAILED ($failed) $what"
    } elseif {![info exists ::env(SWEEP_KEEP)]} {
        file delete -force $dir
    }
}

for {set k 0} {$k < $wanted} {incr k} {
    queueBaseline
}
startRuns
while {$running > 0} {
    vwait finished
}

if {![info exists env(SWEEP_KEEP)]} {
    file delete -force $treeDir
}
puts "mutation sweep: [llength $swept] scripts swept of $wanted wanted, $mutantsRun mutants run\
    ($mutantsPerScript a script, $cpuSeconds s of CPU time each, at most $wallSeconds s); [llength $sanitizerReports]\
    sanitizer reports, [llength $crashes] crashes, [llength $timeouts] timeouts, [llength $largerTimeouts]\
    timeouts after a number was made larger"
foreach {title list} [list "sanitizer reports" $sanitizerReports crashes $crashes timeouts $timeouts \
                          "timeouts after a number was made larger (trace each to a step or loop count)" $largerTimeouts \
                          "not swept" $notSwept "swept, though their clean runs fail here" $failingBaselines \
                          "ended by a NaN their own Tcl arithmetic formed (invalid operations trapped)" $tclTraps] {
    if {[llength $list]} {
        puts "$title:"
        foreach item $list {
            puts "  $item"
        }
    }
}
if {[llength $sanitizerReports] || [llength $crashes] || [llength $timeouts]} {
    exit 1
}
