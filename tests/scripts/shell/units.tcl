# defaultUnits: each variable is the size of that unit in the chosen base units.
# With kN, m, sec: in = 0.0254, ft = 0.3048, N = 0.001, kip = 4.4482216152605,
# g = 32.174049 * 0.3048 = 9.8066501352, psi = 0.0044482216152605 / 0.0254^2 = 6.894757293168...
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

defaultUnits -force kN -length m -time sec
foreach {name value} {
    m 1.0  meter 1.0  in 0.0254  inch 0.0254  ft 0.3048  mm 0.001  cm 0.01
    N 0.001  Newton 0.001  kN 1.0  kNewton 1.0  kip 4.4482216152605  lb 0.0044482216152605
    sec 1.0  msec 0.001  g 9.8066501352  Pa 0.001  MPa 1000.0
    ksi 6894.757293168361  psi 6.894757293168361  pcf 0.15708746384624618  psf 0.047880258980335
    m2 1.0  in2 0.00064516  mm2 1e-6  in4 4.162314256e-7  m4 1.0
    pi 3.141592653589793  PI 3.141592653589793
} {
    checkClose [set $name] $value 1e-12 "kN-m-sec: $name"
}

defaultUnits -force lb -length in -time msec
checkClose $sec 1000.0 1e-15 "msec: sec"
checkClose $msec 1.0 1e-15 "msec: msec"
checkClose $in 1.0 1e-15 "in: in"
checkClose $ft 12.0 1e-15 "in: ft"
checkClose $psi 1.0 1e-15 "lb-in: psi"
checkClose $g [expr {32.174049*12.0/1e6}] 1e-12 "g in in/msec^2"

# Every spelling of the options and of the unit words.
defaultUnits -Length feet -FORCE kips -TIME mSec
checkClose $ft 1.0 1e-15 "feet"
checkClose $kip 1.0 1e-15 "kips"
checkClose $sec 1000.0 1e-15 "mSec"
