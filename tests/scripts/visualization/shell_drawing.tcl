# The shells drawn off-screen: a flat square of side 1 whose nodes move by a known field (out of
# its plane too), magnified 5 times, seen from an oblique direction: the four-node shell and
# the nine-node shell each draw the polygon of their four corners at the moved positions.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) draw_check.tcl]
source [file join $env(TREMVALE_TEST_LIB) drawn_elements.tcl]
logFile run.log

# the unit square of deSquare lifted into space at z = 0, six DOFs a node
proc shellNodes {count} {
    set rows {}
    foreach row [deSquare 6 $count] { lappend rows [concat $row 0.0] }
    return $rows
}
set section {section ElasticMembranePlateSection 1 1.092e7 0.3 0.01}
foreach case [list \
    [dict create name ShellMITC4 ndm 3 nodes [shellNodes 4] setup $section \
         element {element ShellMITC4 1 1 2 3 4 1} outlines {{1 2 3 4}}] \
    [dict create name ShellMITC4Resultant ndm 3 nodes [shellNodes 4] setup $section mode 8 \
         element {element ShellMITC4 1 1 2 3 4 1} outlines {{1 2 3 4}}] \
    [dict create name ShellNL ndm 3 nodes [shellNodes 9] setup $section \
         element {element ShellNL 1 1 2 3 4 5 6 7 8 9 1} outlines {{1 2 3 4}}] \
] { drawnElementCase $case }
