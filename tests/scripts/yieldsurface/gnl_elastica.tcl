# Large displacements of the updated-Lagrangian elastic beam: a cantilever L = EI = 1, EA = 1e4
# under a tip load P = alpha EI / L^2 against the elastica (alpha 1: v/L 0.301721, u/L 0.056433,
# rotation 0.461352), and beside the corotational elastic beam on the same mesh; an end moment
# pi EI / (2 L) bends it into a quarter circle (tip (2L/pi, 2L/pi)); the linear flag gives
# P L^3 / (3 EI) in one step.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc cantilever {nEle kind {linear 0}} {
    wipe
    model basic -ndm 2 -ndf 3
    for {set i 0} {$i <= $nEle} {incr i} { node [expr {$i + 1}] [expr {1.0 * $i / $nEle}] 0 }
    fix 1 1 1 1
    if {$kind eq "corot"} { geomTransf Corotational 1 }
    for {set i 1} {$i <= $nEle} {incr i} {
        if {$kind eq "corot"} {
            element elasticBeamColumn $i $i [expr {$i + 1}] 1e4 1 1 1
        } elseif {$linear} {
            element element2dGNL $i $i [expr {$i + 1}] 1e4 1 1 1
        } else {
            element element2dGNL $i $i [expr {$i + 1}] 1e4 1 1
        }
    }
    timeSeries Linear 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
}

proc tipLoad {nEle kind} {
    cantilever $nEle $kind
    pattern Plain 1 1 "load [expr {$nEle + 1}] 0 -1 0"
    integrator LoadControl 0.1
    analysis Static
    if {[analyze 10] != 0} { error "$kind $nEle: tip-load analysis failed" }
    set tip [expr {$nEle + 1}]
    return [list [expr {-[nodeDisp $tip 2]}] [expr {-[nodeDisp $tip 1]}] [expr {-[nodeDisp $tip 3]}]]
}

lassign [tipLoad 10 gnl] v10 u10 r10
lassign [tipLoad 20 gnl] v20 u20 r20
checkClose $v10 0.301721 5e-4 "10 elements: v/L"
checkClose $u10 0.056433 5e-3 "10 elements: u/L"
checkClose $r10 0.461352 5e-3 "10 elements: tip rotation"
check {abs($v20 - 0.301721) < abs($v10 - 0.301721)} "20 elements closer in v ($v20, $v10)"
check {abs($u20 - 0.056433) < abs($u10 - 0.056433)} "20 elements closer in u ($u20, $u10)"
lassign [tipLoad 10 corot] vc uc rc
checkClose $v10 $vc 1e-3 "updated-Lagrangian beside corotational: v"
checkClose $u10 $uc 1e-3 "updated-Lagrangian beside corotational: u"

# quarter circle under an end moment
set pi [expr {acos(-1.0)}]
cantilever 20 gnl
pattern Plain 1 1 "load 21 0 0 [expr {$pi / 2}]"
integrator LoadControl 0.1
analysis Static
if {[analyze 10] != 0} { error "end-moment analysis failed" }
checkClose [nodeDisp 21 3] [expr {$pi / 2}] 1e-6 "end moment: tip rotation"
checkClose [expr {1.0 + [nodeDisp 21 1]}] [expr {2 / $pi}] 1e-3 "end moment: tip x"
checkClose [nodeDisp 21 2] [expr {2 / $pi}] 1e-3 "end moment: tip y"

# first order: one step, P L^3 / (3 EI)
cantilever 4 gnl 1
pattern Plain 1 1 "load 5 0 -0.3 0"
integrator LoadControl 1.0
analysis Static
analyze 1
checkClose [nodeDisp 5 2] -0.1 1e-10 "linear flag: P L^3 / (3 EI)"
checkClose [nodeDisp 5 1] 0.0 1e-14 "linear flag: no shortening"
# local end forces of the base element: moment P L at the fixed end, shear P
set f [eleResponse 1 force]
checkClose [lindex $f 2] 0.3 1e-10 "linear flag: base moment"
checkClose [lindex $f 1] 0.3 1e-10 "linear flag: base shear"
