# Subdomain of the right column: base node 2, mid node 6, interface node 4 (its top).
source [file join [file dirname [info script]] portal_parts.tcl]
node 4 240.0 144.0
column 2 240.0
serveSubdomain 8112 -node 4
