# The refusal walk: every command the interpreter registers (global, model-building, database,
# sensitivity, reliability, optimization, viewer and tester commands) is given one bad word. A
# refusal is a Tcl error whose result says why: it is not empty, names the command, is not the
# bare "failed without a message", and no usage line in it holds an unexpanded $name. Commands whose
# grammar takes any word succeed; exit and quit end the process. The commands are read from the
# interpreter, so a new command without a case here fails the walk.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} {
    set f [open $name w]; puts -nonewline $f $text; close $f
}

# The model every case meets: a two-node frame under a load, a parameter, the reliability and
# optimization commands, a database (save, restore), a viewer (its commands) and a video (play).
proc fixture {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10.0 29000.0 100.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0 0 }
    parameter 1 element 1 E
}
fixture
build
reliability
optimization
database File walk
recorder display Walk 0 0 40 30
writeFile walk.log "Walk\n0 0 20 20\nStartImage\nVRP 0 0 0 \nVPN 0 0 1 \nVUV 0 1 0 \nCOP 0 0 10 \nPROJECTIONMODE parallel\nVPWINDOW -1 1 -1 1 \nPLANES 1 -1\nPORTWINDOW -1 1 -1 1 \nDoneImage\n"
video -window WalkVideo -file walk.log

# Each case: the command, its bad words, and what it does with them: refused (the default),
# accepted (its grammar takes any word, or none), or ends (the process).
set cases {
    Hfiber                   {bogus}
    InitialStateAnalysis     {bogus}
    PySimple1Gen             {bogus}
    ShallowFoundationGen     {bogus}
    TzSimple1Gen             {bogus}
    accelCPU                 {bogus}
    addToParameter           {bogus}
    algorithm                {bogus}
    algorithmRecorder        {bogus}                accepted
    alphaFORM                {bogus}
    analysis                 {bogus}
    analyze                  {bogus}
    analyzer                 {bogus}
    barrier                  {bogus}                accepted
    betaFORM                 {bogus}
    block2D                  {bogus}
    block3D                  {bogus}
    build                    {bogus}
    computeGradients         {bogus}
    computeHessian           {bogus}
    constraintFunction       {bogus}
    constraints              {bogus}
    convertBinaryToText      {bogus}
    convertTextToBinary      {bogus}
    correlate                {bogus}
    correlateGroup           {bogus}
    correlationStructure     {bogus}
    crossingrateanalyzer     {bogus}
    cutset                   {bogus}
    cyclicModel              {bogus}
    damageModel              {bogus}
    database                 {bogus}
    defaultUnits             {bogus}
    designVariable           {bogus}
    designVariablePositioner {bogus}
    domainChange             {bogus}                accepted
    eigen                    {bogus}
    eleForce                 {bogus}
    eleLoad                  {bogus}
    eleNodes                 {bogus}
    eleResponse              {bogus}
    element                  {bogus}
    equalDOF                 {bogus}
    fiber                    {bogus}
    filter                   {bogus}
    findCurvatures           {bogus}
    findDesignPoint          {bogus}
    firstpassage             {bogus}
    fix                      {bogus}
    fixX                     {bogus}
    fixY                     {bogus}
    fixZ                     {bogus}
    foseries                 {bogus}
    frictionModel            {bogus}
    functionEvaluator        {bogus}
    gammaFORM                {bogus}
    geomTransf               {bogus}
    getCDF                   {bogus}
    getEleTags               {bogus}                accepted
    getInverseCDF            {bogus}
    getLSFTags               {bogus}                accepted
    getLoadFactor            {bogus}
    getMean                  {bogus}
    getNP                    {bogus}                accepted
    getNodeTags              {bogus}                accepted
    getPDF                   {bogus}
    getPID                   {bogus}                accepted
    getParamTags             {bogus}                accepted
    getParamValue            {bogus}
    getRVTags                {bogus}                accepted
    getStdv                  {bogus}
    getTime                  {bogus}                accepted
    gradPerformanceFunction  {bogus}
    gradientEvaluator        {bogus}
    groundMotion             {bogus}
    hessianApproximation     {bogus}
    hystereticBackbone       {bogus}
    imposedMotion            {bogus}
    imposedSupportMotion     {bogus}
    initialize               {bogus}                accepted
    initialpoint             {bogus}
    initialstaticanalysis    {bogus}
    inputCheck               {bogus}                accepted
    integrator               {bogus}
    layer                    {bogus}
    limitCurve               {bogus}
    loadConst                {-time bogus}
    loadPackage              {bogus}
    logFile                  {no/such/dir/walk.log}
    lostOutputFiles          {bogus}                accepted
    mass                     {bogus}
    meritFunctionCheck       {bogus}
    metaData                 {}
    model                    {bogus}
    modulatingFunction       {bogus}
    mp                       {bogus}
    nDMaterial               {bogus}
    nivraUpload              {bogus}
    node                     {bogus}
    nodeAccel                {bogus}
    nodeBounds               {bogus}                accepted
    nodeCoord                {bogus}
    nodeDisp                 {bogus}
    nodeEigenvector          {bogus}
    nodeMass                 {bogus}
    nodeReaction             {bogus}
    nodeResponse             {bogus}
    nodeVel                  {bogus}
    numFact                  {bogus}
    numIter                  {bogus}
    numberer                 {bogus}
    objectiveFunction        {bogus}
    optimization             {bogus}
    parameter                {bogus}
    patch                    {bogus}
    pattern                  {bogus}
    performanceFunction      {bogus}
    plasticMaterial          {bogus}
    play                     {bogus}                accepted
    plane                    {bogus}
    port                     {bogus}
    print                    {-ele bogus}
    printReliability         {bogus}                accepted
    probabilityTransformation {bogus}
    projection               {}
    prp                      {bogus}
    pset                     {}
    fill                     {}
    randomNumberGenerator    {bogus}
    randomVariable           {bogus}
    randomvibrationanalysis  {bogus}
    randomvibrationsimulation {bogus}
    rayleigh                 {bogus}
    reactions                {bogus}                accepted
    record                   {bogus}                accepted
    recorder                 {bogus}
    recv                     {bogus}                accepted
    region                   {bogus}
    reliability              {bogus}
    reliabilityConvergenceCheck {bogus}
    remove                   {bogus}
    reset                    {bogus}                accepted
    restore                  {bogus}
    rigidDiaphragm           {bogus}
    rigidLink                {bogus}
    rootFinding              {bogus}
    runDP_RSM_SimTimeInvariantAnalysis {bogus}
    runDP_RSM_SimTimeVariantAnalysis {bogus}
    runFORMAnalysis          {bogus}
    runFOSMAnalysis          {bogus}
    runGFunVizAnalysis       {bogus}
    runImportanceSamplingAnalysis {bogus}
    runMonteCarloResponseAnalysis {bogus}
    runMultiDimVisualPrinPlane {bogus}
    runOrthogonalPlaneSamplingAnalysis {bogus}
    runOutCrossingAnalysis   {bogus}
    runSNOPTAnalysis         {bogus}
    runSORMAnalysis          {bogus}
    runSystemAnalysis        {bogus}
    save                     {bogus}
    saveImage                {bogus}
    searchDirection          {bogus}
    searchVeskHVT            {bogus}
    section                  {bogus}
    sectionDeformation       {bogus}
    sectionForce             {bogus}
    sectionLocation          {bogus}
    sectionWeight            {bogus}
    send                     {bogus}                accepted
    sensEleForce             {bogus}
    sensNodeAccel            {bogus}
    sensNodeDisp             {bogus}
    sensNodeVel              {bogus}
    sensSectionForce         {bogus}
    sensitivityAlgorithm     {bogus}
    sensitivityIntegrator    {bogus}
    serveSubdomain           {bogus}
    setElementRayleighDampingFactors {bogus}
    setElementRayleighFactors {bogus}
    setParameter             {bogus}
    setPrecision             {bogus}
    setTime                  {bogus}
    solveCPU                 {bogus}
    source                   {no/such/file.tcl}
    sp                       {bogus}
    spectrum                 {bogus}
    start                    {bogus}                accepted
    startPoint               {bogus}
    stepSizeRule             {bogus}
    stop                     {bogus}                accepted
    stripXML                 {bogus}
    system                   {bogus}
    test                     {bogus}
    testIter                 {bogus}
    testNorms                {bogus}
    timeSeries               {bogus}
    totalCPU                 {bogus}
    transformUtoX            {bogus}
    transformXtoU            {bogus}
    uniaxialMaterial         {bogus}
    updateMaterialStage      {bogus}
    updateMaterials          {bogus}
    updateParameter          {bogus}
    updateParameterValue     {bogus}                accepted
    version                  {bogus}                accepted
    video                    {bogus}
    viewWindow               {bogus}
    clearImage               {bogus}                accepted
    display                  {bogus}
    vpn                      {bogus}
    vrp                      {bogus}
    vup                      {bogus}
    yieldSurface_BC          {bogus}
    ysEvolutionModel         {bogus}
    exit                     {bogus}                ends
    quit                     {bogus}                ends
    wipeReliability          {bogus}                accepted
    wipeAnalysis             {bogus}                accepted
    wipe                     {bogus}                accepted
}
# The tester builders' commands, walked under their own builder.
set testerCases {
    uniaxialTest             {bogus}
    strainUniaxialTest       {bogus}
    stressUniaxialTest       {bogus}
    tangUniaxialTest         {bogus}
    sectionTest              {bogus}
    strainSection            {bogus}
    stressSection            {bogus}
    tangSection              {bogus}
}

