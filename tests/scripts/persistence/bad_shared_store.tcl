# Runs that save into one store keep each other's commits: a save raises the run's database tags
# above every tag the store has handed out, so a run that starts afresh, or two runs restarted
# from one commit, never write their records under the tags of another's. Each commit restores in
# a new process with the model and the numbers of the run that saved it. A model whose records
# were numbered for another store is refused by a store whose tags it could overwrite, and that
# store is left as it was.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) store_files.tcl]
foreach f [glob -nocomplain shared.* other.* fresh.* *.tcl.run] { file delete $f }

# A cantilever of n elastic beams along x under a tip load P (v = P L^3 / (3 E I) at the tip).
set cantilever {
    proc cantilever {n P} {
        model basic -ndm 2 -ndf 3
        for {set i 0} {$i <= $n} {incr i} { node [expr {$i + 1}] [expr {10.0 * $i}] 0.0 }
        fix 1 1 1 1
        geomTransf Linear 1
        for {set i 1} {$i <= $n} {incr i} { element elasticBeamColumn $i $i [expr {$i + 1}] 100.0 29000.0 1000.0 1 }
        timeSeries Linear 1
        pattern Plain 1 1 [list load [expr {$n + 1}] 0.0 $P 0.0]
    }
    proc analysisAndStep {} {
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
        integrator LoadControl 1.0; analysis Static
        if {[analyze 1] != 0} { error "the step failed" }
    }
    proc state {} {
        set tags [getNodeTags]
        return [list [llength [getEleTags]] [nodeDisp [lindex [lsort -integer $tags] end] 2]]
    }
}
proc run {name body} {
    set f [open $name.tcl.run w]
    puts $f $::cantilever
    puts $f $body
    close $f
    catch {exec $::env(TREMVALE) $name.tcl.run 2>@1} out
    return $out
}
proc stateOf {out what} {
    check {[regexp {STATE <([^>]*)>} $out -> state]} "$what: $out"
    return $state
}

# Two runs afresh: 50 beams saved as commit 1, then 80 as commit 2.
set saved(1) [stateOf [run first {cantilever 50 1.0; analysisAndStep; database File shared; save 1; puts "STATE <[state]>"}] "commit 1"]
set saved(2) [stateOf [run second {cantilever 80 2.0; analysisAndStep; database File shared; save 2; puts "STATE <[state]>"}] "commit 2"]
checkEqual [lindex $saved(1) 0] 50 "the first run's beams"
checkEqual [lindex $saved(2) 0] 80 "the second run's beams"

# Two runs restarted from commit 1 change the model alike (one more member at the tip, of another
# kind in each: its component lists have one size and other contents) and save commits 3 and 4.
foreach {commit member} {
    3 {geomTransf Linear 1; element elasticBeamColumn 51 51 52 100.0 29000.0 1000.0 1}
    4 {uniaxialMaterial Elastic 7 29000.0; element truss 51 51 52 100.0 7}
} {
    set saved($commit) [stateOf [run restarted$commit "
        model basic -ndm 2 -ndf 3
        database File shared
        restore 1
        node 52 510.0 0.0
        fix 52 0 1 1
        $member
        analysisAndStep
        save $commit
        puts \"STATE <\[state\]>\"
    "] "commit $commit"]
}

# Every commit restores in a new process, with the model and the tip of the run that saved it.
proc checkCommits {what} {
    foreach commit {1 2 3 4} {
        set restored [stateOf [run restore$commit "
            model basic -ndm 2 -ndf 3
            database File shared
            restore $commit
            puts \"STATE <\[state\]>\"
        "] "$what: restore $commit"]
        checkEqual $restored $::saved($commit) "$what: commit $commit restores as it was saved"
    }
}
checkCommits "four runs"

# A model saved to another store first: its records carry that store's tags, which this store has
# given to records of its own. The save is refused, naming the reason, and the store is left as it
# was; the same model saves into a store of its own.
set before [storeFiles shared]
set out [run foreign {
    cantilever 20 3.0
    analysisAndStep
    database File other
    save 1
    database File shared
    puts "REFUSED [catch {save 5} m] <$m>"
    database File fresh
    save 5
    puts "STATE <[state]>"
}]
check {[string first "REFUSED 1 <" $out] >= 0} "a save of another store's records is a Tcl error: $out"
check {[string first "was numbered for another store, under a tag this store has given to a record of its own" $out] >= 0} \
    "the refusal says why: $out"
checkEqual [storeFiles shared] $before "the store is left as it was"
checkCommits "after the refused save"
set fresh [stateOf $out "the save into a store of its own"]
set restored [stateOf [run fresh {model basic -ndm 2 -ndf 3; database File fresh; restore 5; puts "STATE <[state]>"}] "restore 5"]
checkEqual $restored $fresh "the store of its own restores"

puts "bad_shared_store: four runs kept each other's commits, and another store's records were refused"
