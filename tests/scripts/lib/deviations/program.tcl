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
    # a refusal inside a body that another command evaluates (a load of a pattern): the report of
    # the error begins with the inner refusal, which is not written again either
    lassign [stderrOfScript "model basic -ndm 2 -ndf 2\nnode 1 0 0\ntimeSeries Linear 1\npattern Plain 1 1 {\n  load 7 1.0 0.0\n}\n"] \
        text status
    checkEqual $status 1 "the script with the refused load fails"
    checkEqual [regexp -all {no node with tag 7} $text] 1 "the refusal once: $text"
    check {[string match "*while executing\n\"load 7 1.0 0.0\"\n    invoked from within\n\"pattern Plain 1 1*" $text]} \
        "then where: $text"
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
        "WARNING element truss 1: no node with tag 3 exists (missing.tcl line 5)" \
        "the cause first"
    checkEqual [llength $lines] 1 "no print of the element, no second line: $said"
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

# A parser that built nothing, or the Domain that refused an element on a missing node, has said
# why; the dispatcher's "unable to create element of type" and "could not add element of with tag"
# are not added after it (they still are when nothing was said, or after the Domain's line on a tag
# in use, which is no warning of its own).
deviation no-second-unable-line {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    set said [written {element truss 2 1 2 1.0 7}]
    check {[string first "no uniaxial material with tag 7" $said] >= 0} "the parser's reason: $said"
    check {[string first "unable to create element" $said] < 0} "no second line: $said"
    set said [written {element truss 2 1 9 1.0 1}]
    check {[string first "no node with tag 9 exists" $said] >= 0} "the Domain's reason: $said"
    check {[string first "could not add element" $said] < 0} "no second line: $said"
}

# A truss on a material that does not exist: one line naming the element, the material and the
# script line (the reference writes the library's "none found" line, then the parser's line with its
# word-order tail, then the dispatcher's "unable to create element").
deviation missing-material-one-line {
    set script "model basic -ndm 2 -ndf 2\nnode 1 0 0\nnode 2 1 0\nelement truss 1 1 2 1.0 7\n"
    set f [open material.tcl w]; puts -nonewline $f $script; close $f
    set said [written {source material.tcl}]
    checkEqual [string trim $said] \
        "WARNING: Invalid material not found element Truss 1 - no uniaxial material with tag 7 (material.tcl line 4)" \
        "one line"
}

# A script that fails ends the run with status 1 (the reference runs "quit" after writing the error,
# which ends with 0), so a batch of runs can tell a failed one.
deviation failed-script-status {
    lassign [stderrOfScript "puts started\nerror {the script stops here}\n"] text status
    checkEqual $status 1 "status of a failed script"
    lassign [stderrOfScript "puts fine\n"] text status
    checkEqual $status 0 "status of a good one"
}

# Integers in messages are written exactly (the reference writes them through the double format of
# the console, so a tag of 1234567 reads 1.23457e+06).
deviation exact-integers {
    model basic -ndm 2 -ndf 2
    node 1234567 0 0
    set said [written {node 1234567 1 0}]
    check {[string first "node with tag 1234567 already" $said] >= 0} "the tag as given: $said"
    print -file p.txt -node 1234567
    set f [open p.txt]; set printed [read $f]; close $f
    check {[string first "Node: 1234567\n" $printed] >= 0} "the tag in a printed file: $printed"
}

# A parameter that reaches no object, the removal of a parameter that does not exist, an update
# of a parameter whose objects have all been removed, and updateMaterials of a name the material
# does not answer or of a material no element holds are refused, the last two adding no parameter
# (the reference answers success for each, with nothing done, updateMaterials leaving a parameter
# in the model).
deviation parameter-reaches-nothing {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 2 0
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    checkError {parameter 5 element 99 E} "no element 99"
    checkError {parameter 6 element 1 nonsense} "a word no object answers"
    checkEqual [getParamTags] "" "nothing added"
    checkError {remove parameter 77} "no parameter 77"
    set why [checkError {updateMaterials -material 1 e 200.0} "a name the elastic law does not answer"]
    check {[string match "*no copy of material 1 answers to \"e\"*" $why]} "the reason: $why"
    checkError {updateMaterials -material 99 E 200.0} "no material 99"
    checkError {updateMaterials -material 1 e 200.0 -parameter 30} "a name nothing answers, under a given tag"
    checkEqual [getParamTags] "" "still nothing added"
    set said [written {checkError {updateMaterialStage -material 1 -stage 1} "a stage no element's material answers"}]
    check {[string match "*no effect with material tag 1*" $said]} "the warning: $said"
    checkEqual [getParamTags] "" "no stage parameter added"
    parameter 7 element 1 E
    checkEqual [string trim [getParamTags]] 7 "a parameter that reaches the bar"
    parameter 8 element 2 E
    remove element 2
    set why [checkError {updateParameter 8 7.0} "parameter 8 reaches nothing since bar 2 left"]
    check {[string match "*the parameter reaches no object of the model*" $why]} "the reason: $why"
    updateParameter 7 150.0
}

# A setParameter that sets nothing is refused, naming the words: a word no chosen element answers, a
# range without elements and an option that chooses none (the reference answers the count 0). A
# word some element answers still sets it and answers the count.
deviation set-parameter-reaches-nothing {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 2 0
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    set why [checkError {setParameter -val 58000 -ele 1 e} "a misspelt E"]
    check {[string match "*Truss 1 has nothing that answers to \"e\"*nothing is set*" $why]} "the reason: $why"
    set why [checkError {setParameter -val 58000 -ele 1 2 e} "a word neither bar answers"]
    check {[string match "*none of the 2 elements chosen*\"e\"*" $why]} "the reason: $why"
    set why [checkError {setParameter -val 58000 -eleRange 5 9 E} "a range without elements"]
    check {[string match "*no element has a tag from 5 to 9*\"E\"*" $why]} "the reason: $why"
    checkError {setParameter -val 58000 -elem 1 E} "an option that chooses no element"
    checkEqual [setParameter -val 58000 -ele 1 2 E] 2 "the word both bars answer"
}

# A node still used by an element is not removed (the reference removes it and leaves the element
# on a node that is gone).
deviation remove-node-in-use {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    checkError {remove node 2} "a node of element 1"
    checkEqual [lsort -integer [getNodeTags]] {1 2} "both nodes stay"
}

# updateMaterials -material 1 reaches material 1 only. Two bars of Elastic 100 (tags 1 and 2) under
# 10 each: after E of material 1 becomes 200 bar 1 stretches 10 / 200 and bar 2 still 10 / 100. (In
# the reference the bar and the elastic law answered the name whatever their material's tag.)
deviation updatematerials-one-material {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0; node 3 0.0; node 4 1.0
    fix 1 1; fix 3 1
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 100.0
    element truss 1 1 2 1.0 1
    element truss 2 3 4 1.0 2
    updateMaterials -material 1 E 200.0
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10.0; load 4 10.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    checkClose [nodeDisp 2 1] 0.05 1e-12 "bar 1 on E = 200"
    checkClose [nodeDisp 4 1] 0.1 1e-12 "bar 2 on E = 100"
}

