# Twisted beam (MacNeal & Harder, Finite Elements in Analysis and Design 1, 1985): a strip of length
# 12 and width 1.1, thickness 0.32, E = 29e6, nu = 0.22, twisted through 90 degrees from root to tip
# and clamped at the root. Nodes at (x, s cos phi, s sin phi), s across the width, phi = (pi/2) x/12:
# the strip lies in the x-y plane at the root and in the x-z plane at the tip. A unit shear at the tip,
# spread over the tip nodes as an edge load, moves the middle of the tip along the load by 0.005424
# when it acts along z (normal to the strip at the root, in its plane at the tip) and by 0.001754 along
# y. Every element is warped (15 degrees of twist over a 6 x 1 element, 7.5 over a 12 x 2 one): an
# element whose strains ignore its nodes' offsets from its plane comes out 3 to 10 times too stiff.
#
# The four-node shell under the y load stays 8 % stiff on 12 x 2: a quarter of that deflection comes
# from in-plane bending near the root, which its bilinear membrane, two elements across the width,
# takes at 0.69 of beam theory even with the strip left flat; at 48 x 8 it is within 1 %.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# kind ShellMITC4 or ShellNL on nx x ny elements; dir 2 (y) or 3 (z); returns the tip displacement
proc twistedBeam {kind nx ny dir} {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 29e6 0.22 0.32
    set step [expr {$kind eq "ShellNL" ? 2 : 1}]
    set mx [expr {$step*$nx}]; set my [expr {$step*$ny}]
    # grid point (i, j) along the length and across the width
    set tag {apply {{mx i j} { expr {$j*($mx + 1) + $i + 1} }}}
    for {set j 0} {$j <= $my} {incr j} {
        for {set i 0} {$i <= $mx} {incr i} {
            set x [expr {12.0*$i/$mx}]
            set s [expr {1.1*(double($j)/$my - 0.5)}]
            set phi [expr {0.5*acos(-1)*$x/12.0}]
            set n [{*}$tag $mx $i $j]
            node $n $x [expr {$s*cos($phi)}] [expr {$s*sin($phi)}]
            if {$i == 0} { fix $n 1 1 1 1 1 1 }
        }
    }
    # corners counter-clockwise, then the midsides and the centre of a nine-node element
    if {$kind eq "ShellNL"} {
        set pattern {0 0 2 0 2 2 0 2 1 0 2 1 1 2 0 1 1 1}
        set edgeShares [list 0 [expr {1/6.0}] 1 [expr {4/6.0}] 2 [expr {1/6.0}]]
    } else {
        set pattern {0 0 1 0 1 1 0 1}
        set edgeShares {0 0.5 1 0.5}
    }
    set e 1
    for {set j 0} {$j < $my} {incr j $step} {
        for {set i 0} {$i < $mx} {incr i $step} {
            set nodes {}
            foreach {a b} $pattern { lappend nodes [{*}$tag $mx [expr {$i + $a}] [expr {$j + $b}]] }
            element $kind $e {*}$nodes 1
            incr e
        }
    }
    pattern Plain 1 Linear {
        for {set j 0} {$j < $my} {incr j $step} {
            foreach {k share} $edgeShares {
                set f [expr {$share/$ny}]
                set n [{*}$tag $mx $mx [expr {$j + $k}]]
                if {$dir == 2} { load $n 0 $f 0 0 0 0 } else { load $n 0 0 $f 0 0 0 }
            }
        }
    }
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "$kind twisted beam $nx x $ny solves"
    return [nodeDisp [{*}$tag $mx $mx [expr {$my/2}]] $dir]
}

# element, mesh, load direction, reference, relative tolerance
foreach {kind nx ny dir reference tol} {
    ShellMITC4 12 2 3 0.005424 0.02
    ShellMITC4 12 2 2 0.001754 0.10
    ShellMITC4 48 8 3 0.005424 0.01
    ShellMITC4 48 8 2 0.001754 0.01
    ShellNL    6  1 3 0.005424 0.02
    ShellNL    6  1 2 0.001754 0.02
} {
    set w [twistedBeam $kind $nx $ny $dir]
    set axis [expr {$dir == 2 ? "y" : "z"}]
    puts [format "%s %d x %d, load along %s: %.6g, %.4f of %g" $kind $nx $ny $axis $w [expr {$w/$reference}] $reference]
    check {abs($w - $reference) <= $tol*$reference} \
        "twisted beam $kind $nx x $ny along $axis: $w within [expr {100*$tol}] % of $reference"
}
