# Refused DRM pattern commands: each prints its WARNING and raises a Tcl error, and no pattern
# reaches the domain (the tag stays free for a later pattern).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) drm_fixture.tcl]

proc field {x} { expr {0.01 * $x} }
writePlanes {0.0 2.0 0.0 0.0 0.0}
writeSetUp good.txt 2
proc writeFile {name text} { set f [open $name w]; puts -nonewline $f $text; close $f }
proc lines {name} { set f [open $name]; set t [read $f]; close $f; return $t }

set planes "p1.txt 4 4 p2.txt 4 4 p3.txt 4 4 p4.txt 4 4 p5a.txt 4 4 p5b.txt"
set head "2 1.0 2\n2.0 1.0 1.0\n"
set box "2.0 6.0 1.0 3.0 1.0 4.0\n"
writeFile short.txt "2 1.0 2\n2.0 1.0"
writeFile word.txt "2 1.0 two\n"
writeFile nan.txt "${head}2.0 nan 1.0 3.0 1.0 4.0\n10 15\n$planes\n"
writeFile split.txt "${head}${box}10 14\n$planes\n"
writeFile nofile.txt "${head}${box}10 15\np1.txt 4 4 missing.txt 4 4 p3.txt 4 4 p4.txt 4 4 p5a.txt 4 4 p5b.txt\n"
writeFile nofile5b.txt "${head}${box}10 15\np1.txt 4 4 p2.txt 4 4 p3.txt 4 4 p4.txt 4 4 p5a.txt 4 4\n"
# plane 3 (y = ymin) with one step too few, and one with a non-finite value
set p3 [split [string trim [lines p3.txt]] "\n"]
writeFile p3short.txt [join [lrange $p3 0 end-1] "\n"]
writeFile p3inf.txt [join [lreplace $p3 7 7 "0.0 inf 0.0"] "\n"]
writeFile shortplane.txt "${head}${box}10 15\n[string map {p3.txt p3short.txt} $planes]\n"
writeFile infplane.txt "${head}${box}10 15\n[string map {p3.txt p3inf.txt} $planes]\n"
# a y-plane grid of 2 x 4 intervals (x up to 4) leaves layer nodes at x = 5, 6 outside it
writeFile outside.txt "${head}${box}10 15\np1.txt 4 4 p2.txt 4 4 p3.txt 2 4 p4.txt 4 4 p5a.txt 4 4 p5b.txt\n"
# a box above the mesh catches no brick
writeFile nobrick.txt "${head}2.0 6.0 1.0 3.0 5.0 6.0\n10 15\n$planes\n"
writeFile baddt.txt "2 0.0 2\n2.0 1.0 1.0\n${box}10 15\n$planes\n"
writeFile badbox.txt "${head}6.0 2.0 1.0 3.0 1.0 4.0\n10 15\n$planes\n"
# counts at the end of the int range: the record is read to step numSteps + 2, the cache holds
# steps_to_cache + 4 steps, a grid has (n1 + 1)(n2 + 1) points of three numbers
writeFile maxsteps.txt "2147483647 1.0 2\n2.0 1.0 1.0\n${box}10 15\n$planes\n"
writeFile maxcache.txt "2 1.0 2147483647\n2.0 1.0 1.0\n${box}10 15\n$planes\n"
writeFile maxgrid.txt "${head}${box}10 15\n[string map {{p1.txt 4 4} {p1.txt 2147483647 4}} $planes]\n"
writeFile widegrid.txt "${head}${box}10 15\n[string map {{p3.txt 4 4} {p3.txt 60000 60000}} $planes]\n"

