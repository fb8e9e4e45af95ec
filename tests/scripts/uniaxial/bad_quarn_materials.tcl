# Quarn routine materials through the nDMaterial command: built by keyword, refused on bad input.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 2
nDMaterial ElasticQuarn 1 200.0 0.25
nDMaterial QuarnJ2 2 1000.0 500.0 10.0 0.0
nDMaterial ViscousQuarn 3 1000.0 300.0 0.4 0.5 0.2 0.1 0.5
foreach cmd {
    {nDMaterial ElasticQuarn 4 200.0}
    {nDMaterial ElasticQuarn 4 200.0 0.5}
    {nDMaterial J2Quarn 4 1000.0 -500.0 10.0 0.0}
    {nDMaterial ViscousQuarn 4 1000.0 300.0 0.4 0.5 0.0 0.1 0.5}
    {nDMaterial QuarnJ2 four 1000.0 500.0 10.0 0.0}
} {
    checkError $cmd "refused: $cmd"
}

# the three built above are in the model's ND material table: their tags are taken
foreach tag {1 2 3} {
    checkError [list nDMaterial ElasticQuarn $tag 200.0 0.25] "tag $tag is taken"
}
