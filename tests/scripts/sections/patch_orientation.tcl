# A patch whose corners run clockwise has cells of negative area and cuts a void from the section.
# A 4 x 4 square of E 1000 (4 x 4 cells) with a 2 x 2 hole given clockwise (2 x 2 cells): EA =
# 1000 (16 - 4) = 12000, and EI of the fibers = 1000 (20 - 1) = 19000 (sum of A y^2 over the cell
# centroids: the square 4 (2.25 + 0.25 + 0.25 + 2.25), the hole -4 (0.25)). In a zero-length section
# pulled by P = 12 and bent by M = 19 the free end moves u = P / EA = 0.001 and turns
# theta = M / EI = 0.001. The clockwise patch is reported once, by its number in the section, in
# 2-D and 3-D alike; a counterclockwise one is not.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile orientation.log
proc logText {} { set f [open orientation.log]; set t [read $f]; close $f; return $t }
proc written {body} {
    set before [string length [logText]]
    uplevel 1 $body
    return [string range [logText] $before end]
}
proc reports {text} { return [regexp -all {runs clockwise} $text] }

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0
fix 1 1 1 1; fix 2 0 1 0
uniaxialMaterial Elastic 1 1000.0
set text [written {
    section Fiber 1 {
        patch quad 1 4 4 -2.0 -2.0 2.0 -2.0 2.0 2.0 -2.0 2.0
        patch quad 1 2 2 -1.0 -1.0 -1.0 1.0 1.0 1.0 1.0 -1.0
    }
}]
checkEqual [reports $text] 1 "one report: '$text'"
check {[string first "WARNING section 1 - patch 2 (material 1) runs clockwise: its 4 cells have a negative area, -4 in all" $text] >= 0} \
    "the report names the patch and its area: '$text'"
element zeroLengthSection 1 1 2 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 12.0 0.0 19.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the step"
# sums of exact binary fractions and one division: rounding only
checkClose [nodeDisp 2 1] 0.001 1e-15 "u = P / EA with the hole cut out"
checkClose [nodeDisp 2 3] 0.001 1e-15 "theta = M / EI with the hole cut out"

# Which patches run clockwise: corners I, J, K, L in turn; a rect of corners I and K runs clockwise
# when one of its two sides is reversed; a circ patch when its angles decrease. In 3-D too, one report
# for the patch (not one for each of its fibers).
set tag 10
foreach ndm {2 3} {
    wipe
    model basic -ndm $ndm
    uniaxialMaterial Elastic 1 1000.0
    foreach {patch clockwise} {
        {patch quad 1 2 2 -1 -1 1 -1 1 1 -1 1}    0
        {patch quad 1 2 2 -1 -1 -1 1 1 1 1 -1}    1
        {patch rect 1 2 2 -1 -1 1 1}              0
        {patch rect 1 2 2 1 -1 -1 1}              1
        {patch rect 1 2 2 1 1 -1 -1}              0
        {patch circ 1 4 1 0 0 0.5 1.0 0 360}      0
        {patch circ 1 4 1 0 0 0.5 1.0 360 0}      1
    } {
        incr tag
        set text [written [list section Fiber $tag $patch]]
        checkEqual [reports $text] $clockwise "ndm $ndm, '$patch': '$text'"
        check {[string first "ERROR" $text] < 0} "ndm $ndm, '$patch': no line per fiber: '$text'"
    }
}
