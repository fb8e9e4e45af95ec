# A save of a model that holds a class which cannot be sent is refused before anything is written,
# with a message naming the class: a store that held no save stays empty, a store that held one keeps
# it (its files byte for byte, and a new process restores it), and the model goes on as if no save
# had been asked for.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) store_files.tcl]

# name, the element that cannot be sent (on nodes 1 and 2), its class as the message names it
set cases {
    elasticForceBeam {element elasticForceBeamColumn 2 1 2 3 1 1} ElasticForceBeamColumn2d
    corotTrussSection {element corotTrussSection 2 1 2 1} CorotTrussSection
}
proc frame {extra} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 3.0 0.0
    fix 1 1 1 1
    section Elastic 1 2e8 0.01 1e-4
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 0.01 2e8 1e-4 1
    eval $extra
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 -2.0 0.5 }
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 0.1; analysis Static
}
proc steps {n} {
    set rows {}
    for {set i 0} {$i < $n} {incr i} {
        analyze 1
        lappend rows [format %.17g [nodeDisp 2 2]]
    }
    return $rows
}

foreach {name ele className} $cases {
    foreach f [glob -nocomplain $name.*] { file delete $f }
    # the run without any save
    frame $ele
    set unbroken [steps 6]

    frame $ele
    set before [steps 3]
    database File $name
    set code [catch {save 1} msg]
    check {$code == 1} "$name: the save is refused"
    checkEqual [storeFiles $name] {} "$name: the refused save wrote nothing"
    set after [steps 3]
    checkEqual [concat $before $after] $unbroken "$name: the model goes on as if no save had been asked for"

    # a store that holds a save keeps it: the same store, the model without the class, then with it
    frame {}
    steps 2
    database File $name
    save 1
    set saved [storeFiles $name]
    set savedRow [format %.17g [nodeDisp 2 2]]
    eval [lindex $ele 0] [lrange $ele 1 end]
    set code [catch {save 1} msg]
    check {$code == 1} "$name: the second save is refused"
    checkEqual [storeFiles $name] $saved "$name: the refused save left the store's files as they were"
    set script [file join [pwd] $name.child.tcl]
    set f [open $script w]
    puts $f "model basic -ndm 2 -ndf 3"
    puts $f "database File $name"
    puts $f "restore 1"
    puts $f {puts "ROW [format %.17g [nodeDisp 2 2]] [getEleTags]"}
    close $f
    catch {exec $env(TREMVALE) $script 2>@1} out
    check {[string match "*ROW $savedRow 1*" $out]} "$name: the earlier save restores in a new process ($out)"
    file delete $script
    foreach f [glob -nocomplain $name.*] { file delete $f }
}

# the message names the element and its class, and the save command fails as a Tcl error
set script [file join [pwd] named.child.tcl]
set f [open $script w]
puts $f "proc frame {extra} {[info body frame]}"
puts $f [list frame [lindex $cases 1]]
puts $f "database File named"
puts $f {puts "CODE [catch {save 1}]"}
close $f
catch {exec $env(TREMVALE) $script 2>@1} out
check {[string match "*WARNING save - element 2 (ElasticForceBeamColumn2d) cannot be saved*nothing was written*CODE 1*" $out]} \
    "the refusal names the element and its class ($out)"
file delete $script
foreach f [glob -nocomplain named.*] { file delete $f }
# the refusal names the innermost object that refused, with its family, tag and class, then its
# holder: a law inside a spring, a load of a pattern
set named {
    pinching4 {
        model basic -ndm 1 -ndf 1; node 1 0.0; node 2 0.0; fix 1 1
        uniaxialMaterial Pinching4 2 10 0.01 15 0.02 20 0.04 18 0.08 -10 -0.01 -15 -0.02 -20 -0.04 -18 -0.08 \
            0.5 0.25 0.05 0.5 0.25 0.05 1.0 0.2 0.3 0.2 0.9 0.5 0.5 2.0 2.0 0.5 1.0 0.0 1.0 1.0 0.9 10 energy
        element zeroLength 2 1 2 -mat 2 -dir 1
    } "WARNING save - uniaxialMaterial 2 (Pinching4Material) of element 2 (ZeroLength) cannot be saved: it has no record; nothing was written"
    surfaceLoad {
        model basic -ndm 3 -ndf 3
        foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $n $x $y 0.0; fix $n 1 1 1 }
        element SurfaceLoad 9 1 2 3 4 4.0
        timeSeries Linear 1
        pattern Plain 1 1 { eleLoad -ele 9 -type -surfaceLoad }
    } "WARNING save - elemental load * (SurfaceLoader) of pattern 1 cannot be saved: it has no record; nothing was written"
    ysSection {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 100; fix 1 1 1 1
        plasticMaterial multiLinearKp 5 0 1 5000 5000
        ysEvolutionModel isotropic2D01 5 0.1 5 5
        yieldSurface_BC Orbison2D 1 100 500 5
        section YS_Section2D01 1 3000.0 10.0 50.0 1
        geomTransf Linear 1
        element dispBeamColumn 1 1 2 3 1 1
    } "DispBeamColumn2d::sendSelf() - section 0 failed to send itself\nWARNING save - section 1 (YS_Section2D01) of\
        element 1 (DispBeamColumn2d) cannot be saved: a yield-surface section has no record; nothing was written"
    userDefinedRule {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 100; fix 1 1 1 1
        section Elastic 8 29000.0 100.0 833.0
        geomTransf Linear 1
        element forceBeamColumn 2 1 2 1 UserDefined 3 8 8 8 0.1 0.5 0.9 0.3 0.4 0.3
    } "ForceBeamColumn2d::sendSelf() - failed to send its beam integration rule\nWARNING save - beamIntegration\
        (UserDefinedBeamIntegration) of element 2 (ForceBeamColumn2d) cannot be saved: a rule of given points and\
        weights has no record; nothing was written"
}
foreach {name model message} $named {
    wipe
    eval $model
    database File $name
    set code [catch {save 1} result]
    check {$code == 1 && [string match "*$message*" $result]} "$name: the refusal names the class ($result)"
    checkEqual [storeFiles $name] {} "$name: nothing was written"
}
puts "bad_save_unsendable: a model holding a class without a record is refused before anything is written"
