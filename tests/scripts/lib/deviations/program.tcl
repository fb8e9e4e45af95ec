# The program: the shell, its messages and the drawing player.

# The first line of a drawing log is the window title the renderer wrote, blanks and all; the
# reference reads one word and then takes the title's second word for the window's x position.
deviation video-title-line {
    set f [open two.log w]
    puts $f "Two frames\n0 0 100 100"
    puts $f "StartImage\nVRP 0 0 0\nVPN 0 0 1\nVUV 0 1 0\nCOP 0 0 10\nPROJECTIONMODE parallel"
    puts $f "VPWINDOW -1 1 -1 1\nPLANES 1 -1\nPORTWINDOW -1 1 -1 1\nLine\n-0.5 -0.5 0 1 0 0\n-0.5 0.5 0 1 0 0\nDoneImage"
    close $f
    model basic -ndm 2 -ndf 2
    node 1 0 0
    recorder display Small 0 0 20 20
    video -window Replay -file two.log
    play
    saveImage -image Replay -file two
    # a 24-bit BMP: the width is the little-endian int at byte 18
    set f [open two.BMP rb]; set head [read $f 26]; close $f
    binary scan $head @18i width
    checkEqual $width 100 "the window size from the second line of the header"
}

# The refusal is printed once: the command writes its WARNING line as it fails, and the report of
# the uncaught error that ends the script adds where it failed, not the message again.
deviation refusal-printed-once {
    lassign [stderrOfScript "model basic -ndm 2 -ndf 2\nnode 1 0 0\nanalyze 1\n"] text status
    checkEqual $status 1 "the script fails"
    checkEqual [regexp -all {No Analysis type has been specified} $text] 1 "one message: $text"
    check {[string match "*while executing\n\"analyze 1\"*line 3)*" $text]} "then where: $text"
}

# An element on a node the model lacks: one line, cause first, naming the element, the node and the
# script line, and no print of the element (the reference prints the element's whole state first).
deviation missing-node-one-line {
    set script "model basic -ndm 2 -ndf 2\nnode 1 0 0\nnode 2 1 0\nuniaxialMaterial Elastic 1 100\n"
    append script "element truss 1 1 3 1.0 1\n"
    set f [open missing.tcl w]; puts -nonewline $f $script; close $f
    set said [written {source missing.tcl}]
    set lines [split [string trim $said] \n]
    checkEqual [lindex $lines 0] \
        "WARNING Domain::addElement - element 1 (Truss): no Node 3 exists in the domain (missing.tcl line 5)" \
        "the cause first"
    check {[string first "Material" $said] < 0 && [string first "strain" $said] < 0} "no print of the element: $said"
    check {[llength $lines] <= 2} "the cause and the command's line: $said"
}

# A failed analyze says so without the interactive prompt in front ("Tremvale > analyze failed").
deviation analyze-failure-no-prompt {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    uniaxialMaterial ElasticPP 1 100.0 0.01
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 2.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 5; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    set said [written {analyze 1}]
    check {[string first "WARNING analyze failed, returned: -3 error flag" $said] >= 0} "the line: $said"
    check {[string first "Tremvale >" $said] < 0} "no prompt: $said"
}

# A node tag given twice: one line with the script line (the reference writes the Domain's line,
# then "WARNING failed to add node to the domain", then "node: 1").
deviation node-tag-twice-one-line {
    set f [open twice.tcl w]; puts $f "model basic -ndm 2 -ndf 2\nnode 1 0 0\nnode 1 1 0"; close $f
    set said [written {source twice.tcl}]
    checkEqual [string trim $said] \
        "WARNING failed to add node to the domain: node with tag 1 already exists in model (twice.tcl line 3)" "one line"
    checkEqual [nodeCoord 1 1] 0.0 "the first node stays"
}

# A parser that built nothing has said why; the dispatcher's "unable to create element of type" is
# not added after it (it still is when the parser said nothing).
deviation no-second-unable-line {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    set said [written {element truss 1 1 2 1.0 7}]
    check {[string first "no uniaxial material with tag 7" $said] >= 0} "the parser's reason: $said"
    check {[string first "unable to create element" $said] < 0} "no second line: $said"
}
