# Refused hybrid-element commands: each writes its warning, fails, and adds no element.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
node 3 2.0 0.0
fix 1 1 1 1

# a port where nobody listens: port 1, the closed port of the record host too (a port found free
# and closed again may meanwhile get a listener of a test running beside this one)
set closed 1

set cases [list \
    {element genericClient 5 -node 1 -dof 1}                                      "WARNING insufficient arguments" \
    {element genericClient x -node 1 -dof 1 -server 8090}                         "WARNING invalid genericClient eleTag" \
    {element genericClient 5 -nodes 1 -dof 1 -server 8090}                        "WARNING expecting -node flag" \
    {element genericClient 5 -node a -dof 1 -server 8090}                         "WARNING invalid node" \
    {element genericClient 5 -node -dof 1 -server 8090 x}                         "WARNING no nodes specified" \
    {element genericClient 5 -node 1 2 -dof 1 -server 8090}                       "WARNING expect -dof" \
    {element genericClient 5 -node 1 -dof 0 -server 8090}                         "WARNING invalid dof" \
    {element genericClient 5 -node 1 -dof 1 -servr 8090}                          "WARNING expecting -server string but got -servr" \
    {element genericClient 5 -node 1 -dof 1 2 -server}                            "WARNING insufficient arguments" \
    {element genericClient 5 -node 1 -dof 1 -server 70000}                        "WARNING invalid ipPort" \
    {element genericClient 5 -node 1 -dof 1 -server 8090 localhost}               "WARNING invalid ipAddr localhost" \
    {element genericClient 5 -node 1 -dof 1 -server 8090 -dataSize}               "WARNING insufficient arguments" \
    {element genericClient 5 -node 1 -dof 1 -server 8090 -dataSize 0}             "WARNING invalid dataSize" \
    {element genericClient 5 -node 1 -dof 1 -server 8090 -dataSize 16777217}      "WARNING invalid dataSize" \
    {element genericClient 5 -node 1 -dof 4 -server 8090}                         "is beyond its 3 dofs" \
    "element genericClient 5 -node 1 2 -dof 1 -dof 1 -server $closed"             "GenericClient::setupConnection() - failed to setup connection" \
    "element genericClient 5 -node 1 2 -dof 1 -dof 1 -server $closed -ssl"        "-ssl has no effect, the connection is not encrypted" \
    {element genericClient 5 -node 1 9 -dof 1 -dof 1 -server 8090}                "no node with tag 9 exists" \
    {element adapter 7 -node 2 3 -dof 1 -dof 1 -stif 1 2 3}                       "WARNING incorrect number of stiffness terms" \
    {element adapter 7 -node 2 3 -dof 1 2 -dof 1 -stif 1 2 3 4}                   "WARNING incorrect number of stiffness terms" \
    {element adapter 7 -node 2 3 -dof 1 -dof 1 -stif 1 0 0 x 8090}                "WARNING invalid stiffness term" \
    {element adapter 7 -node 2 3 -dof 1 -dof 1 -stif 1 0 0 1 port}                "WARNING invalid ipPort" \
    {element adapter 7 -node 2 3 -dof 1 -dof 1 -stif 1 0 0 1 8090 -mass 1 0}      "WARNING incorrect number of mass terms" \
    {element adapter 7 -node 2 3 -dof 1 -dof 1 -stif 1 0 0 1 8090 -mass 1 0 0 y}  "WARNING invalid mass term" \
    {element adapter 7 -node 2 3 -dof 1 -dof 1 -stiff 1 0 0 1 8090}               "WARNING expecting -stif flag" \
    {element adapter 7 -node 2 3 -dof 1 -dof 4 -stif 1 0 0 1 8090}                "is beyond its 3 dofs" \
    {element actuator 7 2 3 100.0}                                                "WARNING insufficient arguments" \
    {element actuator x 2 3 100.0 8090}                                           "WARNING invalid actuator eleTag" \
    {element actuator 7 a 3 100.0 8090}                                           "WARNING invalid iNode" \
    {element actuator 7 2 b 100.0 8090}                                           "WARNING invalid jNode" \
    {element actuator 7 2 3 EA 8090}                                              "WARNING invalid EA" \
    {element actuator 7 2 3 100.0 -1}                                             "WARNING invalid ipPort" \
    {element actuator 7 2 3 100.0 8090 -rho r}                                    "WARNING invalid rho" \
    {element corotActuator 7 2 2 100.0 8090}                                      "ActuatorCorot::setDomain() - element: 7 has zero length" \
    {element genericCopy 7 -node 3 4}                                             "WARNING insufficient arguments" \
    {element genericCopy 7 -node 2 3 -src}                                        "WARNING insufficient arguments" \
    {element genericCopy x -node 2 3 -src 5}                                      "WARNING invalid genericCopy eleTag" \
    {element genericCopy 7 -node 2 3 -srcs 5}                                     "WARNING invalid node" \
    {element genericCopy 7 -node 2 3 -src y}                                      "WARNING invalid srcTag" \
    {element genericCopy 7 -node 2 3 -src 5}                                      "WARNING element genericCopy 7: no element with tag 5 exists" \
]
foreach {command message} $cases {
    set f [open child.tcl w]
    puts $f "model basic -ndm 2 -ndf 3\nnode 1 0.0 0.0\nnode 2 1.0 0.0\nnode 3 2.0 0.0"
    puts $f "if {!\[catch {$command}\]} { exit 3 }"
    puts $f "if {\[getEleTags\] ne {}} { exit 4 }"
    close $f
    set status 0
    if {[catch {exec $env(TREMVALE) child.tcl 2>child.err} out opts]} {
        set status [lindex [dict get $opts -errorcode] 2]
    }
    set ef [open child.err]; set err [read $ef]; close $ef
    checkEqual $status 0 "'$command' refused, nothing added: $err"
    check {[string first $message $err] >= 0} "message of '$command': $err"
    if {![string match "*insufficient*" $message] && ![string match "*eleTag*" $message] && ![string match "*with tag * exists" $message]} {
        check {[regexp {(genericClient|genericCopy|adapter|actuator|corotActuator) element: (5|7)\n} $err]} "element line of '$command': $err"
    }
}
