# Zero-length elements between nodes a little apart: 0.001 at coordinates of order 1 lies beyond the
# tolerance (1e-6 of the larger coordinate vector), so the element is reported with its length and
# still built, acting as one of zero length: a spring k = 100 pulled by P = 10 along x moves
# u = P / k = 0.1 whatever the distance. Nodes 0.0005 apart at x = 1000 lie within the tolerance and
# give no report. A zeroLengthSection on a uniaxial section of the same stiffness is built the same
# way. Direction codes outside 1..6 are still refused.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile apart.log
proc logText {} { set f [open apart.log]; set t [read $f]; close $f; return $t }
proc written {body} {
    set before [string length [logText]]
    uplevel 1 $body
    return [string range [logText] $before end]
}

model basic -ndm 2 -ndf 3
node 1 1.0 0.0;    node 2 1.001 0.0
node 3 1000.0 0.0; node 4 1000.0005 0.0
node 5 1.0 1.0;    node 6 1.001 1.0
foreach n {1 3 5} { fix $n 1 1 1 }
foreach n {2 4 6} { fix $n 0 1 1 }
uniaxialMaterial Elastic 1 100.0
section Uniaxial 2 1 P

set text [written {element zeroLength 1 1 2 -mat 1 -dir 1}]
check {[string first "WARNING ZeroLength::setDomain(): Element 1 has L= 0.001, which is greater than the tolerance" $text] >= 0} \
    "zeroLength 0.001 apart is reported: '$text'"
set text [written {element zeroLength 2 3 4 -mat 1 -dir 1}]
checkEqual $text "" "zeroLength 0.0005 apart at x = 1000: nothing to report"
set text [written {element zeroLengthSection 3 5 6 2}]
check {[string first "Element 3has L= 0.001, which is greater than the tolerance" $text] >= 0} \
    "zeroLengthSection 0.001 apart is reported: '$text'"
checkEqual [lsort -integer [getEleTags]] {1 2 3} "all three built"

foreach code {0 7} {
    set why [checkError "element zeroLength 4 1 2 -mat 1 -dir $code" "direction code $code"]
    check {[string match "*incorrect direction*" $why]} "code $code is named: $why"
}
checkEqual [lsort -integer [getEleTags]] {1 2 3} "no element for a bad direction code"

timeSeries Linear 1
pattern Plain 1 1 { load 2 10.0 0.0 0.0; load 4 10.0 0.0 0.0; load 6 10.0 0.0 0.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the step"
# one division P / k: rounding only
foreach n {2 4 6} {
    checkClose [nodeDisp $n 1] 0.1 1e-14 "node $n: u = P / k, as of zero length"
}
