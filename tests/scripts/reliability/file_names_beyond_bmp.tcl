# File names with a character beyond the Basic Multilingual Plane (an emoji, a surrogate pair in
# Tcl's internal form) given to the reliability commands: every report, table and design-point
# file is written under the name the script gave, the one Tcl's own `open` and `file exists` see,
# and every file the script wrote is read by the name it wrote it under.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

# U+1F642 from its UTF-8 bytes: Tcl 8.6 reads "\U1F642" as a character of the first plane
set s [encoding convertfrom utf-8 "\xF0\x9F\x99\x82"]
proc readFile {name} { set f [open $name r]; set t [read $f]; close $f; return $t }
proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }
proc numbers {name} { return [regexp -all -inline {\S+} [readFile $name]] }
proc reportValue {name label} {
    foreach line [split [readFile $name] "\n"] {
        if {[string first $label $line] >= 0 && [regexp {\.\.+ (\S+)} $line -> v]} { return $v }
    }
    error "no line '$label' in $name"
}

# g = R - S, R ~ N(200, 20), S ~ N(100, 30): beta = 100 / sqrt(1300), design point
# x* = (200 - 400 / 1300 * 100, 100 + 900 / 1300 * 100)
proc buildRS {{evaluator {Tcl}}} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    functionEvaluator {*}$evaluator
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    probabilityTransformation AllIndependent
    findDesignPoint StepSearch -maxNumIter 50
    randomNumberGenerator CStdLib
}
set beta [expr {100.0 / sqrt(1300.0)}]

# the inputs the script writes
writeFile "start$s.txt" "220 130"
writeFile "x$s.txt" "220 130"
writeFile "dp$s.txt" "[expr {200.0 - 400.0 / 1300.0 * 100.0}] [expr {100.0 + 900.0 / 1300.0 * 100.0}]"
writeFile "points$s.txt" "150 100\n250 100"
writeFile "beta$s.txt" "0.0 0.0"
writeFile "rho$s.txt" "1.0 0.5\n0.5 1.0"
writeFile "g$s.tcl" "incr ::evaluations"
writeFile "sample$s.tcl" "incr ::samples"

