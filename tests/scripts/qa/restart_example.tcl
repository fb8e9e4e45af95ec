# The restart example (examples/restart.tcl) in its two runs, as a user runs it: the first saves at
# step 500, the second resumes, finishes, and runs the unbroken model beside it; the two roof
# sways must be the same bit for bit, and the second run must say so.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples restart.tcl]]
foreach name [glob -nocomplain portal.*] { file delete $name }

set saved [exec $env(TREMVALE) $example save 2>@1]
check {[regexp {save: step 500, time 5\.00 s} $saved]} "first run saved at step 500:\n$saved"
check {[file exists portal.MANIFEST]} "the first run left the store"

set resumed [exec $env(TREMVALE) $example 2>@1]
check {[regexp {roof sway (\S+) in \(resumed after the save\)} $resumed -> uResumed]} "resumed line:\n$resumed"
check {[regexp {unbroken run of 1000 steps: +roof sway (\S+) in} $resumed -> uUnbroken]} "unbroken line:\n$resumed"
check {abs($uResumed) > 0.01} "the portal moved: $uResumed"
checkEqual $uResumed $uUnbroken "resumed and unbroken roof sways, printed to 17 digits"
check {[regexp {bit for bit the same: yes} $resumed]} "the example says they agree:\n$resumed"
