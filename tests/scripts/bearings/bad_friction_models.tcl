# Refused frictionModel commands: the message on the error stream, a Tcl error, nothing added, and
# the run goes on. The registry outlives wipe and is emptied by the next model command.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
frictionModel Coulomb 1 0.05

# command, text its message must hold
set bad {
    {{frictionModel Coulomb}
        "WARNING insufficient number of friction model arguments\nWant: frictionModel type tag <specific friction model args>\n"}
    {{frictionModel Coulomb 7}
        "WARNING invalid number of arguments\nInput command: frictionModel Coulomb 7 \nWant: frictionModel Coulomb tag mu\n"}
    {{frictionModel coulomb 7 0.05}
        "WARNING could not create friction model coulomb\n"}
    {{frictionModel Coulomb x 0.05}
        "WARNING invalid Coulomb friction model tag\n"}
    {{frictionModel Coulomb 7 m}
        "WARNING invalid mu\nCoulomb friction model: 7\n"}
    {{frictionModel Coulomb 7 0.0}
        "CoulombFriction::CoulombFriction - the friction coefficient has to be positive\n"}
    {{frictionModel VDependent 7 0.04 0.1}
        "WARNING invalid number of arguments\nInput command: frictionModel VDependent 7 0.04 0.1 \nWant: frictionModel VDependent tag muSlow muFast transRate\n"}
    {{frictionModel VDependent 7 0.04 f 25}
        "WARNING invalid muFast\nVDependent friction model: 7\n"}
    {{frictionModel VDependent 7 0.04 0.1 r}
        "WARNING invalid transRate\nVDependent friction model: 7\n"}
    {{frictionModel VDependent 7 -0.04 0.1 25}
        "VDependentFriction::VDependentFriction - the friction coefficients have to be positive\n"}
    {{frictionModel VPDependent 7 0.04 0.12 1.0 0.05 0.001}
        "Want: frictionModel VPDependent tag muSlow muFast0 A deltaMu alpha transRate\n"}
    {{frictionModel VPDependent 7 0.04 0.12 a 0.05 0.001 25}
        "WARNING invalid A\nVPDependent friction model: 7\n"}
    {{frictionModel VPDependent 7 0.04 0.12 0.0 0.05 0.001 25}
        "WARNING invalid A\nVPDependent friction model: 7\n"}
    {{frictionModel VPDependent 7 0.04 0.0 1.0 0.05 0.001 25}
        "VPDependentFriction::VPDependentFriction - the friction coefficients have to be positive\n"}
    {{frictionModel VPDependent x 0.04 0.12 1.0 0.05 0.001 25}
        "WARNING invalid VPDependent friction model tag\n"}
    {{frictionModel Coulomb 1 0.07}
        "WARNING frictionModel Coulomb 1: a friction model with tag 1 already exists"}
}

set f [open bad_friction_cmds.tcl w]
puts $f "model basic -ndm 2 -ndf 3"
puts $f "frictionModel Coulomb 1 0.05"
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f

set out [exec $env(TREMVALE) bad_friction_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}

# nothing was added under tag 7: defining it now succeeds
frictionModel VPDependent 7 0.04 0.12 1.0 0.05 0.001 25
# wipe keeps the registry: tag 1 is still taken
wipe
checkError {frictionModel Coulomb 1 0.05} "tag 1 survives wipe"
# a new model command empties it
model basic -ndm 2 -ndf 3
frictionModel Coulomb 1 0.05
frictionModel VDependent 7 0.04 0.10 25.0
