# yieldSurface_BC and ysEvolutionModel forms and their refusals: the message on the error stream,
# a Tcl error, nothing added, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set setup {
model basic -ndm 2 -ndf 3
plasticMaterial multiLinearKp 1 0 1 12500 12500
plasticMaterial null 2
ysEvolutionModel null 1 1.0 1.0
ysEvolutionModel isotropic2D01 2 0.1 1 1
ysEvolutionModel kinematic2D01 3 0.1 1 1 0.0
ysEvolutionModel peakOriented2D01 4 0.1 1 1
ysEvolutionModel combinedIsoKin2D01 5 0.5 0.5 0.5 0.5 0.1 1 1 1 1 2 0.0
ysEvolutionModel null 6 1.0
yieldSurface_BC Orbison2D 1 100 500 1
yieldSurface_BC ElTawil2D 2 100 300 1000 -800 1
yieldSurface_BC null 3 2
yieldSurface_BC Hajjar2D 4 1 10 10 0.5 5 50
yieldSurface_BC Attalla2D 5 1.0 1.0 1
yieldSurface_BC Attalla2D 6 1.0 1.0 1 0.19 0.54 -1.4 -1.64 2.21 2.1 7
yieldSurface_BC ElTawil2DUnSym 7 120 300 -80 200 1000 -800 1
ysEvolutionModel kinematic2D02 7 0.1 1 1 1 3 0.5 0.5 0.0
ysEvolutionModel peakOriented2D02 8 0.1 1 1 1 1 1 2
ysEvolutionModel combinedIsoKin2D02 9 0.1 0.5 0.5 1 1 1 1 1 1 1 0 1 0.5 0.5 0.0
}
eval $setup

