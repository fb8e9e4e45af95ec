# The files of a file-database store <name>.*, each with its bytes: {file bytes file bytes ...} in
# the order of their names, so that two stores are equal byte for byte when the lists are.
proc storeFiles {name} {
    set out {}
    foreach f [lsort [glob -nocomplain $name.*]] {
        set ch [open $f rb]
        lappend out $f [read $ch]
        close $ch
    }
    return $out
}
