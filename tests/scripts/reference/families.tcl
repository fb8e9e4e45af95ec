# The run of docs/commands.md itself: every family the reference marks is run by one test of this
# folder, and the reader of forms and examples tells a following example from one that does not
# follow, so that the entry tests can fail.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) reference.tcl]

# Forms against word lists: {form head words follows}
set cases {
    {{element truss tag i j A matTag <-rho rho>} 2 {element truss 1 1 2 1.0 1 -rho 2} 1}
    {{element truss tag i j A matTag <-rho rho>} 2 {element truss 1 1 2 1.0 1} 1}
    {{element truss tag i j A matTag <-rho rho>} 2 {element truss 1 1 2 1.0 1 -mass 2} 0}
    {{element truss tag i j A matTag <-rho rho>} 2 {element truss 1 1 2} 0}
    {{element truss tag i j A matTag <-rho rho>} 2 {element truss 1 1 2 1.0 1 -rho} 0}
    {{element truss tag i j A matTag <-rho rho>} 2 {element Truss 1 1 2 1.0 1} 0}
    {{node tag x <y <z>> <-mass m1 ... mndf>} 1 {node 1 0.0 -1.5 -mass 1 1 0} 1}
    {{node tag x <y <z>> <-mass m1 ... mndf>} 1 {node 1 0.0 -1.5 -mas 1 1 0} 0}
    {{node tag x <y <z>> <-mass m1 ... mndf>} 1 {node 1 0.0 -1e-3 2.0 7.0} 0}
    {{integrator Newmark gamma beta <-form D|V|A>} 2 {integrator Newmark 0.5 0.25 -form D} 1}
    {{integrator Newmark gamma beta <-form D|V|A>} 2 {integrator Newmark 0.5 0.25 -form X} 0}
    {{print <file> <-node tags... | -ele tags... | integrator|algorithm> <-flag n>} 1
        {print -ele 1 2 -flag 1} 1}
    {{print <file> <-node tags... | -ele tags... | integrator|algorithm> <-flag n>} 1
        {print out.txt algorithm} 1}
    {{print <file> <-node tags... | -ele tags... | integrator|algorithm> <-flag n>} 1
        {print -node -flag 1} 0}
    {{recorder Node (-node n1 ... | -nodeRange s e) -dof d1 ... response} 2
        {recorder Node -nodeRange 1 4 -dof 1 disp} 1}
    {{recorder Node (-node n1 ... | -nodeRange s e) -dof d1 ... response} 2 {recorder Node -dof 1 disp} 0}
    {{eleResponse ele words...} 1 {eleResponse 1 section 2 -force} 1}
    {{eleResponse ele words...} 1 {eleResponse 1} 0}
    {{pattern Plain tag seriesTag|{series} { loads }} 2 {pattern Plain 1 {Sine 0 1 1} {load 1 2 3}} 1}
    {{section FiberInt tag <-GJ GJ> -NStrip n1 t1 n2 t2 n3 t3 { ... }} 2
        {section FiberInt 1 -NStrip 1 1 1 1 1 1 {}} 1}
    {{section FiberInt tag <-GJ GJ> -NStrip n1 t1 n2 t2 n3 t3 { ... }} 2 {section FiberInt 1 {}} 0}
}
foreach c $cases {
    lassign $c form head words follows
    checkEqual [referenceMatches [referenceTokens $form] $words $head] $follows "\"$words\" against \"$form\""
}

# The reader: a table's entry without an example, an example that follows no form, and a model
# that is not defined are problems; a good entry and its example are not, nor is a mistake shown
# as one (after "# wrong:").
set file [file join [pwd] sample.md]
set f [open $file w]
puts $f {<!-- family: uniaxialMaterial -->
| keyword | words | law |
|---|---|---|
| `Elastic` | `uniaxialMaterial Elastic tag E <eta>` | elastic |
| `ENT` | `uniaxialMaterial ENT tag E` | no tension |
| `Steel01` | `uniaxialMaterial Steel01 tag fy E0 b` | steel |

Examples:
```tcl
uniaxialMaterial Elastic 1 100.0 0.1
uniaxialMaterial Steel01 1 60.0 29000.0
# wrong: *
uniaxialMaterial Elastic 2
```

### `Lonely`
Text with no form.

Examples, on the model [`nowhere`](#the-models-of-the-examples):
```tcl
uniaxialMaterial Lonely 1
```}
close $f
set ref [referenceRead $file]
lassign [referenceCheck $ref uniaxialMaterial] problems scripts count
checkEqual $count 4 "entries of the sample"
set text [join $problems "\n"]
check {[llength $problems] == 4} "four problems in the sample, not:\n$text"
check {[string match "*line 4 (Elastic)*" $text] == 0} "the Elastic example follows its form:\n$text"
check {[string match "*line 5 (ENT): no example*" $text]} "ENT has no example:\n$text"
check {[string match "*line 6 (Steel01): the example at line 11*follows none*" $text]} \
    "Steel01's example lacks b:\n$text"
check {[string match "*(Lonely): no word form*" $text]} "Lonely has no form:\n$text"
check {[string match "*no model nowhere*" $text]} "the model nowhere is not defined:\n$text"

# A paragraph whose command is refused passes only when the entry says it is, with its message.
set ok {1 none "# fails: *invalid command name*\nnoSuchCommand 1"}
set wrong {1 none "# fails: *some other message*\nnoSuchCommand 1"}
set unmarked {1 none "noSuchCommand 1"}
set good {1 none "puts hello"}
set warned {1 none "# warns: *passed over*\nputs stderr {WARNING word passed over}"}
set silent {1 none "# warns: *passed over*\nputs hello"}
# A pattern is the command's own: a refusal whose message another command of the paragraph
# writes does not match; a WARNING of a command that succeeds is a problem unless marked; "#
# gives:" holds a command's result to a pattern.
set otherMessage {1 none "puts stderr {a message}\n# fails: *a message*\nnoSuchCommand 1"}
set unmarkedWarning {1 none "puts stderr {WARNING word passed over}"}
set gives {1 none "# gives: 0.5\nexpr {1 / 2.0}"}
set givesNot {1 none "# gives: 0.5\nexpr {1 / 4.0}"}
set results {}
foreach s [list $ok $wrong $unmarked $good $warned $silent $otherMessage $unmarkedWarning $gives $givesNot] {
    lappend results [llength [referenceRunScripts $ref [list $s]]]
}
checkEqual $results {0 1 1 0 0 1 1 1 0 1} "problems of a marked, a wrongly marked, an unmarked refusal, a good\
    command, a warning as marked and a missing one, a refusal matched only by another command's\
    output, an unmarked warning, a result as given and one that is not"

# Every family of the reference is run by exactly one group.
set ref [referenceLoad]
set families {}
foreach e [dict get $ref entries] { dict set families [dict get $e family] 1 }
set grouped {}
foreach {group list} $referenceGroups {
    set script [file join $env(TREMVALE_TEST_LIB) .. reference $group.tcl]
    check {[file exists $script]} "a test script for group $group"
    foreach family $list {
        check {![dict exists $grouped $family]} "family $family in two groups"
        dict set grouped $family $group
    }
}
foreach family [dict keys $families] {
    check {[dict exists $grouped $family]} "family $family is in no group"
}
foreach family [dict keys $grouped] {
    check {[dict exists $families $family]} "group family $family is not in the reference"
}
puts "docs/commands.md: [llength [dict get $ref entries]] entries in [dict size $families] families,\
    [llength [dict get $ref blocks]] example blocks"
