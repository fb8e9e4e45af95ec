# Refused sliding bearing commands: the message on the error stream, a Tcl error, nothing added,
# and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    node 3 0 1
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    frictionModel Coulomb 1 0.05
}
eval $setup

# command, text its message must hold
set bad {
    {{element flatSliderBearing 1 1 2 9 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
        "WARNING element flatSliderBearing 1: no friction model with tag 9 exists"}
    {{element flatSliderBearing 1 1 2 1 0.0 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
        "WARNING invalid uy\nflatSliderBearing element: 1\n"}
    {{element singleFPBearing 1 1 2 1 0.2 0.2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
        "WARNING invalid R\n"}
    {{element singleFPBearing 1 1 2 1 2.2 0.2 u -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
        "WARNING invalid uy\nsingleFPBearing element: 1\n"}
    {{element flatSliderBearing 1 1 2 1 0.001 -P 1 -P 2 -orient 0 1 0 -1 0 0}
        "WARNING wrong number of materials\ngot 1 materials, but want 2 materials\nflatSliderBearing element: 1\n"}
    {{element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 7 -orient 0 1 0 -1 0 0}
        "WARNING element flatSliderBearing 1: no uniaxial material with tag 7 exists"}
    {{element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2}
        "FlatSliderSimple2d::setUp() - element: 1\nincorrect dimension of orientation vectors\nWARNING could not add element to the domain\n"}
    {{element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 0 2 0}
        "FlatSliderSimple2d::setUp() - element: 1\ninvalid orientation vectors\n"}
    {{element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0}
        "WARNING insufficient arguments after -orient flag\nflatSliderBearing element: 1\n"}
    {{element singleFPBearing 1 1 5 1 2.2 0.2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
        "WARNING element singleFPBearing 1: no node with tag 5 exists"}
    {{element singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -Mz}
        "WARNING insufficient arguments\nInput command: element singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -Mz \nWant: singleFPBearing eleTag iNode jNode frnMdlTag R h uy -P matTag -Mz matTag <-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> <-doRayleigh> <-mass m> <-iter maxIter tol>\n"}
    {{element singleFPBearing x 1 2 1 2.2 0.2 0.001 -P 1 -Mz 2}
        "WARNING invalid singleFPBearing eleTag\n"}
    {{element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 -mass m}
        "WARNING invalid -mass value\nflatSliderBearing element: 1\n"}
    {{element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 -iter 0 1e-12}
        "WARNING invalid maxIter\nflatSliderBearing element: 1\n"}
}

set f [open bad_slider_cmds.tcl w]
puts $f $setup
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f

set out [exec $env(TREMVALE) bad_slider_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}

# nothing was added under tag 1; a finite-length bearing takes its axis from the nodes
element flatSliderBearing 1 1 3 1 0.001 -P 1 -Mz 2
element singleFPBearing 2 1 2 1 2.2 0.2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0

# wrong DOF count
wipe
model basic -ndm 2 -ndf 2
frictionModel Coulomb 1 0.05
uniaxialMaterial Elastic 1 1e8
checkError {element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 1} "ndf 2"
