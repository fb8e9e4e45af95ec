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

# Forges one record of the record file <name> of the store db, whose records are a 4-byte database
# tag and n doubles each (after the file's 4-byte head): the first record for which
# `{*}$edit tag values` returns a list of n doubles takes them, and the file is signed. An error when
# no record answers.
proc forgeRecord {name n edit} {
    set f [open $name rb]; set bytes [read $f]; close $f
    set size [expr {4 + 8 * $n}]
    for {set at 4} {$at + $size <= [string length $bytes]} {incr at $size} {
        binary scan $bytes @${at}iq$n tag values
        set new [{*}$edit $tag $values]
        if {[llength $new] == $n} {
            writeSigned $name [string replace $bytes [expr {$at + 4}] [expr {$at + $size - 1}] [binary format q$n $new]]
            return
        }
    }
    error "no record to forge in $name"
}

# The same for a record file of ints (IDs): the first record for which `{*}$edit tag values`
# returns a list of n ints takes them, and the file is signed.
proc forgeIDRecord {name n edit} {
    set f [open $name rb]; set bytes [read $f]; close $f
    set size [expr {4 + 4 * $n}]
    for {set at 4} {$at + $size <= [string length $bytes]} {incr at $size} {
        binary scan $bytes @${at}ii$n tag values
        set new [{*}$edit $tag $values]
        if {[llength $new] == $n} {
            writeSigned $name [string replace $bytes [expr {$at + 4}] [expr {$at + $size - 1}] [binary format i$n $new]]
            return
        }
    }
    error "no record to forge in $name"
}
