# Materials and damage models.

# Kratzig index, ultimate values 0.1, fed (curvature, moment) of the fixed end of an elastic
# cantilever (L = 2, EI = 100, one force-based element: kappa = 0.75 tip displacement, M = EI kappa)
# through the damage recorder: (0.01, 1), (-0.01, -1), (0.02, 2). The last step crosses zero and
# passes the old peak 0.01: split there, 0 to 0.01 is follower work and 0.01 to 0.02 primary work,
# so PF = 0, PP = 0.005 + 0.015, D+ = 0.02 / 0.1 = 0.2 and D- = 0: D = 0.2. The reference rule moves
# the peak first and counts the whole step, the part below zero already given to the negative side
# included, as follower work: D = 0.0909.
deviation kratzig-zero-crossing {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 2.0 0.0
    fix 1 1 1 1
    section Elastic 1 1000 1 0.1
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    damageModel Kratzig 1 0.1 0.1
    recorder Damage 1 -file damage.out -section 1 -dof 1 -damage 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 0.0 1.0 0.0}
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20; algorithm Newton
    integrator DisplacementControl 2 2 0.01; analysis Static
    foreach kappa {0.01 -0.01 0.02} {
        integrator DisplacementControl 2 2 [expr {$kappa / 0.75 - [nodeDisp 2 2]}]
        checkEqual [analyze 1] 0 "the step to curvature $kappa"
    }
    remove recorders
    set f [open damage.out r]; set rows [split [string trim [read $f]] \n]; close $f
    checkEqual [llength $rows] 3 "one row a step"
    # the curvatures come from the elastic solve: 1e-12 of their size
    checkClose [lindex $rows 2] 0.2 1e-11 "D after the crossing step"
}

# Elastic2 measures its strain from the first strain it is given. A spring of Elastic2 100 in
# parallel with Elastic 100, loaded by 1: u = 1/200 whether the step was tried and failed first or
# not. The reference keeps the first strain it ever sees, that of the failed try among them, so the
# state after the step would depend on the trials.
deviation elastic2-first-strain {
    proc spring {attempt} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0; node 2 0; fix 1 1
        uniaxialMaterial Elastic2 2 100 0
        uniaxialMaterial Elastic 3 100
        uniaxialMaterial Parallel 4 2 3
        element zeroLength 1 1 2 -mat 4 -dir 1
        timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 }
        constraints Plain; numberer Plain; system BandGeneral
        test {*}[expr {$attempt ? {NormDispIncr 1e-14 1} : {NormUnbalance 1e-10 50}}]
        algorithm Newton; integrator LoadControl 1.0; analysis Static
        if {$attempt} {
            check {[analyze 1] < 0} "the first try fails"
            test NormUnbalance 1e-10 50
        }
        checkEqual [analyze 1] 0 "the step"
        return [nodeDisp 2 1]
    }
    checkClose [spring 0] 0.005 1e-14 "u = 1 / 200"
    checkEqual [spring 1] [spring 0] "the same state after a failed try"
}
