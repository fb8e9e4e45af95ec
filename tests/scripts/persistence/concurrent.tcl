# Concurrent readers and a waiting writer: four processes restore one commit at once and each
# repeats the unbroken run; the store is left unchanged with no new file; a read-only copy
# restores; a save under another commit tag waits while the store is locked, and both commits
# restore afterwards.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set fixture [file join [file dirname [info script]] data portal.tcl]
source $fixture
foreach f [glob -nocomplain store.* r*.out] { file delete $f }
file delete -force ro

portalModel
portalAnalysis
portalSteps 500
database File store
save 500
set A [portalSteps 20]

# name -> size and CRC-32 of every store file
proc snapshot {pattern} {
    set result {}
    foreach name [lsort [glob -nocomplain $pattern]] {
        set f [open $name rb]; set crc [zlib crc32 [read $f]]; close $f
        lappend result $name [file size $name] $crc
    }
    return $result
}
set before [snapshot store.*]

proc childScript {name store out} {
    set f [open $name w]
    puts $f "source [list $::fixture]"
    puts $f "database File [list $store]"
    puts $f "restore 500"
    puts $f "portalAnalysis"
    puts $f "writeLines [list $out] \[portalSteps 20\]"
    close $f
}
set pipes {}
for {set k 1} {$k <= 4} {incr k} {
    childScript reader$k.tcl store r$k.out
    lappend pipes [open |[list $env(TREMVALE) reader$k.tcl 2>@1] r]
}
foreach p $pipes {
    read $p
    if {[catch {close $p} err]} { error "a concurrent reader failed: $err" }
}
for {set k 1} {$k <= 4} {incr k} {
    checkEqual [readLines r$k.out] $A "reader $k against the unbroken run"
}
checkEqual [snapshot store.*] $before "the store after four restores"

# a copy without write permission restores and gains no file
file mkdir ro
foreach name [glob store.*] { file copy $name ro/ }
foreach name [glob ro/*] { file attributes $name -permissions 0444 }
set roFiles [lsort [glob ro/*]]
childScript roReader.tcl ro/store r5.out
exec $env(TREMVALE) roReader.tcl 2>@1
checkEqual [readLines r5.out] $A "the read-only copy against the unbroken run"
checkEqual [lsort [glob ro/*]] $roFiles "the read-only copy gains no file"

# A save while another process holds the lock waits for it: the writer is seen in /proc/locks
# waiting for the store's lock while the holder keeps it (it must not end before), and saves once
# the lock is released. Seen, not timed: a busy machine only makes each side slower.
if {[auto_execok flock] ne "" && [file readable /proc/locks]} {
    # the holder says "held" once it has the lock, and keeps it until its input is closed
    set holder [open |[list flock store.LOCK sh -c {echo held; cat > /dev/null}] r+]
    checkEqual [gets $holder] held "the holder has the lock"
    set f [open writer.tcl w]
    puts $f "source [list $fixture]"
    puts $f {portalModel; portalAnalysis; portalSteps 10; database File store; save 600; puts saved}
    close $f
    set writer [open |[list $env(TREMVALE) writer.tcl 2>@1] r]
    fconfigure $writer -blocking 0
    set writerPid [pid $writer]
    set writerOut ""
    set waiting 0
    # every 50 ms, for at most 300 s (the writer gets there within a second on a quiet machine)
    for {set polls 0} {$polls < 6000 && !$waiting && ![eof $writer]} {incr polls} {
        append writerOut [read $writer]
        set f [open /proc/locks r]; set locks [read $f]; close $f
        set waiting [regexp -line "^\\d+: -> FLOCK +ADVISORY +WRITE +$writerPid " $locks]
        if {!$waiting} { after 50 }
    }
    set ended [eof $writer]
    close $holder
    fconfigure $writer -blocking 1
    append writerOut [read $writer]
    close $writer
    check {$waiting} "the save waited for the lock ([expr {$ended ? "it ended while the lock was held" : "not seen waiting"}]):\n$writerOut"
    check {[string first saved $writerOut] >= 0} "the save ends once the lock is released:\n$writerOut"
} else {
    puts "concurrent: the waiting writer is not checked here (no flock program or no /proc/locks)"
}
set f [open both.tcl w]
puts $f "source [list $fixture]"
puts $f {database File store; restore 600; set t600 [getTime]; restore 500; puts "times $t600 [getTime]"}
close $f
set out [exec $env(TREMVALE) both.tcl 2>@1]
check {[regexp {times (\S+) (\S+)} $out -> t600 t500]} "both commits restore: $out"
checkClose $t600 0.1 1e-12 "time of commit 600"
checkClose $t500 5.0 1e-12 "time of commit 500"
puts "concurrent: readers, read-only copy and the waiting writer as expected"
