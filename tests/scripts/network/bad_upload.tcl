# The upload service is not part of this program: nivraUpload fails, an upload asked for on the
# command line ends the run with status 1, and the password shows nowhere, not even in the
# error traces that quote the command.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) record_fixture.tcl]

proc readFile {name} { set f [open $name]; set t [read $f]; close $f; return $t }

# uncaught: the program prints the error trace
set r [runChild {
    logFile upload.log
    proc upload {} { nivraUpload -user u -pass s3cr3t -projID 12 -expID 3 }
    upload
}]
checkEqual [dict get $r status] 1 "uncaught failure ends the run"
check {[string first "not available in this build" [dict get $r err]] >= 0} "upload message: [dict get $r err]"
check {[string first "nivraUpload -user u -pass ********" [dict get $r err]] >= 0} "trace shows the mask"
check {[string first s3cr3t [dict get $r err]] < 0} "password not in stderr"
check {[string first s3cr3t [readFile upload.log]] < 0} "password not in the log"

# caught: the script's own view of the trace is masked too
set r [runChild {
    if {![catch {nivraUpload -user u -pass s3cr3t -projID 12 -expID 3} message]} { exit 3 }
    puts "$message|$errorInfo"
    if {![catch {nivraUpload -user u -pass s3cr3t -projID twelve -expID 3}]} { exit 4 }
    if {![catch {nivraUpload -user u -pass s3cr3t}]} { exit 5 }
    puts $errorInfo
}]
checkEqual [dict get $r status] 0 "caught failures: [dict get $r err]"
check {[string first s3cr3t [dict get $r out]] < 0} "password not in errorInfo: [dict get $r out]"
check {[string first s3cr3t [dict get $r err]] < 0} "password not in stderr"
check {[string first "WARNING nivraUpload -invalid expID" [dict get $r err]] >= 0} "bad number"
check {[string first "WARNING nivraUpload -user userName?" [dict get $r err]] >= 0} "too few words"

# an upload at exit that fails gives status 1; the record is written and holds no password
set r [runChild {puts done} -info run.xml -upload -user u -pass s3cr3t -projID 12]
checkEqual [dict get $r status] 1 "failed upload at exit"
check {[string first "UPLOADING To Nivracentral" [dict get $r err]] >= 0} "upload attempted"
check {[file exists run.xml]} "record written"
check {[string first s3cr3t [readFile run.xml]] < 0} "password not in the record"
check {[string first s3cr3t [dict get $r err]] < 0 && [string first s3cr3t [dict get $r out]] < 0} "nor in the output"

# The password is hidden only where it was given: the word after -pass in the text of the command.
# A one-letter password must leave every other "e" of later messages and traces alone, and a
# command that Tcl quotes only in part (150 characters, then "...") hides the part of it shown.
set r [runChild {
    model basic -ndm 2 -ndf 2
    catch {nivraUpload -user e2e -pass e -projID 12 -expID 3}
    puts "upload|$errorInfo"
    catch {node 1 abc 0.0} message
    puts "node|$message|$errorInfo"
    catch {if {1} { nivraUpload -user u -pass {e} -projID 12 -expID 3 }}
    puts "braced|$errorInfo"
    catch {if {1} { nivraUpload -user u -pass "e" -projID 12 -expID 3 }}
    puts "quoted|$errorInfo"
    catch {if {1} { nivraUpload -title xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx -user u -pass s3cr3tpassword -projID 12 -expID 3 }}
    puts "cut|$errorInfo"
}]
checkEqual [dict get $r status] 0 "one-letter password: [dict get $r err]"
set out [dict get $r out]
check {[string first "nivraUpload -user e2e -pass ******** -projID 12" $out] >= 0} "the password word is masked: $out"
check {[string first "WARNING invalid XCoordinate" $out] >= 0} "a later message keeps its letters: $out"
check {[string first "node 1 abc 0.0" $out] >= 0} "a later trace keeps its letters: $out"
check {[string first "-pass {********}" $out] >= 0} "a braced password is masked: $out"
check {[string first "-pass \"********\"" $out] >= 0} "a quoted password is masked: $out"
check {[string first "-pass ********..." $out] >= 0} "the shown part of a cut password is masked: $out"
check {[string first "s3cr3" $out] < 0 && [string first "s3cr3" [dict get $r err]] < 0} "no part of it shows: $out"
set afterPass "-pass \[\\{\"\]?\\*"
check {[regexp -all {\*\*\*\*\*\*\*\*} $out] == [regexp -all -- $afterPass $out]} "masks stand only after -pass: $out"