# A refused command leaves the model as it was: eleLoad on elements 1 and 99 checks every element
# first and adds no load to element 1 (the reference adds the loads before the missing element and
# keeps them). A cantilever that gets no load does not move.
deviation refused-command-adds-nothing {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 10 0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 1.0 1000.0 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 {}
    checkError {eleLoad -ele 1 99 -type -beamUniform -1.0} "element 99 does not exist"
    checkError {node 3 5.0 0.0 -mass 1.0 1.0} "two mass terms for three dofs"
    integrator NewmarkWithSensitivity 0.5 0.25
    analysis Transient
    checkError {integrator NewNewmarkWithSensitivity 0.5 0.25} "the Newmark sensitivity scheme under a transient analysis"
    # had the refused scheme taken its slot, both Newmark sensitivity schemes would be there
    sensitivityIntegrator -definedAbove
    wipeAnalysis
    checkError {fix 2 0 1 z} "a bad third fixity"
    file delete -force p.out; print -file p.out
    set f [open p.out]; set text [read $f]; close $f
    check {[string match "*SP_Constraints: numConstraints: 3\n*" $text]} "only node 1's three fixities: $text"
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    checkError {block2D 2 1 10 2 quad "1.0 PlaneStress 9" {1 20 0 2 22 0 3 22 1 4 20 1}} "the block's element has no material 9"
    checkEqual [lsort -integer [getNodeTags]] {1 2} "no node 3, none of the block"
    checkEqual [getEleTags] "1 " "no element of the block"
    uniaxialMaterial Elastic 1 1000.0
    checkError {section Fiber 5 { patch rect 1 2 2 -1 -1 1 1; error "half way" }} "a body that fails"
    checkError {section Fiber 5 { patch rect 9 2 2 -1 -1 1 1 }} "a build without material 9"
    section Fiber 5 { patch rect 1 2 2 -1 -1 1 1 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    check {[nodeDisp 2 2] == 0.0} "no load reached the beam"
}

# A uniform excitation along a direction that no node has is refused before anything is applied.
deviation excitation-direction-refused {
    model basic -ndm 2 -ndf 2
    node 1 0 0 -mass 1.0 1.0
    timeSeries Linear 1
    set why [checkError {pattern UniformExcitation 1 5 -accel 1} "direction 5 of a 2-dof model"]
    check {[string length $why] > 0} "the reason"
    pattern UniformExcitation 1 1 -accel 1
    # a direction some nodes lack shakes those that have it, without a line for the others: the
    # rotation (direction 3) of a node of 3 dofs on a rotational spring with a rotational mass turns
    # as it does alone, beside a node of 2 dofs that the excitation does not reach
    proc shaken {withPlaneNode} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 0 -mass 0 0 1.0
        fix 1 1 1 1; fix 2 1 1 0
        uniaxialMaterial Elastic 1 100.0
        element zeroLength 1 1 2 -mat 1 -dir 3
        if {$withPlaneNode} {
            model basic -ndm 2 -ndf 2
            node 3 1 0 -mass 1.0 1.0
            fix 3 1 0
        }
        timeSeries Constant 2
        pattern UniformExcitation 2 3 -accel 2
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator Newmark 0.5 0.25; analysis Transient
        set said [written { checkEqual [analyze 10 0.001] 0 "the shaking" }]
        checkEqual $said "" "nothing is written (node 3: $withPlaneNode)"
        return [nodeDisp 2 3]
    }
    set alone [shaken 0]
    check {$alone < -1e-5} "the rotation turns ($alone)"
    checkEqual [shaken 1] $alone "the rotation beside a node of 2 dofs"
    check {[nodeDisp 3 2] == 0.0} "node 3 is not reached"
}

# An eigen analysis asked for more modes than the model has equations, or for a mode without mass,
# fails with a message and a Tcl error naming the modes (the reference gives min(requested, n)
# values from the full solver, returns the largest double as the eigenvalue of a mode without
# mass, and reports a failed eigen analysis as success with an empty result).
deviation eigen-failure-refused {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0 -mass 1.0; node 3 0.0 -mass 1.0; node 4 0.0
    fix 1 1; fix 4 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 2 3 -mat 1 -dir 1
    checkError {eigen -fullGenLapack 3} "3 modes of 2 equations"
    # the two of a two-mass chain: k (3 -+ sqrt 5) / 2
    set values [eigen -fullGenLapack 2]
    checkClose [lindex $values 0] [expr {100.0 * (3.0 - sqrt(5.0)) / 2.0}] 1e-10 "the first"
    # node 4 freed and tied to the chain by a spring, without mass: its mode is infinite
    remove sp 4 1
    element zeroLength 3 3 4 -mat 1 -dir 1
    foreach option {"" -fullGenLapack} {
        set why [checkError "eigen $option 3" "eigen $option: 3 modes, 2 masses"]
        check {[string match "*only 2 of the 3 free degrees of freedom carry mass*mode 3 is infinite*" $why]} \
            "eigen $option names the mode: $why"
    }
}

# The Node recorder's incrDisp writes the displacement increment of the step (the reference reads
# the node's step increment after the commit has zeroed it: 0 in every row).
deviation recorder-incrdisp {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    recorder Node -file incr.out -node 2 -dof 1 incrDisp
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 0.5; analysis Static
    checkEqual [analyze 2] 0 "two steps"
    remove recorders
    set f [open incr.out r]; set rows [split [string trim [read $f]] \n]; close $f
    foreach row $rows { checkClose $row 0.05 1e-12 "each step adds 0.5 x 10 / 100" }
}

# Where the reference ends the program on bad input (a constructor's exit, a "FATAL" message), the
# command writes the message and fails with a Tcl error that catch sees, and the run goes on: a
# Kratzig model with a zero ultimate value, a video player on a drawing log that is not there.
deviation no-process-exit {
    model basic -ndm 1 -ndf 1
    set why [checkError {damageModel Kratzig 5 0.0 0.0} "a zero ultimate value"]
    check {[string match "*WARNING invalid ultimatePosDisp - the ultimate value of the positive side must be positive*" $why]} \
        "the message: $why"
    set why [checkError {video -window x -file nofile.log} "no drawing log"]
    check {[string match "*could not open file nofile.log*" $why]} "the message: $why"
    damageModel Kratzig 6 0.05 0.05
}

