# Refused triple friction pendulum commands: the message, a Tcl error, nothing added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

# R, do, din, mu, h (four each), H0
set surfaces {2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0}
set usage "ERROR - TFP_Bearing incorrect # args provided, want: element TFP_Bearing tag? iNode? jNode? R1? R2? R3? R4? do1? do2? do3? do4? din1? din2? din3? din4? mu1? mu2? mu3? mu4? h1? h2? h3? h4? H0? <a?> <K?>\n"

model basic -ndm 2 -ndf 3
node 1 0 0
node 2 0 0
checkCases [list \
    [list "element TFP" $usage] \
    [list "element TFPbearing 1 1 2 [lrange $surfaces 0 end-1]" $usage] \
    [list "element TFP 1 1 2 $surfaces 1000.0 1e-3 1e8 7" $usage] \
    [list "element TFP 1 x 2 $surfaces" "WARNING invalid element data\n"] \
    [list "element TFP 1 1 2 $surfaces 1000.0 x" "WARNING error reading element area for element1\n"] \
    [list "element TFP 1 1 2 $surfaces 1000.0 0.0 1e8" "WARNING invalid element data\nTFP_Bearing 1: K must be positive\n"] \
    [list "element TFP 1 1 2 [lreplace $surfaces 2 2 0.1] 1000.0 1e-3 1e8" \
        "WARNING invalid element data\nTFP_Bearing 1: surface 3 needs R > h and do > din\n"] \
    [list "element TFP 1 1 2 [lreplace $surfaces 9 9 0.2] 1000.0 1e-3 1e8" \
        "WARNING invalid element data\nTFP_Bearing 1: surface 2 needs R > h and do > din\n"] \
    [list "element TFP 1 1 5 $surfaces 1000.0 1e-3 1e8" \
        "WARNING element TFP 1: no node with tag 5 exists"] \
]
# the defaulted K is accepted with a warning
set before [string length [logText]]
element TFP 1 1 2 {*}$surfaces
check {[string first "K takes its default" [string range [logText] $before end]] >= 0} "defaulted K is reported"
checkEqual [string trim [getEleTags]] 1 "an element of 24 words"

wipe
model basic -ndm 2 -ndf 1
node 1 0 0
node 2 0 0
checkCases [list [list "element TFP 1 1 2 $surfaces 1000.0 1e-3 1e8" "TFP_Bearing2d::setDomain(): 2 or 3 dof required at nodes\n"]]
wipe
model basic -ndm 3 -ndf 4
node 1 0 0 0
node 2 0 0 0
checkCases [list [list "element TFP 1 1 2 $surfaces 1000.0 1e-3 1e8" "TFP_Bearing::setDomain(): 3 or 6 dof required at nodes\n"]]
wipe
