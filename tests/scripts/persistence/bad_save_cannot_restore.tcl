# A save that could not be restored whole is refused before anything is written: the store keeps,
# byte for byte, the save it held under the same commit tag, which a new process restores, and
# the refusal names the class that cannot travel (the innermost object that refused, then the
# component that holds it).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) store_files.tcl]

proc clearStore {name} { foreach f [glob -nocomplain $name.*] { file delete $f } }

# A process of this test: tremvale <this script's child> mode table case store
#   good     a spring of an elastic law saved under commit 7
#   case     the walk case's model, run through its first steps, then `save 7`
#   restore  a new model restored from commit 7: its nodes and elements
set child [file join [pwd] cannot_restore.child.tcl]
set f [open $child w]
puts $f {
    source [file join $env(TREMVALE_TEST_LIB) walk.tcl]
    lassign $argv mode table name store
    switch -- $mode {
        good {
            model basic -ndm 1 -ndf 1; node 1 0.0; node 2 0.0; fix 1 1
            uniaxialMaterial Elastic 1 10.0; element zeroLength 1 1 2 -mat 1 -dir 1
            database File $store; save 7
            puts SAVED
        }
        case {
            source $table
            set c $walkCase($name)
            walkBuild $c
            uplevel #0 [dict get $c analysis]
            walkSteps $c 0 [lindex [dict get $c steps] 0]
            database File $store
            if {[catch {save 7} message]} {
                puts "NAMED [string match [dict get $c says] $message]"
                puts "REFUSED $message"
            } else {
                puts SAVED
            }
        }
        restore {
            model basic -ndm 1 -ndf 1; database File $store; restore 7
            puts "MODEL [getNodeTags] | [getEleTags] | [nodeDisp 2 1]"
        }
    }
}
close $f
proc run {args} {
    catch {exec $::env(TREMVALE) $::child {*}$args 2>@1} out
    return $out
}

# --- the spring of a Bouc-Wen law beside a good save of the same commit tag
clearStore boucwen
model basic -ndm 1 -ndf 1; node 1 0.0; node 2 0.0; node 3 0.0; fix 1 1
uniaxialMaterial Elastic 1 10.0; element zeroLength 1 1 2 -mat 1 -dir 1
database File boucwen; save 1
set saved [storeFiles boucwen]
uniaxialMaterial BoucWen 2 0.1 10.0 1.0 0.5 0.5 1.0 0.0 0.0 0.0
element zeroLength 2 2 3 -mat 2 -dir 1
set message [checkError {save 1} "BoucWen: the save is refused"]
checkEqual $message "ZeroLength::sendSelf -- failed to send Material1d 0\nWARNING save - uniaxialMaterial 2\
    (BoucWenMaterial) of element 2 (ZeroLength) cannot be saved: it has no record; nothing was written" \
    "BoucWen: the refusal names the law, then its spring"
checkEqual [storeFiles boucwen] $saved "BoucWen: the store is byte for byte the good save"
set f [open boucwen.child.tcl w]
puts $f {model basic -ndm 1 -ndf 1; database File boucwen; restore 1; puts "MODEL [getNodeTags] | [getEleTags]"}
close $f
catch {exec $env(TREMVALE) boucwen.child.tcl 2>@1} out
check {[regexp {MODEL 1 2 3 +\| 1\M} $out]} "BoucWen: a new process restores the good save ($out)"
file delete boucwen.child.tcl
clearStore boucwen
wipe

# --- a copy restored before its source could not find it
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 0.0 1.0; fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 5 1 2 10.0 1000.0 10.0 1
element genericCopy 1 -node 1 2 -src 5
database File copy
set message [checkError {save 1} "genericCopy: a copy below its source is refused"]
check {[string match "*element 1 (GenericCopy) cannot be saved: its source, element 5, has a higher tag*" $message]} \
    "genericCopy: the refusal says why ($message)"
checkEqual [storeFiles copy] {} "genericCopy: nothing was written"
wipe

# --- each class that used to save and then stop the restore, or come back without its damage
set lib [file join $env(TREMVALE_TEST_LIB) walk]
set cases {}
foreach k {Joint3D Joint3d PY_Macro2D pyMacro2D TFP TFPbearing adapter actuator corotActuator} {
    lappend cases element.tcl element/$k
}
foreach k {NewDiscretizedRandomProcess DiscretizedRandomProcess SimulatedRandomProcess} {
    lappend cases series.tcl timeSeries/$k
}
lappend cases series.tcl pattern/DRMLoadPattern
foreach k {Dodd_Restrepo DoddRestrepo Restrepo BoucWen Bilinear Clough clough CloughHenry Clough_Damage CloughDamage
           Pinching pinching Pinching_Damage pinching_Damage PinchingDamage pinchingDamage} {
    lappend cases uniaxialMaterial.tcl uniaxialMaterial/$k
}
foreach k {ParkAng NormalizedPeak Kratzig Mehanny HystereticEnergy} {
    lappend cases laws.tcl damageModel/$k
}
set store [file join [pwd] cannot]
foreach {table name} $cases {
    clearStore $store
    set out [run good {} {} $store]
    check {[string match "*SAVED*" $out]} "$name: the good save ($out)"
    set good [storeFiles $store]
    set out [run case [file join $lib $table] $name $store]
    check {[string match "*REFUSED*" $out]} "$name: the save is refused ($out)"
    check {[string match "*NAMED 1*" $out]} "$name: the refusal names the class ($out)"
    checkEqual [storeFiles $store] $good "$name: the store is byte for byte the good save"
    set out [run restore {} {} $store]
    check {[regexp {MODEL 1 2 +\| 1 +\| +0\.0+ } $out]} "$name: a new process restores the good save ($out)"
}
clearStore $store
file delete $child
puts "bad_save_cannot_restore: [expr {[llength $cases] / 2 + 2}] models that could not come back whole are refused at save"
