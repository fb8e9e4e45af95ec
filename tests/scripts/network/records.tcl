# Ground-motion records from the record database (a fixture web server on loopback): the
# search returns the record names, and the record series read a five-value record.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) record_fixture.tcl]
set fixture [startRecordFixture]

# Search: the class C record is skipped, a non-plain identifier too; two files on the first page.
set r [runChild {puts [searchVeskHVT -soil D -magLo 6 -magHi 7]}]
checkEqual [dict get $r status] 0 "search runs: [dict get $r err]"
checkEqual [string trimright [dict get $r out]] "REC0001_H1 REC0001_H2 REC0003_H1" "names of the D records"
check {[string match "*VeskHVT - 1\n*VeskHVT - HVT0001\n*VeskHVT - DONE\n*" [dict get $r err]]} "progress lines"
# without a soil value every page counts
set r [runChild {puts [searchVeskHVT -magLo 6]}]
checkEqual [string trimright [dict get $r out]] "REC0001_H1 REC0001_H2 REC0002_H1 REC0003_H1" "no soil filter"
# no match: an empty result
set r [runChild {puts "<[searchVeskHVT -fault none]>"}]
checkEqual [dict get $r out] "<>" "no match"
check {[string first "VeskHVT - no records found" [dict get $r err]] >= 0} "no-match line"
# a first request closed without a reply is made again
set r [runChild {puts [searchVeskHVT -fault flaky -soil D]}]
checkEqual [string trimright [dict get $r out]] "REC0001_H1 REC0001_H2 REC0003_H1" "retried search"
# blanks travel encoded (the fixture refuses a raw blank)
set r [runChild {puts [searchVeskHVT -fault {strike slip}]}]
checkEqual [string trimright [dict get $r out]] "REC0003_H1" "encoded blank"
# a record-file link the search cannot use is dropped, and standard error quotes it with the reason
foreach {fault names dropped} {
    slash {REC0001_H1 REC0001_H2 REC0005_H2}
          "VeskHVT - HVT0005: the record name 'NGA/REC0005_H1' is dropped: a record name may hold only letters"
    noat2 {REC0006_H2}
          "VeskHVT - HVT0006: the record-file link '/hvt_files/ath/REC0006_H1.txt\">x</a>' is dropped: it has no .AT2 name"
} {
    set r [runChild "puts \[searchVeskHVT -fault $fault\]"]
    checkEqual [dict get $r status] 0 "search $fault: [dict get $r err]"
    checkEqual [string trimright [dict get $r out]] $names "names of search $fault"
    check {[string first $dropped [dict get $r err]] >= 0} "search $fault says what it dropped: [dict get $r err]"
}

# VeskHVTMotion on (0, 1, 3, 2, 5), step 0.01, factor 2:
#   f(0.015) = 2 (1 + 0.5 (3 - 1)) = 4.0, f(0.04) = 0 (the last sample time), duration 0.05.
set script {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 1.0
    element truss 1 1 2 1.0 1
    timeSeries %TYPE% -dT dt -nPts n
    pattern Plain 1 1 { load 2 1.0 }
    puts "$dt $n"
    # a unit spring under a unit load: the displacement is the factor at the step's time
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 5
    algorithm Linear
    integrator LoadControl 0.015
    analysis Static
    analyze 1
    puts [nodeDisp 2 1]
    integrator LoadControl 0.025
    analyze 1
    puts [nodeDisp 2 1]
}
foreach type {{VeskHVTMotion 1 REC0001_H1 2.0} {VeskMotion 1 EV01 ST01 -ACCEL 2.0}} {
    set r [runChild [string map [list %TYPE% $type] $script]]
    checkEqual [dict get $r status] 0 "$type: [dict get $r err]"
    lassign [split [string trim [dict get $r out]] "\n"] first f1 f2
    lassign $first dt n
    checkClose $dt 0.01 1e-15 "$type step"
    checkEqual $n 5 "$type points"
    checkClose $f1 4.0 1e-12 "$type factor at 0.015"
    checkClose $f2 0.0 1e-15 "$type factor at 0.04"
}
close $fixture
