# The keyword walk: for every type keyword of the model's families a small model that builds it
# is run three times, each in a process of its own -
#   whole    all the steps, never saved;
#   save     the first steps, `save` to a file store, then the remaining steps; then the rollback:
#            `restore` in the same process (the model's objects receive their records in place),
#            the analysis set up again and the remaining steps run again;
#   restore  a fresh process that restores the store and runs the remaining steps -
# and the rows printed after each step (the time or load factor, every node's displacements and
# what the case adds, all with 17 digits, so equal text is equal bits) must agree: the saving
# run, the rollback and the restored run with the unbroken one. Where the case's element can
# stand alone in a subdomain process (a static analysis), a fourth and fifth process run it
# there, served to an outer model through a genericClient, whose rows must equal the unbroken
# run's node rows.
#
# A case table (tests/scripts/lib/walk/<family>.tcl) is Tcl that calls
#   walkCase name covers ndm ndf model loads analysis ?option value ...?
#     covers    a list of {family keyword} pairs the model builds
#     model     a script that builds the model (after `model basic -ndm ndm -ndf ndf`): nodes,
#               `fix`, laws, elements
#     loads     a script that adds the series and patterns
#     analysis  a script that sets up the analysis (run again after a restore)
#     -steps {before after}  steps before and after the save (4 4)
#     -step script   one step; 0 when it converged; ::walkStep is the step's 0-based number
#     -row script    values appended to the node row
#     -remote tag    the element to serve from a subdomain (the first element); "" for none (a
#                    transient analysis has none: a subdomain serves static analyses only)
#     -still 1       the rows may all be equal (the model need not move)
#     -says pattern  (walkRefused) the refusing process's output matches this glob pattern, so that
#                    the refusal is the listed class's
#   walkRefused name covers reason save ndm ndf model loads analysis ?option value ...?
#     a keyword whose class cannot travel: `save` must fail with a Tcl error, before anything is
#     written (a save that could not be restored whole is refused); a run that travels fails the
#     walk, so that the keyword is moved to the cases. The case saves over a good model's save
#     under the same commit tag: the refused save must leave the store's files byte for byte, and
#     the good save must still restore and go on as it did.
#   walkUnbuilt name covers reason ndm ndf command
#     a keyword the parser refuses in this build (its routine is not part of the program): the
#     command must fail; one that builds fails the walk, so that it is given a case.
# A keyword may sit in several cases; the keyword tables check (unit test KeywordWalk) wants
# each keyword of the walked families in at least one.

set walkCases {}
array set walkCase {}

proc walkCase {name covers ndm ndf model loads analysis args} {
    walkAdd $name $covers $ndm $ndf $model $loads $analysis {} {} $args
}

proc walkRefused {name covers reason refused ndm ndf model loads analysis args} {
    if {$refused ne "save"} { error "walkRefused $name: a class that cannot travel is refused at save, not $refused" }
    walkAdd $name $covers $ndm $ndf $model $loads $analysis $reason $refused $args
}

proc walkUnbuilt {name covers reason ndm ndf command} {
    walkAdd $name $covers $ndm $ndf $command {} {} $reason unbuilt {}
}

# A cantilever plate of one ShellMITC4 (edge 1-2 held) whose free corners are pushed out of plane
# and back, with the shell's section or layers given by definition; a is the push's amplitude.
proc walkPlateCase {name covers definition a args} {
    walkCase $name $covers 3 6 "
        node 1 0.0 0.0 0.0; node 2 0.0 1.0 0.0; node 3 1.0 1.0 0.0; node 4 1.0 0.0 0.0
        fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
        $definition
        element ShellMITC4 1 1 4 3 2 1
    " {
        timeSeries Linear 1
        pattern Plain 1 1 { load 3 0.0 0.0 1.0 0.0 0.0 0.0; load 4 0.0 0.0 1.0 0.0 0.0 0.0 }
    } {
        constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 50 0
        algorithm Newton; integrator DisplacementControl 3 3 0.001; analysis Static
    } -step "integrator DisplacementControl 3 3 \[walkCycle $a\]; analyze 1" -row {eleResponse 1 forces} {*}$args
}

