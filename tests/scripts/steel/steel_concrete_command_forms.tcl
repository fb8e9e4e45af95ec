# The word counts of the steel, hardening and concrete commands: each count builds the form it selects (the
# same law as the full command with the defaults written out), words the form does not read are
# passed over, and the counts no form takes are refused with nothing added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# stress and tangent of material `tag` along a cyclic strain path, one commit per strain
proc response {tag {path {0.001 0.004 0.012 0.006 -0.002 -0.015 -0.004 0.02}}} {
    uniaxialTest $tag
    set out {}
    foreach e $path {
        strainUniaxialTest $e
        lappend out [stressUniaxialTest] [tangUniaxialTest]
    }
    return $out
}

# {words of the short form} {the same law written in full}
set forms {
    {{Steel01 1 60 29000 0.02} {Steel01 2 60 29000 0.02 0 55 0 55}}
    {{Steel01 1 60 29000 0.02 0.1 2 0.2 3 77 88} {Steel01 2 60 29000 0.02 0.1 2 0.2 3}}
    {{Steel02 1 60 30000 0.02} {Steel02 2 60 30000 0.02 15 0.925 0.15 0 1 0 1 0}}
    {{Steel02 1 60 30000 0.02 20} {Steel02 2 60 30000 0.02 15 0.925 0.15}}
    {{Steel2 1 60 30000 0.02 20 0.5} {Steel02 2 60 30000 0.02 15 0.925 0.15}}
    {{Steel02 1 60 30000 0.02 20 0.5 0.2} {Steel02 2 60 30000 0.02 20 0.5 0.2 0 1 0 1}}
    {{Steel02 1 60 30000 0.02 20 0.5 0.2 0.1} {Steel02 2 60 30000 0.02 20 0.5 0.2 0 1 0 1 0}}
    {{Steel02 1 60 30000 0.02 20 0.5 0.2 0.1 2 0.1} {Steel02 2 60 30000 0.02 20 0.5 0.2}}
    {{Steel02 1 60 30000 0.02 20 0.5 0.2 0.1 2 0.1 2} {Steel02 2 60 30000 0.02 20 0.5 0.2 0.1 2 0.1 2 0}}
    {{Steel02 1 60 30000 0.02 20 0.5 0.2 0.1 2 0.1 2 5 9} {Steel02 2 60 30000 0.02 20 0.5 0.2 0.1 2 0.1 2 5}}
    {{Steel03 1 60 29000 0.02 20 0.925 0.15} {Steel03 2 60 29000 0.02 20 0.925 0.15 0 55 0 55}}
    {{Steel03 1 60 29000 0.02 20 0.925 0.15 0.1 2 0.2 3 7} {Steel03 2 60 29000 0.02 20 0.925 0.15 0.1 2 0.2 3}}
    {{SteelMP 1 60 29000 0.02} {SteelMP 2 60 29000 0.02 20 18.5 0.15 0 0}}
    {{Hardening 1 1000 10 40 60} {Hardening 2 1000 10 40 60 0}}
    {{Hardening 1 1000 10 40 60 0 7} {Hardening 2 1000 10 40 60}}
    {{UniaxialJ2Plasticity 1 1000 10 60 40 99} {UniaxialJ2Plasticity 2 1000 10 60 40}}
}
foreach f $forms {
    lassign $f short full
    model test 1
    uniaxialMaterial {*}$short
    uniaxialMaterial {*}$full
    checkEqual [response 1] [response 2] "$short builds $full"
}

