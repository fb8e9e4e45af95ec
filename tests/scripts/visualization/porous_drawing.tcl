# The porous-media and stabilized single-point elements drawn off-screen, their nodes moved by
# a known field (pore pressures fixed) and magnified 5 times. The four-node u-p quads draw
# their corner polygon and the eight-node u-p bricks their six faces at the moved positions;
# the nine-four node quad, the twenty-eight node brick, the four stabilized single-point
# elements and the surface load draw nothing.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) draw_check.tcl]
source [file join $env(TREMVALE_TEST_LIB) drawn_elements.tcl]
logFile run.log

set soil {nDMaterial ElasticIsotropic 1 1000.0 0.25 1.0}
set up2 {1.0 1 2.2e6 1.0 1.0e-4 1.0e-4}
set up3 {1 2.2e6 1.0 1.0e-4 1.0e-4 1.0e-4}
set twenty [lrange {1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20} 0 end]
foreach case [list \
    [dict create name quadUP ndm 2 nodes [deSquare 3] setup $soil \
         element "element quadUP 1 1 2 3 4 $up2" outlines {{1 2 3 4}}] \
    [dict create name bbarQuadUP ndm 2 nodes [deSquare 3] setup $soil mode 2 \
         element "element bbarQuadUP 1 1 2 3 4 $up2" outlines {{1 2 3 4}}] \
    [dict create name quadUPModeAsked ndm 2 nodes [deSquare 3] setup $soil mode -1 \
         element "element quadUP 1 1 2 3 4 $up2" outlines {{1 2 3 4}}] \
    [dict create name brickUP ndm 3 nodes [deCube 4] setup $soil \
         element "element brickUP 1 1 2 3 4 5 6 7 8 $up3" outlines $deBrickFaces] \
    [dict create name bbarBrickUP ndm 3 nodes [deCube 4] setup $soil mode 3 \
         element "element bbarBrickUP 1 1 2 3 4 5 6 7 8 $up3" outlines $deBrickFaces] \
    [dict create name nineFourQuadUP ndm 2 nodes [deSquare 3 9 2] setup $soil \
         element "element 9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 $up2" outlines {}] \
    [dict create name twentyEightBrickUP ndm 3 nodes [deCube 4 20 3] setup $soil \
         element "element 20_8_BrickUP 1 $twenty $up3" outlines {}] \
    [dict create name SSPquad ndm 2 nodes [deSquare 2] setup $soil \
         element {element SSPquad 1 1 2 3 4 1 PlaneStrain 1.0} outlines {}] \
    [dict create name SSPquadUP ndm 2 nodes [deSquare 3] setup $soil \
         element {element SSPquadUP 1 1 2 3 4 1 1.0 2.2e6 1.0 1.0e-4 1.0e-4 0.6 2.0e-6} outlines {}] \
    [dict create name SSPbrick ndm 3 nodes [deCube 3] setup $soil \
         element {element SSPbrick 1 1 2 3 4 5 6 7 8 1} outlines {}] \
    [dict create name SSPbrickUP ndm 3 nodes [deCube 4] setup $soil \
         element {element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1.0e-4 1.0e-4 1.0e-4 0.6 2.0e-6} outlines {}] \
    [dict create name SurfaceLoad ndm 3 nodes [lrange [deCube 3] 0 3] setup {} \
         element {element SurfaceLoad 1 1 2 3 4 4.0} outlines {}] \
] { drawnElementCase $case }
