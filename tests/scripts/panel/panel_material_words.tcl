# The panel nDMaterial commands word by word: each type built from exactly its count of words, one
# word fewer refused with its usage line to the letter, the misspelt keywords that build the same
# class, and the messages of a constituent tag that is no integer or names no material.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc setup {} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    uniaxialMaterial SteelZ01 1 400.0 200000.0 30.0 0.01
    uniaxialMaterial ConcreteZ01 3 -30.0 -0.002
    uniaxialMaterial TendonL01 5 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial ConcreteL01 6 -30.0 -0.002
}

# what the body wrote on the error stream, and its Tcl code
proc said {body} {
    logFile said.log
    set code [catch {uplevel #0 $body}]
    logFile rest.log
    set f [open said.log r]; set text [read $f]; close $f
    return [list $code $text]
}

set h 1.5707963267949
set rc2 "1 1 3 3 0.0 $h 0.01 0.01 30.0 400.0 200000.0 0.002"
set rc4 "1 1 1 1 3 3 0.0 $h 0.0 $h 0.01 0.01 0.0 0.0 30.0 400.0 200000.0 0.002"
set pc2 "5 1 6 6 0.0 $h 0.005 0.01 0.002 30.0 1600.0 400.0 200000.0 0.002"
set pc4 "5 5 1 1 6 6 0.0 $h 0.0 $h 0.005 0.0 0.01 0.0 0.002 0.0 30.0 1600.0 400.0 200000.0 0.002"

# keyword, the words after the tag and rho, the usage line of one word fewer
set types [list \
    ReinforcedConcretePlaneStress $rc2 "Invalid Args want: NDMaterial ReinforcedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? fpc? fy? E0? epsc0?>" \
    ReinforceConcretePlaneStress $rc2 "Invalid Args want: NDMaterial ReinforcedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? fpc? fy? E0? epsc0?>" \
    FAReinforcedConcretePlaneStress $rc2 "Invalid Args want: NDMaterial FAReinforcedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? fpc? fy? E0? epsc0?>" \
    FAReinforceConcretePlaneStress $rc2 "Invalid Args want: NDMaterial FAReinforcedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? fpc? fy? E0? epsc0?>" \
    FAFourSteelRCPlaneStress $rc4 "Want: nDMaterial FAFourSteelRCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? angle4? rou1? rou2? rou3? rou4? fpc? fy? E0? epsc0?" \
    RAFourSteelRCPlaneStress $rc4 "Want: nDMaterial RAFourSteelRCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? angle4? rou1? rou2? rou3? rou4? fpc? fy? E0? epsc0?" \
    PrestressedConcretePlaneStress $pc2 "Want: nDMaterial PrestressedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? pstrain? fpc? fy1? fy2? E0? epsc0?" \
    FAPrestressedConcretePlaneStress $pc2 "Want: NDMaterial FAPrestressConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? pstrain? fpc? fy1? fy2? E0? epsc0?" \
    FAFourSteelPCPlaneStress $pc4 "Want: NDMaterial FAFourSteelPCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? angle4? rou1? rou2? rou3? rou4? pstrain1? pstrain2? fpc? fy1? fy2? E0? epsc0?" \
    RAFourSteetPCPlaneStress $pc4 "Want: NDMaterial RAFourSteelPCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? angle4? rou1? rou2? rou3? rou4? pstrain1? pstrain2? fpc? fy1? fy2? E0? epsc0?" \
]

foreach {type words usage} $types {
    # exactly the count (2 + the words): built, silent, and a quad takes it
    setup
    lassign [said "nDMaterial $type 10 0.0 $words"] code text
    checkEqual $code 0 "$type from [expr {2 + [llength $words]}] words"
    checkEqual $text "" "$type: nothing written"
    element quad 1 1 2 3 4 1.0 PlaneStress 10
    # one word fewer: the usage line and nothing built
    setup
    lassign [said "nDMaterial $type 10 0.0 [lrange $words 0 end-1]"] code text
    checkEqual $code 1 "$type one word short"
    checkEqual $text "$usage\n" "$type one word short: the usage line"
    set why [checkError {element quad 1 1 2 3 4 1.0 PlaneStress 10} "$type one word short builds nothing"]
}

# The two-layer prestressed panel takes 16 words after its keyword.
checkEqual [llength "10 0.0 $pc2"] 16 "the prestressed panel's word count"

# A real number for a constituent tag fails the integer read: the input routine's line, then the
# parser's.
setup
lassign [said "nDMaterial ReinforcedConcretePlaneStress 10 0.0 1 0.5 3 3 0.0 $h 0.01 0.01 30.0 400.0 200000.0 0.002"] code text
checkEqual $code 1 "a constituent tag of 0.5"
checkEqual $text "TVL_GetIntInput -- error reading 5\nWARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag\n" \
    "a constituent tag of 0.5: the two lines"

# Two tags the registry does not hold: the first alone is named, in one line with the script's line.
lassign [said "nDMaterial FAReinforcedConcretePlaneStress 10 0.0 1 98 99 3 0.0 $h 0.01 0.01 30.0 400.0 200000.0 0.002"] code text
checkEqual $code 1 "tags 98 and 99"
check {[regexp {^WARNING nDMaterial FAReinforcedConcretePlaneStress 10: no uniaxial material with tag 98 exists \([^\n]* line [0-9]+\)\n$} $text]} \
    "tags 98 and 99: one line naming the first missing one: $text"
file delete said.log rest.log
