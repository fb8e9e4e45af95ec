# Walk cases of the time series and the load patterns: a damped cantilever on a mass, loaded
# through each series in a plain pattern (the record-database series read their record from the
# fixture server the family test starts), and each kind of pattern: uniform and multi-support
# excitation, the domain-reduction pattern on a brick mesh.

set seriesAnalysis {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20 0
    algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
    rayleigh 0.1 0.0 0.0 0.0
}
set seriesModel {
    node 1 0.0 0.0; node 2 0.0 100.0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10.0 3000.0 50.0 1
    mass 2 0.1 0.1 0.0
}
# seriesCase keywords definition: definition makes series 1 (%K stands for the keyword)
proc seriesCase {keywords definition args} {
    set suffix {}
    if {[lindex $args 0] eq "-suffix"} {
        set suffix /[lindex $args 1]
        set args [lrange $args 2 end]
    }
    foreach k $keywords {
        walkCase timeSeries/$k$suffix [list [list timeSeries $k] {pattern Plain}] 2 3 $::seriesModel \
            "[string map [list %K $k] $definition]\npattern Plain 1 1 { load 2 1.0 0.0 0.0 }" \
            $::seriesAnalysis -step {analyze 1 0.05} {*}$args
    }
}
seriesCase {Constant ConstantSeries} {timeSeries %K 1 -factor 0.5}
seriesCase {Linear LinearSeries} {timeSeries %K 1 -factor 0.3}
seriesCase {Trig TrigSeries Sine SineSeries} {timeSeries %K 1 0.0 3.0 0.7 -factor 0.4 -shift 0.2}
seriesCase {Rectangular} {timeSeries %K 1 0.1 2.0 -factor 0.5}
seriesCase {Pulse PulseSeries} {timeSeries %K 1 0.0 3.0 0.2 -width 0.3 -factor 0.6}
seriesCase {Triangle TriangleSeries} {timeSeries %K 1 0.0 3.0 0.3 -factor 0.3}
seriesCase {Path} {timeSeries %K 1 -dt 0.1 -values {0.0 0.2 -0.1 0.3 0.0 0.5} -factor 1.5}
seriesCase {Path} {timeSeries %K 1 -time {0.0 0.15 0.3 0.5 1.0} -values {0.0 0.4 -0.2 0.1 0.0}} -suffix times
seriesCase {Series} {timeSeries %K 1 -dt 0.1 -values {0.0 0.2 -0.1 0.3 0.0 0.5}}
# records of the record database (its fixture on loopback)
seriesCase {VeskHVTMotion VeskHVTDatabase} {timeSeries %K 1 REC0001_H1 2.0} -step {analyze 1 0.01}
seriesCase {VeskMotion VeskDatabase} {timeSeries %K 1 EV01 ST01 -ACCEL 2.0} -step {analyze 1 0.01}

# --- patterns
set shaken {
    node 1 0.0 0.0; node 2 0.0 100.0
    fix 1 1 1 1
    geomTransf Linear 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Fiber 1 { patch rect 1 4 2 -5.0 -5.0 5.0 5.0 }
    element dispBeamColumn 1 1 2 1 Lobatto 1 4
    mass 2 0.5 0.5 0.0
}
set accel {}
for {set i 0} {$i <= 200} {incr i} { lappend accel [expr {300.0 * sin(0.4 * $i) * exp(-0.01 * $i)}] }
walkCase pattern/UniformExcitation {{pattern UniformExcitation} {timeSeries Path}} 2 3 $shaken \
    "timeSeries Path 1 -dt 0.01 -values {$accel}\npattern UniformExcitation 1 1 -accel 1" \
    $seriesAnalysis -step {analyze 1 0.01} -row {eleResponse 1 force}
# the record-file form, its record written by the script that builds the model
walkCase pattern/Uniform {{pattern Uniform}} 2 3 $shaken "
    set f \[open walk_uniform.acc w\]; puts \$f {$accel}; close \$f
    pattern Uniform 1 1 1.0 -accel walk_uniform.acc 0.01 {}
