# Refused subdomain services: each writes its message and fails the command; the script goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
node 3 2.0 0.0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 1
element elasticBeamColumn 2 2 3 10.0 1000.0 50.0 1

foreach {command message} {
    {serveSubdomain 0}                   "WARNING want: serveSubdomain port -node n1 n2"
    {serveSubdomain 0 -node}             "WARNING want: serveSubdomain port -node n1 n2"
    {serveSubdomain 0 -nodes 3}          "WARNING want: serveSubdomain port -node n1 n2"
    {serveSubdomain x -node 3}           "WARNING serveSubdomain - invalid port x"
    {serveSubdomain 70000 -node 3}       "WARNING serveSubdomain - invalid port 70000"
    {serveSubdomain 0 -node 3 y}         "WARNING serveSubdomain - invalid node y"
    {serveSubdomain 0 -node 1}           "serveSubdomain - node 1 is fixed in the subdomain: external nodes must be free"
    {serveSubdomain 0 -node 9}           "serveSubdomain - node 9 does not exist in the subdomain"
    {serveSubdomain 0 -node 3 3}         "serveSubdomain - node 3 is named twice"
} {
    set message [string trimright $message]
    set got [checkError $command "refused: $command"]
    check {[string first $message $got] >= 0} "message of '$command': $got"
}

# a penalty or Lagrange handler does not condense on the profile solver
constraints Penalty 1e10 1e10
set got [checkError {serveSubdomain 0 -node 3} "refused under Penalty constraints"]
check {[string first "serveSubdomain - a subdomain takes Plain or Transformation constraints only" $got] >= 0} "handler message: $got"
constraints Plain

# A client announcing 2 basic DOFs to a subdomain with 3 external equations.
set f [open sub.tcl w]
puts $f {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 1.0 0.0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 1
    if {![catch {serveSubdomain 0 -node 2}]} { exit 3 }
    puts refused
}
close $f
set pipe [open "|$env(TREMVALE) sub.tcl 2>@1" r]
set port ""
while {[gets $pipe line] >= 0} {
    if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} break
}
check {$port ne ""} "subdomain port"
set f [open outer.tcl w]
puts $f "model basic -ndm 2 -ndf 3\nnode 2 1.0 0.0\nelement genericClient 1 -node 2 -dof 1 2 -server $port\nwipe"
close $f
catch {exec $env(TREMVALE) outer.tcl 2>@1}
set out [read $pipe]
catch {close $pipe}
check {[string first "serveSubdomain - the client announces 2 basic DOFs, the subdomain has 3 external equations" $out] >= 0} "announcement refused: $out"
check {[string first "refused" $out] >= 0} "the command fails: $out"
