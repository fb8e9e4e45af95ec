# Liquefaction springs in the element form: p' is read from two plane-strain quads whose porous
# material (an elastic skeleton, E 1.5e5, nu 0.25: lambda = mu = 6e4, under a fluid of Kf 2e6) is
# strained isotropically by imposed displacements, so each quad's effective mean
# 2/3 s'xx + 1/3 s'yy = 2 (lambda + mu) eps holds at every point. Stage 1 starts with both quads
# at eps0; then quad 11 unloads to 0.4 eps0 while quad 12 stays, so p'/p'c = (s + 1)/2 with s the
# factor of quad 11, and ru = (1 - s)/2 (0.3 at the end; reading one quad alone would give 0.6).
# A PyLiq1 spring beside a PySimple1 spring on the same displacement must carry (1 - ru) times it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

wipe
model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 50 1.5e5 0.25
nDMaterial FluidSolidPorous 51 2 50 2.0e6
set eps0 -1.0e-3
# quad 11 on nodes 1-4 at the origin, quad 12 on nodes 5-8 three units to the right
foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 3 0 6 4 0 7 4 1 8 3 1} { node $n $x $y }
element quad 11 1 2 3 4 1.0 PlaneStrain 51
element quad 12 5 6 7 8 1.0 PlaneStrain 51
fix 1 1 1; fix 5 1 1
# the springs: PyLiq1 naming the quads in both orders and the plain PySimple1 (type 1, 100, 0.01)
uniaxialMaterial PyLiq1 1 1 100.0 0.01 0.0 0.0 10.0 11 12
uniaxialMaterial PyLiq1 2 1 100.0 0.01 0.0 0.0 10.0 12 11
uniaxialMaterial PySimple1 3 1 100.0 0.01 0.0 0.0
foreach {e mat i j} {21 1 21 22 22 2 23 24 23 3 25 26} {
    node $i 10 0; node $j 10 0
    fix $i 1 1; fix $j 0 1
    element zeroLength $e $i $j -mat $mat -dir 1
}
timeSeries Path 1 -time {0 1 2 3} -values {0 1 1 0.4}
timeSeries Path 2 -time {0 1 3} -values {0 1 1}
# the spring ends at the displacement where the p-y force is 50
timeSeries Path 3 -time {0 1 3} -values {0 0 0.01041740}
proc isotropic {series x0 nodes} {
    upvar eps0 eps0
    pattern Plain $series $series {
        foreach n $nodes {
            set c [nodeCoord $n]
            set dx [expr {$eps0 * ([lindex $c 0] - $x0)}]
            set dy [expr {$eps0 * [lindex $c 1]}]
            sp $n 1 $dx
            sp $n 2 $dy
        }
    }
}
isotropic 1 0.0 {2 3 4}
isotropic 2 3.0 {6 7 8}
pattern Plain 3 3 { sp 22 1 1.0; sp 24 1 1.0; sp 26 1 1.0 }
system BandGeneral; numberer Plain; constraints Transformation
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 0.01; analysis Static
check {[analyze 100] == 0} "stage 0 to eps0"
set mean0 [expr {2.0 * 1.2e5 * $eps0}]
checkClose [lindex [eleResponse 11 material 1 stress] 0] $mean0 1e-9 "quad 11 skeleton stress at eps0"
updateMaterialStage -material 51 -stage 1
updateMaterialStage -material 1 -stage 1
foreach {steps t} {50 1.5 50 2.0 30 2.3 50 2.8 20 3.0} {
    check {[analyze $steps] == 0} "steps to $t"
    set s [expr {$t <= 2.0 ? 1.0 : 1.0 - 0.6 * ($t - 2.0)}]
    set ru [expr {0.5 * (1.0 - $s)}]
    set ps [lindex [eleResponse 23 basicForce] 0]
    foreach e {21 22} {
        checkClose [lindex [eleResponse $e basicForce] 0] [expr {(1.0 - $ru) * $ps}] 1e-7 \
            "PyLiq1 $e at t = $t is (1 - $ru) times the p-y force"
    }
}
checkClose [lindex [eleResponse 23 basicForce] 0] 50.0 1e-5 "the p-y force at the end"
checkClose [lindex [eleResponse 21 basicForce] 0] 35.0 1e-5 "PyLiq1 at the end: 0.7 of 50"
# the fluid carries a pressure, so the total stress of quad 11 is not its effective stress
set pore [lindex [eleResponse 11 material 1 pressure] 0]
check {abs($pore) > 1e-3} "quad 11 carries an excess pore pressure ($pore)"
puts "liquefaction springs read p' from two quads"
