# Refused hystereticBackbone commands: the message on the error stream, a Tcl error, nothing
# added to the registry, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test
hystereticBackbone Trilinear 1 0.001 10 0.01 15 0.05 20
uniaxialMaterial Elastic 2 1000

# command, text its message must hold
set bad {
    {{hystereticBackbone}
        "WARNING insufficient number of hystereticBackbone arguments\nWant: hystereticBackbone type? tag? <specific hystereticBackbone args>\n"}
    {{hystereticBackbone Bilinear}
        "WARNING insufficient arguments\nInput command: hystereticBackbone Bilinear \nWant: hystereticBackbone Bilinear tag? e1? s1? e2? s2?\n"}
    {{hystereticBackbone bilinear 7 1 1 3 2}
        "WARNING unknown type of hystereticBackbone: bilinear\nValid types: Bilinear, Trilinear, Arctangent,\n\tCapped, LinearCapped, Material\n"}
    {{hystereticBackbone Bilinear 7 x 1 3 2}
        "WARNING invalid hystereticBackbone Bilinear e1\n"}
    {{hystereticBackbone Trilinear 7 0.001 10 0.01 15 0.05}
        "Want: hystereticBackbone Trilinear tag? e1? s1? e2? s2? e3? s3?\n"}
    {{hystereticBackbone Trilinear t 0.001 10 0.01 15 0.05 20}
        "WARNING invalid hystereticBackbone Trilinear tag\n"}
    {{hystereticBackbone Trilinear 7 0.001 10 0.01 15 0.05 s}
        "WARNING invalid hystereticBackbone Trilinear s3\n"}
    {{hystereticBackbone Raynor 7 29000 60 90 0.01 0.1 c 200}
        "WARNING invalid hystereticBackbone Raynor C1\n"}
    {{hystereticBackbone Raynor 7 29000 60 90 0.01 0.1 3 ey}
        "WARNING invalid hystereticBackbone Raynor C1\n"}
    {{hystereticBackbone ReeseStiffClayBelowWS 7 1e5 0.01 0.6}
        "Want: hystereticBackbone ReeseStiffClayBelowWS tag? Esi? y50? As?  Pc?\n"}
    {{hystereticBackbone Trilinear 7 0 10 0.01 15 0.05 20}
        "WARNING invalid hystereticBackbone Trilinear 7 - e1 must be positive\n"}
    {{hystereticBackbone Bilinear 7 1 1 1 2}
        "WARNING invalid hystereticBackbone Bilinear 7 - the two break points have the same strain\n"}
    {{hystereticBackbone Arctangent 7 10 0 0.5}
        "WARNING invalid hystereticBackbone Arctangent 7 - gammaY must not be zero\n"}
    {{hystereticBackbone Mander 7 30 0 25000}
        "WARNING invalid hystereticBackbone Mander 7 - epsc must not be zero\n"}
    {{hystereticBackbone Mander 7 30 0.002 15000}
        "WARNING invalid hystereticBackbone Mander 7 - Ec must exceed fpc / epsc\n"}
    {{hystereticBackbone Raynor 7 0 60 90 0.01 0.1 3 200}
        "WARNING invalid hystereticBackbone Raynor 7 - Es must not be zero\n"}
    {{hystereticBackbone ReeseSoftClay 7 100 -0.01 3}
        "WARNING invalid hystereticBackbone ReeseSoftClay 7 - y50 must be positive\n"}
    {{hystereticBackbone ReeseSoftClay 7 100 0.01 0}
        "WARNING invalid hystereticBackbone ReeseSoftClay 7 - n must be positive\n"}
    {{hystereticBackbone ReeseSand 7 10000 0 50 0.06 70}
        "WARNING invalid hystereticBackbone ReeseSand 7 - ym must be positive\n"}
    {{hystereticBackbone ReeseSand 7 10000 0.02 50 0.02 70}
        "WARNING invalid hystereticBackbone ReeseSand 7 - yu must differ from ym\n"}
    {{hystereticBackbone ReeseSand 7 10000 0.02 20 0.06 60}
        "WARNING invalid hystereticBackbone ReeseSand 7 - pm = m ym"}
    {{hystereticBackbone ReeseStiffClayBelowWS 7 0 0.01 0.6 100}
        "WARNING invalid hystereticBackbone ReeseStiffClayBelowWS 7 - Esi must not be zero\n"}
    {{hystereticBackbone ReeseStiffClayBelowWS 7 1e5 0.01 0 100}
        "WARNING invalid hystereticBackbone ReeseStiffClayBelowWS 7 - As must not be zero\n"}
    {{hystereticBackbone Trilinear 1 0.002 20 0.01 25 0.05 30}
        "WARNING hystereticBackbone Trilinear 1: a hysteretic backbone with tag 1 already exists"}
    {{hystereticBackbone Multilinear 7 0.001 10 0.01 15 0.05}
        "WARNING insufficient arguments\nInput command: hystereticBackbone Multilinear 7 0.001 10 0.01 15 0.05 \nWant: hystereticBackbone Multilinear tag? e1? s1? e2? s2? ...\n"}
    {{hystereticBackbone Multilinear 7 0.001 10 0.01 x}
        "WARNING invalid hystereticBackbone Multilinear s2\n"}
    {{hystereticBackbone Multilinear 7 0.001 10 0.01 15}
        "WARNING hystereticBackbone Multilinear - no backbone of this type in this build\n"}
    {{hystereticBackbone Capped 7 1 c}
        "WARNING invalid hystereticBackbone Capped capTag\n"}
    {{hystereticBackbone Capped 7 1 2}
        "WARNING hystereticBackbone Capped - no backbone of this type in this build\n"}
    {{hystereticBackbone LinearCapped 7 1 0.01 e 5}
        "WARNING invalid hystereticBackbone LinearCapped E\n"}
    {{hystereticBackbone LinearCapped 7 1 0.01 100 5}
        "WARNING hystereticBackbone LinearCapped - no backbone of this type in this build\n"}
    {{hystereticBackbone Material 7}
        "Want: hystereticBackbone Material tag? matTag?\n"}
    {{hystereticBackbone Material 7 m}
        "WARNING invalid matTag\nhystereticBackbone Material: 7\n"}
    {{hystereticBackbone Material 7 9}
        "WARNING hystereticBackbone Material 7: no uniaxial material with tag 9 exists"}
    {{hystereticBackbone Material 7 2}
        "WARNING hystereticBackbone Material - no backbone of this type in this build\n"}
}

set f [open bad_backbone_cmds.tcl w]
puts $f "model test"
puts $f "hystereticBackbone Trilinear 1 0.001 10 0.01 15 0.05 20"
puts $f "uniaxialMaterial Elastic 2 1000"
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f

# nothing was added under tag 7, and the first backbone 1 stays
checkError {uniaxialMaterial Backbone 7 7} "no backbone 7"
uniaxialMaterial Backbone 3 1
uniaxialTest 3
strainUniaxialTest 0.0005
checkClose [stressUniaxialTest] 5.0 1e-12 "the first backbone 1 stays"

set out [exec $env(TREMVALE) bad_backbone_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