set bad {
    {{yieldSurface_BC Orbison2D}
        "WARNING insufficient number of uniaxial material arguments\nWant: yieldSurfaceBC type? tag? <specific material args>\n"}
    {{yieldSurface_BC Circle2D 9}
        "Warning - unknown yield surface type \nInput command: yieldSurface_BC Circle2D 9 \n"}
    {{yieldSurface_BC ElTawil2D 10 1.0 2.0 3.0 4.0}
        "WARNING invalid number of arguments\nInput command: yieldSurface_BC ElTawil2D 10 1.0 2.0 3.0 4.0 \nWant: yieldSurfaceBC ElTawil2D tag? xBal? yBal? yPos? yNeg? ys_model_tag?\n"}
    {{yieldSurface_BC null 10 3}
        "incorrect dimension for null ys\n"}
    {{yieldSurface_BC null x 2}
        "WARNING invalid yieldSurfaceBC null tag\n"}
    {{yieldSurface_BC Orbison2D 10 100.0 50.0 17}
        "WARNING yieldSurface_BC Orbison2D 10: no yield-surface evolution model with tag 17 exists"}
    {{yieldSurface_BC Orbison2D 10 100.0 y 1}
        "WARNING invalid yCap\nyieldSurfaceBC Orbison2D tag: 10\n"}
    {{yieldSurface_BC Orbison2D 10 100.0 50.0 m}
        "WARNING invalid yieldSurfaceBC Orbison2D matID1m\n"}
    {{yieldSurface_BC Orbison2D 10 0 50.0 1}
        "WARNING invalid yieldSurfaceBC Orbison2D 10 - xCap and yCap must be positive\n"}
    {{yieldSurface_BC Orbison2D 10 100 50.0 6}
        "WARNING yieldSurfaceBC Orbison2D - ys_model 6 has dimension 1, a 2-D surface needs 2\n"}
    {{yieldSurface_BC ElTawil2D 10 100 300 200 -800 1}
        "WARNING invalid yieldSurfaceBC ElTawil2D 10 - yNeg < yBal < yPos is required\n"}
    {{yieldSurface_BC ElTawil2D 10 -100 300 1000 -800 1}
        "WARNING invalid yieldSurfaceBC ElTawil2D 10 - xBal must be positive\n"}
    {{yieldSurface_BC ElTawil2DUnSym 10 120 300 80 200 1000 -800 1}
        "WARNING invalid yieldSurfaceBC ElTawil2DUnSym 10 - xNegBal must be negative\n"}
    {{yieldSurface_BC Attalla2D 10 1.0 1.0 1 0.19 0.54}
        "WARNING invalid number of arguments\n"}
    {{yieldSurface_BC Attalla2D 10 1.0 1.0 1 0.19 0.54 -1.4 z 2.21 2.1}
        "WARNING invalid parameter 4\nyieldSurfaceBC Attalla2D tag: 10\n"}
    {{yieldSurface_BC Hajjar2D 10 1 10 10 5 5 50}
        "WARNING invalid yieldSurfaceBC Hajjar2D 10 - D and b must exceed 2 t\n"}
    {{yieldSurface_BC Hajjar2D 10 1 10 10 0.5 -5 50}
        "WARNING invalid yieldSurfaceBC Hajjar2D 10 - D, b, t, fc and fy must be positive\n"}
    {{yieldSurface_BC Hajjar2D 10 1 10 d 0.5 5 50}
        "WARNING invalid b \nyieldSurfaceBC Hajjar2D  tag: 10\n"}
    {{yieldSurface_BC Orbison2D 1 100 500 1}
        "WARNING yieldSurface_BC Orbison2D 1: a yield surface with tag 1 already exists"}
    {{ysEvolutionModel kinematic2d01 10 0.1 1 1 0}
        "Unkown YS_Evolution type: kinematic2d01\n"}
    {{ysEvolutionModel null 10}
        "WARNING insufficient arguments\nInput command: ysEvolutionModel null 10 \nWant: ysEvolutionModel null tag? isox? <isoy? <isoz?>>\n"}
    {{ysEvolutionModel null 10 0.0 0.0}
        "WARNING ysEvolutionModel null 10: the isotropic factor 0.0 must be a positive number"}
    {{ysEvolutionModel null 10 1.0 -1.0}
        "WARNING ysEvolutionModel null 10: the isotropic factor -1.0 must be a positive number"}
    {{ysEvolutionModel null 10 Inf}
        "WARNING ysEvolutionModel null 10: the isotropic factor Inf must be a positive number"}
    {{ysEvolutionModel isotropic2D01 10 0.1 1}
        "WARNING insufficient arguments\n"}
    {{ysEvolutionModel isotropic2D01 10 0.1 a 1}
        "WARNING: TclModelYS_EvolutionCommand - Invalid plastic material tag \n"}
    {{ysEvolutionModel combinedIsoKin2D01 10 0.5 0.5 0.5 0.5 0.1 1 1 1 9 1 0.0}
        "WARNING ysEvolutionModel combinedIsoKin2D01 10: no plastic material with tag 9 exists"}
    {{ysEvolutionModel kinematic2D02 10 0.1 99 1 1 3 0.5 0.5 0.0}
        "WARNING ysEvolutionModel kinematic2D02 10: no yield surface with tag 99 exists"}
    {{ysEvolutionModel isotropic2D01 10 -0.1 1 1}
        "WARNING ysEvolutionModel - minIsoFactor < 0\n"}
    {{ysEvolutionModel combinedIsoKin2D01 10 0.5 0.5 0.5 0.5 0.1 1 1 1 1 0.5 0.0}
        "WARNING invalid deformable - ysEvolutionModel combinedIsoKin2D01 10: 0.5 is not an integer\n"}
    {{ysEvolutionModel combinedIsoKin2D02 10 0.1 0.5 0.5 1 1 1 1 1 1 1 0 x 0.5 0.5 0.0}
        "WARNING invalid resAlgo - ysEvolutionModel combinedIsoKin2D02 10: x is not an integer\n"}
    {{ysEvolutionModel kinematic2D01 t 0.1 1 1 0}
        "WARNING invalid tag - ysEvolutionModel kinematic2D01: t is not an integer\n"}
    {{ysEvolutionModel null 10 1.0 b}
        "WARNING invalid isoy - ysEvolutionModel null 10: b is not a number\n"}
    {{ysEvolutionModel kinematic2D01 10 0.1 1 1 d}
        "WARNING invalid dir - ysEvolutionModel kinematic2D01 10: d is not a number\n"}
    {{section YS_Section2D01 1 1000 10 50}
        "WARNING invalid number of arguments\nInput command: section YS_Section2D01 1 1000 10 50 \nWant: section YS_Section2D01 tag? E? A? Iz? ysTag? <algo?>\n"}
    {{section YS_Section2D02 1 1000 10 50 x 1}
        "WARNING maxPlstkRot \n section: 1\n"}
    {{section YS_Section2D01 1 1000 10 50 99}
        "WARNING section YS_Section2D01 1: no yield surface with tag 99 exists"}
    {{section YS_Section2d01 1 1000 10 50 1 z}
        "WARNING invalid algo\n section: 1\n"}
    {{ysEvolutionModel isotropic2D01 2 0.1 1 1}
        "WARNING ysEvolutionModel isotropic2D01 2: a yield-surface evolution model with tag 2 already exists"}
}

set f [open bad_ys_cmds.tcl w]
puts $f $setup
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f
# nothing was added under tag 10 (1 for sections): it is still free
section YS_Section2D01 1 1000 10 50 1
yieldSurface_BC Orbison2D 10 100 500 1
ysEvolutionModel null 10 1.0 1.0
# out-of-range direction and residual algorithm: warnings, the model is built
ysEvolutionModel kinematic2D01 11 0.1 1 1 1.5
ysEvolutionModel kinematic2D02 12 0.1 1 1 1 7 0.5 0.5 0.0

set out [exec $env(TREMVALE) bad_ys_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
# the setup's own chatter precedes the first case
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
