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

# Writes bytes over the record file <name> of the store db and signs it in db.MANIFEST (its
# checksum made to match), as a hand edit or another build would leave it.
proc writeSigned {name bytes} {
    set f [open $name wb]; puts -nonewline $f $bytes; close $f
    set crc [zlib crc32 $bytes]
    set f [open db.MANIFEST]; set manifest [read $f]; close $f
    set file [string range $name 3 end]
    regsub "file [string map {. \\.} $file] (\\d+) \\d+" $manifest "file $file \\1 $crc" manifest
    set f [open db.MANIFEST w]; puts -nonewline $f $manifest; close $f
}
