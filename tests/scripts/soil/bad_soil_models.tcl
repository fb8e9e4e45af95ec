# Bad input to nDMaterial DruckerPrager: each is a Tcl error and nothing is built (the tag stays free).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 3 -ndf 3
set dp {1.0e4 6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0}
foreach {words why} [list \
    {DruckerPrager 9 1.0e4 6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0} "too few words" \
    "DruckerPrager x $dp" "a non-integer tag" \
    "DruckerPrager 9.5 $dp" "a fractional tag" \
    {DruckerPrager 9 1.0e4 G 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0} "an unreadable modulus" \
    "DruckerPrager 9 $dp atm" "an unreadable atm" \
    {DruckerPrager 9 0.0 6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0} "K zero" \
    {DruckerPrager 9 1.0e4 -6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0} "G negative" \
    "DruckerPrager 9 $dp 0.0" "atm zero" \
    "DruckerPrager 9 $dp -101.0" "atm negative" \
] {
    checkError "nDMaterial $words" "nDMaterial $words: $why"
}
# none of the refusals took tag 9
nDMaterial DruckerPrager 9 {*}$dp
# stage switches reach a Drucker-Prager only through an element that uses it
checkError {updateMaterialStage -material 9 -stage 0} "no element uses material 9"
