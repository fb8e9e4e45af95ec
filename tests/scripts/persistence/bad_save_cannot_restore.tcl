# A save that could not be restored whole is refused before anything is written: the store keeps,
# byte for byte, the save it held under the same commit tag, which a new process restores, and
# the refusal names the class that cannot travel (the innermost object that refused, then the
# component that holds it). The keyword walk does the same for every keyword that cannot travel.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) store_files.tcl]

proc clearStore {name} { foreach f [glob -nocomplain $name.*] { file delete $f } }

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

puts "bad_save_cannot_restore: a save that could not come back whole is refused, the store keeping its good save"
