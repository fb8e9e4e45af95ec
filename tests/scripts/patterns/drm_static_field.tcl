# Domain-reduction pattern, static homogeneous antiplane shear u_y = g(x) = gamma x + c on an
# elastic brick mesh (massless, undamped, so only the stiffness coupling acts). The free field
# satisfies equilibrium and the free top, and linear fields are exact for the brick, so:
#   nodes strictly inside the box carry the free field,
#   nodes on the box surface and outside it carry the scattered field, which is zero.
# The plane files give velocities; their trapezoidal integral at the analysis time sets the
# amplitude: steps 0..4 = 0, 2g, 0, 0, 0 (dt = 1) give U(t) = a(t) g with
#   a(0.5) = 0.5, a(1) = 1, a(1.5) = 1.5, a(2) = 2, and no motion past the record (t > 2).
# The x-dependent field is constant along every face normal that serves a layer brick (a box
# two bricks wide in y: each layer brick takes a y plane or the bottom).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) drm_fixture.tcl]

set gamma 0.01
set c0 0.002
proc field {x} { expr {$::gamma * $x + $::c0} }

writePlanes {0.0 2.0 0.0 0.0 0.0}
foreach cache {1 4} {
    writeSetUp drm$cache.txt $cache
    buildMesh
    # The given tag is the pattern's tag (a gravity pattern 1 may exist beside it).
    pattern Plain 1 Linear {}
    pattern DRMLoadPattern 7 -inputdata drm$cache.txt
    constraints Plain
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-12 10
    algorithm Linear
    integrator LoadControl 0.5
    analysis Static
    foreach a {0.5 1.0 1.5 2.0 0.0} {
        check {[analyze 1] == 0} "S = $cache: step to a = $a"
        set t [getTime]
        set worst 0.0
        for {set k 0} {$k <= 4} {incr k} {
            for {set j 0} {$j <= 4} {incr j} {
                for {set i 0} {$i <= 8} {incr i} {
                    set inside [expr {$i > 2 && $i < 6 && $j > 1 && $j < 3 && $k > 1}]
                    set want [expr {$inside ? $a * [field $i] : 0.0}]
                    set n [nodeTag $i $j $k]
                    set err [expr {abs([nodeDisp $n 2] - $want) + abs([nodeDisp $n 1]) + abs([nodeDisp $n 3])}]
                    if {$err > $worst} { set worst $err }
                }
            }
        }
        check {$worst < 1e-11} "S = $cache, t = $t: free field inside, rest outside (worst error $worst)"
    }
}
# Loads cannot join a DRM pattern.
check {[catch {pattern DRMLoadPattern 8 -inputdata drm1.txt { load 50 1.0 0.0 0.0 }}]} "a load in the DRM block"
puts "drm_static_field: ok"