buildMesh
set cases {
    {pattern DRMLoadPattern 7}                             {WARNING invalid command - want: pattern type}
    {pattern DRMLoadPattern 7 -inputdata}                  {WARNING insufficient arguments - want: pattern DRMLoadPattern}
    {pattern DRMLoadPattern 7 -inputfile good.txt}         {WARNING insufficient arguments - want: pattern DRMLoadPattern}
    {pattern DRMLoadPattern 7 -inputdata none.txt}         {could not open input file none.txt}
    {pattern DRMLoadPattern 7 -inputdata short.txt}        {ends before dz}
    {pattern DRMLoadPattern 7 -inputdata word.txt}         {invalid stepsToCache 'two'}
    {pattern DRMLoadPattern 7 -inputdata nan.txt}          {invalid xmax 'nan'}
    {pattern DRMLoadPattern 7 -inputdata nofile5b.txt}     {ends before file 5b}
    {pattern DRMLoadPattern 7 -inputdata baddt.txt}        {dt must be positive}
    {pattern DRMLoadPattern 7 -inputdata badbox.txt}       {the box needs xmin < xmax}
    {pattern DRMLoadPattern 7 -inputdata split.txt}        {files 5a and 5b hold 10 + 14 points, the bottom grid has 25}
    {pattern DRMLoadPattern 7 -inputdata nofile.txt}       {Bad file 2: cannot open missing.txt}
    {pattern DRMLoadPattern 7 -inputdata shortplane.txt}   {Bad file 3: p3short.txt holds 372 numbers, 375 wanted}
    {pattern DRMLoadPattern 7 -inputdata infplane.txt}     {Bad file 3: p3inf.txt value 23 'inf' is not a finite number}
    {pattern DRMLoadPattern 7 -inputdata outside.txt}      {has no cell in the grid of file 3}
    {pattern DRMLoadPattern 7 -inputdata nobrick.txt}      {it would get no DRM forces}
    {pattern DRMLoadPattern 7 -inputdata maxsteps.txt}     {numSteps 2147483647 and steps_to_cache 2 must lie between 1 and 100000000}
    {pattern DRMLoadPattern 7 -inputdata maxcache.txt}     {numSteps 2 and steps_to_cache 2147483647 must lie between 1 and 100000000}
    {pattern DRMLoadPattern 7 -inputdata maxgrid.txt}      {Bad file 1: the grid of 2147483647 x 4 intervals has more than 715827882 points}
    {pattern DRMLoadPattern 7 -inputdata widegrid.txt}     {Bad file 3: the grid of 60000 x 60000 intervals has more than 715827882 points}
}
foreach {command message} $cases { checkError $command "refused: $command" }
# The messages go to the error stream: run each case in a child to read them.
proc runChild {command} {
    set f [open child.tcl w]
    puts $f "source [file join $::env(TREMVALE_TEST_LIB) drm_fixture.tcl]"
    puts $f "buildMesh"
    puts $f "if {!\[catch {$command}\]} { puts ACCEPTED }"
    puts $f "pattern Plain 7 Linear {}"
    puts $f "puts TAGFREE"
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    return $out
}
foreach {command message} $cases {
    set out [runChild $command]
    check {[string first $message $out] >= 0} "message of '$command': $out"
    check {[string first ACCEPTED $out] < 0} "'$command' refused"
    check {[string first TAGFREE $out] >= 0} "'$command' leaves tag 7 free: $out"
}

# S = 0 is raised to 1 with its message and the pattern is built.
writeSetUp zero.txt 0
set out [runChild {pattern DRMLoadPattern 7 -inputdata zero.txt}]
check {[string first "need steps_to_cache at least >=1" $out] >= 0} "S = 0 message: $out"
check {[string first ACCEPTED $out] >= 0} "S = 0 accepted"
# A tag in use is refused by the domain, with nothing built left behind.
pattern Plain 7 Linear {}
checkError {pattern DRMLoadPattern 7 -inputdata good.txt} "tag 7 in use"
pattern DRMLoadPattern 8 -InputData good.txt

# A record step of 1e-300: at a time inside the record the step number (time + 1e-10)/dt is far
# beyond the record; it is held to the record's last step and the analysis runs.
wipe
buildMesh
writeSetUp tiny.txt 2 2 1e-300
pattern DRMLoadPattern 9 -inputdata tiny.txt
constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
integrator LoadControl 1e-301; analysis Static
check {[analyze 1] == 0} "a step inside a record of dt 1e-300"
puts "bad_drm_pattern: ok"
