# The element2dGNL command: eight words build a second-order beam, a ninth word 1 a linear one
# (with the line " 9 arguments - 1"), 0 or 2 a second-order one; a word after the flag is ignored.
# A column under a committed axial compression is laterally softer to second order than linear.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc printed {tag} {
    file delete -force gnl_print.out
    print gnl_print.out -ele $tag
    set f [open gnl_print.out]; set text [read $f]; close $f
    file delete gnl_print.out
    return [string trim $text]
}
proc written {body} {
    logFile gnl_words.log
    uplevel #0 $body
    logFile gnl_other.log
    set f [open gnl_words.log]; set text [read $f]; close $f
    return $text
}

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 10
foreach {tag words order} {
    1 {}      2nd
    2 {1}     1st
    3 {0}     2nd
    4 {2}     2nd
    5 {0 7}   2nd
    6 {1 7}   1st
} {
    set said [written "element element2dGNL $tag 1 2 10 200 5 $words"]
    checkEqual [printed $tag] "Element No: $tag type: Elastic2dGNL  iNode: 1 jNode: 2($order-Order):" "words '$words'"
    if {[llength $words] >= 1} {
        check {[string first " 9 arguments - [lindex $words 0]" $said] >= 0} "the flag's line for '$words': $said"
    }
}

# a cantilever column L = 10, EI = 1000, EA = 2000 under a committed compression of 10, then a
# lateral tip load of 1: the linear element gives P L^3 / (3 EI) = 1/3, the second-order one more
proc lateral {linear} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 10
    fix 1 1 1 1
    element element2dGNL 1 1 2 10 200 5 $linear
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 50; algorithm Newton
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -10 0 }
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "compression ($linear)"
    loadConst -time 0.0
    timeSeries Linear 2
    pattern Plain 2 2 { load 2 1 0 0 }
    checkEqual [analyze 1] 0 "lateral load ($linear)"
    return [nodeDisp 2 1]
}
set linear [lateral 1]
set second [lateral 0]
checkClose $linear [expr {1000.0 / 3.0 / 1000.0}] 1e-9 "linear: P L^3 / (3 EI)"
check {$second > 1.02 * $linear} "second order softer: $second against $linear"