# Impossible values that the reference builds (and then divides by, runs into NaN with or
# overruns memory with) are refused with their reason: Drucker-Prager with K = 0, SteelZ01 with
# fy = 0, a TCP stream to a port beyond 65535, ...
deviation impossible-values-refused {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    set why [checkError {nDMaterial DruckerPrager 3 0 100 0.1 0.1 0.1 0 0 0 0 0 0 0 0} "K = 0"]
    check {[string match "*K and G must be positive*" $why]} "Drucker-Prager: $why"
    checkError {uniaxialMaterial SteelZ01 4 0 200000 30 0.01} "fy = 0"
    # a compressive yield stress that is not negative: every compressive step would be plastic
    set why [checkError {uniaxialMaterial ConcretePlasticDamage 5 30000 0.1 10 3 20 -30 0.9 0} "fcy = 20"]
    check {[string match "*- invalid fcy*" $why]} "the plastic-damage concrete: $why"
    set why [checkError {recorder Node -tcp 127.0.0.1 70000 -node 1 -dof 1 disp} "port 70000"]
    check {[string match "*invalid port 70000*" $why]} "the port: $why"
    # a precision of 0 or 100 digits (the reference sets any integer), a time step of 0 for a path
    # series, a dof listed twice in equalDOF
    foreach p {0 100} { checkError "setPrecision $p" "a precision of $p digits" }
    checkError {timeSeries Path 1 -dt 0 -values {1 2}} "a time step of 0"
    node 2 1 0
    checkError {equalDOF 1 2 1 1} "dof 1 twice"
    # a contact whose normal spring pushes apart: its friction limit would be below zero
    set why [checkError {element zeroLengthContact2D 9 1 2 -1000 500 0.4 -normal 0 -1} "Kn = -1000"]
    check {[string match "*Kn must be positive*" $why]} "the contact: $why"
    # values whose building leaves the range of a double, or that a formula divides by: an
    # arc-length alpha of 1e300 (alpha^2 overflows), a footing's FS of 0, a hardening slope over a
    # step of 1e-320, a plane-stress concrete's ft of 0, a bearing of weight 0, a truss to a node
    # 1e200 away (its length squared overflows); the documented commands build each of them
    wipe
    model basic -ndm 2 -ndf 3
    foreach {command reason} {
        {integrator ArcLength 0.5 1e300} "*range of a double*"
        {section soilFootingSection2d 9 0 100.0 1.0 1200.0 500.0 0.1 0.1} "*invalid FS*"
        {plasticMaterial multiLinearKp 5 0 1e-320 10 5 9} "*slope between two break points overflows*"
        {nDMaterial PlaneStressUserMaterial 50 40 7 30 0 6 0.002 0.006 0.002 0.5} "*invalid prop*"
    } {
        set why [checkError $command $command]
        check {[string match $reason $why]} "$command: $why"
    }
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0
    set why [checkError {element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 0} "W = 0"]
    check {[string match "*weight W must be positive*" $why]} "TPB1D: $why"
    # a Steel01 of fy 0 (0/0 in its isotropic shift) or -50 (a bound below the origin), a yield
    # strain fy/E0 below the precision of a double; the documented commands build them unchecked
    foreach {command reason} {
        {uniaxialMaterial Steel01 3 0.0 3000.0 0.02} "*invalid fy - the yield stress must be positive*"
        {uniaxialMaterial Steel01 3 -50.0 3000.0 0.02} "*invalid fy - the yield stress must be positive*"
        {uniaxialMaterial SteelZ01 3 400.0 1e300 30.0 0.01} "*yield strain fy/E0 must be at least the precision of a double*"
    } {
        logFile deviation-said.log
        set why [checkError $command $command]
        logFile deviation-said-after.log
        set f [open deviation-said.log]; append why [read $f]; close $f
        check {[string match $reason $why]} "$command: $why"
    }
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1e200 0
    uniaxialMaterial Elastic 1 1000
    set why [checkError {element truss 1 1 2 1.0 1} "a node 1e200 away"]
    check {[string match "*range of a double*" $why]} "the far truss: $why"
    # an elastic beam whose 4 E I / L overflows
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    geomTransf Linear 1
    set why [checkError {element elasticBeamColumn 1 1 2 10.0 -1e308 50.0 1} "E I / L beyond a double"]
    check {[string match "*range of a double*" $why]} "the elastic beam: $why"
    checkEqual [getEleTags] "" "the beam is not added"
}

# The removal recorder does not remove a watched element that another element works through (the
# source of a genericCopy), and an element a command removed is no longer watched (the element
# added again under its tag is another one). A cantilever (L 2, a fiber section of E 1000, tip load
# P = step) reaches the base strain 0.05 of the criterion at step 5. The reference removes the source
# and leaves the copy on freed memory, and checks a removed element through its freed handle.
deviation removal-recorder-holders {
    proc cantilever {} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 2.0 0.0
        fix 1 1 1 1
        uniaxialMaterial Elastic 1 1000.0
        section Fiber 1 { patch rect 1 10 1 -0.5 -0.5 0.5 0.5 }
        geomTransf Linear 1
        element forceBeamColumn 1 1 2 1 Lobatto 1 3
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0.0 -1.0 0.0 }
        system BandGeneral; numberer Plain; constraints Plain
        test NormDispIncr 1e-12 20 0; algorithm Newton
        integrator LoadControl 1.0; analysis Static
    }
    cantilever
    node 3 0.0 0.0; node 4 2.0 0.0; fix 3 1 1 1; fix 4 1 1 1
    element genericCopy 2 -node 3 4 -src 1
    recorder Collapse -ele 1 -sec 1 -crit maxStrain 0.05
    checkEqual [analyze 6] 0 "past the strain of removal with a copy of the watched element"
    checkEqual [getEleTags] "1 2 " "the source of the copy stays"
    cantilever
    recorder Collapse -ele 1 -sec 1 -crit maxStrain 0.05
    checkEqual [analyze 1] 0 "one step watched"
    remove element 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    checkEqual [analyze 6] 0 "past the strain of removal, the new element 1 is not the one watched"
    checkEqual [getEleTags] "1 " "the element added again stays"
}

# A record search fails when any record page cannot be fetched, not only the last (the names would be
# incomplete), and says which; the reference returns the status of the last failed request, so a
# search whose missing page comes first answers success with the names of the others.
deviation record-search-every-page {
    source [file join $::env(TREMVALE_TEST_LIB) record_fixture.tcl]
    set fixture [startRecordFixture]
    set r [runChild {puts [searchVeskHVT -fault midgone]}]
    close $fixture
    checkEqual [dict get $r status] 1 "the search fails: [dict get $r out]"
    check {[string first "the record page of HVT0404 could not be fetched" [dict get $r err]] >= 0} \
        "the page named: [dict get $r err]"
}

