# Stateful bad-input sweep. Each seed gives one script: a small valid frame, then a run of calls of
# the program's own commands with plausible-but-wrong words, each inside catch and each followed by
# one analysis step, then wipe and a rebuild that must reproduce the first step of the clean frame
# bit for bit. Every script runs in its own process, so a sanitizer report, a crash or a hang is
# charged to the seed that caused it; the generated script is kept for each seed that fails. A
# hang is a script that uses up its budget of CPU seconds, however long the machine's load makes
# that take.
#
#   tremvale badInputSweep.tcl firstSeed seedCount ?callsPerScript?
#   tremvale badInputSweep.tcl -words part parts
#
# The second form writes the scripts of each command instead: each number word of each of its
# templates replaced in turn by each of a few extreme values, at most 250 calls a script; the part
# runs every parts-th of these scripts from the part-th.
#
# The commands come from the interpreter itself (every command the program registers, less Tcl's
# own), so a newly registered command joins the sweep without an edit here. The plausible words come
# from the command lines of the script tests and examples of the repository, from the frame, and
# from a table of wrong words. Generation uses its own linear congruential generator and sorted
# lists only, so a seed gives the same script on every machine and Tcl version for the same
# repository; a seed's script changes when the harvested scripts change, so the script of a seed
# that fails is kept beside its log in the test's work directory. With invalid operations trapped
# (TREMVALE_TRAP_INVALID=1) the infinite words become +-1e300 (tests/sweep/trappedRuns.tcl), so the
# same seed gives another script there.

set wordMode [expr {[lindex $argv 0] eq "-words"}]
if {$wordMode} {
    set argv [lrange $argv 1 end]
    incr argc -1
}
if {$argc < 2} {
    puts stderr "usage: badInputSweep.tcl firstSeed seedCount ?callsPerScript?\n   or: badInputSweep.tcl -words part parts"
    exit 2
}
set firstSeed [lindex $argv 0]
set seedCount [lindex $argv 1]
set callsPerScript [expr {$argc > 2 ? [lindex $argv 2] : 40}]
set sweepDir [file dirname [file normalize [info script]]]
set repoDir [file dirname [file dirname $sweepDir]]
set program [info nameofexecutable]

# ---------------------------------------------------------------------------------------------
# The registered commands: all global commands once a model exists, less those of a plain Tcl
# interpreter and less this script's own procedures.
model basic -ndm 2 -ndf 3
reliability
set plain [interp create]
set tclOwn [$plain eval {info commands}]
interp delete $plain
set registered {}
foreach name [lsort [info commands]] {
    if {$name ni $tclOwn && $name ni [info procs]} {
        lappend registered $name
    }
}
wipeReliability
wipe

# Commands that end the process, read other files, load code or wipe the model mid-run: the sweep
# never calls them, and the generated script turns them (and Tcl's file and process commands) into
# errors while the wrong words run, in case a script-valued word reaches one.
set excluded {exit quit source loadPackage wipe}
set neutralised {exit quit source exec cd open socket load loadPackage file glob pwd}
set commands {}
foreach name $registered {
    if {$name ni $excluded} {
        lappend commands $name
    }
}

# ---------------------------------------------------------------------------------------------
# Words. Wrong ones: empty, not-a-number, infinities, out-of-range integers, strings in number
# slots, option words without their values, very long words.
set wrongWords [list {} NaN nan -nan inf -inf Inf Infinity 1e309 -1e309 1e-320 -1e-320 \
    2147483647 -2147483648 2147483648 -2147483649 9999999999 -9999999999 4294967295 \
    -1 0 -0 1 2 -2 3 0.5 1.5 -0.5 1e-300 1e300 0x7fffffff 0777 1e3 \
    abc x - -- -1e0 true none \
    -node -ele -dof -file -mass -time -dT -tag -mat -section -iNode -jNode -value -factor -fact \
    -iter -tol -ndm -ndf -dir -orient -doRayleigh -integration -load -type -size -start -end \
    [string repeat 9 400] [string repeat -9 200] [string repeat x 4000] "1 2" "1e" "1.0.0" "+" "."]
