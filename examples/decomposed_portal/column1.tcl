# Subdomain of the left column: base node 1, mid node 5, interface node 3 (its top).
source [file join [file dirname [info script]] portal_parts.tcl]
node 3 0.0 144.0
column 1 0.0
serveSubdomain 8111 -node 3
