# Refused `database`, `save` and `restore` commands and damaged stores: each gives its message
# and a Tcl error that `catch` sees, and the model is left as it was.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain db.* other.* ro/*] { file delete -force $f }

# the words of a command and its messages, run in a child so that the error stream can be read
proc runChild {body} {
    set f [open child.tcl w]
    puts $f $body
    puts $f {puts END}
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    return $out
}

# save and restore exist only after a first database command
set out [runChild {
    if {![catch {save 1} msg]} { puts "save without database ran" }
    puts "first: $msg"
}]
check {[string match "*invalid command name \"save\"*" $out]} "save before database: $out"

# database: no type, no file name, unknown type, a path in the type
foreach {words message} {
    {database}                 "WARNING need to specify a Database type; valid type File, MySQL, SQLite \n"
    {database File}            "WARNING database File fileName? "
    {database Foo db}          "WARNING No database type exists for database of type:Foovalid database type File\n"
    {database ../lib/Foo db}   "WARNING No database type exists for database of type:../lib/Foovalid database type File\n"
    {database /tmp/Foo db}     "WARNING No database type exists for database of type:/tmp/Foovalid database type File\n"
} {
    set out [runChild "if {!\[catch {$words}\]} { puts {NO ERROR} }"]
    check {[string first "NO ERROR" $out] < 0} "$words is a Tcl error"
    check {[string first $message $out] >= 0} "$words: message [list $message] in [list $out]"
}