source [file join $sweepDir trappedRuns.tcl]
set wrongWords [finiteWords $wrongWords]
# Integer words that point at objects of the frame.
set frameTags {1 2 3 4 1 2 3}

# Words that would count work (steps, iterations) are held to a few units: a huge one there asks
# for a legitimately endless run, not a fault. Each entry: command, first word, word index.
set workWords {
    {analyze * 1 3}
    {test * 2 40}
    {test * 3 40}
    {testNorms * 1 3}
    {algorithmRecorder * 1 3}
    {findDesignPoint * 3 20}
    {findDesignPoint * 5 20}
    {rootFinding * 3 20}
    {rootFinding * 5 20}
    {runSystemAnalysis * 5 2000}
    {runSystemAnalysis * 7 2000}
    {runImportanceSamplingAnalysis * 3 200} {runImportanceSamplingAnalysis * 5 200}
    {runImportanceSamplingAnalysis * 7 200} {runImportanceSamplingAnalysis * 9 200}
    {runImportanceSamplingAnalysis * 11 200}
    {runOrthogonalPlaneSamplingAnalysis * 2 200} {runOrthogonalPlaneSamplingAnalysis * 4 200}
    {runOrthogonalPlaneSamplingAnalysis * 6 200} {runOrthogonalPlaneSamplingAnalysis * 8 200}
    {runOrthogonalPlaneSamplingAnalysis * 10 200} {runOrthogonalPlaneSamplingAnalysis * 12 200}
    {runMonteCarloResponseAnalysis * 2 200} {runMonteCarloResponseAnalysis * 4 200}
    {runMonteCarloResponseAnalysis * 6 200} {runMonteCarloResponseAnalysis * 8 200}
    {runOutCrossingAnalysis * 3 20} {runOutCrossingAnalysis * 4 20}
}

# ---------------------------------------------------------------------------------------------
# Templates: the command lines of the repository's scripts. Variables and bracketed commands become
# numbers; a braced word that itself holds commands is searched too (the bodies of checkError,
# catch, pattern and proc).
array set templates {}

proc addTemplate {words} {
    global templates commands
    set name [lindex $words 0]
    if {$name ni $commands} {
        return
    }
    if {![info exists templates($name)]} {
        set templates($name) {}
    }
    if {[llength $templates($name)] < 300 && $words ni $templates($name)} {
        lappend templates($name) $words
    }
}

proc harvestScript {text depth} {
    if {$depth > 4} {
        return
    }
    set command ""
    foreach line [split $text "\n"] {
        append command $line "\n"
        if {![info complete $command]} {
            continue
        }
        set body [string trim $command]
        set command ""
        if {$body eq "" || [string index $body 0] eq "#"} {
            continue
        }
        # numbers in place of substitutions; a bracketed command is a template itself
        regsub -all {\$\{[^\}]*\}} $body 1 body
        regsub -all {\$[A-Za-z_:][A-Za-z0-9_:]*(\([^)]*\))?} $body 1 body
        for {set k 0} {$k < 8 && [regexp {\[[^][]*\]} $body]} {incr k} {
            foreach inner [regexp -all -inline {\[[^][]*\]} $body] {
                harvestScript [string range $inner 1 end-1] [expr {$depth + 1}]
            }
            regsub -all {\[[^][]*\]} $body 1 body
        }
        foreach piece [split $body ";"] {
            set piece [string trim $piece]
            if {[catch {llength $piece}] || [llength $piece] == 0} {
                continue
            }
            addTemplate $piece
            foreach word [lrange $piece 1 end] {
                if {[string first "\{$word\}" $piece] >= 0 && [string first " " $word] > 0} {
                    harvestScript $word [expr {$depth + 1}]
                }
            }
        }
    }
}

proc tclFiles {dir} {
    set found [glob -nocomplain -types f -directory $dir *.tcl]
    foreach sub [glob -nocomplain -types d -directory $dir *] {
        lappend found {*}[tclFiles $sub]
    }
    return $found
}

