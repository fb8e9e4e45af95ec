# The series and pattern walk cases (tests/scripts/lib/walk/series.tcl) saved, rolled back in the
# saving process and restored in a new process (tests/scripts/lib/walk.tcl); the record-database series read their record from the
# fixture server, which the cases' processes reach through TREMVALE_RECORD_HOST.
source [file join $env(TREMVALE_TEST_LIB) walk.tcl]
source [file join $env(TREMVALE_TEST_LIB) record_fixture.tcl]
set fixture [startRecordFixture]
set failed [catch {walkRun [list [file join $env(TREMVALE_TEST_LIB) walk series.tcl]]} message]
close $fixture
if {$failed} { error $message }