# save and restore: no database, no tag, non-integer or negative tag; the Tcl result is the message
foreach {words message} {
    {wipe; save 1}         "WARNING: save - no database has been constructed\n"
    {wipe; restore 1}      "WARNING: restore - no database has been constructed\n"
    {save}                 "WARNING save no commit tag - want save commitTag?"
    {restore}              "WARNING restore no commit tag - want restore commitTag?"
    {save abc}             "WARNING - save could not read commitTag abc\n"
    {restore 1.5}          "WARNING - restore could not read commitTag 1.5\n"
    {save -1}              "WARNING save commitTag must not be negative: -1\n"
    {restore -3}           "WARNING restore commitTag must not be negative: -3\n"
} {
    set out [runChild "model basic -ndm 1 -ndf 1; node 1 0.0; database File db
        if {!\[catch {$words} msg\]} { puts {NO ERROR} } else { puts \"RESULT<\$msg>\" }"]
    check {[string first "NO ERROR" $out] < 0} "$words is a Tcl error"
    check {[string first $message $out] >= 0} "$words: message [list $message] in [list $out]"
    check {[string first "RESULT<[string trimright $message]>" $out] >= 0} "$words: the Tcl result is the message: $out"
}
check {![file exists db.IDs.1.-1]} "a negative commit tag writes nothing"

# A small model saved at commit 1: three nodes, two elastic beams.
proc smallModel {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 100.0 0.0; node 3 200.0 0.0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10.0 29000.0 100.0 1
    element elasticBeamColumn 2 2 3 10.0 29000.0 100.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.0 -1.0 0.0 }
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
smallModel
analyze 1
set tip [nodeDisp 3 2]
checkClose $tip [expr {-1.0*200.0**3/(3*29000.0*100.0)}] 1e-9 "cantilever tip deflection P L^3 / 3EI"
database File db
save 1
analyze 1
set tip2 [nodeDisp 3 2]

# restore of an unsaved commit tag
set msg [checkError {restore 7} "restore of an unsaved commit"]
check {[string match "restore: FileDatastore - db: commit tag 7 is not in the store\n*WARNING - database failed to restoreState" $msg]} \
    "the Tcl result of a refused restore gives the reason: $msg"
checkClose [nodeDisp 3 2] $tip2 0 "nodeDisp unchanged by a refused restore"

# A restore of the damaged store in a child: a Tcl error whose result names the reason, which
# must be in the messages returned.
proc damagedRestore {what reason} {
    global tip2
    set out [runChild "
        database File db
        if {!\[catch {restore 1} msg\]} { puts {NO ERROR} } else { puts \"RESULT<\$msg>\" }
    "]
    check {[string first "NO ERROR" $out] < 0} "$what: restore is a Tcl error"
    check {[string first "WARNING - database failed to restoreState \n" $out] >= 0} "$what: restore warning in $out"
    check {[regexp {RESULT<([^>]*)>} $out -> result]} "$what: the Tcl result in $out"
    check {[string first $reason $result] >= 0} "$what: the Tcl result [list $result] gives [list $reason]"
    return $out
}
proc flipByte {name offset} {
    set f [open $name r+]; fconfigure $f -translation binary
    seek $f $offset; set b [read $f 1]; binary scan $b c v
    seek $f $offset; puts -nonewline $f [binary format c [expr {$v ^ 0x5a}]]; close $f
}
proc copyFile {from to} { file copy -force $from $to }

# a flipped byte in a record file
copyFile db.VECs.15.1 keep
flipByte db.VECs.15.1 40
set out [damagedRestore "flipped byte" "file db.VECs.15.1 is damaged"]
check {[string first "file db.VECs.15.1 is damaged\n" $out] >= 0} "flipped byte named: $out"
# and in this process: the model is unchanged by the refused restore
proc printed {name} {
    file delete $name
    print -file $name
    set f [open $name]; set text [read $f]; close $f
    return $text
}
set before [printed before.txt]
check {[string length $before] > 100} "print writes the model"
checkError {restore 1} "restore of a damaged store"
checkEqual [printed after.txt] $before "print unchanged by a refused restore"
checkClose [nodeDisp 3 2] $tip2 0 "nodeDisp unchanged by a refused restore"
copyFile keep db.VECs.15.1

# a file truncated by one record
set size [file size db.VECs.15.1]
copyFile db.VECs.15.1 keep
set f [open db.VECs.15.1 r+]; chan truncate $f [expr {$size - 124}]; close $f
set out [damagedRestore "truncated file" "file db.VECs.15.1 is damaged"]
check {[string first "file db.VECs.15.1 is damaged\n" $out] >= 0} "truncated file named: $out"
copyFile keep db.VECs.15.1

# a missing file
file rename -force db.IDs.14.1 keep
set out [damagedRestore "missing file" "file db.IDs.14.1 is damaged"]
check {[string first "file db.IDs.14.1 is damaged\n" $out] >= 0} "missing file named: $out"
check {![file exists db.IDs.14.1]} "a restore creates no file"
file rename -force keep db.IDs.14.1

# a foreign format and a foreign byte order
copyFile db.MANIFEST keep
set f [open db.MANIFEST]; set manifest [read $f]; close $f
check {[regexp {^tremvale-file-datastore (\d+)\n} $manifest -> format]} "the manifest begins with its format: $manifest"
set f [open db.MANIFEST w]; puts -nonewline $f [string map [list "file-datastore $format" "file-datastore 9"] $manifest]; close $f
set out [damagedRestore "foreign format" "store format 9 ("]
check {[string first "store format 9 (" $out] >= 0 && [string first "cannot be read by this program, which reads format $format\n" $out] >= 0} "foreign format: $out"
# a store of an earlier build, whose records are laid out otherwise
foreach earlier {1 2} {
    set f [open db.MANIFEST w]; puts -nonewline $f [string map [list "file-datastore $format" "file-datastore $earlier"] $manifest]; close $f
    set out [damagedRestore "format $earlier" "store format $earlier ("]
    check {[string first "cannot be read by this program: an earlier build wrote it, whose records differ from those of format $format\n" $out] >= 0} "format $earlier: $out"
}
set out [runChild "model basic -ndm 1 -ndf 1; node 1 0.0; database File db; if {!\[catch {save 2}\]} { puts {NO ERROR} }"]
check {[string first "NO ERROR" $out] < 0 && [string first "WARNING - database failed to commitState \n" $out] >= 0} "save into a foreign store: $out"
set order [expr {[string first little-endian $manifest] >= 0 ? {little-endian big-endian} : {big-endian little-endian}}]
set f [open db.MANIFEST w]; puts -nonewline $f [string map $order $manifest]; close $f
set out [damagedRestore "foreign byte order" "store format $format ([lindex $order 1]) cannot be read by this program"]
check {[string first "store format $format ([lindex $order 1]) cannot be read by this program" $out] >= 0} "foreign byte order: $out"
copyFile keep db.MANIFEST

# restores again once repaired, in another process: the saved state, not the later one
set out [runChild {
    database File db
    restore 1
    puts "tip [nodeDisp 3 2]"
}]
check {[regexp {tip\s+(\S+)} $out -> restoredTip]} "repaired store restores: $out"
checkClose $restoredTip $tip 1e-15 "the restored tip is the saved one"

# an edited record count under a re-signed manifest is refused, not allocated
copyFile db.IDs.13.1 keep13
copyFile db.MANIFEST keepM
set f [open db.IDs.13.1 r+]; fconfigure $f -translation binary
seek $f 12; puts -nonewline $f [binary format i 2000000000]; close $f
set f [open db.IDs.13.1 rb]; set crc [zlib crc32 [read $f]]; close $f
set f [open db.MANIFEST]; set manifest [read $f]; close $f
regsub {file IDs\.13\.1 (\d+) \d+} $manifest "file IDs.13.1 \\1 $crc" manifest
set f [open db.MANIFEST w]; puts -nonewline $f $manifest; close $f
set out [damagedRestore "edited count" "Domain::recv - channel failed to recv the initial ID"]
check {[string first "Domain::recv - channel failed to recv the initial ID\n" $out] >= 0} "edited count refused: $out"
copyFile keep13 db.IDs.13.1
copyFile keepM db.MANIFEST

# a save whose writes fail (a file-size limit in a child) fails, and the earlier commit stays
set f [open child.tcl w]
puts $f {
    model basic -ndm 1 -ndf 1
    for {set i 1} {$i <= 3000} {incr i} { node $i [expr {$i*1.0}] }
    database File db
    if {![catch {save 3}]} { puts {NO ERROR} }
    puts END
}
close $f
set out [exec sh -c "trap '' XFSZ; ulimit -f 16; \"\$TREMVALE\" child.tcl 2>&1; exit 0"]
check {[string first "NO ERROR" $out] < 0} "a save that cannot write is a Tcl error: $out"
check {[string first "WARNING - database failed to commitState \n" $out] >= 0} "failed save warns: $out"
set out [runChild { database File db; if {[catch {restore 3}]} { puts REFUSED } }]
check {[string first "REFUSED" $out] >= 0} "the failed commit is not restorable"

puts "bad_database: every refusal gave its message and a Tcl error"
