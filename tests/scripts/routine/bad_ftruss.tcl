# Bad fTruss input: each command fails with its message and a Tcl error, and nothing is added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 1 0
checkCases {
    {{element fTruss 1 1 2 2.0 10.0}   "WARNING - fTruss eleTag? iNode? jNode? A? E? needs ndm=2, ndf=2\n"}
}
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 0 0
element fTruss 10 1 2 2.0 10.0
checkCases {
    {{element fTruss 1 1 2 2.0}          "WARNING insufficient arguments\n"}
    {{element fTruss 1 1 2 2.0}          "Want: element fTruss eleTag? iNode? jNode? A? E?\n"}
    {{element fTruss x 1 2 2.0 10.0}     "WARNING invalid truss eleTag"}
    {{element fTruss 1 i 2 2.0 10.0}     "WARNING invalid iNode\ntruss element: 1"}
    {{element fTruss 1 1 j 2.0 10.0}     "WARNING invalid jNode\ntruss element: 1"}
    {{element fTruss 1 1 2 A 10.0}       "WARNING invalid A\ntruss element: 1"}
    {{element fTruss 1 1 2 2.0 E}        "WARNING invalid E\ntruss element: 1"}
    {{element fTruss 1 1 99 2.0 10.0}    "no node with tag 99 exists"}
    {{element fTruss 1 1 3 2.0 10.0}     "the bar has zero length"}
    {{element fTruss 10 1 2 2.0 10.0}    "WARNING element fTruss 10: an element with tag 10 already exists"}
}
checkEqual [getEleTags] "10 " "only the good bar is in the model"