# The commands the interpreter registers: every command there is less Tcl's own and this script's,
# with the two of Tcl's names the program replaces.
proc registered {} {
    set plain [interp create]
    set own [$plain eval {info commands}]
    interp delete $plain
    set names {source exit}
    foreach n [info commands] {
        if {$n ni $own && $n ni [info procs]} { lappend names $n }
    }
    return [lsort $names]
}

# A whole word of the result is the command's name.
proc namesCommand {text name} {
    return [regexp "(^|\[^A-Za-z0-9_\])[string map {. \\.} $name](\$|\[^A-Za-z0-9_\])" $text]
}

set problems {}
proc problem {text} { lappend ::problems $text }

# One case; returns refused, accepted or ends.
proc walkCase {name words mode} {
    if {$mode eq "ends"} {
        # in a child process: the bad word is warned about and the run ends with status 0
        writeFile ends.tcl "$name $words\nputs {NOT ENDED}\n"
        set status [catch {exec $::env(TREMVALE) ends.tcl 2>@1} out]
        if {$status != 0 || [string first "NOT ENDED" $out] >= 0} {
            problem "$name $words did not end the process with status 0: $out"
        }
        return ends
    }
    set code [catch {uplevel #0 [list $name {*}$words]} result]
    if {$mode eq "accepted"} {
        if {$code != 0} { problem "$name $words should be accepted, failed with: $result" }
        return accepted
    }
    if {$code != 1} {
        problem "$name $words should be refused, got code $code with '$result'"
        return refused
    }
    if {[string trim $result] eq ""} {
        problem "$name $words: empty Tcl result"
    } elseif {[string first "failed without a message" $result] >= 0} {
        problem "$name $words: no message of its own: $result"
    } elseif {![namesCommand $result $name]} {
        problem "$name $words: the result does not name the command: $result"
    }
    foreach line [split $result \n] {
        if {[regexp {\$[A-Za-z_]} $line]} { problem "$name $words: unexpanded name in '$line'" }
    }
    return refused
}

# Walks the cases over the registered names; every name needs a case, every case a name.
proc walk {cases names} {
    set table [dict create]
    set rows {}
    set i 0
    while {$i < [llength $cases]} {
        set name [lindex $cases $i]
        set words [lindex $cases $i+1]
        set mode [lindex $cases $i+2]
        if {$mode in {accepted ends}} { incr i 3 } else { set mode refused; incr i 2 }
        dict set table $name [list $words $mode]
        lappend rows $name
    }
    foreach n $names {
        if {![dict exists $table $n]} { problem "the walk has no case for the command $n" }
    }
    set counts [dict create refused 0 accepted 0 ends 0]
    foreach name $rows {
        if {$name ni $names} {
            problem "the walk's case $name names no registered command"
            continue
        }
        lassign [dict get $table $name] words mode
        dict incr counts [walkCase $name $words $mode]
    }
    return $counts
}

set counts [walk $cases [registered]]

# The testers' commands exist while their builder does: each set is walked under its builder.
set global [registered]
foreach builder {testUniaxial sectionTest} {
    model $builder
    set added {}
    foreach n [registered] { if {$n ni $global} { lappend added $n } }
    set own {}
    foreach {name words} $testerCases { if {$name in $added} { lappend own $name $words } }
    check {[llength $own] == 8} "model $builder: a case for each of its four commands ($added)"
    dict for {k v} [walk $own $added] { dict incr counts $k $v }
}

set total [expr {[dict get $counts refused] + [dict get $counts accepted] + [dict get $counts ends]}]
puts "refusal walk: $total commands, [dict get $counts refused] refused, [dict get $counts accepted] accepted, [dict get $counts ends] end the process"
if {[llength $problems] > 0} {
    error "check failed: [llength $problems] problems in the refusal walk:\n[join $problems \n]"
}
