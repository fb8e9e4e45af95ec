# Every example of examples/ runs as the README says, each in a folder of its own: status 0, no
# failed analysis, and every file it writes is one .gitignore covers (a user's own run in the tree leaves
# nothing for `git status` to show). restart.tcl runs twice (save, then the resumed run); the
# decomposed examples run their subdomain processes first, on ports the system picks (their
# fixed ports 8101 ... are replaced by 0 and the printed ones), and must print the closed forms
# (cantilever) and the whole model's last line (portal).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set examples [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples]]
set root [file dirname $examples]

proc readFile {name} { set f [open $name r]; set t [read $f]; close $f; return $t }
proc writeFile {name text} { set f [open $name w]; puts -nonewline $f $text; close $f }

# .gitignore's patterns (blank lines and comments left out); a trailing / marks a folder
set ignored {}
foreach line [split [readFile [file join $root .gitignore]] "\n"] {
    set line [string trim $line]
    if {$line eq "" || [string index $line 0] eq "#"} continue
    lappend ignored $line
}
proc isIgnored {name isDir} {
    foreach p $::ignored {
        set dirOnly [expr {[string index $p end] eq "/"}]
        set p [string trimleft [string trimright $p /] /]
        if {$dirOnly && !$isDir} continue
        if {[string match $p $name]} { return 1 }
    }
    return 0
}

# Runs the example in a fresh folder; returns its output. Any failure stops the test. A run that
# succeeds says nothing on its error stream that reads as the run stopping ("fatal", a "Need ...
# before" refusal), and after the banner no more than 60 lines: the examples' own notices are a few
# dozen lines at most, where a progress line per step or per repeated run makes thousands.
proc runExample {name args} {
    global examples
    set dir [file join [pwd] $name]
    file mkdir $dir
    set here [pwd]
    cd $dir
    set errFile [file join $dir stderr.txt]
    set status [catch {exec $::env(TREMVALE) [file join $examples $name.tcl] {*}$args 2> $errFile} out]
    set f [open $errFile r]; set err [read $f]; close $f
    file delete $errFile
    cd $here
    check {$status == 0} "examples/$name.tcl $args failed:\n$out\n$err"
    set at [string first "hand calculations.\n\n\n" $err]
    check {$at >= 0} "examples/$name.tcl $args: the banner on the error stream"
    set said [string range $err [expr {$at + 21}] end]
    check {![regexp {did not converge|analysis failed} "$out\n$said"]} "examples/$name.tcl $args says:\n$out\n$said"
    check {![regexp -nocase {fatal} $said]} "examples/$name.tcl $args succeeds but says fatal:\n$said"
    check {![regexp -line {^Need \S+ before} $said]} "examples/$name.tcl $args goes on after a refusal notice:\n$said"
    set lines [llength [split [string trimright $said \n] \n]]
    check {$lines <= 60} "examples/$name.tcl $args writes $lines lines on its error stream"
    return $out
}

set count 0
foreach script [lsort [glob -directory $examples *.tcl]] {
    set name [file rootname [file tail $script]]
    # the resumed run reads the store the save writes: a store left by an earlier run goes first
    if {$name eq "restart"} { file delete -force [file join [pwd] $name]; runExample $name save }
    runExample $name
    foreach entry [glob -nocomplain -directory $name *] {
        set tail [file tail $entry]
        check {[isIgnored $tail [file isdirectory $entry]]} \
            "examples/$name.tcl writes $tail, which .gitignore does not cover"
    }
    incr count
}
check {$count >= 22} "examples found: $count"

# The decomposed examples: subdomains first, each on a port the system picks, then the outer model.
proc startSubdomain {script} {
    set pipe [open "|$::env(TREMVALE) $script 2>@1" r]
    while {[gets $pipe line] >= 0} {
        if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} { return [list $pipe $port] }
    }
    catch {close $pipe} why
    error "$script ended without serving: $why"
}
proc runDecomposed {name servers outer} {
    global examples
    file mkdir $name
    foreach f [glob -directory [file join $examples $name] *] { file copy -force $f $name }
    set pipes {}
    set text [readFile [file join $name $outer]]
    foreach server $servers {
        set path [file join $name $server]
        set src [readFile $path]
        check {[regexp {serveSubdomain ([0-9]+)} $src -> fixed]} "$name/$server serves a subdomain"
        regsub {serveSubdomain [0-9]+} $src {serveSubdomain 0} src
        writeFile $path $src
        lassign [startSubdomain $path] pipe port
        lappend pipes $pipe
        check {[regsub -- "-server $fixed" $text "-server $port" text] == 1} "$name/$outer names port $fixed"
    }
    writeFile [file join $name $outer] $text
    set status [catch {exec $::env(TREMVALE) [file join $name $outer] 2>@1} out]
    foreach pipe $pipes { catch {close $pipe} }
    check {$status == 0} "$name/$outer failed:\n$out"
    return $out
}

set out [runDecomposed decomposed_cantilever {subA.tcl subB.tcl} outer.tcl]
check {[regexp {tip deflection 6\.66667, tip rotation 0\.1, deflection at x = 50 2\.08333} $out]} \
    "decomposed cantilever against P L^3/(3EI), P L^2/(2EI), P x^2 (3L - x)/(6EI):\n$out"

set out [runDecomposed decomposed_portal {column1.tcl column2.tcl} outer.tcl]
set whole [exec $env(TREMVALE) [file join decomposed_portal whole.tcl] 2>@1]
check {[regexp {push 10 [^\n]*} $out lastOuter] && [regexp {push 10 [^\n]*} $whole lastWhole]} \
    "the portals' last lines:\n$out\n$whole"
checkEqual $lastOuter $lastWhole "decomposed portal beside the whole model, last pushover step"
check {[string first "push 10  u3 1.000000000  u4 0.999953638  v3 0.050183245  lambda 110.733185044" $out] >= 0} \
    "the last line the portal's README gives:\n$out"