proc walkAdd {name covers ndm ndf model loads analysis reason refused options} {
    global walkCases walkCase
    if {[info exists walkCase($name)]} { error "walk case $name defined twice" }
    set c [dict create name $name covers $covers ndm $ndm ndf $ndf model $model loads $loads \
               analysis $analysis reason $reason refused $refused \
               steps {4 4} step {analyze 1} row {} remote first still 0 says *]
    foreach {option value} $options {
        set key [string range $option 1 end]
        if {![dict exists $c $key] || $key in {name covers ndm ndf model loads analysis reason refused}} {
            error "walk case $name: unknown option $option"
        }
        dict set c $key $value
    }
    # a subdomain serves static analyses only
    if {[string match "*Transient*" $analysis] && [dict get $c remote] eq "first"} { dict set c remote "" }
    set walkCase($name) $c
    lappend walkCases $name
}

# The increment of a displacement cycle of amplitude 2a at step k: positions a, 2a, a, 0, -a,
# -2a, -a, 0, then again.
proc walkCycle {a} {
    set signs {1 1 -1 -1 -1 -1 1 1}
    return [expr {[lindex $signs [expr {$::walkStep % 8}]] * $a}]
}

# The row of a step: the time (the load factor of a static analysis), every node's
# displacements, then the case's own values.
proc walkNodeRow {} {
    set v [list [getTime]]
    foreach n [lsort -integer [getNodeTags]] { lappend v {*}[nodeDisp $n] }
    return $v
}
# The node columns of rows (the time and the displacements, before the case's own values).
proc walkNodeColumns {rows} {
    set out {}
    foreach r $rows {
        set at [string first " | " $r]
        lappend out [expr {$at < 0 ? $r : [string range $r 0 [expr {$at - 1}]]}]
    }
    return $out
}
proc walkFormat {values} {
    set out {}
    foreach v $values {
        if {[string is double -strict $v]} { lappend out [format %.17g $v] } else { lappend out $v }
    }
    return [join $out " "]
}

# --- the processes of a case ------------------------------------------------------------------

