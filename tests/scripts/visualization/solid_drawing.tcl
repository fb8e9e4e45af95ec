# The solids drawn off-screen: each quad, triangle and brick, its nodes moved by a known field
# and drawn magnified 5 times, against the outline of its corner polygon or of its six faces
# at the moved positions. The twenty-node brick draws nothing.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) draw_check.tcl]
source [file join $env(TREMVALE_TEST_LIB) drawn_elements.tcl]
logFile run.log

set plane {nDMaterial ElasticIsotropic 1 1000.0 0.25 1.0}
set solid {nDMaterial ElasticIsotropic 1 1000.0 0.25 1.0}
set cases [list \
    [dict create name quad ndm 2 nodes [deSquare 2] setup $plane \
         element {element quad 1 1 2 3 4 1.0 PlaneStress 1} outlines {{1 2 3 4}}] \
    [dict create name quadStrainColoured ndm 2 nodes [deSquare 2] setup $plane mode 3 \
         element {element quad 1 1 2 3 4 1.0 PlaneStrain 1} outlines {{1 2 3 4}}] \
    [dict create name quadWithSensitivity ndm 2 nodes [deSquare 2] setup $plane \
         element {element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStrain 1} outlines {{1 2 3 4}}] \
    [dict create name enhancedQuad ndm 2 nodes [deSquare 2] setup $plane \
         element {element enhancedQuad 1 1 2 3 4 PlaneStress 1} outlines {{1 2 3 4}}] \
    [dict create name bbarQuad ndm 2 nodes [deSquare 2] setup $plane \
         element {element bbarQuad 1 1 2 3 4 1} outlines {{1 2 3 4}}] \
    [dict create name tri31 ndm 2 nodes [deSquare 2 3] setup $plane \
         element {element Tri31 1 1 2 3 1.0 PlaneStress 1} outlines {{1 2 3}}] \
    [dict create name nineNodeMixedQuad ndm 2 nodes [deSquare 2 9] setup $plane \
         element {element nineNodeMixedQuad 1 1 2 3 4 5 6 7 8 9 1} outlines {{1 5 2 6 3 7 4 8}}] \
    [dict create name quad3d ndm 3 nodes [list {3 1 0 0 0} {3 2 1 0 0} {3 3 1 0 1} {3 4 0 0 1}] setup $plane \
         element {element quad3d 1 1 2 3 4 1.0 PlaneStress 1} outlines {{1 2 3 4}}] \
    [dict create name stdBrick ndm 3 nodes [deCube 3] setup $solid \
         element {element stdBrick 1 1 2 3 4 5 6 7 8 1} outlines $deBrickFaces] \
    [dict create name bbarBrick ndm 3 nodes [deCube 3] setup $solid mode 2 \
         element {element bbarBrick 1 1 2 3 4 5 6 7 8 1} outlines $deBrickFaces] \
    [dict create name bbarBrickWithSensitivity ndm 3 nodes [deCube 3] setup $solid \
         element {element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1} outlines $deBrickFaces] \
    [dict create name twentyNodeBrick ndm 3 nodes [deCube 3 20] setup $solid \
         element "element 20NodeBrick 1 [lrange {1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20} 0 end] 1" \
         outlines {}] \
]
foreach case $cases { drawnElementCase $case }