# The concretes, along a path through compression, tension and back.
set concretePath {-0.0005 -0.0015 -0.003 -0.001 0.0001 0.0004 -0.0025 -0.005 0.01 -0.001}
set forms {
    {{Concrete01 1 -30 -0.002 -25 -0.004 9} {Concrete01 2 30 0.002 25 0.004}}
    {{Concrete2 1 -30 -0.002 -6 -0.006 0.1 3 3000 9} {Concrete02 2 -30 -0.002 -6 -0.006 0.1 3 3000}}
    {{Concrete04 1 -30 -0.002 -0.006 25000 3 0.001} {Concrete04 2 -30 -0.002 -0.006 25000 3 0.001 0.1}}
    {{Concrete06 1 30 0.002 2 1 0.32 3 0.0001 0.4 0.08 9} {Concrete06 2 -30 -0.002 2 1 0.32 3 0.0001 0.4 0.08}}
    {{Concrete07 1 -30 -0.002 25000 3 0.0002 2 1.3 4 9} {Concrete07 2 -30 -0.002 25000 3 0.0002 2 1.3 4}}
    {{Concrete01WithSITC 1 -30 -0.002 -25 -0.004} {Concrete01WithSITC 2 -30 -0.002 -25 -0.004 0.03}}
    {{ECC01 1 3 0.0001 4 0.02 0.05 30 0.002 0.01 1 1 1 1 0.5 0.5 9} {ECC01 2 3 0.0001 4 0.02 0.05 -30 -0.002 -0.01 1 1 1 1 0.5 0.5}}
}
foreach f $forms {
    lassign $f short full
    model test 1
    uniaxialMaterial {*}$short
    uniaxialMaterial {*}$full
    checkEqual [response 1 $concretePath] [response 2 $concretePath] "$short builds $full"
}
model test 1
uniaxialMaterial Concrete04 1 -30 -0.002 -0.006 25000 3 0.001 0.3
uniaxialMaterial Concrete04 2 -30 -0.002 -0.006 25000 3 0.001
check {[response 1 $concretePath] ne [response 2 $concretePath]} "Concrete04: the eighth value is beta"
model test 1
uniaxialMaterial Concrete01WithSITC 1 -30 -0.002 -25 -0.004 0.005
uniaxialMaterial Concrete01WithSITC 2 -30 -0.002 -25 -0.004
check {[response 1 $concretePath] ne [response 2 $concretePath]} "Concrete01WithSITC: the sixth value is the end strain"

# The optional values are read: the forms above differ from the defaults where a value is given.
model test 1
uniaxialMaterial Steel02 1 60 30000 0.02 20 0.5 0.2 0.1 2 0.1 2 5
uniaxialMaterial Steel02 2 60 30000 0.02 20 0.5 0.2 0.1 2 0.1 2 0
check {[response 1] ne [response 2]} "Steel02: the fourteenth word is the initial stress"
model test 1
uniaxialMaterial Hardening 1 1000 10 40 60 7
uniaxialMaterial Hardening 2 1000 10 40 60
check {[response 1] ne [response 2]} "Hardening: the eighth word is eta"

# Counts between the forms.
foreach words {
    {Steel01 5 60 29000 0.02 0.1 2 0.2}
    {Steel03 5 60 29000 0.02 20 0.925 0.15 0.1}
    {Steel03 5 60 29000 0.02 20 0.925 0.15 0.1 2 0.2}
    {SteelMP 5 60 29000 0.02 20}
    {SteelMP 5 60 29000 0.02 20 18.5 0.15 0}
    {UniaxialJ2Plasticity 5 1000 10 60}
    {Concrete04 5 -30 -0.002 -0.006 25000 3}
    {Concrete04 5 -30 -0.002 -0.006 25000 3 0.001 0.1 7}
    {Concrete06 5 -30 -0.002 2 1 0.32 3 0.0001 0.4}
    {Concrete07 5 -30 -0.002 25000 3 0.0002 2 1.3}
    {Concrete01WithSITC 5 -30 -0.002 -25}
    {ECC01 5 3 0.0001 4 0.02 0.05 -30 -0.002 -0.01 1 1 1 1 0.5}
} {
    model test 1
    checkError {uniaxialMaterial {*}$words} "$words is refused"
    checkError {uniaxialTest 5} "$words: nothing was added"
}
