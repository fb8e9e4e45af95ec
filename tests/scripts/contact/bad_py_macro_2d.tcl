# Bad soil-pile macro element input: each command fails with its message and a Tcl error, and
# nothing is added to the model.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run_py_bad.log
proc logText {} {
    set f [open run_py_bad.log]; set t [read $f]; close $f
    return $t
}

model basic -ndm 2 -ndf 3
node 9 2 0
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 0 0
set ok {1000 10 2 0.5 0.5 0.67 1 1e20 1 0 0 0 0 0}
# the parameter list with entry k replaced
proc with {k value} { return [lreplace $::ok $k $k $value] }
checkCases [list \
    [list "element PY_Macro2D 1 1 x $ok"                      "WARNING invalid element data for PY_Macro2D"] \
    [list "element PY_Macro2D 1.5 1 2 $ok"                    "WARNING invalid element data for PY_Macro2D"] \
    [list "element PY_Macro2D 1 1 2 [lrange $ok 0 12]"        "WARNING error reading element data for PY_Macro2D element with tag: 1"] \
    [list "element PY_Macro2D 1 1 2 [with 4 beta]"            "WARNING error reading element data for PY_Macro2D element with tag: 1"] \
    [list "element PY_Macro2D 1 1 2 [with 1 0]"               "capacity must not be zero"] \
    [list "element PY_Macro2D 1 1 2 [with 2 0.0]"             "shapeFactor must not be zero"] \
    [list "element PY_Macro2D 1 1 2 [with 5 0]"               "thresholdDivisor must not be zero"] \
    [list "element PY_Macro2D 1 1 2 [with 7 0]"               "energyScale must not be zero"] \
    [list "element PY_Macro2D 1 1 7 $ok"                      "WARNING element PY_Macro2D 1: no node with tag 7 exists"] \
    [list "element PY_Macro2D 1 9 2 $ok"                      "WARNING PY_Macro2D::setDomain(): node 1: 9 needs 2 dof"] \
    [list "element PY_Macro2D 1 1 9 $ok"                      "WARNING PY_Macro2D::setDomain(): node 2: 9 needs 2 dof"] \
    [list "element PY_Macro2D 1 1 3 $ok"                      "WARNING PY_Macro2D::setDomain() - PY_Macro2D 1 has zero length"] \
]
# words after the fourteenth number are ignored; the other spelling builds too
eval element PY_Macro2D 10 1 2 $ok 99 extra
eval element pyMacro2D 11 1 2 $ok
checkEqual [lsort -integer [getEleTags]] {10 11} "both spellings build"
file delete run_py_bad.log