# The word after nivraUpload's -pass is a password: where the program shows a command that was given
# it (::errorInfo, the report of an uncaught error), it reads "********"; the same letters elsewhere
# stay (a one-letter password "e" leaves every other "e" of later messages and traces alone). The
# reference shows the password as it shows any word, in the trace of the failed command and in the
# report of a script that ends on it.
deviation upload-secret-as-word {
    model basic -ndm 2 -ndf 2
    catch {nivraUpload -user e2e -pass e -projID 12 -expID 3}
    check {[string first "nivraUpload -user e2e -pass ******** -projID 12" $errorInfo] >= 0} "the word is masked: $errorInfo"
    catch {node 1 abc 0.0} message
    check {[string first "WARNING invalid XCoordinate" $message] >= 0} "a later message keeps its letters: $message"
    check {[string first "node 1 abc 0.0" $errorInfo] >= 0} "a later trace keeps its letters: $errorInfo"
    lassign [stderrOfScript {nivraUpload -user me -pass Tr0ub4dor -projID 1 -expID 2}] said status
    checkEqual $status 1 "the script ends on the failed upload"
    check {[string first "-pass ********" $said] >= 0 && [string first "Tr0ub4dor" $said] < 0} \
        "the report of the uncaught error hides the password: $said"
}

# nivraUpload with all its words fails with a Tcl error when the upload fails (always: no upload
# service is built in), so a script sees that the run's record did not leave. The reference writes
# the failure ("not available in this build") and answers success.
deviation upload-failure-fails {
    model basic -ndm 2 -ndf 2
    checkEqual [catch {nivraUpload -user u -pass p -projID 12 -expID 3 -title t -description d} result] 1 \
        "the command fails"
    check {[string match "ERROR: SimulationInformation::nivraUpload() - not available in this build*nivraUpload - the upload failed" $result]} \
        "the reason and the failure: $result"
}

# Network words: nivraUpload takes its nine words (the reference refuses fewer than ten, its own
# shortest form among them), and genericClient -ssl says it has no effect, as the connection is not
# encrypted (the reference stores the flag in silence).
deviation network-input-rules {
    model basic -ndm 2 -ndf 2
    set why [checkError {nivraUpload -user u -pass p -projID 12 -expID 3} "the upload"]
    check {[string match "*not available in this build*" $why]} "the nine words reach the upload: $why"
    node 1 0 0; node 2 1 0
    set said [written { catch {element genericClient 1 -node 1 2 -dof 1 2 -dof 1 2 -server 8091 127.0.0.1 -ssl} }]
    check {[string first "-ssl has no effect, the connection is not encrypted" $said] >= 0} "the warning: $said"
}

# Messages spell the command uniaxialMaterial (five labels of the documented texts say
# "uniaxiaMaterial").
deviation uniaxialmaterial-spelt {
    model basic -ndm 1 -ndf 1
    foreach {command head} {
        {uniaxialMaterial Elastic 10 abc}                        "WARNING invalid E\nuniaxialMaterial Elastic: 10\n"
        {uniaxialMaterial Cable 10 x 2e5 0 10}                   "WARNING invalid Prestress\nuniaxialMaterial Cable: 10\n"
    } {
        set why [checkError $command $command]
        checkEqual [string range $why 0 [expr {[string length $head] - 1}]] $head "the result of '$command'"
    }
}

