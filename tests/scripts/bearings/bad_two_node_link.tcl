# Refused twoNodeLink commands: the message, a Tcl error, nothing added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    node 3 0 0
    uniaxialMaterial Elastic 1 1e6
    uniaxialMaterial Elastic 2 100
}
eval $setup

set bad {
    {{element twoNodeLink 1 1 2 -mat -dir 1 2}
        "WARNING no directions specified\ntwoNodeLink element: 1\n"}
    {{element twoNodeLink 1 1 2 -mat 1 2 -dir 1}
        "WARNING wrong number of directions specified\ntwoNodeLink element: 1\n"}
    {{element twoNodeLink 1 1 2 -mat 1 -dir 0}
        "WARNING invalid direction ID: dir = 0 > ndf = 3\ntwoNodeLink element: 1\n"}
    {{element twoNodeLink 1 1 2 -mat 1 -dir 4}
        "WARNING invalid direction ID: dir = 4 > ndf = 3\ntwoNodeLink element: 1\n"}
    {{element twoNodeLink 1 1 2 -mat 1 -orient 0 1 0 -dir 1}
        "WARNING invalid matTag\ntwoNodeLink element: 1\n"}
    {{element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -orient 1 0 0 0}
        "WARNING insufficient arguments after -orient flag\ntwoNodeLink element: 1\n"}
    {{element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -pDelta 0.6 0.5}
        "TwoNodeLink::TwoNodeLink() - incorrect p-delta moment ratios:\nrMz1 + rMz2 = 1.1 > 1.0\n"}
    {{element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -pDelta 0.5}
        "WARNING invalid -pDelta value\ntwoNodeLink element: 1\n"}
    {{element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -shearDist 1.5}
        "TwoNodeLink::TwoNodeLink() - incorrect shear distance ratio:\n shearDistIy = 1.5 < 0.0 or > 1.0\n"}
    {{element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -shearDist x}
        "WARNING invalid -shearDist value\n"}
    {{element twoNodeLink 1 1 3 -mat 1 2 -dir 1 2 -pDelta 0.2 0.5}
        "a zero-length link needs p-delta moment ratios summing to 1.0: rMz1 + rMz2 = 0.7\nWARNING could not add element to the domain\n"}
    {{element twoNodeLink 1 1 5 -mat 1 -dir 1}
        "WARNING element twoNodeLink 1: no node with tag 5 exists"}
    {{element twoNodeLink 1 1 2 -mat 7 -dir 1}
        "WARNING element twoNodeLink 1: no uniaxial material with tag 7 exists"}
    {{element twoNodeLink 1 1 2 -mat 1}
        "WARNING insufficient arguments\nInput command: element twoNodeLink 1 1 2 -mat 1 \n"}
    {{element twoNodeLink 1 1 2 -mat 1 -dir 1 -mass m}
        "WARNING invalid -mass value\ntwoNodeLink element: 1\n"}
}

set f [open bad_link_cmds.tcl w]
puts $f $setup
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f

set out [exec $env(TREMVALE) bad_link_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
# nothing was added under tag 1; a zero-length link with the whole moment at the ends is fine
element twoNodeLink 1 1 3 -mat 1 2 -dir 1 2 -pDelta 0.5 0.5

# a 1-D link of non-zero length has no usable orientation
wipe
model basic -ndm 1 -ndf 1
node 1 0
node 2 1
uniaxialMaterial Elastic 1 1e6
checkError {element twoNodeLink 1 1 2 -mat 1 -dir 1} "1-D link without orientation"
