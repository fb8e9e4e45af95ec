# What the kernels are given stays the same when an analysis is re-created in the middle of a run
# (wipeAnalysis and the same commands again) or the model is restored past wipe: every BLAS and
# LAPACK call the program makes gets the same numbers, sizes and array addresses modulo 64 as in
# the unbroken run. A kernel's result depends on nothing else, so the runs then agree bit for bit
# on every processor, with whatever kernels OpenBLAS picks there; the check itself does not depend
# on the kernels this machine runs. A probe preloaded into child processes writes one line per
# call. The model: the clay column of recreated_path_following, 15 steps of displacement control,
# then 10 more, after the analysis is re-created or the model restored.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

if {![info exists env(TREMVALE_KERNEL_PROBE)] || ![file exists $env(TREMVALE_KERNEL_PROBE)]} {
    puts "SKIPPED: the kernel-input probe is not built (a sanitizer build leaves it out)"
    exit 77
}

set model {
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 0.0 1.0; node 4 1.0 1.0; node 5 0.0 2.0; node 6 1.0 2.0
    fix 1 1 1; fix 2 1 1
    equalDOF 3 4 1 2; equalDOF 5 6 1 2
    nDMaterial PressureIndependMultiYield 1 2 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
    element quad 1 1 2 4 3 1.0 PlaneStrain 1
    element quad 2 3 4 6 5 1.0 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.0 -10.0; load 4 0.0 -10.0; load 5 0.0 -5.0; load 6 0.0 -5.0 }
    updateMaterialStage -material 1 -stage 0
    constraints Transformation; numberer NUMBERER; system SYSTEM; test NormDispIncr 1e-10 50; algorithm Newton
    integrator LoadControl 0.25; analysis Static
    if {[analyze 4] != 0} { error "gravity failed" }
    loadConst -time 0.0
    wipeAnalysis
    pattern Plain 2 1 { load 5 1.0 0.0 }
    updateMaterialStage -material 1 -stage 1
}
set shear {
    constraints Transformation; numberer NUMBERER; system SYSTEM; test NormDispIncr 1e-10 50; algorithm Newton
    integrator DisplacementControl 5 1 0.002; analysis Static
}
set steps {
    for {set i 0} {$i < COUNT} {incr i} { if {[analyze 1] != 0} { error "step $i failed" } }
}
# the three runs: unbroken; re-created after 15 steps; saved after 15 steps, wiped and restored
set runs {
    unbroken {MODEL SHEAR STEPS25}
    recreated {MODEL SHEAR STEPS15 {wipeAnalysis} SHEAR STEPS10}
    restored {MODEL SHEAR STEPS15 {database File kernelinputs; save 15; wipe; model basic -ndm 2 -ndf 2}
              {database File kernelinputs; restore 15} SHEAR STEPS10}
}

# The probe's lines of one run in a child process.
proc probeRun {name pieces numberer system callers} {
    global model shear steps env
    set script [file join [pwd] kernelinputs.child.tcl]
    set f [open $script w]
    foreach piece $pieces {
        switch -glob -- $piece {
            MODEL { set text $model }
            SHEAR { set text $shear }
            STEPS* { set text [string map [list COUNT [string range $piece 5 end]] $steps] }
            default { set text $piece }
        }
        puts $f [string map [list NUMBERER $numberer SYSTEM $system] $text]
    }
    close $f
    set log [file join [pwd] kernelinputs.$name.log]
    set env(LD_PRELOAD) $env(TREMVALE_KERNEL_PROBE)
    set env(TREMVALE_KERNEL_PROBE_LOG) $log
    if {$callers eq "all"} { set env(TREMVALE_KERNEL_PROBE_ALL) 1 }
    set failed [catch {exec $env(TREMVALE) $script 2>@1} out]
    unset env(LD_PRELOAD) env(TREMVALE_KERNEL_PROBE_LOG)
    unset -nocomplain env(TREMVALE_KERNEL_PROBE_ALL)
    if {$failed} { error "$name run with $numberer / $system failed: $out" }
    set f [open $log]
    set lines [split [string trim [read $f]] \n]
    close $f
    foreach g [glob -nocomplain kernelinputs.*] { file delete $g }
    return $lines
}

# The program's own calls for the dense and band solvers; for UMFPACK and SuperLU also the calls they make inside
# on the factors they keep in blocks of their own, which must lie at the same alignment in every run.
foreach {numberer system callers} {
    RCM BandGeneral program  AMD BandGeneral program  Plain BandGeneral program  Plain FullGeneral program
    Plain BandSPD program  Plain UmfPack all  Plain SparseGeneral all
} {
    set unbroken [probeRun unbroken [dict get $runs unbroken] $numberer $system $callers]
    # the gravity and 25 shear steps, each iteration a factorisation and a solve at least
    check {[llength $unbroken] > 100} "$numberer / $system: the probe sees the solver's calls"
    foreach name {recreated restored} {
        set lines [probeRun $name [dict get $runs $name] $numberer $system $callers]
        checkEqual [llength $lines] [llength $unbroken] "$numberer / $system: the calls of the $name run"
        foreach a $lines b $unbroken k [lsearch -all $lines *] {
            if {$a ne $b} {
                error "check failed: $numberer / $system: call [expr {$k + 1}] of the $name run differs:\n  $a\nunbroken:\n  $b"
            }
        }
    }
}
puts "recreated_kernel_inputs: the kernels get the same inputs and alignment after a re-created analysis and a restore"