# A convergence test that gives up says so on one line with its count, and Newton-Raphson's
# failure names the class as it is spelt: a plastic truss pair that Newton needs two iterations for,
# allowed one. The reference writes "failed to converge " and "after: 1 iterations" on two lines
# and spells the algorithm "NewtnRaphson".
deviationHelpers {
    proc plasticPairWithOneIteration {} {
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 1.0; fix 1 1
        uniaxialMaterial ElasticPP 1 100.0 0.01
        uniaxialMaterial Elastic 2 50.0
        element truss 1 1 2 1.0 1
        element truss 2 1 2 1.0 2
        timeSeries Linear 1; pattern Plain 1 1 { load 2 2.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormUnbalance 1.0e-8 1
        algorithm Newton; integrator LoadControl 1.0; analysis Static
    }
}
deviation test-failure-one-line {
    plasticPairWithOneIteration
    set said [written { set r [analyze 1] }]
    check {$r < 0} "the step fails"
    check {[string first "WARNING: CTestNormUnbalance::test() - failed to converge after: 1 iterations\n" $said] >= 0} \
        "one line with the count: $said"
}
deviation newton-raphson-spelt {
    plasticPairWithOneIteration
    set said [written { set r [analyze 1] }]
    check {[string first "NewtonRaphson::solveCurrentStep() -the ConvergenceTest object failed in test()\n" $said] >= 0} \
        "the class spelt: $said"
    check {[string first "NewtnRaphson" $said] < 0} "no misspelling: $said"
}

# Clipping planes with near = far leave no depth range: the drawing fails with the reason
# ("View::update() - the clipping planes leave no depth range") instead of dividing by zero.
deviation clipping-planes-depth {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    recorder display Small 0 0 20 20
    vup 0 1 0; vpn 0 0 1
    plane 5 5
    set said [written { set r [catch {display 1 0 1}] }]
    check {[string first "the clipping planes leave no depth range" $said] >= 0} "the reason: $said"
}

# The viewer keeps its settings as floats: a value beyond the largest float, which would be
# infinite there, is refused with the word's name; the largest values a float holds are taken.
deviation viewer-beyond-float-refused {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    recorder display Small 0 0 20 20
    foreach command {{vup 0 1e300 0} {vpn 0 0 -1e39} {vrp 1e300 0 0}} name {y_dirn z_dirn x_loc} {
        set why [written [list checkError $command $command]]
        check {[string first "WARNING invalid $name" $why] >= 0} "the reason for '$command': $why"
    }
    vup 0 1e38 0; vpn 0 0 1; vrp 0.5 0 0
}

# The node and envelope node recorders refuse a response word they do not know ("Disp", "eigen0"),
# with a message and a Tcl error, and no file is made; the reference builds the recorders, which
# write every eigenvector mode in place of the response asked for, or envelopes of 0.
deviation recorder-unknown-response-refused {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    fix 1 1
    foreach type {Node EnvelopeNode} {
        foreach word {Disp eigen0} {
            set why [checkError "recorder $type -file $word.out -node 2 -dof 1 $word" "$type: the word $word"]
            check {[string match "*dataToStore $word not recognized*" $why]} "$type: the reason: $why"
            check {![file exists $word.out]} "$type: no file for $word"
        }
    }
    recorder Node -file disp.out -node 2 -dof 1 disp
}

# Query results read back as the same doubles: a displacement of 1e-25 and a mass of 1e-7 come back
# exactly. The reference formats ("%35.20f" for nodeDisp, "%f" for nodeMass) write them as
# 0.00000000000000000000 and 0.000000, padded to their field widths.
deviation query-numbers-read-back {
    model basic -ndm 1 -ndf 1
    node 1 0.0 -disp 1.0e-25 -mass 1.0e-7
    checkNumbers [nodeDisp 1 1] 1.0e-25 "the displacement"
    checkNumbers [nodeMass 1 1] 1.0e-7 "the mass"
    checkEqual [string trim [nodeDisp 1 1]] 1e-25 "the shortest text"
    checkEqual [nodeDisp 1 1] "1e-25 " "a single displacement keeps its blank"
    setTime 1.0e-7
    checkEqual [getTime] 1e-7 "the time"
    checkEqual [nodeBounds] "0.0  0.0  0.0  0.0  0.0  0.0  " "two blanks after each bound"
}

# The material and section testers say when the law refuses the strain: a Series of Elastic 100 and
# Elastic -100 has no series stiffness, its stress iteration cannot converge, and
# `strainUniaxialTest` fails with the reason; the documented command succeeds whatever the law
# answered. Their numbers are the shortest text that reads back as the same double (0.075, where
# "%.10e" writes 7.5000000000e-02 and keeps 11 digits).
deviation tester-refusals-and-numbers {
    model testUniaxial
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 -100.0
    uniaxialMaterial Series 3 1 2
    uniaxialTest 3
    set why [checkError {strainUniaxialTest 0.001} "a strain the law refuses"]
    check {[string match "*failed in setTrialStrain*" $why]} "the reason: $why"
    uniaxialTest 1
    strainUniaxialTest 0.00075
    checkEqual [stressUniaxialTest] 0.075 "the shortest text of 100 x 0.00075"
    strainUniaxialTest [expr {1.0 / 3.0}]
    checkEqual [stressUniaxialTest] [expr {100.0 * (1.0 / 3.0)}] "every digit of 100 x (1 / 3)"
}

# Recorders look up what they name at their first record, as the reference does, and name there,
# once, what they cannot find or use: a node or element that does not exist (no columns), a drift
# pair without a column (a missing node, a dof the nodes lack, two nodes at one level), a dof no
# recorded node has, a pattern that does not exist (its factor reads 0). The reference leaves them
# out without a word, so the columns of the file no longer match the list the script gave. A dof or
# a drift direction below 1, which no model has, is refused by the command.
deviation recorder-missing-named {
    model basic -ndm 2 -ndf 2
    recorder Node -file n.out -node 1 9 -dof 1 disp
    recorder Drift -file d.out -iNode 1 1 2 1 -jNode 2 9 3 2 -dof 1 -perpDirn 2
    recorder Drift -file d3.out -iNode 1 -jNode 2 -dof 3 -perpDirn 2
    recorder Pattern p.out 7
    node 1 0.0 0.0; node 2 0.0 3.0; node 3 5.0 3.0
    set said [written { record; record }]
    foreach what {
        "(Node) - node 9 does not exist at its first record: it has no columns"
        "(Drift) - the pair of nodes 1 and 9 has no column: node 9 does not exist"
        "(Drift) - the pair of nodes 2 and 3 has no column: nodes 2 and 3 are not apart along perpDirn 2"
        "(Drift) - the pair of nodes 1 and 2 has no column: dof 3 is not a dof of node 1"
        "(Pattern) - load pattern 7 does not exist at its first record: its factor reads 0"
    } {
        set at [string first $what $said]
        check {$at >= 0 && [string first $what $said [expr {$at + 1}]] < 0} "once: $what ($said)"
    }
    remove recorders
    set f [open d.out]; set rows [read $f]; close $f
    checkEqual [llength [lindex [split $rows \n] 0]] 2 "the pairs (1, 2) twice: two columns"
    checkError {recorder Drift -file e.out -iNode 1 -jNode 2 -perpDirn 0} "a direction below 1"
    checkError {recorder Drift -file e.out -iNode 1 -jNode 2 -dof 0} "a drift dof below 1"
    checkError {recorder Node -file e.out -node 1 -dof 0 1 disp} "a node dof below 1"
    checkEqual [file exists e.out] 0 "no file from the refused commands"
}

# A write that fails (a full disk) is reported once, naming the file and the reason, and the run
# ends with status 1, naming the files; a file that cannot be opened names a missing folder. The
# reference writes on into the failed stream without a word, and a print to a missing folder
# warns at every line and succeeds.
deviation lost-output-reported {
    set script "model basic -ndm 1 -ndf 1\nnode 1 0.0; node 2 1.0\nfix 1 1\n"
    append script "recorder Node -file /dev/full -node 2 -dof 1 disp\nrecord\nrecord\n"
    append script "catch {print -file nodir/p.txt}\n"
    append script "puts stderr \"LOGFILE \[catch {logFile nodir/run.log}\]\"\n"
    lassign [stderrOfScript $script] text status
    checkEqual $status 1 "the run that lost output"
    checkEqual [regexp -all {could not write to file /dev/full: No space left on device} $text] 1 "once: $text"
    checkEqual [regexp -all {could not open file nodir/p.txt: the folder nodir does not exist} $text] 1 \
        "the print names the folder once: $text"
    check {[string match "*output was lost*: /dev/full" $text]} "named at the end: $text"
    check {[string match "*could not open file nodir/run.log: the folder nodir does not exist*LOGFILE 1*" $text]} \
        "a log file that cannot be opened fails, naming the folder: $text"
}

deviation commands-inside-commands {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    timeSeries Linear 1
    # the pattern's body wipes the model that holds the pattern it is filling
    pattern Plain 1 1 {
        check {[catch wipe why]} "wipe in the body is refused"
        check {[string match "WARNING wipe - refused while pattern runs: *" $why]} "the reason: $why"
        load 2 1.0
    }
    checkNumbers [getNodeTags] {1 2} "the model stays"
    checkClose [getLoadFactor 1] 0.0 1e-15 "the pattern was made"
}

# A command set asked for again says why it is refused: reliability and optimization while theirs
# exist. The reference fails without a message.
deviation service-twice-named {
    reliability
    set why [checkError {reliability} "reliability again"]
    checkEqual $why "WARNING reliability - the reliability commands exist already (wipeReliability removes them)" "its reason"
    optimization
    set why [checkError {optimization} "optimization again"]
    checkEqual $why "WARNING optimization - the optimization commands exist already" "its reason"
}

# The dense value types are reached by no command alone: their cases run the unit tests that hold
# the figures (an exactly singular 2 x 2 system; a 1 x 2 matrix divided by 0).
deviationHelpers {
    proc unitCase {filter} {
        set out [exec [file join $::env(TREMVALE_BINARY_DIR) unit_tests] --gtest_filter=$filter 2>@1]
        check {[regexp {\[  PASSED  \] 1 test\.} $out]} "$filter: $out"
    }
}
deviation singular-solve-fails {
    unitCase MatrixBadInput.ExactlySingularSystemsAnswerMinusTwo
}
deviation matrix-division-by-zero {
    unitCase MatrixBadInput.DivisionByZeroFillsWith1e213AndTheRunGoesOn
}

# A title with markup characters: the run record is XML and reads back the title; a start tag an
# insertion closed as empty gets no second end (the unit test holds that document).
deviation xml-well-formed {
    set f [open run.tcl w]; puts $f {metaData -title {a<b & "c"}}; close $f
    exec $env(TREMVALE) run.tcl -info run.xml 2>@1
    checkEqual [exec xmllint --xpath "string(//title)" run.xml] {a<b & "c"} "the title read back"
    unitCase XmlFileStreamTest.EndTagAfterAnEmptyElementWritesNothing
}

# Two records whose values begin, in the file, with the byte 0x0A (1.0000000000000022): two rows
# with every digit; a tab between two numbers separates them.
deviation binary-text-conversion {
    set f [open r.bin wb]
    puts -nonewline $f [binary format d2c {1.0000000000000022 2.0} 10]
    puts -nonewline $f [binary format d2c {0.5 1.0000000000000022} 10]
    close $f
    convertBinaryToText r.bin r.txt
    set f [open r.txt]; set text [read $f]; close $f
    checkEqual $text "1.0000000000000022 2 \n0.5 1.0000000000000022 \n" "the two rows as written"
    convertTextToBinary r.txt back.bin
    set f [open r.bin rb]; set a [read $f]; close $f
    set f [open back.bin rb]; set b [read $f]; close $f
    checkEqual $b $a "back to the same bytes"
    set f [open t.txt w]; puts $f "6\t7"; close $f
    convertTextToBinary t.txt t.bin
    set f [open t.bin rb]; binary scan [read $f] d2c values end; close $f
    checkNumbers $values {6 7} "two values"
    checkEqual [file size t.bin] 17 "and one end of record"
}

deviation tcp-stream-stops {
    unitCase TCP_StreamBadInput.FailedSendReportedOnceThenDiscards
}

deviation received-stream-names {
    unitCase GatheredStreams.BadInputReceivedNamesThatLeaveTheDirectoryAreRefused
    unitCase GatheredStreams.BadInputXmlHeaderTextOfImpossibleLength
}

# A value with a blank reaches the fixture encoded (it answers a raw blank with 400) and finds its
# record; a 404 whose page says "Page Not Found" fails the search.
deviation record-search-requests {
    source [file join $::env(TREMVALE_TEST_LIB) record_fixture.tcl]
    set fixture [startRecordFixture]
    set found [runChild {puts [searchVeskHVT -fault {strike slip}]}]
    set gone [runChild {puts [searchVeskHVT -fault gone]}]
    close $fixture
    checkEqual [string trim [dict get $found out]] REC0003_H1 "the encoded search: [dict get $found err]"
    checkEqual [dict get $gone status] 1 "the 404 fails the search"
    check {[string first "the search request failed" [dict get $gone err]] >= 0} "said: [dict get $gone err]"
}

# An adapter on a spring driven by the test controller: its 99 ends the run with status 0 and the
# recorder's two steps in the file; a 5 where a 3 belongs fails that step and the script goes on.
deviation controller-ends-run {
    set run {
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 1.0; fix 1 1
        uniaxialMaterial Elastic 1 100.0
        element truss 1 1 2 1.0 1
        element adapter 2 -node 2 -dof 1 -stif 1.0e6 0
        recorder Node -file disp.out -time -node 2 -dof 1 disp
        system BandGeneral; numberer Plain; constraints Plain
        test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
        for {set k 1} {$k <= 3} {incr k} { puts "analyze [analyze 1]" }
        puts "went on"
    }
    foreach {commands status said} {
        {announce 1 0 1 1 8; send 3 0.01; send 10; read; send 3 0.02; send 10; read; send 99}
            0 "The Simulation has successfully completed."
        {announce 1 0 1 1 8; send 3 0.01; send 10; read; send 5}
            0 "Adapter::getResistingForce() - wrong action received: expecting 3 but got 5"
    } {
        set f [open child.tcl w]; puts $f $run; close $f
        set child [open "|$::env(TREMVALE) child.tcl 2>@1" r]
        set port ""; set out ""
        while {[gets $child line] >= 0} {
            append out $line\n
            if {[regexp {Channel successfully created: +1 +[0-9.]+ +([0-9]+)} $line -> port]} break
        }
        exec tclsh8.6 [file join $::env(TREMVALE_TEST_LIB) controller.tcl] $port $commands
        append out [read $child]
        set code 0
        if {[catch {close $child} message opts]} { set code [lindex [dict get $opts -errorcode] 2] }
        checkEqual $code $status "the run's status: $out"
        check {[string first $said $out] >= 0} "said: $out"
        if {[string match "*99" $commands]} {
            set f [open disp.out]; set rows [split [string trim [read $f]] \n]; close $f
            checkEqual [llength $rows] 2 "both committed steps recorded"
            check {[string first "went on" $out] < 0} "the run ended at 99: $out"
        } else {
            check {[regexp {analyze 0\n.*analyze -[0-9]+\n} $out]} "the second step fails: $out"
            check {[string first "went on" $out] >= 0} "the script goes on: $out"
        }
    }
}

# Hybrid elements that could not work are refused, and the model holds no element afterwards.
deviation hybrid-element-refusals {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 2.0 0.0
    foreach {command said} {
        {element genericClient 5 -node 1 2 -dof 1 -dof 1 -server 1}     "failed to setup connection"
        {element genericClient 5 -node 1 -dof 1 -server 8090 localhost} "WARNING invalid ipAddr localhost"
        {element genericCopy 7 -node 2 3 -src 5}                        "no element with tag 5 exists"
        {element corotActuator 7 2 2 100.0 8090}                        "has zero length"
        {element adapter 7 -node 2 3 -dof 1 -dof 4 -stif 1 0 0 1 8090}  "is beyond its 3 dofs"
    } {
        set out [written { set r [catch $command] }]
        check {$r} "$command is refused"
        check {[string first $said $out] >= 0} "$command: $out"
        checkEqual [getEleTags] {} "$command adds nothing"
    }
}

# The replies of a loopback server: headers ended by "\r\n\r\n" or "\n\n", a lower-case
# content-type followed by another header, no Content-Type, a chunked body and a "</html>" split
# between two pieces of a connection kept open, each give the body after the empty line alone.
deviation http-reply-body {
    unitCase HttpClientTest.RepliesAndTheirBodies
}

# An element and a pattern given twice: the Domain's lines have a blank on each side of the tag
# (the commands refuse a tag in use before the Domain sees it, so the unit test adds them directly).
deviation domain-refusals-spaced {
    unitCase DomainBadInput.DuplicateTagsAreRefusedAndNothingIsLost
}

# The Domain's own checks, and the figures of the kept gradient index, the stamp after a wipe,
# the failures of the update and the commit, the second region and the received model, are held
# by the unit tests of the Domain.
deviation domain-add-checks {
    unitCase DomainBadInput.ComponentsNamingMissingNodesOrElementsAreRefused
}
deviation gradient-index-kept {
    unitCase Domain.GradientIndexFollowsTheOrderOfAddingAndOutlivesARemoval
}
deviation stamp-never-reused {
    unitCase Domain.ChangeStampRisesOnStructuralChangesOnly
}
deviation domain-failures-reported {
    unitCase Domain.UpdateAndCommitReportFailingComponents
    unitCase Domain.UpdateAnswersTheSumOfTheFailures
}
deviation region-tag-twice {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 1 2 1.0 1
    region 1 -ele 1
    set why [checkError {region 1 -ele 2 -rayleigh 0.5 0 0 0} "the tag in use"]
    check {[string match "WARNING region 1: a region with tag 1 already exists*" $why]} "the reason: $why"
    unitCase DomainBadInput.DuplicateTagsAreRefusedAndNothingIsLost
}
deviation received-model-changed {
    unitCase DomainExchangeTest.FreshDomainRebuildsAndTakesTheSendersTime
}

deviation parameter-tag-twice {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    parameter 3 2.5
    foreach words {{parameter 3} {parameter 3 4.0} {parameter 3 node 2 disp 1}} {
        set why [checkError $words "$words: the tag is in use"]
        check {[string first "WARNING parameter 3: a parameter with tag 3 already exists" $why] >= 0} "the reason: $why"
    }
    checkClose [getParamValue 3] 2.5 0.0 "the first parameter stays"
}

deviation node-increments-from-displacements {
    unitCase Node.IncrementsAreTheDifferencesOfTheDisplacements
}

# A command that cannot get its memory fails with a message and a Tcl error, and the script goes on:
# nested Parallel materials (each copies its whole chain) under an address-space limit of 200 MB
# beyond what the model takes. The reference ends the program ("terminate called after throwing an
# instance of 'std::bad_alloc'").
deviation out-of-memory-fails-command {
    set f [open vm.tcl w]
    puts $f {set f [open /proc/self/status]; regexp {VmSize:\s+(\d+)} [read $f] -> kb; puts "VM $kb"}
    close $f
    regexp {VM (\d+)} [exec $::env(TREMVALE) vm.tcl 2>@1] -> base
    set f [open nest.tcl w]
    puts $f {
        model basic -ndm 1 -ndf 1
        uniaxialMaterial Elastic 1 100.0
        for {set m 2} {$m <= 20000} {incr m} {
            if {[catch {uniaxialMaterial Parallel $m [expr {$m - 1}]} why]} break
        }
        puts "REFUSED $m: $why"
        uniaxialMaterial Elastic $m 50.0
        puts "GOES ON"
    }
    close $f
    set out [exec sh -c {ulimit -v "$1"; shift; exec "$@"} sh [expr {$base + 200000}] $::env(TREMVALE) nest.tcl 2>@1]
    check {[regexp {REFUSED (\d+): WARNING uniaxialMaterial Parallel (\d+) - out of memory: the command is refused} \
               $out -> at named] && $at == $named && $at < 20000} "the nesting refused for memory: $out"
    check {[string match "*GOES ON*" $out]} "the script goes on, the refused tag free: $out"
}

# A recorder's TCP stream whose listener has gone is lost output, as a file whose write fails: the
# failed send names the destination, which lostOutputFiles and the end of the run name, and the run
# ends with status 1. The reference drops the later records and ends the run with status 0.
deviation tcp-stream-lost-output {
    lassign [stderrOfScript {
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 1.0; fix 1 1
        set s [socket -server {apply {{c a p} {close $c}}} -myaddr 127.0.0.1 0]
        set p [lindex [fconfigure $s -sockname] 2]
        recorder Node -tcp 127.0.0.1 $p -time -node 2 -dof 1 disp
        update
        close $s
        for {set i 0} {$i < 20} {incr i} { record; after 10 }
        puts stderr "LOST [lostOutputFiles] PORT $p"
    }] text status
    checkEqual $status 1 "the run that lost its stream"
    check {[regexp {LOST (\S+) PORT (\d+)} $text -> lost p] && $lost eq "127.0.0.1:$p"} "lostOutputFiles: $text"
    check {[string match "*output was lost*127.0.0.1:$p" [string trim $text]]} "named at the end: $text"
}

# A tag given twice and a tag that names nothing each come in one line that names the command and
# the cause and ends with the script line: a material defined twice, a fiber patch on a material
# that does not exist. The reference writes the library's line, its own, the dispatcher's and a print
# of the object, without the script line.
deviation model-tags-one-line {
    set f [open tags.tcl w]
    puts $f "model basic -ndm 2 -ndf 3\nuniaxialMaterial Elastic 1 100.0\nuniaxialMaterial Elastic 1 200.0"
    close $f
    set said [string trim [written {source tags.tcl}]]
    checkEqual $said "WARNING uniaxialMaterial Elastic 1: a uniaxial material with tag 1 already exists (tags.tcl line 3)" \
        "a tag given twice"
    set f [open patch.tcl w]
    puts $f "model basic -ndm 2 -ndf 3\nsection Fiber 1 {\n    patch rect 9 2 2 -0.1 -0.1 0.1 0.1\n}"
    close $f
    set said [string trim [written {source patch.tcl}]]
    checkEqual $said "WARNING section Fiber 1, a patch or layer: no uniaxial material with tag 9 exists (patch.tcl line 2)" \
        "a patch on a material that does not exist"
    # a bearing's spring (the reference: the library's line, two lines of the parser and the element
    # line), and a load of a pattern's block on a node that does not exist (then the pattern's line)
    set f [open refs.tcl w]
    puts $f "model basic -ndm 2 -ndf 3\nnode 1 0 0; node 2 0 1\nuniaxialMaterial Elastic 1 100.0"
    puts $f "catch {element elastomericBearing 1 1 2 100.0 10.0 0.05 -P 9 -Mz 1}"
    puts $f "timeSeries Linear 1\npattern Plain 1 1 {\n    load 9 1.0 0.0 0.0\n}"
    close $f
    set said [string trim [written {catch {source refs.tcl}}]]
    checkEqual $said "WARNING element elastomericBearing 1: no uniaxial material with tag 9 exists (refs.tcl line 4)\nWARNING load 9: no node with tag 9 exists (refs.tcl line 6)" \
        "a spring and a load on what does not exist, a line each"
}

# A failure the command can explain says why, in a WARNING line and its Tcl result (the reference
# fails these with an empty result and nothing on the error stream).
deviation silent-failures-named {
    model basic -ndm 2 -ndf 3
    node 5 1.0 2.0
    foreach {command reason} {
        {nodeDisp 99}         "no node with tag 99"
        {nodeVel 5 4}         "node 5 has 3 dofs"
        {nodeCoord 5 3}       "the node has 2 coordinates"
        {nodeResponse 5 1 7}  "no response 7"
        {eleForce 3}          "no element with tag 3"
        {numIter}             "no solution algorithm has been defined"
        {remove recorder 4}   "no recorder with that tag"
        {element noSuchType 1 2 3} "element type noSuchType is unknown"
        {ysEvolutionModel null 10} "insufficient arguments"
        {element inelastic2dYS04 1 5 5 100 1000 5000 1 1 1} "no such yield-surface beam"
        {cyclicModel Linear 7} "unknown cyclicModel type: Linear"
        {integrator MinUnbalDispNorm 0.1 4 0.05 x} "MinUnbalDispNorm lambda11 <Jd minLambda1j maxLambda1j> - invalid maxLambda1j \"x\""
    } {
        set said [written $command]
        check {[string match "WARNING*$reason*" $said]} "$command says why: $said"
        set why [checkError $command $command]
        check {[string first $reason $why] >= 0} "$command: the reason in the result: $why"
    }
    reliability
    set said [written {catch reliability}]
    check {[string match "WARNING reliability - the reliability commands exist already*" $said]} "a second reliability: $said"
    set usage "Invalid Args want: uniaxialMaterial SteelZ01 tag? fy? E0? fpc? rou? <ac?> <rc?>"
    set command {uniaxialMaterial SteelZ01 10 400.0 200000.0 30.0 0.01 1.9}
    set said [written $command]
    checkEqual $said "$usage\n" "SteelZ01 with five numbers after the tag"
    checkEqual [checkError $command "five numbers"] $usage "SteelZ01 with five numbers: the result"
}

# remove with a word it does not know, or of a reliability component that does not exist, fails;
# a tag of the model that names nothing stays a success.
deviation remove-nothing-refused {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    set why [checkError {remove elemnt 1} "a misspelt component word"]
    check {[string first "WARNING remove elemnt not supported" $why] >= 0} "named: $why"
    reliability
    set why [checkError {remove randomVariable 3} "no random variable 3"]
    check {[string first "no component with tag 3" $why] >= 0} "named: $why"
    foreach command {{remove element 9} {remove node 9} {remove loadPattern 9} {remove sp 9}} {
        checkEqual [eval $command] "" "$command: nothing there, success"
    }
}

# sensSectionForce on an element without the derivative of that section's forces fails, naming them.
deviation sens-section-force-refused {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 3 100 0
    uniaxialMaterial Elastic 1 29000
    element truss 5 1 3 2.0 1
    parameter 7 element 5 A
    set why [checkError {sensSectionForce 5 1 2 7} "a truss has no sections"]
    check {[string first "element 5 gives no derivative of the forces of section 1" $why] >= 0} "named: $why"
}

# eleLoad of an unknown type or of three temperatures makes nothing and fails.
deviation eleload-nothing-refused {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 1 0
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 1.0 1.0 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 {}
    checkError {eleLoad -ele 1 -type -beamUnifrom 1.0} "a misspelt load type"
    set said [written {eleLoad -ele 1 -type -beamTemp 20.0 10.0 5.0}]
    check {[string first "invalid number of temperature aguments" $said] >= 0} "three temperatures: $said"
    checkError {eleLoad -ele 1 -type -beamTemp 20.0 10.0 5.0} "three temperatures"
    file delete -force p.out; print -file p.out
    set f [open p.out]; set text [read $f]; close $f
    check {[string match "*Elemental Loads: \n\n*" $text]} "no load was made"
}

# The constraint builders and generators that make nothing fail with their reason.
deviation builder-failures-fail {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 1 0
    set why [checkError {mp 1 2 3} "mp"]
    check {[string first "not yet implemented" $why] >= 0} "mp: $why"
    checkError {rigidLink beam 1 99} "a link to a node that does not exist"
    checkError {rigidDiaphragm 3 1 2} "a diaphragm in a plane model"
    checkError {PySimple1Gen a b c} "three file names"
    file delete -force p.out; print -file p.out
    set f [open p.out]; set text [read $f]; close $f
    check {[string match "*MP_Constraints: numConstraints: 0*" $text]} "no tie was left: $text"
}

# A refused model command keeps the builder, its commands and what its registries hold.
deviation model-refusal-keeps-builder {
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 1 100.0
    node 1 0 0
    foreach words {{basci -ndm 2} {basic -ndm x} {basic -ndf 3}} {
        checkError [list model {*}$words] "model $words"
        checkEqual [info commands node] node "model $words: the model commands stay"
    }
    checkError {uniaxialMaterial Elastic 1 50.0} "material 1 is still registered"
    node 2 1 0
    element truss 1 1 2 1.0 1
    checkEqual [getEleTags] "1 " "a truss on the kept material"
}

# The commands refused for missing words answer Tcl's error code, with their message.
deviation missing-words-error-code {
    foreach {command reason} {
        {metaData}                       "insufficient args - want: metaData"
        {defaultUnits -force kN}         "missing a unit type"
        {convertBinaryToText onlyOne}    "ERROR incorrect # args - convertBinaryToText inputFile outputFile"
        {convertTextToBinary}            "ERROR incorrect # args - convertTextToBinary inputFile outputFile"
    } {
        checkEqual [catch $command why] 1 "$command: Tcl's error code"
        check {[string length $why] > 0 && [string first $reason $why] >= 0} "$command says why: $why"
    }
}

# Two springs of 100 and two masses of 2: a generalized eigen step on the symmetric band system is
# refused (it does the standard problem only) after its masses were assembled; the standard step
# that follows in the same analysis solves K x = lambda x: 100 (3 -+ sqrt 5) / 2.
deviation symmband-cleared-mass {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0 -mass 2.0; node 3 0.0 -mass 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 2 3 -mat 1 -dir 1
    checkError {eigen -symmBandLapack 2} "the generalized problem on the band solver"
    set values [eigen -standard 2]
    checkClose [lindex $values 0] [expr {100.0 * (3.0 - sqrt(5.0)) / 2.0}] 1e-10 "the first of K alone"
    checkClose [lindex $values 1] [expr {100.0 * (3.0 + sqrt(5.0)) / 2.0}] 1e-10 "the second of K alone"
}

# A viewer exists, but the title names no window: the save fails with the reason, no file.
deviation save-image-unknown-title {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 1 0
    recorder display Shown 0 0 40 30 -wipe
    set why [checkError {saveImage -image NotShown -file img} "a title of no window"]
    check {[string match "*no renderer with title: NotShown found*" $why]} "the reason: $why"
    check {![file exists img.BMP]} "nothing written"
    saveImage -image Shown -file img
    check {[file exists img.BMP]} "the shown window saves"
}
