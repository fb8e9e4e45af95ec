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

# a save while another process holds the lock waits for it
if {[auto_execok flock] ne ""} {
    set holder [open |[list flock store.LOCK sleep 1.5] r]
    after 300
    set f [open writer.tcl w]
    puts $f "source [list $fixture]"
    puts $f {portalModel; portalAnalysis; portalSteps 10; database File store; save 600}
    close $f
    set t0 [clock milliseconds]
    exec $env(TREMVALE) writer.tcl 2>@1
    set waited [expr {[clock milliseconds] - $t0}]
    close $holder
    check {$waited >= 1000} "the save waited for the lock ($waited ms)"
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