foreach path [lsort [concat [tclFiles [file join $repoDir tests scripts]] [tclFiles [file join $repoDir examples]]]] {
    set f [open $path r]
    harvestScript [read $f] 0
    close $f
}

# ---------------------------------------------------------------------------------------------
# The frames. Each is a script that builds a model and its analysis; every sweep script uses one.
set frames(static2d) {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 0.0 3.0
    node 3 4.0 3.0
    node 4 4.0 0.0
    fix 1 1 1 1
    fix 4 1 1 1
    mass 2 1.0 1.0 0.0
    mass 3 1.0 1.0 0.0
    uniaxialMaterial Elastic 1 200000.0
    uniaxialMaterial Steel01 2 250.0 200000.0 0.01
    section Elastic 1 200000.0 0.01 0.0001
    section Fiber 2 { patch rect 2 4 2 -0.1 -0.05 0.1 0.05 }
    geomTransf Linear 1
    geomTransf PDelta 2
    element elasticBeamColumn 1 1 2 0.01 200000.0 0.0001 1
    element forceBeamColumn 2 2 3 3 2 2
    element elasticBeamColumn 3 3 4 0.01 200000.0 0.0001 2
    element truss 4 1 3 0.001 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10.0 0.0 0.0 }
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1.0e-8 10
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
}
set steps(static2d) {analyze 1}

set frames(transient2d) {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 0.0 3.0
    node 3 4.0 3.0
    node 4 4.0 0.0
    node 5 4.0 0.0
    fix 1 1 1 1
    fix 4 0 1 1
    fix 5 1 1 1
    mass 2 1.0 1.0 0.0
    mass 3 1.0 1.0 0.0
    uniaxialMaterial Elastic 1 200000.0
    uniaxialMaterial Steel01 2 250.0 200000.0 0.01
    section Elastic 1 200000.0 0.01 0.0001
    section Fiber 2 { patch rect 2 4 2 -0.1 -0.05 0.1 0.05 }
    geomTransf Linear 1
    geomTransf Corotational 2
    element elasticBeamColumn 1 1 2 0.01 200000.0 0.0001 1
    element dispBeamColumn 2 2 3 3 2 2
    element elasticBeamColumn 3 3 4 0.01 200000.0 0.0001 2
    element zeroLength 4 5 4 -mat 1 -dir 1
    timeSeries Sine 1 0.0 10.0 0.5
    pattern Plain 1 1 { load 2 10.0 0.0 0.0 }
    rayleigh 0.01 0.0 0.0 0.001
    constraints Plain
    numberer Plain
    system UmfPack
    test NormUnbalance 1.0e-6 10
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
}
set steps(transient2d) {analyze 1 0.01}

set frames(static3d) {
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0
    node 2 0.0 0.0 3.0
    node 3 4.0 0.0 3.0
    node 4 4.0 0.0 0.0
    fix 1 1 1 1 1 1 1
    fix 4 1 1 1 1 1 1
    mass 2 1.0 1.0 1.0 0.0 0.0 0.0
    mass 3 1.0 1.0 1.0 0.0 0.0 0.0
    uniaxialMaterial Elastic 1 200000.0
    section Elastic 1 200000.0 0.01 0.0001 0.0001 80000.0 0.0002
    geomTransf Linear 1 1.0 0.0 0.0
    geomTransf PDelta 2 0.0 0.0 1.0
    element elasticBeamColumn 1 1 2 0.01 200000.0 80000.0 0.0002 0.0001 0.0001 1
    element forceBeamColumn 2 2 3 3 1 2
    element elasticBeamColumn 3 3 4 0.01 200000.0 80000.0 0.0002 0.0001 0.0001 1
    element truss 4 1 3 0.001 1
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 10.0 0.0 0.0 0.0 0.0 0.0 }
    constraints Penalty 1.0e12 1.0e12
    numberer RCM
    system ProfileSPD
    test EnergyIncr 1.0e-12 10
    algorithm ModifiedNewton
    integrator LoadControl 0.1
    analysis Static
}
set steps(static3d) {analyze 1}
set frameKinds {static2d transient2d static3d}

