# Refused hinge and GNL beams: the message, a Tcl error, nothing added to the Domain.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set setup {
model basic -ndm 2 -ndf 3
node 1 0 0
node 2 0 100
node 3 0 100
yieldSurface_BC null 1 2
cyclicModel linear 1
}
eval $setup
node 4 0 0
set bad {
    {{element inelastic2dYS01 1 1 2 100 1000 5000 1 1}
        "WARNING insufficient arguments\nelement element2dYS tag? Nd1? Nd2? A? E? Iz? ysID1? ysID2? algo?"}
    {{element inelastic2dYS01 1 1 2 100 1000 5000 1 7 1}
        "WARNING element inelastic2dYS01 1: no yield surface with tag 7 exists"}
    {{element inelastic2dYS01 1 1 2 100 x 5000 1 1 1}
        "WARNING invalid E\nelement2dYS: 1\n"}
    {{element inelastic2dYS01 1 1 9 100 1000 5000 1 1 1}
        "WARNING element inelastic2dYS01 1: no node with tag 9 exists"}
    {{element inelastic2dYS01 1 2 3 100 1000 5000 1 1 1}
        "WARNING element 1 - nodes 2 and 3 coincide\n"}
    {{element inelastic2dYS02 1 1 2 100 1000 5000 1 1 5 0.01 1.0 0.0}
        "WARNING element inelastic2dYS02 1: no cyclic model with tag 5 exists"}
    {{element inelastic2dYS02 1 1 2 100 1000 5000 1 1 1 0 1.0 0.0}
        "WARNING invalid wt - the plastic-rotation scale must not be 0\nelement2dYS: 1\n"}
    {{element inelastic2dYS03 1 1 2 100 120 1000 5000 4000 1 1}
        "WARNING insufficient arguments\nelement element2dYS03 tag? Nd1? Nd2? A_ten? A_com? E? IzPos? IzNeg? ysID1? ysID2? algo?"}
    {{element inelastic2dYS04 1 1 2 100 1000 5000 1 1 1}
        "WARNING element inelastic2dYS04 - no such yield-surface beam in this build\n"}
    {{element element2dGNL 1 1 2 10 200}
        "WARNING insufficient arguments\nelement element2dGNL int tag, int Nd1, int Nd2, double A, double E, double Iz, <int linear>\n"}
    {{element element2dGNL 1 1 2 10 200 5 q}
        "WARNING invalid Linear Flag\nElastic2dGNL: 1\n"}
    {{element elastic2dGNL t 1 2 10 200 5}
        "WARNING invalid Elastic2dGNL tag\n"}
}

set f [open bad_ys_beam_cmds.tcl w]
puts $f $setup
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f
# node 4 lies on node 1: a beam between them has no length, refused as well
checkError {element element2dGNL 2 1 4 10 200 5} "node with a bad coordinate count"
# nothing was added under tag 1
element element2dGNL 1 1 2 10 200 5
element inelastic2dYS01 2 1 2 100 1000 5000 1 1 1

set out [exec $env(TREMVALE) bad_ys_beam_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
