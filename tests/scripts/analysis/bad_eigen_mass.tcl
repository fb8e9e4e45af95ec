# eigen on a model without the mass its modes need: K x = lambda M x has only as many finite
# eigenvalues as M has rank on the free degrees of freedom, so a mode beyond them is infinite. Every
# eigen solver refuses such a request with a Tcl error that names the modes and the reason, instead
# of returning the largest double as an eigenvalue.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# A fixed-free chain of three springs k = 100; `masses` unit masses on nodes 2, 3, 4 in turn.
proc chain {masses} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0; node 3 2.0; node 4 3.0
    fix 1 1
    foreach n [lrange {2 3 4} 0 [expr {$masses - 1}]] {
        mass $n 1.0
    }
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    element truss 3 3 4 1.0 1
}

proc eigenWith {option numModes} {
    if {$option eq ""} {
        return [eigen $numModes]
    }
    return [eigen $option $numModes]
}

foreach option {"" -genBandArpack -fullGenLapack -symmBandLapack -symmSparseArpack -UmfPack -SuperLU -ProfileSPD} {
    set who [expr {$option eq "" ? "eigen" : "eigen $option"}]
    foreach {masses numModes reason} {
        0 1 "no mass on the free degrees of freedom: the eigenvalue of mode 1 is infinite"
        0 3 "no mass on the free degrees of freedom: the eigenvalues of modes 1 to 3 are infinite"
        1 3 "only 1 of the 3 free degrees of freedom carries mass: the eigenvalues of modes 2 to 3 are infinite"
        2 3 "only 2 of the 3 free degrees of freedom carry mass: the eigenvalue of mode 3 is infinite"
    } {
        chain $masses
        set msg [checkError {eigenWith $option $numModes} "$who $numModes with $masses masses"]
        check {[string first $reason $msg] >= 0} "$who $numModes with $masses masses says why: $msg"
        check {[string first "e+308" $msg] < 0} "$who: no largest double in the result"
    }
}

# With every mass in place the chain's eigenvalues are 4 k sin^2((2j - 1) pi / 14), j = 1, 2, 3; the
# dense solver's are good to a few roundings of lambda_max (1e-12 relative), ARPACK's first to its
# convergence tolerance (1e-9 relative is well above it for this well-separated mode).
set pi [expr {acos(-1.0)}]
chain 3
set lambda [eigen -fullGenLapack 3]
foreach j {1 2 3} got $lambda {
    set exact [expr {400.0 * sin((2 * $j - 1) * $pi / 14.0) ** 2}]
    checkClose $got $exact [expr {1e-12 * 400.0 / max(1.0, $exact)}] "fullGenLapack mode $j"
}
chain 3
checkClose [lindex [eigen 1] 0] [expr {400.0 * sin($pi / 14.0) ** 2}] 1e-9 "ARPACK mode 1"

# A mass matrix whose diagonal is full but whose rank is not: one lumped mass (translations only) on a
# rigid link from a massless node that keeps all three of its dofs. M on those dofs is
# m [[1 0 0] [0 1 1] [0 1 1]] (the link's arm is 1), of rank 2: the third mode has no mass.
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 0.0 10.0; node 3 1.0 10.0 -mass 1.0 1.0 0.0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 10.0 1000.0 100.0 1
rigidLink beam 2 3
constraints Transformation
checkEqual [llength [eigen -fullGenLapack 2]] 2 "the two modes with mass are found"
set msg [checkError {eigen 3} "the third mode of a rank-2 mass"]
check {[string first "the eigenvalue of mode 3 is undetermined or infinite: the mass matrix is singular" $msg] >= 0} \
    "the mode without mass is named: $msg"
puts "eigen without mass: done"
