# The outer model of the decomposed portal: the two column tops, one genericClient per column
# subdomain (all three DOFs of its interface node), the girder and the loads. Gravity in 10
# steps, then 10 pushover steps of 0.1 in at node 3, each with 8 Newton iterations.
# Set `whole 1` before sourcing (or run whole.tcl) to build the columns here instead.
source [file join [file dirname [info script]] portal_parts.tcl]
node 3 0.0 144.0
node 4 240.0 144.0
if {[info exists whole] && $whole} {
    column 1 0.0
    column 2 240.0
} else {
    element genericClient 1 -node 3 -dof 1 2 3 -server 8111
    element genericClient 2 -node 4 -dof 1 2 3 -server 8112
}
element elasticBeamColumn 3 3 4 1.0e4 29000.0 1.0e6 2
timeSeries Linear 1
pattern Plain 1 1 { load 3 0.0 -180.0 0.0; load 4 0.0 -180.0 0.0 }
system BandGeneral; numberer Plain; constraints Plain
test FixedNumIter 8; algorithm Newton
integrator LoadControl 0.1
analysis Static
proc show {what} {
    puts [format "%-8s u3 %.9f  u4 %.9f  v3 %.9f  lambda %.9f" $what [nodeDisp 3 1] [nodeDisp 4 1] \
              [nodeDisp 3 2] [getTime]]
}
for {set k 1} {$k <= 10} {incr k} { analyze 1; show "gravity" }
loadConst -time 0.0
pattern Plain 2 1 { load 3 1.0 0.0 0.0 }
integrator DisplacementControl 3 1 0.1
for {set k 1} {$k <= 10} {incr k} { analyze 1; show "push $k" }
wipe