# The model, with every `fix` noted in ::walkFixes (the subdomain split needs them).
proc walkBuild {c {withLoads 1}} {
    model basic -ndm [dict get $c ndm] -ndf [dict get $c ndf]
    set ::walkFixes {}
    rename fix walkBuilderFix
    proc fix {n args} {
        lappend ::walkFixes [list $n {*}$args]
        uplevel 1 [list walkBuilderFix $n {*}$args]
    }
    uplevel #0 [dict get $c model]
    if {$withLoads} { uplevel #0 [dict get $c loads] }
}

# Runs steps first .. last-1, printing "<prefix> <row>" for each; with nodesOnly the case's own
# values are left out.
proc walkSteps {c first last {nodesOnly 0} {prefix ROW}} {
    for {set ::walkStep $first} {$::walkStep < $last} {incr ::walkStep} {
        set ok [uplevel #0 [dict get $c step]]
        if {$ok != 0} { puts "FAILED step $::walkStep did not converge ($ok)"; exit 3 }
        set row [walkFormat [walkNodeRow]]
        if {!$nodesOnly && [dict get $c row] ne ""} { append row " | " [walkFormat [uplevel #0 [dict get $c row]]] }
        puts "$prefix $row"
    }
}

proc walkChild {table name mode store {port 0}} {
    global walkCase
    uplevel #0 [list source $table]
    set c $walkCase($name)
    lassign [dict get $c steps] before after
    set all [expr {$before + $after}]
    switch -- $mode {
        build {
            model basic -ndm [dict get $c ndm] -ndf [dict get $c ndf]
            if {[catch {uplevel #0 [dict get $c model]} message]} {
                puts "REFUSED build: [string trim $message]"
            } else {
                puts BUILT
            }
        }
        whole {
            walkBuild $c
            uplevel #0 [dict get $c analysis]
            walkSteps $c 0 $all
        }
        save {
            walkBuild $c
            uplevel #0 [dict get $c analysis]
            walkSteps $c 0 $before
            database File $store
            if {[catch {save 7} message]} {
                puts "REFUSED save: [string trim $message]"
                return
            }
            puts SAVED
            walkSteps $c $before $all
            # the rollback: the same process brought back to the save, the analysis set up again
            if {[catch {restore 7} message]} {
                puts "REFUSED rollback: [string trim $message]"
                return
            }
            uplevel #0 [dict get $c analysis]
            walkSteps $c $before $all 0 BACK
        }
        restore {
            model basic -ndm [dict get $c ndm] -ndf [dict get $c ndf]
            database File $store
            if {[catch {restore 7} message]} {
                puts "REFUSED restore: [string trim $message]"
                return
            }
            uplevel #0 [dict get $c analysis]
            walkSteps $c $before $all
        }
        sub {
            # the case's model alone, then everything but the served element taken away: the
            # other elements, the nodes it does not use and the fixes of its free nodes
            walkBuild $c 0
            set e [walkRemoteElement $c]
            set external [walkExternalNodes $c $e]
            foreach other [getEleTags] { if {$other != $e} { remove element $other } }
            foreach fixing $::walkFixes {
                set n [lindex $fixing 0]
                if {$n in $external || $n ni [eleNodes $e]} {
                    set dof 0
                    foreach f [lrange $fixing 1 end] { incr dof; if {$f} { remove sp $n $dof } }
                }
            }
            foreach n [getNodeTags] { if {$n ni [eleNodes $e]} { remove node $n } }
            serveSubdomain 0 -node {*}$external
            puts SERVED
        }
        outer {
            walkBuild $c 0
            set e [walkRemoteElement $c]
            set external [walkExternalNodes $c $e]
            remove element $e
            set dofs {}
            foreach n $external {
                set d {}
                for {set k 1} {$k <= [llength [nodeDisp $n]]} {incr k} { lappend d $k }
                lappend dofs -dof {*}$d
            }
            element genericClient $e -node {*}$external {*}$dofs -server $port
            uplevel #0 [dict get $c loads]
            uplevel #0 [dict get $c analysis]
            walkSteps $c 0 $all 1
            wipe
        }
        default { error "walk: unknown mode $mode" }
    }
}

proc walkRemoteElement {c} {
    set e [dict get $c remote]
    if {$e eq "first"} { set e [lindex [lsort -integer [getEleTags]] 0] }
    return $e
}

# The nodes of element e with a free DOF (the subdomain's external nodes); those held in
# every DOF are left out (the fixes the model gave tell which).
proc walkExternalNodes {c e} {
    set ndf [dict get $c ndf]
    set external {}
    foreach n [eleNodes $e] {
        set held 0
        foreach fixing $::walkFixes {
            if {[lindex $fixing 0] == $n} {
                foreach f [lrange $fixing 1 end] { if {$f} { incr held } }
            }
        }
        if {$held < [llength [nodeDisp $n]] && $n ni $external} { lappend external $n }
    }
    return $external
}

# --- running a case and a table -----------------------------------------------------------------

proc walkRows {text {prefix ROW}} {
    set rows {}
    set n [string length "$prefix "]
    foreach line [split $text \n] {
        if {[string match "$prefix *" $line]} { lappend rows [string range $line $n end] }
    }
    return $rows
}
proc walkLine {text prefix} {
    foreach line [split $text \n] {
        if {[string match "$prefix*" $line]} { return $line }
    }
    return ""
}

proc walkExec {args} {
    set child [file join $::env(TREMVALE_TEST_LIB) walk_child.tcl]
    if {[catch {exec $::env(TREMVALE) $child {*}$args 2>@1} out]} {
        return [list 1 $out]
    }
    return [list 0 $out]
}

# Which rows differ, for the message: the first differing row, and its first differing values.
proc walkCompare {what got expected} {
    if {[llength $got] != [llength $expected]} {
        return "$what: [llength $got] rows, the unbroken run has [llength $expected]"
    }
    for {set i 0} {$i < [llength $got]} {incr i} {
        set a [split [lindex $got $i] " "]
        set b [split [lindex $expected $i] " "]
        if {$a eq $b} continue
        set where {}
        for {set k 0} {$k < max([llength $a], [llength $b]) && [llength $where] < 3} {incr k} {
            if {[lindex $a $k] ne [lindex $b $k]} {
                lappend where "value $k: [lindex $a $k], unbroken [lindex $b $k]"
            }
        }
        return "$what differ at row $i ([join $where {; }])"
    }
    return ""
}

# Runs one case in its processes; returns {status message}, status PASS, FAIL or REFUSED.
proc walkRunCase {table name index} {
    global walkCase
    set c $walkCase($name)
    set refused [dict get $c refused]
    lassign [dict get $c steps] before after
    set store walk_$index
    foreach f [glob -nocomplain $store.*] { file delete $f }
    if {$refused eq "unbuilt"} {
        lassign [walkExec $table $name build $store] failed built
        set refusal [walkLine $built "REFUSED build:"]
        if {$failed || $refusal eq ""} {
            return [list FAIL "listed as not built here ([dict get $c reason]), but:\n$built"]
        }
        return [list REFUSED $refusal]
    }
    lassign [walkExec $table $name whole $store] failed whole
    if {$failed} { return [list FAIL "the unbroken run failed:\n$whole"] }
    set rows [walkRows $whole]
    if {[llength $rows] != $before + $after} { return [list FAIL "the unbroken run printed [llength $rows] rows:\n$whole"] }
    foreach r $rows {
        if {[regexp -nocase {nan|inf} $r]} { return [list FAIL "the unbroken run gives $r"] }
    }
    if {![dict get $c still] && [lindex $rows 0] eq [lindex $rows end] && [llength [lsort -unique $rows]] == 1} {
        return [list FAIL "the model does not move: every row is [lindex $rows 0]"]
    }
    set tail [lrange $rows $before end]

    # a case listed as refused at save saves over a good model's save under the same commit tag
    if {$refused eq "save"} {
        if {[catch {walkGoodSave $store} goodRows]} { return [list FAIL "the good model's save failed: $goodRows"] }
        set goodStore [walkStoreBytes $store]
    }
    lassign [walkExec $table $name save $store] failed saved
    if {$failed} { return [list FAIL "the saving run failed:\n$saved"] }
    set refusal [walkLine $saved "REFUSED save:"]
    if {$refusal ne ""} {
        if {$refused ne "save"} {
            foreach f [glob -nocomplain $store.*] { file delete $f }
            return [list FAIL $refusal]
        }
        set problem [walkStoreChange $goodStore [walkStoreBytes $store]]
        if {$problem eq ""} { set problem [walkGoodRestore $store $goodRows] }
        foreach f [glob -nocomplain $store.*] { file delete $f }
        if {$problem ne ""} { return [list FAIL "refused at save, but $problem"] }
        if {![string match [dict get $c says] $saved]} {
            return [list FAIL "refused at save, but not as listed ([dict get $c says]):\n$saved"]
        }
        return [list REFUSED $refusal]
    }
    if {$refused eq "save"} {
        foreach f [glob -nocomplain $store.*] { file delete $f }
        return [list FAIL "listed as refused at save ([dict get $c reason]), but it travels: make it a case"]
    }

    # the saving run goes on past the save as the unbroken one, then rolls back to the save and
    # goes on again bit for bit; a fresh process restores the save and goes on the same
    set problem [walkCompare "the steps after the save" [lrange [walkRows $saved] $before end] $tail]
    if {$problem eq ""} {
        set problem [walkLine $saved "REFUSED rollback:"]
        if {$problem eq ""} {
            set problem [walkCompare "the steps after the rollback" [walkRows $saved BACK] $tail]
        }
    }
    if {$problem eq ""} {
        lassign [walkExec $table $name restore $store] failed restored
        if {$failed} {
            set problem "the restoring run failed:\n$restored"
        } else {
            set problem [walkLine $restored "REFUSED "]
            if {$problem eq ""} {
                set problem [walkCompare "the steps after the restore" [walkRows $restored] $tail]
            }
        }
    }
    foreach f [glob -nocomplain $store.*] { file delete $f }
    if {$problem ne ""} { return [list FAIL $problem] }

    if {[dict get $c remote] eq ""} { return [list PASS "restored, rolled back"] }
    set problem [walkRunRemote $table $name $store [walkRows $whole]]
    if {$problem ne ""} { return [list FAIL $problem] }
    return [list PASS "restored, rolled back, served"]
}

# --- a good model's save beneath a refused one ----------------------------------------------------

# A one-DOF spring that yields between the save and the end (run in the case runner's own process).
proc walkGoodModel {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0; fix 1 1
    uniaxialMaterial Steel01 1 1.0 10.0 0.1
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
}
proc walkGoodAnalysis {} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20 0
    algorithm Newton; integrator DisplacementControl 2 1 0.05; analysis Static
}
proc walkGoodSteps {} {
    set rows {}
    for {set k 0} {$k < 2} {incr k} {
        if {[analyze 1] != 0} { error "a step of the good model did not converge" }
        lappend rows [walkFormat [concat [walkNodeRow] [eleResponse 1 force]]]
    }
    return $rows
}

# Saves the good model under commit tag 7 of the store after two steps; returns the rows of the
# two steps after the save.
proc walkGoodSave {store} {
    walkGoodModel
    walkGoodAnalysis
    walkGoodSteps
    database File $store
    save 7
    set rows [walkGoodSteps]
    wipe
    return $rows
}

# Restores the good model's save into a new model; "" when it goes on as the saving run did.
proc walkGoodRestore {store rows} {
    wipe
    model basic -ndm 1 -ndf 1
    database File $store
    if {[catch {restore 7} message]} {
        wipe
        return "the good save under the same commit tag no longer restores: [string trim $message]"
    }
    walkGoodAnalysis
    set failed [catch {walkGoodSteps} got]
    wipe
    if {$failed} { return "the good save restored does not run on: $got" }
    return [walkCompare "the good save's steps after its restore" $got $rows]
}

# The store's files and their bytes.
proc walkStoreBytes {store} {
    set files {}
    foreach f [lsort [glob -nocomplain $store.*]] {
        set h [open $f rb]
        dict set files [file tail $f] [read $h]
        close $h
    }
    return $files
}
# "" when the store's files are as they were, else which ones differ.
proc walkStoreChange {was now} {
    set changed {}
    foreach f [lsort -unique [concat [dict keys $was] [dict keys $now]]] {
        if {![dict exists $now $f]} {
            lappend changed "$f removed"
        } elseif {![dict exists $was $f]} {
            lappend changed "$f added"
        } elseif {[dict get $was $f] ne [dict get $now $f]} {
            lappend changed "$f rewritten"
        }
    }
    if {[llength $changed] == 0} { return "" }
    return "the refused save changed the store: [join $changed {, }]"
}

# The case with its element in a subdomain process: the outer run's rows against the unbroken
# run's node rows.
proc walkRunRemote {table name store rows} {
    set child [file join $::env(TREMVALE_TEST_LIB) walk_child.tcl]
    set pipe [open "|[list $::env(TREMVALE) $child $table $name sub $store] 2>@1" r]
    set port ""
    set early ""
    while {[gets $pipe line] >= 0} {
        append early $line\n
        if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} break
    }
    if {$port eq ""} {
        catch {close $pipe}
        return "the subdomain did not start:\n$early"
    }
    lassign [walkExec $table $name outer $store $port] failed outer
    set served [read $pipe]
    catch {close $pipe}
    if {$failed} { return "the outer run failed:\n$outer\nsubdomain:\n$served" }
    if {![string match "*SERVED*" $served]} { return "the subdomain did not end with its client:\n$served" }
    return [walkCompare "the steps through a subdomain" [walkRows $outer] [walkNodeColumns $rows]]
}

# Runs every case of the tables, a few at a time; ends with an error naming every failure.
proc walkRun {tables} {
    global walkCases walkCase
    # a few at a time: ctest runs the families side by side
    set jobs [expr {[info exists ::env(TREMVALE_WALK_JOBS)] ? $::env(TREMVALE_WALK_JOBS) : 2}]
    set queue {}
    foreach table $tables {
        set walkCases {}
        array unset walkCase
        uplevel #0 [list source $table]
        set i 0
        foreach name $walkCases { lappend queue [list $table $name "[file rootname [file tail $table]]_[incr i]"] }
    }
    set ::walkRunning 0
    set ::walkResults {}
    set child [file join $::env(TREMVALE_TEST_LIB) walk_child.tcl]
    set pending $queue
    while {[llength $pending] > 0 || $::walkRunning > 0} {
        while {$::walkRunning < $jobs && [llength $pending] > 0} {
            lassign [lindex $pending 0] table name index
            set pending [lrange $pending 1 end]
            set pipe [open "|[list $::env(TREMVALE) $child $table $name case $index] 2>@1" r]
            fconfigure $pipe -blocking 0
            set ::walkOut($pipe) ""
            fileevent $pipe readable [list walkCollect $pipe $name]
            incr ::walkRunning
        }
        vwait ::walkRunning
    }
    set fails {}
    set counts [dict create PASS 0 FAIL 0 REFUSED 0]
    set served 0
    foreach {name status message} $::walkResults {
        dict incr counts $status
        if {$status eq "FAIL"} { lappend fails "$name: $message" }
        if {$status eq "PASS" && [string match "*served*" $message]} { incr served }
    }
    puts "walk: [dict get $counts PASS] cases travel, restored and rolled back ($served of them also through a subdomain),\
        [dict get $counts REFUSED] refused as listed, [dict get $counts FAIL] fail"
    if {[llength $fails] > 0} { error "walk cases that fail:\n[join $fails \n]" }
}

proc walkCollect {pipe name} {
    append ::walkOut($pipe) [read $pipe]
    if {![eof $pipe]} return
    fconfigure $pipe -blocking 1
    catch {close $pipe}
    set out $::walkOut($pipe)
    unset ::walkOut($pipe)
    set line [walkLine $out "WALK "]
    if {$line eq ""} {
        lappend ::walkResults $name FAIL "the case runner ended without a result:\n$out"
    } else {
        set status [lindex $line 1]
        set at [string first "WALK $status " $out]
        set message [string range $out [expr {$at + [string length "WALK $status "]}] end]
        lappend ::walkResults $name $status [string trim $message]
        if {$status eq "FAIL"} { puts "FAIL $name: $message" }
    }
    incr ::walkRunning -1
}