# The frame's own lines are templates too, with their real tags.
foreach kind $frameKinds {
    harvestScript $frames($kind) 0
}
foreach line {
    {eigen 2} {eigen -fullGenLapack 3} {nodeDisp 3 1} {nodeEigenvector 2 1 1} {eleResponse 2 force}
    {eleResponse 2 section 1 force} {sectionForce 2 1 1} {sectionDeformation 2 1 2} {setParameter -val 1.0 -ele 1 E}
    {remove element 4} {remove node 4} {remove sp 1 1} {remove loadPattern 1} {equalDOF 2 3 1 2}
    {rigidLink beam 2 3} {rigidDiaphragm 3 2 3} {region 1 -ele 1 2 -rayleigh 0.0 0.0 0.0 0.001}
    {recorder Node -file sweep_node.out -time -node 3 -dof 1 2 disp} {recorder Element -file sweep_ele.out -ele 1 force}
    {recorder EnvelopeNode -file sweep_env.out -node 2 -dof 1 disp} {recorder Drift -file sweep_drift.out -iNode 1 -jNode 2 -dof 1 -perpDirn 2}
    {print -node 2} {print -ele 1} {printModel} {reactions} {nodeReaction 1 1} {loadConst -time 0.0} {setTime 1.0}
    {parameter 1 element 1 E} {updateParameter 1 2.0} {getParamValue 1} {sp 2 1 0.001} {load 3 0.0 -1.0 0.0}
    {eleLoad -ele 1 -type -beamUniform 1.0} {imposedMotion 1 1 1} {groundMotion 2 Plain -accel 1}
    {pattern UniformExcitation 3 1 -accel 1} {timeSeries Path 5 -dt 0.01 -values {0.0 1.0 0.0}}
    {integrator DisplacementControl 3 1 0.001} {integrator ArcLength 1.0 1.0} {integrator MinUnbalDispNorm 0.1}
    {algorithm KrylovNewton -maxDim 3} {algorithm Broyden 8} {algorithm BFGS 4} {algorithm NewtonLineSearch 0.8}
    {test NormDispIncr 1e-8 10 0} {system SparseSYM} {system FullGeneral} {system BandSPD} {numberer AMD}
    {uniaxialMaterial Hysteretic 5 10.0 0.01 -10.0 -0.01} {uniaxialMaterial Concrete01 6 -30.0 -0.002 -20.0 -0.004}
    {nDMaterial ElasticIsotropic 1 200000.0 0.3} {block2D 2 2 1 1 quad "1 1 2 3 4"}
    {fix 3 0 1 0} {fixX 0.0 1 1 1} {mass 2 1.0 1.0 0.0} {node 5 1.0 1.0} {element truss 5 2 4 0.001 1}
    {rayleigh 0.1 0.0 0.0 0.0} {setElementRayleighDampingFactors 1 0.0 0.0 0.0 0.0} {wipeAnalysis}
    {reset} {initialize} {domainChange} {record} {testNorms} {testIter} {numIter} {getEleTags -node 2}
} {
    addTemplate $line
}

if {[info exists env(SWEEP_STATS)]} {
    foreach name $commands {
        set count [expr {[info exists templates($name)] ? [llength $templates($name)] : 0}]
        puts "$name $count"
    }
}

# ---------------------------------------------------------------------------------------------
# Random numbers: rngSeed, rng and pick.
source [file join $sweepDir random.tcl]

