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

# --- the source of a copy cannot be removed, so the model saved after the attempt comes back whole
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0; node 3 0.0; node 4 1.0; fix 1 1; fix 3 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
element genericCopy 2 -node 3 4 -src 1
checkError {remove element 1} "genericCopy: its source stays"
clearStore copied
database File copied
save 1
set f [open copied.child.tcl w]
puts $f {model basic -ndm 1 -ndf 1; database File copied; puts "RESTORE [catch {restore 1} m] <$m> [getEleTags]"}
close $f
catch {exec $env(TREMVALE) copied.child.tcl 2>@1} out
check {[regexp {RESTORE 0 <> 1 2\M} $out]} "genericCopy: a new process restores the copy and its source ($out)"
file delete copied.child.tcl
clearStore copied
wipe

# --- what joins a model that passed the check is checked at the next save: a ground motion added
# to a multi-support pattern (which leaves the model's change stamp as it is), a parameter
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 0.0 -mass 1.0; fix 1 1
uniaxialMaterial Elastic 1 100.0
element zeroLength 1 1 2 -mat 1 -dir 1
reliability
randomNumberGenerator CStdLib
spectrum 1 points 1.0 0.5 20.0 0.5
timeSeries Linear 14
timeSeries SimulatedRandomProcess 15 1 0.0 16
clearStore motion
database File motion
pattern MultipleSupport 1 {
    groundMotion 1 Plain -disp 14
    imposedMotion 1 1 1
    save 1
    groundMotion 2 Plain -accel 15
    set message [checkError {save 2} "a random-process motion added after a save"]
}
checkEqual [lindex [split $message "\n"] end] "WARNING save - timeSeries 15 (SimulatedRandomProcessSeries) of pattern 1\
    (MultiSupportPattern) cannot be saved: a random-process series has no record; nothing was written" \
    "the refusal of the dry pass names the series"
remove loadPattern 1
save 3
parameter 1 element 1 E
set message [checkError {save 4} "a parameter on the spring, given after a save"]
check {[string match "*WARNING save - parameter 1 (Parameter) cannot be saved: its record cannot be sent; nothing was written" \
    $message]} "the dry pass refuses the parameter ($message)"
remove parameter 1
parameter 2 5.0
set message [checkError {save 5} "a parameter of a value only"]
checkEqual $message "WARNING save - parameter 2 (Parameter) cannot be saved: a restore cannot make its class from a record;\
    nothing was written" "no record rebuilds a parameter of a value"
set f [open motion.MANIFEST]; set manifest [read $f]; close $f
check {[regexp {commit 3\M} $manifest] && ![regexp {commit [245]\M} $manifest]} "only the saves that passed are stored"
clearStore motion
wipe
wipeReliability

# --- an interpolated motion mixes other motions of its pattern and has no record: the refusal names
# the motion by its tag, beside its pattern, and nothing is written
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0; fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
timeSeries Linear 1
timeSeries Linear 2 -factor 2.0
clearStore mixed
database File mixed
pattern MultipleSupport 1 {
    groundMotion 1 Plain -disp 1
    groundMotion 2 Plain -disp 2
    groundMotion 3 Interpolated 1 2 -fact 0.5 0.5
    imposedMotion 2 1 3
}
set message [checkError {save 1} "a pattern with an interpolated motion"]
checkEqual $message "WARNING save - groundMotion 3 (InterpolatedGroundMotion) of pattern 1 (MultiSupportPattern)\
    cannot be saved: an interpolated motion has no record; nothing was written" "the refusal names the motion"
checkEqual [storeFiles mixed] {} "interpolated motion: nothing was written"
clearStore mixed
wipe

puts "bad_save_cannot_restore: a save that could not come back whole is refused, the store keeping its good save"