" $seriesAnalysis -step {analyze 1 0.01} -row {eleResponse 1 force}
walkCase pattern/Plain {{pattern Plain} {timeSeries Linear}} 2 3 $shaken {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 100.0 0.0 0.0; sp 1 2 0.0 }
} $seriesAnalysis -step {analyze 1 0.01} -row {eleResponse 1 force}
foreach k {MultipleSupportExcitation MultipleSupport MultiSupport} {
    walkCase pattern/$k [list [list pattern $k]] 1 1 {
        node 1 0.0
        node 2 1.0 -mass 0.5
        node 3 2.0
        fix 1 1
        uniaxialMaterial Steel01 1 1.0 100.0 0.05
        element truss 1 1 2 1.0 1
        element truss 2 2 3 1.0 1
    } "pattern $k 1 {
        groundMotion 7 Plain -accel {Path -dt 0.01 -values {$accel}} -fact 0.01
        imposedMotion 3 1 7
    }" {
        constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10 0
        algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
    } -step {analyze 1 0.01} -row {eleResponse 1 force}
}

# the random-process series live in the reliability model: the pulses' parameters reach the
# pattern, and the simulated process holds a sample of the model's spectrum
foreach k {NewDiscretizedRandomProcess DiscretizedRandomProcess} {
    walkRefused timeSeries/$k [list [list timeSeries $k]] "the random-process series have no record" save 1 1 {
        node 1 0.0
        node 2 0.0 -mass 1.0
        fix 1 1
        uniaxialMaterial Elastic 1 150.0
        element zeroLength 1 1 2 -mat 1 -dir 1
    } [string map [list %K $k] {reliability
        filter 1 whitenoise 1.0
        modulatingFunction 1 constant 1 1.0
        pattern UniformExcitation 1 1 -accel {%K 0.0 1.0 1}
        foreach {tag time} {1 0.01 2 0.02 3 0.03 4 0.04} {
            randomVariable $tag normal -mean 0 -stdv 1
            parameter $tag randomVariable $tag loadPattern 1 -randomProcessDiscretizer $time
            updateParameter $tag [expr {0.5 * $tag}]
        }}] {
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10 0
        algorithm Linear; integrator Newmark 0.5 0.25; analysis Transient
    } -step {analyze 1 0.01} -says "*timeSeries 0 (${k}Series) of pattern 1 (UniformExcitation) cannot be saved*"
}
walkRefused timeSeries/SimulatedRandomProcess {{timeSeries SimulatedRandomProcess}} \
    "the random-process series have no record" save 1 1 {
    node 1 0.0
    node 2 0.0 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 150.0
    element zeroLength 1 1 2 -mat 1 -dir 1
} {
    reliability
    randomNumberGenerator CStdLib
    spectrum 1 points 1.0 0.5 20.0 0.5
    pattern UniformExcitation 1 1 -accel {SimulatedRandomProcess 1 0.0 16}
} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10 0
    algorithm Linear; integrator Newmark 0.5 0.25; analysis Transient
} -step {analyze 1 0.01} -says "*timeSeries 0 (SimulatedRandomProcessSeries) of pattern 1 (UniformExcitation) cannot be saved*"

# the domain-reduction pattern on the DRM fixture's brick mesh
walkRefused pattern/DRMLoadPattern {{pattern DRMLoadPattern}} \
    "it reads the free field from its input files, which no record holds" save 3 3 {
    source [file join $::env(TREMVALE_TEST_LIB) drm_fixture.tcl]
    set ::gamma 0.01
    set ::c0 0.002
    proc field {x} { expr {$::gamma * $x + $::c0} }
    if {![file exists walk_drm.txt]} {
        writePlanes {0.0 2.0 0.0 -1.0 0.0 1.0 0.0 0.0 0.0 0.0 0.0}
        writeSetUp walk_drm.txt 2 8 1.0
    }
    buildMesh
} {
    pattern DRMLoadPattern 7 -inputdata walk_drm.txt
} {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10 0
    algorithm Linear; integrator LoadControl 0.5; analysis Static
} -remote "" -says "*pattern 7 (DRMLoadPattern) cannot be saved*"
