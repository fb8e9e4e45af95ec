# Yield-surface beam commands and a transient run: inelastic2dYS03 with 11 or 12 words reports
# insufficient arguments; a transient analysis of inelastic2dYS03, whose mass selector asks its
# (absent) distributed mass, writes the mass line at every mass request, at least once a step.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc logged {body} {
    logFile ys_beam_cases.log
    set code [catch {uplevel #0 $body} result]
    logFile ys_beam_other.log
    set f [open ys_beam_cases.log]; set text [read $f]; close $f
    return [list $code $text $result]
}

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
fix 1 1 1 1
mass 2 1 1 1
yieldSurface_BC null 1 2
foreach words {{1 1 2 100 120 1000 5000 4000 1} {1 1 2 100 120 1000 5000 4000 1 1}} {
    lassign [logged "element inelastic2dYS03 $words"] code said
    checkEqual $code 1 "[expr {[llength $words] + 2}] words refused"
    check {[string first "WARNING insufficient arguments\nelement element2dYS03 tag? Nd1? Nd2? A_ten? A_com? E? IzPos? IzNeg? ysID1? ysID2? algo?" $said] >= 0} \
        "the usage for [expr {[llength $words] + 2}] words: $said"
}
element inelastic2dYS03 1 1 2 100 120 1000 5000 4000 1 1 1
system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-10 20; algorithm Newton
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 1 0 }
integrator Newmark 0.5 0.25; analysis Transient
lassign [logged {analyze 3 0.1}] code said result
checkEqual $result 0 "three transient steps"
set lines [regexp -all {Element2dGNL::getMass - Distributed mass not implemented\n} $said]
check {$lines >= 3} "the mass line at every request: $lines"