# Words that could name a file outside the work directory become a plain local file name.
proc localWord {word} {
    regsub -all {[^\s\{\}\[\]\"]*[/\\~][^\s\{\}\[\]\"]*} $word sweep_out.txt word
    return $word
}

proc wrongWord {} {
    global wrongWords frameTags
    if {[rng 4] == 0} {
        return [pick $frameTags]
    }
    return [pick $wrongWords]
}

# One call: a template of the command with some words changed, dropped, added or cut short.
proc sweepCall {name} {
    global templates
    set words [list $name]
    if {[info exists templates($name)]} {
        set words [pick $templates($name)]
    }
    return [mutateCall $words 0]
}

# A body of commands (the patches of a fiber section, the loads of a pattern): one of its commands
# is changed as a call of its own, so the wrong words reach the commands that only run inside one.
proc mutateBody {body depth} {
    global commands
    set lines {}
    foreach piece [split $body "\n;"] {
        set piece [string trim $piece]
        if {$piece eq ""} {
            continue
        }
        if {![info complete $piece] || [catch {llength $piece}]} {
            return $body
        }
        lappend lines $piece
    }
    if {[llength $lines] == 0} {
        return $body
    }
    set k [rng [llength $lines]]
    set line [lindex $lines $k]
    if {[lindex $line 0] in $commands} {
        lset lines $k [mutateCall $line [expr {$depth + 1}]]
    }
    return [join $lines "\n"]
}

proc mutateCall {words depth} {
    global commands
    set name [lindex $words 0]
    # integer words point at the frame's objects now and then; a body is changed inside half the time
    set out [list $name]
    foreach word [lrange $words 1 end] {
        if {[string is integer -strict $word] && [rng 3] == 0} {
            set word [pick {1 2 3 4}]
        } elseif {$depth < 2 && [string first " " [string trim $word]] > 0 && ![catch {lindex $word 0} first] &&
                  $first in $commands && [rng 2] == 0} {
            set word [mutateBody $word $depth]
        }
        lappend out $word
    }
    set words $out
    set n [llength $words]
    switch [rng 6] {
        0 - 1 {
            # replace one or two words
            if {$n > 1} {
                foreach k [lrange {1 2} 0 [rng 2]] {
                    lset words [expr {1 + [rng [expr {$n - 1}]]}] [wrongWord]
                }
            } else {
                lappend words [wrongWord]
            }
        }
        2 {
            # cut short: missing values and options
            if {$n > 1} {
                set words [lrange $words 0 [expr {[rng [expr {$n - 1}]]}]]
            }
        }
        3 {
            # a word inserted
            set words [linsert $words [expr {1 + [rng $n]}] [wrongWord]]
        }
        4 {
            # a word dropped from the middle
            if {$n > 2} {
                set words [lreplace $words [set k [expr {1 + [rng [expr {$n - 1}]]}]] $k]
            }
        }
        5 {
            # words added after the end
            for {set k [rng 3]} {$k >= 0} {incr k -1} {
                lappend words [wrongWord]
            }
        }
    }
    set clean {}
    foreach word $words {
        lappend clean [localWord $word]
    }
    return [limitWork $clean]
}

proc limitWork {words} {
    global workWords
    foreach entry $workWords {
        lassign $entry name first index limit
        if {[lindex $words 0] ne $name || ($first ne "*" && [lindex $words 1] ne $first)} {
            continue
        }
        set word [lindex $words $index]
        # Tcl_GetInt takes any number of magnitude below 2^32 and keeps its low 32 bits
        if {[string is entier -strict $word] && abs($word) < 2**32 &&
            ((($word + 2**31) % 2**32) - 2**31) > $limit} {
            lset words $index $limit
        }
    }
    return $words
}

# ---------------------------------------------------------------------------------------------
# The script of one seed.
# The start of every script: the frame, the helpers, the clean step; then the neutralised commands.
proc scriptHead {title kind} {
    global frames steps neutralised
    set text "# bad-input sweep, $title, frame $kind\n"
    append text [list set sweepFrame $frames($kind)] "\n"
    append text [list set sweepStep $steps($kind)] "\n"
    append text [list set sweepNeutralised $neutralised] "\n"
    append text {
namespace eval ::sweepHidden {}
proc sweepHide {} {
    foreach name $::sweepNeutralised {
        if {[llength [info commands ::$name]]} {
            rename ::$name ::sweepHidden::$name
            proc ::$name args "error {sweep: $name is not available here}"
        }
    }
}
proc sweepRestore {} {
    foreach name $::sweepNeutralised {
        if {[llength [info commands ::sweepHidden::$name]]} {
            rename ::$name {}
            rename ::sweepHidden::$name ::$name
        }
    }
}
proc sweepFail {message} {
    sweepRestore
    puts stderr "SWEEP FAILED: $message"
    exit 1
}
proc call {index words} {
    puts "call $index: [string range $words 0 200]"
    flush stdout
    catch {uplevel #0 $words}
    catch {uplevel #0 $::sweepStep}
}
# the clean frame and its first step; the reliability commands join the run
eval $sweepFrame
reliability
if {[set code [eval $sweepStep]] != 0} { sweepFail "the clean frame's step returned $code" }
set reference [list [nodeDisp 2] [nodeDisp 3]]
sweepHide
}
    return $text
}

# The end of every script: the model must wipe and build again to the same first step.
proc scriptTail {} {
    return {
sweepRestore
if {[catch {wipe} message]} { sweepFail "wipe: $message" }
if {[catch {eval $sweepFrame} message]} { sweepFail "rebuild after wipe: $message" }
if {[set code [eval $sweepStep]] != 0} { sweepFail "the rebuilt frame's step returned $code" }
set again [list [nodeDisp 2] [nodeDisp 3]]
if {$again ne $reference} { sweepFail "rebuilt frame moved to $again, the clean one to $reference" }
wipe
puts "SWEEP SCRIPT ENDED"
}
}

proc sweepScript {seed} {
    global frameKinds commands callsPerScript templates
    rngSeed $seed
    set kind [lindex $frameKinds [expr {$seed % [llength $frameKinds]}]]
    set text [scriptHead "seed $seed" $kind]
    # the calls: half walk the commands in turn (every command is reached across the sweep), half
    # are drawn at random, weighted to the commands with many templates
    set templated [lsort [array names templates]]
    for {set i 0} {$i < $callsPerScript} {incr i} {
        if {[rng 2] == 0} {
            set name [lindex $commands [expr {($seed * $callsPerScript + $i) % [llength $commands]}]]
        } elseif {[rng 3] == 0} {
            set name [pick $commands]
        } else {
            set name [pick $templated]
        }
        append text [list call [expr {$i + 1}] [sweepCall $name]] "\n"
    }
    append text [scriptTail]
    return $text
}

# The word-by-word calls of one command: every template of the command cut short before each of
# its words and without each of its words, and every number word in turn replaced by each of a few
# extreme values, so no single wrong or missing word is left to chance. The calls go into scripts
# of at most wordCallsPerScript each, in order, each with the frame built anew and checked at its
# end: what a call leaves behind (a recorder, a pattern) is stepped by every later call of its
# script, so a script's work grows with the square of its calls, and a bounded count of calls
# bounds it.
set extremeWords [finiteWords [list 1e300 -1e300 1e-320 2147483647 -2147483648 NaN {} 0 -1 inf]]
set wordCallsPerScript 250
proc wordCalls {name} {
    global templates extremeWords
    set calls {}
    foreach template $templates($name) {
        for {set k 1} {$k < [llength $template]} {incr k} {
            # the line cut short before word k, and the line without word k: missing values and options
            set variants [list [lrange $template 0 [expr {$k - 1}]] [lreplace $template $k $k]]
            if {[string is double -strict [lindex $template $k]]} {
                foreach value $extremeWords {
                    lappend variants [lreplace $template $k $k $value]
                }
            }
            foreach variant $variants {
                set words {}
                foreach word $variant {
                    lappend words [localWord $word]
                }
                lappend calls [limitWork $words]
            }
        }
    }
    return $calls
}

# The script of the part-th run of wordCallsPerScript calls of the command.
proc wordScript {name calls part} {
    global frameKinds wordCallsPerScript
    set kind [lindex $frameKinds [expr {[string length $name] % [llength $frameKinds]}]]
    set first [expr {$part * $wordCallsPerScript}]
    set last [expr {min($first + $wordCallsPerScript, [llength $calls])}]
    set text [scriptHead "every number word of $name, calls [expr {$first + 1}] to $last of [llength $calls]" $kind]
    set index $first
    foreach words [lrange $calls $first [expr {$last - 1}]] {
        append text [list call [incr index] $words] "\n"
    }
    append text [scriptTail]
    return $text
}

# ---------------------------------------------------------------------------------------------
# Run the scripts. A script passes when its program exits 0 after the last line, with no sanitizer
# report on its output, within its budget of CPU seconds. The budget bounds the work of a script,
# not its time, so a busy machine does not make a slow script fail; a script that waits without
# computing is ended by a wall-clock backstop five times the budget. The network waits of the
# commands that serve or connect end after TREMVALE_NET_TIMEOUT (a second, in CI).
set cpuSeconds 120
source [file join $repoDir tests scripts lib bounded_run.tcl]
set failures {}
set reached {}
set scriptCount 0
proc runScript {label text} {
    global program failures reached env cpuSeconds scriptCount
    incr scriptCount
    set script [file join [pwd] "sweep_$label.tcl"]
    set log [file join [pwd] "sweep_$label.log"]
    set f [open $script w]
    puts -nonewline $f $text
    close $f
    set errorCode NONE
    catch {exec {*}[boundedCommand $cpuSeconds [expr {5 * $cpuSeconds}] $program $script] < /dev/null >& $log} \
        result options
    if {[dict exists $options -errorcode]} {
        set errorCode [dict get $options -errorcode]
    }
    set outcome [boundedOutcome $errorCode]
    set status [boundedStatus $errorCode]
    set f [open $log r]
    set output [read $f]
    close $f
    set reasons {}
    switch -- $outcome {
        cpu { lappend reasons "still running after $cpuSeconds s of CPU time" }
        wall { lappend reasons "killed after [expr {5 * $cpuSeconds}] s of waiting" }
        "" { if {$status != 0} { lappend reasons "exit status $status" } }
        default { lappend reasons $outcome }
    }
    foreach marker {"runtime error:" "AddressSanitizer" "LeakSanitizer" "UndefinedBehaviorSanitizer" "SUMMARY:"} {
        if {[string first $marker $output] >= 0} {
            lappend reasons "'$marker' in the output"
        }
    }
    if {[string first "SWEEP SCRIPT ENDED" $output] < 0} {
        lappend reasons "the script did not reach its end"
    }
    if {[llength $reasons]} {
        lappend failures $label
        puts "$label FAILED ([join $reasons {, }]): rerun with $program $script"
        set lines [split [string trimright $output] "\n"]
        puts [join [lrange $lines end-40 end] "\n"]
    } elseif {![info exists env(SWEEP_KEEP)]} {
        file delete $log
        file delete $script
    }
    foreach line [split $output "\n"] {
        if {[regexp {^call \d+: (\S+)} $line -> name]} {
            dict incr reached $name
        }
    }
}

if {$wordMode} {
    # the scripts of this part: every parts-th of the scripts of all templated commands in sorted
    # order, so that the parts share the calls about evenly however many a command has
    set index 0
    foreach name [lsort [array names templates]] {
        set calls [wordCalls $name]
        set scripts [expr {max(1, ([llength $calls] + $wordCallsPerScript - 1) / $wordCallsPerScript)}]
        for {set k 0} {$k < $scripts} {incr k} {
            if {$index % $seedCount == $firstSeed} {
                runScript "words_${name}_[expr {$k + 1}]" [wordScript $name $calls $k]
            }
            incr index
        }
    }
    set what "every word of the commands, part $firstSeed of $seedCount"
} else {
    for {set seed $firstSeed} {$seed < $firstSeed + $seedCount} {incr seed} {
        runScript "seed_$seed" [sweepScript $seed]
    }
    set what "seeds $firstSeed to [expr {$firstSeed + $seedCount - 1}]"
}
set callCount 0
foreach count [dict values $reached] {
    incr callCount $count
}
puts "bad-input sweep: $what, $scriptCount scripts, $callCount calls, [dict size $reached] of\
    [llength $commands] commands called, [llength $failures] failed"
if {[llength $failures]} {
    puts "failed: $failures"
    exit 1
}