# Each case: the model it runs on, the commands, the files they write (under the script's names),
# and a check of what they read and wrote.
set cases {
    FORM rs {runFORMAnalysis "form$s.out"} {form$s.out} {
        checkClose [reportValue "form$s.out" "Reliability index beta"] $beta 1e-4 "the report of FORM"
    }
    "startPoint -file" rs {startPoint -file "start$s.txt"; runFORMAnalysis "start$s.out"} {start$s.out} {
        checkClose [reportValue "start$s.out" "value at start point"] 90 1e-9 "the search starts at the file's point"
    }
    "transformXtoU, transformUtoX" rs {
        transformXtoU -fileX "x$s.txt" -fileU "u$s.txt"
        transformUtoX -fileU "u$s.txt" -fileX "back$s.txt"
    } {u$s.txt back$s.txt} {
        foreach got [numbers "u$s.txt"] want {1 1} { checkClose $got $want 1e-12 "x (220, 130) in u" }
        foreach got [numbers "back$s.txt"] want {220 130} { checkClose $got $want 1e-12 "u (1, 1) in x" }
    }
    "functionEvaluator Tcl -file" file {set ::evaluations 0; runFORMAnalysis "byFile$s.out"} {byFile$s.out} {
        check {$::evaluations > 0} "the model script the evaluator reads ran ($::evaluations times)"
    }
    FOSM rs {runFOSMAnalysis "fosm$s.out"} {fosm$s.out} {
        check {[string length [readFile "fosm$s.out"]] > 0} "the report of FOSM"
    }
    SORM rs {runFORMAnalysis "form$s.out"; findCurvatures firstPrincipal; runSORMAnalysis "sorm$s.out"}
        {sorm$s.out} {
        check {[string length [readFile "sorm$s.out"]] > 0} "the report of SORM"
    }
    "runSystemAnalysis with beta and rho files" rs {
        runSystemAnalysis "system$s.out" PCM allInParallel "beta$s.txt" "rho$s.txt"
    } {system$s.out} {
        check {[string length [readFile "system$s.out"]] > 0} "the report of the system"
    }
    "importance sampling" rs {
        # sampled about the design point, where half the samples fail
        startPoint -file "dp$s.txt"
        runImportanceSamplingAnalysis "sampling$s.out" -maxNum 50
    } {sampling$s.out} {
        checkEqual [reportValue "sampling$s.out" "Number of simulations"] 50 "the report of the sampling"
    }
    "Monte Carlo response" rs {
        set ::samples 0
        runMonteCarloResponseAnalysis -outPutFile "response$s.out" -maxNum 5 -tclFileToRun "sample$s.tcl"
    } {response$s.out} {
        checkEqual [llength [numbers "response$s.out"]] 10 "five realizations of two variables"
        checkEqual $::samples 5 "the sample script the analysis reads ran once per sample"
    }
    "orthogonal-plane sampling" rs {
        # the planes are laid at the design point of a search
        runFORMAnalysis "form$s.out"
        runOrthogonalPlaneSamplingAnalysis -fileName "planes$s.out" -maxNum 3
    } {planes$s.out SecondSurface_planes$s.out} {
        check {[string length [readFile "planes$s.out"]] > 0} "the report of the plane sampling"
    }
    computeHessian rs {computeHessian -FDM -designPoint "dp$s.txt" -file "hessian$s.out"} {hessian$s.out} {
        # a limit state linear in u has no curvature
        foreach h [numbers "hessian$s.out"] { checkClose $h 0.0 1e-6 "the Hessian of a plane" }
        checkEqual [llength [numbers "hessian$s.out"]] 4 "2 x 2"
    }
    runGFunVizAnalysis rs {runGFunVizAnalysis "viz$s.out" -space X -funSurf function -file "points$s.txt" 3}
        {viz$s.out} {
        check {[string length [readFile "viz$s.out"]] > 0} "the table of the visualization"
    }
    runMultiDimVisualPrinPlane rs {
        runMultiDimVisualPrinPlane -designPt "dp$s.txt" -output "grid$s.txt" -gridInfo {0 -1 1 3}
    } {grid${s}1.txt} {
        check {[string length [readFile "grid${s}1.txt"]] > 0} "the table of the principal plane"
    }
    runDP_RSM_SimTimeInvariantAnalysis rs {
        runDP_RSM_SimTimeInvariantAnalysis -designPt "dp$s.txt" -ndir 1 -output "rsm$s.out" \
            -gridInfo {-1 -2 2 3} -numSimulation 20 -saveHessian "rsmH$s.out"
    } {rsm$s.out rsmH$s.out} {
        check {[string length [readFile "rsm$s.out"]] > 0} "the report of the response surface"
        checkEqual [llength [numbers "rsmH$s.out"]] 4 "the Hessian the response surface saved"
    }
    runOutCrossingAnalysis sdof {runOutCrossingAnalysis "crossing$s.out" -results 5 5 1 1 -littleDt 0.001 -Koo}
        {crossing$s.out} {
        check {[string length [readFile "crossing$s.out"]] > 0} "the report of the out-crossing analysis"
    }
    randomvibrationanalysis sdof {
        randomvibrationanalysis "vibration$s.out" -startanalysis 0.05 -starttime 0.05 -endtime 0.05 -interval 1 \
            -initialpoint 0 -firstpassage 0 -binary "points$s.bin"
    } {vibration$s.out points$s.bin} {
        check {[string length [readFile "vibration$s.out"]] > 0} "the report of the random-vibration analysis"
        check {[file size "points$s.bin"] > 0} "the design points of the random-vibration analysis"
    }
    randomvibrationsimulation sdof {
        randomvibrationsimulation "simulation$s.out" -nonstationary -instantaneous 1 -starttime 0.05 \
            -endtime 0.05 -interval 1 -maxsim 5 -intervalsim 5 -seed 3
    } {simulation$s.out} {
        check {[string length [readFile "simulation$s.out"]] > 0} "the report of the simulation"
    }
}
# every case runs, and the failures are reported together
set failed {}
foreach {what model body files checks} $cases {
    foreach name [subst $files] { file delete $name }
    if {[catch {
        switch $model {
            rs { buildRS }
            file { buildRS [list Tcl -file "g$s.tcl"] }
            sdof { buildWhiteNoiseSdof 5 5 0.001 }
        }
        eval $body
        foreach name [subst $files] {
            check {[file exists $name]} "the file the script names, $name, exists"
        }
        eval $checks
    } message]} {
        lappend failed "$what: $message"
    }
}
catch wipeReliability
if {[llength $failed] > 0} {
    error "check failed: [llength $failed] of [expr {[llength $cases] / 5}] cases:\n[join $failed \n]"
}
